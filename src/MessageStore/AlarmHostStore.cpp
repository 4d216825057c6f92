#include "MessageStore/AlarmHostStore.h"

#include <orvex/ORVEX_Core_Error.h>
#include <tevo/DPrintLog.h>

namespace {

int HandOut(AlarmHostStore::Zones& zones, orvex_AHostDefenceStatus_t* pDefence, int iChalCount)
{
    const int nZones = static_cast<int>(zones.size());
    TEVO_LOG_INFO("GetNetAlarmHostStatus():m_vecNetAlarmHostStatus.size() = %d, iChalCount = %d", nZones,
                  iChalCount);
    if (iChalCount < nZones)
        return ORVEX_CORE_ERROR_INVALID_PARAM;
    std::copy(zones.begin(), zones.end(), pDefence);
    zones.clear();
    return ORVEX_RET_SUCCESS;
}

} // namespace

void AlarmHostStore::SetNetAlarmHostStatus(int nSeq, bool bSuccess, Zones zones)
{
    if (bSuccess)
        m_mapNetAlarmHostStatus.Put(nSeq, std::move(zones));
}

int AlarmHostStore::TakeNetAlarmHostChannelCount(int nSeq)
{
    Zones zones = m_mapNetAlarmHostStatus.Take(nSeq).value_or(Zones());
    const int nCount = static_cast<int>(zones.size());
    m_keptZones.Set(std::move(zones));
    return nCount;
}

int AlarmHostStore::TakeNetAlarmHostStatus(int nSeq, orvex_AHostDefenceStatus_t* pDefence, int iChalCount)
{
    Zones zones = m_mapNetAlarmHostStatus.Take(nSeq).value_or(Zones());
    const int nRet = HandOut(zones, pDefence, iChalCount);
    m_keptZones.Set(std::move(zones));
    return nRet;
}

int AlarmHostStore::GetNetAlarmHostStatus(orvex_AHostDefenceStatus_t* pDefence, int iChalCount)
{
    int nRet = ORVEX_RET_SUCCESS;
    m_keptZones.With([&](Zones& zones) { nRet = HandOut(zones, pDefence, iChalCount); });
    return nRet;
}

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
        m_mapNetAlarmHostStatus.Put(nSeq, zones);
    m_vecNetAlarmHostStatus.Set({nSeq, std::move(zones)});
}

int AlarmHostStore::TakeNetAlarmHostChannelCount(int nSeq)
{
    return static_cast<int>(m_mapNetAlarmHostStatus.Take(nSeq).value_or(Zones()).size());
}

int AlarmHostStore::TakeNetAlarmHostStatus(int nSeq, orvex_AHostDefenceStatus_t* pDefence, int iChalCount)
{
    Zones zones = m_mapNetAlarmHostStatus.Take(nSeq).value_or(Zones());
    const int nRet = HandOut(zones, pDefence, iChalCount);
    m_vecNetAlarmHostStatus.With([&](LatestZones& latest) {
        if (nRet == ORVEX_RET_SUCCESS && latest.nSeq == nSeq)
            latest.zones.clear();
    });
    return nRet;
}

int AlarmHostStore::GetNetAlarmHostStatus(orvex_AHostDefenceStatus_t* pDefence, int iChalCount)
{
    return m_vecNetAlarmHostStatus.With(
        [&](LatestZones& latest) { return HandOut(latest.zones, pDefence, iChalCount); });
}

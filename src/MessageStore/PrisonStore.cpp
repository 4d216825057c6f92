#include "MessageStore/PrisonStore.h"

#include "Common/Text.h"

#include <orvex/ORVEX_Core_Error.h>

#include <algorithm>

void PrisonStore::AddDiskInfo(int nSeq, std::string strDevId, std::vector<Single_Disk_Info_t> disks)
{
    m_mapDiskInfo.Put(nSeq, {std::move(strDevId), std::move(disks)});
}

int PrisonStore::GetDiskInfoCountBySeq(int nSeq)
{
    std::optional<DeviceDisks> device = m_mapDiskInfo.Take(nSeq);
    if (!device)
        return 0;
    const size_t nCount = device->nReported = device->disks.size();
    m_countedDisks.Put(nSeq, std::move(*device));
    return static_cast<int>(nCount);
}

int PrisonStore::GetDiskInfoBySeq(int nSeq, Device_Disk_Info_t& info) const
{
    const std::optional<DeviceDisks> device = m_countedDisks.Get(nSeq);
    if (!device)
        return ORVEX_CORE_ERROR_FOUND_FAIL;
    if (device->disks.size() > device->nReported)
        return ORVEX_CORE_ERROR_ERROR_LEN;
    if (!device->disks.empty() && !info.pDiskInfoList)
        return ORVEX_CORE_ERROR_INVALID_PARAM;
    CopyText(info.szDevId, device->strDevId);
    info.nDiskInfoSize = static_cast<int32_t>(device->disks.size());
    std::copy(device->disks.begin(), device->disks.end(), info.pDiskInfoList);
    return ORVEX_RET_SUCCESS;
}

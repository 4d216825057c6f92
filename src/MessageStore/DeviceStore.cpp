#include "MessageStore/DeviceStore.h"

#include "Common/Text.h"

#include <orvex/ORVEX_Core_Error.h>

void DeviceStore::SetDeviceInfo(int nSeq, const Device_Info_Ex_t& device)
{
    m_deviceAnswers.Put(nSeq, device);
    m_struDeviceInfoEx.Set(device);
}

Device_Info_Ex_t DeviceStore::TakeDeviceInfo(int nSeq)
{
    return m_deviceAnswers.Take(nSeq).value_or(m_struDeviceInfoEx.Get());
}

Config_Emap_Addr_Info_t DeviceStore::TakeEmapAddrInfo(int nSeq)
{
    return m_emapAddrInfo.Take(nSeq).value_or(Config_Emap_Addr_Info_t{});
}

// Ids that an earlier report handed to this thread, and that it has not fetched, stay while no answer has
// come to this thread's query of the site since. An empty answer replaces them.
int DeviceStore::ReportChnlIdCountBySiteCode(int nSeq, int nSiteCode)
{
    std::optional<std::vector<std::string>> ids = m_chnlIdAnswers.Take(nSeq);
    int nCount = 0;
    m_reportedChnlIds.Change([&](SiteMap& sites) {
        if (ids && ids->empty())
            sites.erase(nSiteCode);
        else if (ids)
            sites[nSiteCode] = std::move(*ids);
        const auto found = sites.find(nSiteCode);
        nCount = found == sites.end() ? 0 : static_cast<int>(found->second.size());
    });
    return nCount;
}

int DeviceStore::TakeChnlIdBySiteCodeInfo(int nSiteCode, ChnlIdBySiteCode_Info_t& info)
{
    int nRet = ORVEX_CORE_ERROR_FOUND_FAIL;
    m_reportedChnlIds.With([&](SiteMap& sites) {
        const auto found = sites.find(nSiteCode);
        if (found == sites.end())
            return;

        const std::vector<std::string>& ids = found->second;
        size_t nCount = ids.size();
        if (info.nChnlIdCount > 0)
            nCount = std::min<size_t>(nCount, info.nChnlIdCount);
        if (nCount > 0 && !info.pSingleChnlIdInfo) {
            nRet = ORVEX_CORE_ERROR_INVALID_PARAM;
            return;
        }

        for (size_t i = 0; i < nCount; ++i)
            CopyText(info.pSingleChnlIdInfo[i].szChnlId, ids[i]);
        info.nSiteCode = nSiteCode;
        info.nChnlIdCount = static_cast<int>(nCount);
        sites.erase(found);
        nRet = ORVEX_RET_SUCCESS;
    });
    return nRet;
}

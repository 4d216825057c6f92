#include "MessageStore/DeviceStore.h"

#include "Common/Text.h"

#include <orvex/ORVEX_Core_Error.h>

void DeviceStore::SetDeviceInfo(int nSeq, const Device_Info_Ex_t& device)
{
    m_deviceAnswers.Put(nSeq, device);
}

Config_Emap_Addr_Info_t DeviceStore::TakeEmapAddrInfo(int nSeq)
{
    return m_emapAddrInfo.Take(nSeq).value_or(Config_Emap_Addr_Info_t{});
}

// Whatever ids an earlier report handed to this thread for the site, this query's outcome replaces them: a
// query that failed, or brought none, leaves none.
int DeviceStore::ReportChnlIdCountBySiteCode(int nSeq, int nSiteCode, bool bSuccess)
{
    std::optional<std::vector<std::string>> ids = m_chnlIdAnswers.Take(nSeq);
    int nCount = 0;
    m_reportedChnlIds.Change([&](SiteMap& sites) {
        if (!bSuccess || !ids || ids->empty())
            sites.erase(nSiteCode);
        else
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

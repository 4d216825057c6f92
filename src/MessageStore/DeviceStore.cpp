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

void DeviceStore::AddChnlIdBySiteCodeInfo(int nSiteCode, std::vector<std::string> ids)
{
    m_mapChnlIdInfo.With([&](SiteMap& sites) {
        if (ids.empty())
            sites.erase(nSiteCode);
        else if (nSiteCode >= 0)
            sites[nSiteCode].ids = std::move(ids);
    });
}

int DeviceStore::ReportChnlIdCountBySiteCode(int nSiteCode)
{
    return m_mapChnlIdInfo.With([&](SiteMap& sites) {
        const auto found = sites.find(nSiteCode);
        if (found == sites.end())
            return 0;
        found->second.nReported = found->second.ids.size();
        return static_cast<int>(found->second.nReported);
    });
}

int DeviceStore::TakeChnlIdBySiteCodeInfo(int nSiteCode, ChnlIdBySiteCode_Info_t& info)
{
    return m_mapChnlIdInfo.With([&](SiteMap& sites) {
        const auto found = sites.find(nSiteCode);
        if (found == sites.end())
            return ORVEX_CORE_ERROR_FOUND_FAIL;

        const SiteChannels& site = found->second;
        size_t nCount = std::min(site.ids.size(), site.nReported);
        if (info.nChnlIdCount > 0)
            nCount = std::min<size_t>(nCount, info.nChnlIdCount);
        if (nCount > 0 && !info.pSingleChnlIdInfo)
            return ORVEX_CORE_ERROR_INVALID_PARAM;

        for (size_t i = 0; i < nCount; ++i)
            CopyText(info.pSingleChnlIdInfo[i].szChnlId, site.ids[i]);
        info.nSiteCode = nSiteCode;
        info.nChnlIdCount = static_cast<int>(nCount);
        sites.erase(found);
        return ORVEX_RET_SUCCESS;
    });
}

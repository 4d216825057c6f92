#pragma once

#include "MessageStore/ResultStores.h"

#include <orvex/define/device.h>

#include <vector>

/// The answers about single devices, site codes and the map server, until their callers take them.
class DeviceStore
{
public:
    void SetDeviceInfo(int nSeq, const Device_Info_Ex_t& device);
    /// The record that answered this request; none without one, whatever answered other requests.
    std::optional<Device_Info_Ex_t> TakeDeviceInfo(int nSeq) { return m_deviceAnswers.Take(nSeq); }

    void SetEmapAddrInfo(int nSeq, const Config_Emap_Addr_Info_t& address)
    {
        m_emapAddrInfo.Put(nSeq, address);
    }
    Config_Emap_Addr_Info_t TakeEmapAddrInfo(int nSeq);

    /// The ids that answered this query of a site.
    void AddChnlIdBySiteCodeInfo(int nSeq, std::vector<std::string> ids)
    {
        m_chnlIdAnswers.Put(nSeq, std::move(ids));
    }
    /// Hands the ids that answered this query to the calling thread, as the ids of the site, and gives the
    /// number of ids that the thread now holds for the site: none after a failed query. The application
    /// sizes its array by it, so another thread's query, of this site or another, cannot change what this
    /// thread's next hand-out writes.
    int ReportChnlIdCountBySiteCode(int nSeq, int nSiteCode, bool bSuccess);
    /// Hands out the ids that were reported to the calling thread, and forgets them. 1013 when there are
    /// none; 1009, and they stay, for a null array.
    int TakeChnlIdBySiteCodeInfo(int nSiteCode, ChnlIdBySiteCode_Info_t& info);

private:
    using SiteMap = std::map<int, std::vector<std::string>>;

    AnswerStore<Device_Info_Ex_t> m_deviceAnswers;
    AnswerStore<Config_Emap_Addr_Info_t> m_emapAddrInfo;
    AnswerStore<std::vector<std::string>> m_chnlIdAnswers;
    PerThread<SiteMap> m_reportedChnlIds;
};

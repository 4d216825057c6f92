#pragma once

#include "MessageStore/ResultStores.h"

#include <orvex/define/device.h>

#include <vector>

/// The answers about single devices, site codes and the map server, until their callers take them.
class DeviceStore
{
public:
    void SetDeviceInfo(int nSeq, const Device_Info_Ex_t& device);
    /// The record that answered this request; without an answer, the last that answered any.
    Device_Info_Ex_t TakeDeviceInfo(int nSeq);

    void SetEmapAddrInfo(int nSeq, const Config_Emap_Addr_Info_t& address)
    {
        m_emapAddrInfo.Put(nSeq, address);
    }
    Config_Emap_Addr_Info_t TakeEmapAddrInfo(int nSeq);

    /// Replaces the ids of a site.
    void AddChnlIdBySiteCodeInfo(int nSiteCode, std::vector<std::string> ids);
    /// Hands the ids of a site to the calling thread and gives their number. The application sizes its array
    /// by it, so another thread's query of the same site cannot change what this thread's next hand-out
    /// writes.
    int ReportChnlIdCountBySiteCode(int nSiteCode);
    /// Hands out the ids that were reported to the calling thread, and forgets them. 1013 when there are
    /// none; 1009, and they stay, for a null array.
    int TakeChnlIdBySiteCodeInfo(int nSiteCode, ChnlIdBySiteCode_Info_t& info);

private:
    using SiteMap = std::map<int, std::vector<std::string>>;

    AnswerStore<Device_Info_Ex_t> m_deviceAnswers;
    CurrentValue<Device_Info_Ex_t> m_struDeviceInfoEx;
    AnswerStore<Config_Emap_Addr_Info_t> m_emapAddrInfo;
    CurrentValue<SiteMap> m_mapChnlIdInfo; // the answers that have not been reported yet
    PerThread<SiteMap> m_reportedChnlIds;
};

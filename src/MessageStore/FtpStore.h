#pragma once

#include "MessageStore/ProbeQueue.h"
#include "MessageStore/ResultStores.h"

#include <Calyx/Ftp.h>
#include <orvex/define/ftp.h>
#include <tevo/Deadline.h>

#include <condition_variable>
#include <vector>

struct FtpServer_Info
{
    Orvex::FtpServer_ModuleType _ftptype;
    char _url[1024]; ///< the server's address with the module's folder
    char _user[64];
    char _pwd[64]; ///< as the platform stores it, not in clear text
};

/// The FTP server of each picture module, and the latest answer to a picture query.
class FtpStore
{
public:
    /// Has `probes` choose among the servers of an announcement, as UpdateFtpInfo() does, ahead of probes
    /// that nobody waits for. A later announcement for the same module replaces one still to be probed. Until
    /// the choice is made, readers wait. Any thread.
    void AnnounceFtpServers(ProbeQueue& probes, Orvex::FtpServer_ModuleType type, std::string urlList,
                            std::string user, std::string pwd);
    /// Readers no longer wait for the announcements that are still to be probed. Any thread.
    void EndFtpAnnouncements();

    /// Takes the first reachable server of an announcement; without one the table stays as it is. The probe
    /// lasts three seconds at most.
    void UpdateFtpInfo(Orvex::FtpServer_ModuleType type, std::string_view urlList, std::string_view user,
                       std::string_view pwd, tevo::DTcpProbe& probe);
    void UpdateFtpInfo(Orvex::FtpServer_ModuleType type, std::string_view urlList, std::string_view user,
                       std::string_view pwd);
    /// Waits for the announcements made before to be probed, until the deadline; false when some still are
    /// then.
    bool AwaitFtpChoices(const tevo::Deadline& deadline) const;
    /// Waits for them until the deadline, by default three seconds, the longest that a probe takes.
    std::optional<FtpServer_Info> GetFtpServerInfo(Orvex::FtpServer_ModuleType type) const;
    std::optional<FtpServer_Info> GetFtpServerInfo(Orvex::FtpServer_ModuleType type,
                                                   const tevo::Deadline& deadline) const;

    void SetFtpPicInfo(int nSeq, std::vector<One_Ftp_Pic_Info_t> pictures)
    {
        m_ftpPicAnswers.Put(nSeq, std::move(pictures));
    }
    /// Hands the calling thread what its query's answer found; nothing after a failed query.
    void HandFtpPicInfo(std::optional<int> nSeq);
    /// Overwrites the whole record with what the calling thread was handed.
    void GetFtpPicInfo(Ftp_Pic_Info_t& info);

private:
    /// The caller holds m_mtxFtpInfo.
    void AddFtpServerInfo(Orvex::FtpServer_ModuleType type, std::string_view url, std::string_view user,
                          std::string_view pwd);

    /// Counts an announcement as probed, or as one that will not be.
    void EndFtpAnnouncement();

    mutable std::mutex m_mtxFtpInfo; // guards the members up to the picture record; never held for a probe
    mutable std::condition_variable m_ftpProbed;
    int m_nFtpAnnouncements = 0; // still to be probed
    bool m_bFtpAnnouncementsEnded = false;
    std::map<Orvex::FtpServer_ModuleType, FtpServer_Info> m_ftpMap;
    AnswerStore<std::vector<One_Ftp_Pic_Info_t>> m_ftpPicAnswers;
    PerThread<std::vector<One_Ftp_Pic_Info_t>> m_handedFtpPics;
};

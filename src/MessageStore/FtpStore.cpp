#include "MessageStore/FtpStore.h"

#include "Common/Text.h"
#include "DataMgr/FtpAddress.h"

#include <tevo/DNetUtil.h>
#include <tevo/Deadline.h>

namespace {

constexpr int kFtpProbeTimeoutMs = 3000;

/// What lies below a server that is announced for alarm pictures without their folder.
constexpr std::pair<Orvex::FtpServer_ModuleType, const char*> kModuleFolders[] = {
    {Orvex::FTPSERVER_MODULETYPE_ALARM_IMAGE, "alarm/"},
    {Orvex::FTPSERVER_MODULETYPE_TAG_IMAGE, "tag/"},
    {Orvex::FTPSERVER_MODULETYPE_DOOR_IMAGE, "finance/"},
    {Orvex::FTPSERVER_MODULETYPE_TALK_FILE, "mediaRecord/"},
};

std::optional<FtpAddress> FirstReachable(const std::vector<FtpAddress>& candidates, tevo::DTcpProbe& probe)
{
    std::vector<tevo::RemoteAddrStat> probes(candidates.size());
    for (size_t i = 0; i < candidates.size(); ++i) {
        CopyText(probes[i].addr, candidates[i].strHost);
        probes[i].port = candidates[i].Port();
    }
    probe.CheckTcpConnect(probes.data(), static_cast<int>(probes.size()), kFtpProbeTimeoutMs, 1);

    for (size_t i = 0; i < candidates.size(); ++i) {
        if (probes[i].reachable)
            return candidates[i];
    }
    return std::nullopt;
}

} // namespace

void FtpStore::AnnounceFtpServers(ProbeQueue& probes, Orvex::FtpServer_ModuleType type, std::string urlList,
                                  std::string user, std::string pwd)
{
    {
        const std::lock_guard lock(m_mtxFtpInfo);
        ++m_nFtpAnnouncements;
    }
    const std::string strKey = "FTP servers of module " + std::to_string(type);
    const size_t nBytes = urlList.size() + user.size() + pwd.size();
    const ProbeQueue::Queued queued = probes.Push(
        strKey, nBytes,
        [this, type, urlList = std::move(urlList), user = std::move(user),
         pwd = std::move(pwd)](tevo::DTcpProbe& probe) {
            UpdateFtpInfo(type, urlList, user, pwd, probe);
            EndFtpAnnouncement();
        },
        true);
    if (queued != ProbeQueue::Queued::Added) // dropped, or taking the place of one that was counted
        EndFtpAnnouncement();
}

void FtpStore::EndFtpAnnouncement()
{
    const std::lock_guard lock(m_mtxFtpInfo);
    --m_nFtpAnnouncements;
    m_ftpProbed.notify_all();
}

void FtpStore::EndFtpAnnouncements()
{
    const std::lock_guard lock(m_mtxFtpInfo);
    m_bFtpAnnouncementsEnded = true;
    m_ftpProbed.notify_all();
}

void FtpStore::UpdateFtpInfo(Orvex::FtpServer_ModuleType type, std::string_view urlList,
                             std::string_view user, std::string_view pwd)
{
    tevo::DTcpProbe probe;
    UpdateFtpInfo(type, urlList, user, pwd, probe);
}

void FtpStore::UpdateFtpInfo(Orvex::FtpServer_ModuleType type, std::string_view urlList,
                             std::string_view user, std::string_view pwd, tevo::DTcpProbe& probe)
{
    const std::optional<FtpAddress> server = FirstReachable(ParseFtpCandidates(urlList), probe);
    if (!server)
        return;
    const std::lock_guard lock(m_mtxFtpInfo);
    if (type != Orvex::FTPSERVER_MODULETYPE_ALARM_IMAGE ||
        server->strUrl.find("alarm") != std::string::npos) {
        AddFtpServerInfo(type, server->strUrl, user, pwd);
        return;
    }

    // Without the slash a folder's name would become part of the host's.
    const std::string strRoot = server->bHasPath ? server->strUrl : server->strUrl + '/';
    for (const auto& [module, szFolder] : kModuleFolders)
        AddFtpServerInfo(module, strRoot + szFolder, user, pwd);
}

void FtpStore::AddFtpServerInfo(Orvex::FtpServer_ModuleType type, std::string_view url, std::string_view user,
                                std::string_view pwd)
{
    FtpServer_Info server{};
    server._ftptype = type;
    CopyText(server._url, url);
    CopyText(server._user, user);
    CopyText(server._pwd, pwd);
    m_ftpMap[type] = server;
}

bool FtpStore::AwaitFtpChoices(const tevo::Deadline& deadline) const
{
    std::unique_lock lock(m_mtxFtpInfo);
    return m_ftpProbed.wait_until(lock, deadline.End(),
                                  [this] { return m_nFtpAnnouncements == 0 || m_bFtpAnnouncementsEnded; });
}

std::optional<FtpServer_Info> FtpStore::GetFtpServerInfo(Orvex::FtpServer_ModuleType type) const
{
    return GetFtpServerInfo(type, tevo::Deadline(kFtpProbeTimeoutMs));
}

std::optional<FtpServer_Info> FtpStore::GetFtpServerInfo(Orvex::FtpServer_ModuleType type,
                                                         const tevo::Deadline& deadline) const
{
    AwaitFtpChoices(deadline);
    const std::lock_guard lock(m_mtxFtpInfo);
    const auto found = m_ftpMap.find(type);
    return found == m_ftpMap.end() ? std::nullopt : std::optional(found->second);
}

void FtpStore::HandFtpPicInfo(std::optional<int> nSeq)
{
    std::optional<std::vector<One_Ftp_Pic_Info_t>> pictures;
    if (nSeq)
        pictures = m_ftpPicAnswers.Take(*nSeq);
    if (pictures)
        m_handedFtpPics.Set(std::move(*pictures));
    else
        m_handedFtpPics.Take();
}

void FtpStore::GetFtpPicInfo(Ftp_Pic_Info_t& info)
{
    std::memset(&info, 0, sizeof info); // assigning {} may put a second record on the caller's stack
    m_handedFtpPics.With([&](const std::vector<One_Ftp_Pic_Info_t>& pictures) {
        info.nSize = static_cast<int32_t>(CountIn(info.oneFtpPicInfo, pictures.size()));
        std::copy_n(pictures.begin(), info.nSize, info.oneFtpPicInfo);
    });
}

#pragma once

#include "MessageStore/ResultStores.h"

#include <Calyx/Ftp.h>
#include <orvex/define/ftp.h>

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
    /// Takes the first reachable server of an announcement; without one the table stays as it is. The probe
    /// lasts three seconds at most, and readers wait for its outcome.
    void UpdateFtpInfo(Orvex::FtpServer_ModuleType type, std::string_view urlList, std::string_view user,
                       std::string_view pwd);
    std::optional<FtpServer_Info> GetFtpServerInfo(Orvex::FtpServer_ModuleType type) const;

    void SetFtpPicInfo(std::vector<One_Ftp_Pic_Info_t> pictures) { m_ftpPicInfo.Set(std::move(pictures)); }
    /// Overwrites the whole record.
    void GetFtpPicInfo(Ftp_Pic_Info_t& info) const;

private:
    /// The caller holds m_mtxFtpInfo.
    void AddFtpServerInfo(Orvex::FtpServer_ModuleType type, std::string_view url, std::string_view user,
                          std::string_view pwd);

    mutable std::mutex m_mtxFtpInfo;
    std::map<Orvex::FtpServer_ModuleType, FtpServer_Info> m_ftpMap;
    CurrentValue<std::vector<One_Ftp_Pic_Info_t>> m_ftpPicInfo;
};

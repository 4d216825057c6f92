#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// An FTP or FTPS address, taken apart.
struct FtpAddress
{
    std::string strUrl; ///< the whole address
    std::string strHost;
    bool bSecure = false;
    bool bHasPath = false; ///< a '/' follows the host

    /// Nothing when the text has neither scheme.
    static std::optional<FtpAddress> Parse(std::string_view url);

    int Port() const { return bSecure ? 990 : 21; }
    /// The address of the server alone, with a user and a password in it.
    std::string WithLogin(const std::string& strUser, const std::string& strPassword) const;
};

/// The servers of an announcement, whose addresses are joined by '|', in order of preference: four at most,
/// and none at all when one of them has no scheme.
std::vector<FtpAddress> ParseFtpCandidates(std::string_view list);

/// Where a camera's picture belongs on the server at `ftpAddr`. Nothing when the camera id or the time, in
/// seconds since 1970, cannot be part of such a path.
std::optional<std::string> FtpPicturePath(std::string_view cameraId, uint64_t nCaptureTime,
                                          std::string_view localFile, std::string_view ftpAddr);

#include "DataMgr/FtpAddress.h"

#include "Common/Text.h"

#include <tevo/DTime.h>

#include <strings.h>

#include <limits>

namespace {

constexpr std::string_view kPlainScheme = "ftp://";
constexpr std::string_view kSecureScheme = "ftps://";
constexpr size_t npos = std::string_view::npos;

constexpr size_t kMaxListLength = 1023;
constexpr size_t kMaxCandidates = 4;
constexpr size_t kMaxCandidateLength = 255;
constexpr size_t kMaxPathPartLength = 63;
constexpr uint64_t kMaxCaptureTime = std::numeric_limits<int64_t>::max() / 1000;

bool IsFolderName(std::string_view name)
{
    return name != ".." && name.find_first_of("/\\") == npos;
}

const char* PictureExtension(std::string_view localFile)
{
    const size_t nDot = localFile.rfind('.');
    return nDot != npos && strcasecmp(TextOf(localFile.substr(nDot)).c_str(), ".jpg") == 0 ? ".jpg" : ".bmp";
}

std::string PictureRoot(std::string_view ftpAddr)
{
    std::string strRoot(ftpAddr.substr(0, kMaxPathPartLength));
    if (!strRoot.empty() && (strRoot.back() == '/' || strRoot.back() == '\\'))
        strRoot.pop_back();
    return strRoot;
}

} // namespace

std::optional<FtpAddress> FtpAddress::Parse(std::string_view url)
{
    const size_t nPlain = url.find(kPlainScheme);
    const size_t nSecure = url.find(kSecureScheme);
    if (nPlain == npos && nSecure == npos)
        return std::nullopt;

    const bool bSecure = nSecure < nPlain;
    const std::string_view rest =
        url.substr(bSecure ? nSecure + kSecureScheme.size() : nPlain + kPlainScheme.size());
    const size_t nSlash = rest.find('/');
    return FtpAddress{TextOf(url), TextOf(rest.substr(0, nSlash)), bSecure, nSlash != npos};
}

std::string FtpAddress::WithLogin(const std::string& strUser, const std::string& strPassword) const
{
    return TextOf(bSecure ? kSecureScheme : kPlainScheme) + strUser + ':' + strPassword + '@' + strHost;
}

std::vector<FtpAddress> ParseFtpCandidates(std::string_view list)
{
    std::vector<FtpAddress> candidates;
    for (const std::string& strItem : Split(list.substr(0, kMaxListLength), '|')) {
        std::optional<FtpAddress> candidate = FtpAddress::Parse(strItem);
        if (!candidate)
            return {};
        if (!candidates.empty() && !candidate->bHasPath)
            break;
        candidate->strUrl = strItem.substr(0, kMaxCandidateLength);
        candidates.push_back(std::move(*candidate));
        if (candidates.size() == kMaxCandidates)
            break;
    }
    return candidates;
}

std::optional<std::string> FtpPicturePath(std::string_view cameraId, uint64_t nCaptureTime,
                                          std::string_view localFile, std::string_view ftpAddr)
{
    const size_t nLastDollar = cameraId.rfind('$');
    if (nLastDollar == npos || nCaptureTime > kMaxCaptureTime)
        return std::nullopt;
    const int nChannel = tevo::ToInt(cameraId.substr(nLastDollar + 1));
    const std::string_view deviceId = cameraId.substr(0, cameraId.find('$'));
    if (nChannel < 0 || !IsFolderName(deviceId))
        return std::nullopt;

    const tevo::DTime time(static_cast<int64_t>(nCaptureTime) * 1000);
    return tevo::Format("%s/Picture/%s/dvr/%04d-%02d-%02d/%03d/%02d/%02d.%02d.%02d_T%s",
                        PictureRoot(ftpAddr).c_str(), TextOf(deviceId.substr(0, kMaxPathPartLength)).c_str(),
                        time.Year(), time.Month(), time.Day(), nChannel, time.Hour(), time.Hour(),
                        time.Minute(), time.Second(), PictureExtension(localFile));
}

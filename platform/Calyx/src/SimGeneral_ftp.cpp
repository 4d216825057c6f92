#include "SimGeneral.h"

#include <tevo/DNetUtil.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>

namespace Orvex::sim {
namespace {

using tevo::CopyText;
using tevo::TextOf;

/// The server that the site announces. The library probes it on port 21, where no ordinary user may listen.
struct FtpServer
{
    static constexpr const char* kHost = "simulated.invalid";

    const std::string strUrl = tevo::Format("ftp://%s/", kHost);
    const tevo::DInProcessServer reachable{kHost, 21};
};

/// What was uploaded, by its address. Every address and every login is good: no server is contacted.
struct FtpFiles : std::map<std::string, std::string>
{};

int Upload(FtpFiles& files, const char* szLocalFile, const char* szFtpFile)
{
    std::error_code error;
    std::ifstream local;
    if (std::filesystem::is_regular_file(szLocalFile, error))
        local.open(szLocalFile, std::ios::binary);
    if (!local.is_open())
        return kLocalFileNotOpened;
    files[szFtpFile].assign(std::istreambuf_iterator<char>(local), {});
    return 0;
}

int Download(const FtpFiles& files, const char* szLocalFile, const char* szFtpFile)
{
    const auto found = files.find(szFtpFile);
    if (found == files.end())
        return kNoSuchFtpFile;
    std::ofstream local(szLocalFile, std::ios::binary);
    return local << found->second << std::flush ? 0 : kLocalFileNotOpened;
}

/// The picture that an address stands for, when it is one of this camera and these times.
std::optional<tagRespFtpPicInfo_t> AsPicture(const std::string& strPath, const std::string& strCameraId,
                                             uint64_t nBeginTime, uint64_t nEndTime)
{
    const std::string strDevice = strCameraId.substr(0, strCameraId.find('$'));
    const std::string strFolder = "/Picture/" + strDevice + "/dvr/";
    const size_t nFolder = strPath.find(strFolder);
    if (nFolder == std::string::npos)
        return std::nullopt;

    tagRespFtpPicInfo_t picture;
    picture.nChlNo = tevo::ToInt(strCameraId.substr(strCameraId.rfind('$') + 1));
    const std::string strPattern = tevo::Format("%%Y-%%m-%%d/%03d/%%H/%%H.%%M.%%S", picture.nChlNo);
    std::tm taken{};
    taken.tm_isdst = -1;
    if (!strptime(strPath.c_str() + nFolder + strFolder.size(), strPattern.c_str(), &taken))
        return std::nullopt;
    const auto nTaken = static_cast<uint64_t>(std::mktime(&taken));
    if (nTaken < nBeginTime || nTaken > nEndTime)
        return std::nullopt;

    CopyText(picture.szDevId, strDevice);
    std::strftime(picture.szCapTime, sizeof picture.szCapTime, "%F %T", &taken);
    CopyText(picture.szFtpPath, strPath);
    return picture;
}

} // namespace

int SimGeneral::GetFtpRelativePath(FtpServer_ModuleType type)
{
    return Send<FtpServerInfoMsg>({"GetFtpRelativePath", ORVEX_CMD_GET_RELATIVE_FPT_PATH, {type}},
                                  [&](FtpServerInfoMsg& answer) {
                                      answer.ftpType = type;
                                      answer.url = m_platform.State<FtpServer>().strUrl;
                                      answer.user = "anonymous";
                                  });
}

int SimGeneral::OperatorFtpFile(const char* szLocalFile, const char* szFtpFile, const char* szName,
                                const char* szPwd, ftp_operation_e operation)
{
    const Args args{szLocalFile, szFtpFile, szName, szPwd, operation};
    return Send<ORVEXCBMessage>({"OperatorFtpFile", ORVEX_CMD_FTP_OPERATOR, args},
                                [&](ORVEXCBMessage& answer) {
                                    auto& files = m_platform.State<FtpFiles>();
                                    if (operation == FTP_OPERATION_UPLOAD)
                                        answer.m_retVal = Upload(files, szLocalFile, szFtpFile);
                                    else if (operation == FTP_OPERATION_DOWNLOAD)
                                        answer.m_retVal = Download(files, szLocalFile, szFtpFile);
                                    else if (files.erase(szFtpFile) == 0)
                                        answer.m_retVal = kNoSuchFtpFile;
                                });
}

int SimGeneral::QueryFtpPic(const tagChalInfo* pChannels, int nCount, uint64_t nBeginTime, uint64_t nEndTime)
{
    Request request{"QueryFtpPic", ORVEX_CMD_SARNOTH_QUERY_FTPPIC_RESPONSE};
    for (int i = 0; i < nCount; ++i)
        request.args.emplace_back(pChannels[i].szCameraId);
    request.args.insert(request.args.end(), {nCount, nBeginTime, nEndTime});

    return Send<QueryRespFtpPicMsg>(std::move(request), [&](QueryRespFtpPicMsg& answer) {
        for (int i = 0; i < nCount; ++i) {
            if (RefuseUnknownCamera(m_platform, TextOf(pChannels[i].szCameraId), answer))
                return;
        }
        for (int i = 0; i < nCount; ++i) {
            for (const auto& [strPath, bytes] : m_platform.State<FtpFiles>()) {
                const auto picture =
                    AsPicture(strPath, TextOf(pChannels[i].szCameraId), nBeginTime, nEndTime);
                if (picture && static_cast<size_t>(answer.nSize) < std::size(answer.respFtpPicInfo))
                    answer.respFtpPicInfo[answer.nSize++] = *picture;
            }
        }
    });
}

int SimGeneral::DelFtpPic(const tagRequFtpPicInfo_t* pPictures, int nCount)
{
    Request request{"DelFtpPic"};
    for (int i = 0; i < nCount; ++i)
        request.args.emplace_back(pPictures[i].szPicPath);
    request.args.emplace_back(nCount);

    return Send<ORVEXCBMessage>(std::move(request), [&](ORVEXCBMessage&) {
        for (int i = 0; i < nCount; ++i)
            m_platform.State<FtpFiles>().erase(TextOf(pPictures[i].szPicPath));
    });
}

} // namespace Orvex::sim

#include "Common/Text.h"
#include "DataMgr/FtpAddress.h"
#include "Instance/PDLLOrvex.h"

#include <Calyx/General.h>
#include <Calyx/ZephPassword.h>

namespace {

/// A password that cannot be decoded is taken to be clear text already.
std::string ClearPassword(const FtpServer_Info& server)
{
    char szClear[sizeof server._pwd] = {};
    const bool bDecoded = DecodeZephPassword(server._pwd, sizeof server._pwd, szClear, sizeof szClear) >= 0;
    return bDecoded ? TextOf(szClear) : TextOf(server._pwd);
}

} // namespace

int CPDLLOrvex::GetFTPInfo(char* szFtpInfo, int iSize)
{
    const auto server = m_pMessageQueue->GetFtpServerInfo(Orvex::FTPSERVER_MODULETYPE_ALARM_IMAGE);
    if (!server)
        return ORVEX_CORE_ERROR_WITHOUT_INIT;
    if (const auto address = FtpAddress::Parse(ViewOf(server->_url)))
        CopyText(szFtpInfo, iSize, address->WithLogin(TextOf(server->_user), ClearPassword(*server)));
    return ORVEX_RET_SUCCESS;
}

int CPDLLOrvex::OperatorFtpFile(const char* szLocalFile, const char* szFtpFile, const char* szName,
                                const char* szPwd, orvex_operator_ftp_type_e opType, int nTimeout)
{
    if (opType < OP_FTP_TYPE_DOWN || opType > OP_FTP_TYPE_DELETE)
        return ORVEX_CORE_ERROR_INVALID_PARAM;
    const auto operation = static_cast<Orvex::ftp_operation_e>(opType);
    return Await(m_pSDKGeneral->OperatorFtpFile(szLocalFile, szFtpFile, szName, szPwd, operation), nTimeout);
}

int CPDLLOrvex::GetUploadFtpPicUrl(const char* szCameraId, uint64_t nCaptureTime, const char* szLocalFile,
                                   const char* szFtpAddr, char* szFtpUrl, size_t nUrlLen)
{
    const auto path = FtpPicturePath(szCameraId, nCaptureTime, szLocalFile, szFtpAddr);
    if (!path)
        return ORVEX_CORE_ERROR_INVALID_PARAM;
    if (nUrlLen <= path->size())
        return ORVEX_CORE_ERROR_ERROR_LEN;
    CopyText(szFtpUrl, nUrlLen, *path);
    return ORVEX_RET_SUCCESS;
}

int CPDLLOrvex::UploadFtpPic(const char* szCameraId, uint64_t nCaptureTime, const char* szLocalFile,
                             const char* szFtpAddr, const char* szName, const char* szPwd, int nTimeout)
{
    const auto path = FtpPicturePath(szCameraId, nCaptureTime, szLocalFile, szFtpAddr);
    if (!path)
        return ORVEX_CORE_ERROR_INVALID_PARAM;
    return OperatorFtpFile(szLocalFile, path->c_str(), szName, szPwd, OP_FTP_TYPE_UP, nTimeout);
}

int CPDLLOrvex::QueryFtpPic(const char* szCameraId, uint64_t nBeginTime, uint64_t nEndTime, int nTimeout)
{
    Orvex::tagChalInfo channel;
    CopyText(channel.szCameraId, szCameraId);
    const int nRet = AwaitUnchecked(m_pSDKGeneral->QueryFtpPic(&channel, 1, nBeginTime, nEndTime), nTimeout,
                                    [&](int nSeq) { m_pMessageQueue->HandFtpPicInfo(nSeq); });
    if (nRet != ORVEX_RET_SUCCESS)
        m_pMessageQueue->HandFtpPicInfo(std::nullopt);
    return nRet;
}

int CPDLLOrvex::GetFtpPicInfo(Ftp_Pic_Info_t& ftpPicInfo)
{
    m_pMessageQueue->GetFtpPicInfo(ftpPicInfo);
    return ORVEX_RET_SUCCESS;
}

int CPDLLOrvex::DelFtpPic(const char* szFtpPicPath)
{
    Orvex::tagRequFtpPicInfo_t picture;
    CopyText(picture.szPicPath, szFtpPicPath);
    return Sent(m_pSDKGeneral->DelFtpPic(&picture, 1));
}

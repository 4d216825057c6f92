#include "Api/Guard.h"

int32_t ORVEX_GetFTPInfo(int32_t nPDLLHandle, char* szFtpInfo, int iSize)
{
    return WithInstance(nPDLLHandle, szFtpInfo && iSize > 0,
                        [&](CPDLLOrvex& sdk) { return sdk.GetFTPInfo(szFtpInfo, iSize); });
}

int32_t ORVEX_OperatorFtpFile(int32_t nPDLLHandle, const char* szLocalFile, const char* szFtpFile,
                              const char* szName, const char* szPwd, orvex_operator_ftp_type_e opType,
                              int32_t nTimeout)
{
    const bool bValid = (szLocalFile || opType == OP_FTP_TYPE_DELETE) && szFtpFile && szName && szPwd;
    return WithInstance(nPDLLHandle, bValid, [&](CPDLLOrvex& sdk) {
        return sdk.OperatorFtpFile(szLocalFile, szFtpFile, szName, szPwd, opType, nTimeout);
    });
}

int32_t ORVEX_GetUploadFtpPicUrl(int32_t nPDLLHandle, const char* szCameraId, uint64_t nCaptureTime,
                                 const char* szLocalFile, const char* szFtpAddr, char* szFtpUrl,
                                 int32_t nUrlLen, int32_t /*nTimeout*/)
{
    const bool bValid = szCameraId && szLocalFile && szFtpAddr && szFtpUrl && nUrlLen >= 0;
    return WithInstance(nPDLLHandle, bValid, [&](CPDLLOrvex&) {
        return CPDLLOrvex::GetUploadFtpPicUrl(szCameraId, nCaptureTime, szLocalFile, szFtpAddr, szFtpUrl,
                                              nUrlLen);
    });
}

int32_t ORVEX_UploadFtpPic(int32_t nPDLLHandle, const char* szCameraId, uint64_t nCaptureTime,
                           const char* szLocalFile, const char* szFtpAddr, const char* szName,
                           const char* szPwd, int32_t nTimeout)
{
    const bool bValid = szCameraId && szLocalFile && szFtpAddr && szName && szPwd;
    return WithInstance(nPDLLHandle, bValid, [&](CPDLLOrvex& sdk) {
        return sdk.UploadFtpPic(szCameraId, nCaptureTime, szLocalFile, szFtpAddr, szName, szPwd, nTimeout);
    });
}

int32_t ORVEX_QueryFtpPic(int32_t nPDLLHandle, const char* szCameraId, uint64_t nBeginTime, uint64_t nEndTime,
                          int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, szCameraId, [&](CPDLLOrvex& sdk) {
        return sdk.QueryFtpPic(szCameraId, nBeginTime, nEndTime, nTimeout);
    });
}

int32_t ORVEX_GetFtpPicInfo(int32_t nPDLLHandle, Ftp_Pic_Info_t& ftpPicInfo)
{
    return WithInstance(nPDLLHandle, [&](CPDLLOrvex& sdk) { return sdk.GetFtpPicInfo(ftpPicInfo); });
}

int32_t ORVEX_DelFtpPic(int32_t nPDLLHandle, const char* szFtpPicPath)
{
    return WithInstance(nPDLLHandle, szFtpPicPath,
                        [&](CPDLLOrvex& sdk) { return sdk.DelFtpPic(szFtpPicPath); });
}

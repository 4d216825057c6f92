/// @file
/// The platform's FTP servers: their address, files on them, and the pictures of cameras.
#pragma once

#include "../define/ftp.h"

/// Writes "ftp://user:password@host", or "ftps://...", for the server of the alarm pictures. The password is
/// in clear text. The platform announces its servers after the organisation has been loaded, and the first
/// that takes a connection is chosen; a call made during that choice waits for it, three seconds at most. The
/// choices are made on a thread of the instance's own, ahead of the probes of picture servers, so that no
/// other call waits for them; an announcement replaces an earlier one of the same module that is still to be
/// probed.
/// @param szFtpInfo The caller's buffer of `iSize` bytes; a longer text is cut.
/// @return 0, or ORVEX_CORE_ERROR_WITHOUT_INIT while no announced server has been reachable.
ORVEX_API int32_t ORVEX_GetFTPInfo(int32_t nPDLLHandle, char* szFtpInfo, int iSize);

/// Downloads, uploads or deletes the file with the address `szFtpFile`, as the user `szName`.
/// @param szLocalFile The file to write or to read. It may be null for a deletion.
/// @return 0, or the result of the transfer.
ORVEX_API int32_t ORVEX_OperatorFtpFile(int32_t nPDLLHandle, const char* szLocalFile, const char* szFtpFile,
                                        const char* szName, const char* szPwd,
                                        orvex_operator_ftp_type_e opType, int32_t nTimeout);

/// Writes the address under which ORVEX_UploadFtpPic() stores a picture, and sends nothing:
/// "<szFtpAddr>/Picture/<device>/dvr/2024-03-07/<channel>/08/08.09.10_T.jpg", in local time. It ends in
/// ".bmp" unless `szLocalFile` ends in ".jpg", in upper or lower case.
/// @param nCaptureTime Seconds since 1970.
/// @param szFtpAddr The server's address; its first 63 characters are used.
/// @param szFtpUrl The caller's buffer of `nUrlLen` bytes; 256 are always enough.
/// @param nTimeout Not used.
/// @return 0; ORVEX_CORE_ERROR_ERROR_LEN when the buffer is too small; ORVEX_CORE_ERROR_INVALID_PARAM for a
/// camera id without a channel number, or whose device part is ".." or holds a slash or a backslash.
ORVEX_API int32_t ORVEX_GetUploadFtpPicUrl(int32_t nPDLLHandle, const char* szCameraId, uint64_t nCaptureTime,
                                           const char* szLocalFile, const char* szFtpAddr, char* szFtpUrl,
                                           int32_t nUrlLen, int32_t nTimeout);

/// Uploads `szLocalFile` to the address that ORVEX_GetUploadFtpPicUrl() gives, as the user `szName`.
/// @return 0, the refusal of the camera id, or the result of the transfer.
ORVEX_API int32_t ORVEX_UploadFtpPic(int32_t nPDLLHandle, const char* szCameraId, uint64_t nCaptureTime,
                                     const char* szLocalFile, const char* szFtpAddr, const char* szName,
                                     const char* szPwd, int32_t nTimeout);

/// Asks for a camera's pictures between two times, in seconds since 1970. Read them with
/// ORVEX_GetFtpPicInfo().
/// @return 0, or the platform's result. A request that could not be sent ends in ORVEX_CORE_ERROR_TIMEOUT.
ORVEX_API int32_t ORVEX_QueryFtpPic(int32_t nPDLLHandle, const char* szCameraId, uint64_t nBeginTime,
                                    uint64_t nEndTime, int32_t nTimeout);

/// Copies what the calling thread's latest ORVEX_QueryFtpPic() found into the caller's record.
/// @return 0; the record is empty when that query failed, or this thread has made none.
ORVEX_API int32_t ORVEX_GetFtpPicInfo(int32_t nPDLLHandle, Ftp_Pic_Info_t& ftpPicInfo);

/// Asks the platform to delete a picture, by the `szFtpPath` that a query gave, and waits for no answer.
/// @return 0 when the request was sent, else ORVEX_CORE_ERROR_SYNCFUN_ERROR.
ORVEX_API int32_t ORVEX_DelFtpPic(int32_t nPDLLHandle, const char* szFtpPicPath);

/// @file
/// Play authorization: asking a web service whether a token may play.
///
/// The service is reached directly, over plain HTTP; no login is needed. `szIP` is an IPv4 or IPv6 address
/// or a host name. `nTimeout` bounds the whole check: the lookup of a name, connecting, sending the request
/// and the wait for the answer. Of it, connecting and sending take at most five seconds together. A process
/// looks up at most 32 names at once, each name once for all the checks that ask for it meanwhile, so that a
/// name whose service does not answer holds up no check of another name; the lookup of a check that has ended
/// is not made. **The token is
/// authorized only when the result is 0 and `bSuccess` is true.** Both functions return:
///
/// - 0: the service gave its verdict, which is in `bSuccess` and `szErrMsg`. Any other result leaves
///   these two as they were.
/// - ORVEX_RET_NET_CONNECT_FAILED: no connection; or the service closed it before it took the request, or
///   before its whole answer (unless that answer's status had already refused). A hang-up ends the check
///   at once.
/// - ORVEX_RET_SENDDATA_FAILED: the request could not be sent whole.
/// - ORVEX_CORE_ERROR_INVALID_PARAM: a null pointer or a negative port.
/// - ORVEX_CORE_ERROR_TIMEOUT: no answer in `nTimeout`, or one without a body; the latter at once when the
///   service has closed the connection after it. Also when `nTimeout` ended before the request was sent.
/// - ORVEX_CORE_ERROR_CANCELED: ORVEX_Destroy() ended the check, in whichever phase it was.
/// - SERVER_RET_ALARM_ERR_RES: the answer is not HTTP or is larger than 1 MiB, its body is not one JSON
///   object with nothing but white space after it, an object in it has a key twice, or its "success" is no
///   boolean.
/// - SERVER_RET_QZ_ERR_BEGIN plus the HTTP status, when that is not 200.
#pragma once

#include "../define/base.h"

/// Asks the service at `szIP` and `nPort` whether `szToken` may play live video of the recorder `szDvrCode`.
/// @param szErrMsg The caller's buffer for the service's explanation; it must hold 256 bytes.
ORVEX_API int32_t ORVEX_CheckRealPlayAuth(int32_t nPDLLHandle, const char* szIP, int nPort,
                                          const char* szDvrCode, const char* szToken, bool& bSuccess,
                                          char* szErrMsg, int32_t nTimeout);

/// Asks the service at `szIP` and `nPort` whether `szToken` may play the recorded file `szFileId`.
/// @param szErrMsg The caller's buffer for the service's explanation; it must hold 256 bytes.
ORVEX_API int32_t ORVEX_CheckPlaybackAuth(int32_t nPDLLHandle, const char* szIP, int nPort,
                                          const char* szFileId, const char* szToken, bool& bSuccess,
                                          char* szErrMsg, int32_t nTimeout);

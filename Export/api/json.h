/// @file
/// The JSON channel to the platform's servers.
#pragma once

#include "../define/json.h"

/// Sends a JSON text to a server. A successful answer goes to the JSON callbacks, possibly after this has
/// returned. Comments are allowed; a text that does not parse or nests deeper than 128 levels gives 1009 and
/// is not sent.
///
/// @return 0, or the platform's result. Only for "Cu.GetDeviceIDEX" and "Cu.IntrusionDetection" is the
/// answer's own "result" looked at: false gives 1009002.
ORVEX_API int32_t ORVEX_GeneralJsonTransport(int32_t nPDLLHandle, const char* szJson,
                                             orvex_mdl_type_e mdltype, generaljson_trantype_e trantype,
                                             int32_t nTimeout);

/// Sends a text, unchecked, to the central server and copies the JSON answer, which is indented.
/// @param szJsonResult The caller's buffer, whose size the function is not told: ::ORVEX_ANSWER_TEXT_SIZE
///                     bytes always hold the answer and its terminator.
/// @return 0, or the platform's result; ORVEX_CORE_ERROR_ERROR_LEN, with nothing written, for an answer that
///         would not fit into ::ORVEX_ANSWER_TEXT_SIZE bytes.
ORVEX_API int32_t ORVEX_SendCammandToCMSByJson(int32_t nPDLLHandle, const char* szJson, char* szJsonResult,
                                               int32_t nTimeout);

/// The same with the server that manages a device.
/// @param szJsonResult The caller's buffer of ::ORVEX_ANSWER_TEXT_SIZE bytes, as for
///                     ORVEX_SendCammandToCMSByJson().
/// @return 0, or the platform's result; ORVEX_CORE_ERROR_ERROR_LEN, with nothing written, for a longer
///         answer.
ORVEX_API int32_t ORVEX_SendCammandToDMSByJson(int32_t nPDLLHandle, const char* szJson,
                                               const char* szDeviceId, char* szJsonResult, int32_t nTimeout);

/// Registers the callback for JSON answers and notices. It shares its user pointer with the extended
/// callback: both receive the one registered last.
ORVEX_API int32_t ORVEX_SetGeneralJsonTransportCallback(int32_t nPDLLHandle,
                                                        fORVEXGeneralJsonTransportCallback fun, void* pUser);

/// Registers the extended callback, which is called after the plain one.
ORVEX_API int32_t ORVEX_SetGeneralJsonTransportCallbackEx(int32_t nPDLLHandle,
                                                          fORVEXGeneralJsonTransportCallbackEx fun,
                                                          void* pUser);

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

/// Sends a text, unchecked, to the central server and copies the JSON answer. szJsonResult has no size: it
/// must hold the whole answer, which is indented, and its terminator.
ORVEX_API int32_t ORVEX_SendCammandToCMSByJson(int32_t nPDLLHandle, const char* szJson, char* szJsonResult,
                                               int32_t nTimeout);

/// The same with the server that manages a device. szJsonResult must hold the whole answer and its
/// terminator.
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

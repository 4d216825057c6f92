/// @file
/// The JSON channel to the platform's servers.
#pragma once

#include "../define/json.h"

/// Registers the callback for JSON answers and notices. It shares its user pointer with the extended
/// callback: both receive the one registered last.
ORVEX_API int32_t ORVEX_SetGeneralJsonTransportCallback(int32_t nPDLLHandle,
                                                        fORVEXGeneralJsonTransportCallback fun, void* pUser);

/// Registers the extended callback, which is called after the plain one.
ORVEX_API int32_t ORVEX_SetGeneralJsonTransportCallbackEx(int32_t nPDLLHandle,
                                                          fORVEXGeneralJsonTransportCallbackEx fun,
                                                          void* pUser);

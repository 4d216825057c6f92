/// @file
/// Types of the JSON channel.
#pragma once

#include "base.h"

/// Receives a successful JSON answer or a JSON notice, on the worker thread. szJson is valid during the call.
typedef int (*fORVEXGeneralJsonTransportCallback)(int32_t nPDLLHandle, const char* szJson, void* pUserParam);

/// The same, with the text's length.
typedef int (*fORVEXGeneralJsonTransportCallbackEx)(int32_t nPDLLHandle, const char* szJson, int nLen,
                                                    void* pUserParam);

/// @file
/// What every public header needs, and the enumerations that several features share.
#pragma once

#include <stdint.h>

#ifndef __cplusplus
#error "The Orvex interface has C linkage but takes references: compile as C++11 or later."
#endif

/// Marks an exported function.
#define ORVEX_API extern "C" __attribute__((visibility("default")))

/// The bytes that a buffer must have for the answer texts whose functions are not told its size, such as
/// ORVEX_SendCammandToCMSByJson(): no answer that they copy is longer, its terminator included. For a longer
/// answer they give ORVEX_CORE_ERROR_ERROR_LEN and write nothing. Each function that it bounds names it.
constexpr int32_t ORVEX_ANSWER_TEXT_SIZE = 1048576;

/// Which of a camera's streams is meant.
enum orvex_stream_type_e : int32_t
{
    ORVEX_CORE_STREAMTYPE_UNKNOWN = 0,
    ORVEX_CORE_STREAMTYPE_MAIN = 1,
    ORVEX_CORE_STREAMTYPE_SUB = 2,
    ORVEX_CORE_STREAMTYPE_THIRD = 3,
    ORVEX_CORE_STREAMTYPE_SIGNAL = 5,
};

/// How media travels from the server.
enum orvex_trans_type_e : int32_t
{
    ORVEX_CORE_TRANSTYPE_UDP = 0,
    ORVEX_CORE_TRANSTYPE_TCP = 1,
};

/// Receives the media of a stream, on a media thread of the platform client.
/// @param nSeq       the sequence that the open call handed out
/// @param nMediaType 1 live, 2 playback, 3 talk, 4 checkpoint, 5 call, 6 broadcast
/// @param szNodeId   the camera or device
/// @param nParamVal  the platform client's value for the block, passed on as it came; of a converted stream,
///                   that of the block last fed in. The library gives it no meaning of its own.
/// @param szData     nDataLen bytes that belong to the library; valid, like szNodeId, during the call only
typedef int32_t (*fMediaDataCallback)(int32_t nPDLLHandle, int32_t nSeq, int32_t nMediaType,
                                      const char* szNodeId, int32_t nParamVal, char* szData, int32_t nDataLen,
                                      void* pUserParam);

/// @file
/// Types for creating an instance and for the log.
#pragma once

#include "base.h"

/// The kind of instance.
enum orvex_sdk_type_e : int32_t
{
    ORVEX_CORE_SDK_SERVER = 1, ///< A client of the platform's servers.
};

/// The lowest level that is written to the log.
enum orvex_log_level_e : int32_t
{
    ORVEX_LOG_LEVEL_DEBUG = 2, ///< Also every message from the platform.
    ORVEX_LOG_LEVEL_INFO = 4,  ///< Also the progress of calls.
    ORVEX_LOG_LEVEL_ERROR = 6, ///< Failures only.
};

/// The kind of a line that the application writes to the log.
enum orvex_log_type_e : int32_t
{
    ORVEX_LOG_INFO = 0,
    ORVEX_LOG_DEBUG = 1,
    ORVEX_LOG_ERROR = 2,
};

/// Settings of the platform client.
typedef struct tagORVEXParam
{
    char szUserIdFlag[64];
} ORVEXParam_t;
static_assert(sizeof(ORVEXParam_t) == 64, "the record's size is part of the interface");

/// Describes an asynchronous call. No function takes or gives one.
struct tagAsyncThreadInfo
{
    int32_t nSeq;
    int32_t nTimeout;
    void* pDLLOrvex;
    void* pFun;
    void* pUserParam;
};

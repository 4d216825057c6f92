/// @file
/// What every public header needs, and the enumerations that several features share.
#pragma once

#include <stdint.h>

#ifndef __cplusplus
#error "The Orvex interface has C linkage but takes references: compile as C++11 or later."
#endif

/// Marks an exported function.
#define ORVEX_API extern "C" __attribute__((visibility("default")))

/// Which of a camera's streams is meant.
enum orvex_stream_type_e : int32_t
{
    ORVEX_CORE_STREAMTYPE_UNKNOWN = 0,
    ORVEX_CORE_STREAMTYPE_MAIN = 1,
    ORVEX_CORE_STREAMTYPE_SUB = 2,
    ORVEX_CORE_STREAMTYPE_THIRD = 3,
    ORVEX_CORE_STREAMTYPE_SIGNAL = 5,
};

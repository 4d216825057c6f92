/// @file
/// What every public header needs, and the enumerations that several features share.
#pragma once

#include <stdint.h>

#ifndef __cplusplus
#error "The Orvex interface has C linkage but takes references: compile as C++11 or later."
#endif

/// Marks an exported function.
#define ORVEX_API extern "C" __attribute__((visibility("default")))

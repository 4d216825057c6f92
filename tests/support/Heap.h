#pragma once

#include <malloc.h>

#include <cstddef>
#include <optional>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define HEAP_FIGURES_ARE_THE_SANITIZERS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define HEAP_FIGURES_ARE_THE_SANITIZERS 1
#endif

/// The bytes that the program has allocated and not freed; none where a sanitizer allocates instead.
inline std::optional<size_t> HeapInUse()
{
#ifdef HEAP_FIGURES_ARE_THE_SANITIZERS
    return std::nullopt;
#else
    return mallinfo2().uordblks;
#endif
}

#pragma once

#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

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

/// The heap as it was when this was made, for a test that bounds what it grows by.
class HeapGrowth
{
public:
    /// Fails the test when the heap has grown by more than nBound since; records the growth. Checks nothing
    /// where a sanitizer allocates.
    void ExpectAtMost(size_t nBound) const
    {
        if (!m_nBefore)
            return;
        const size_t nAfter = *HeapInUse();
        testing::Test::RecordProperty("HeapGrowth", std::to_string(nAfter - std::min(nAfter, *m_nBefore)));
        EXPECT_LE(nAfter, *m_nBefore + nBound);
    }

private:
    const std::optional<size_t> m_nBefore = HeapInUse();
};

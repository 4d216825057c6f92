#pragma once

#include <Calyx/Message.h>

#include <cstdint>
#include <string_view>

namespace Orvex {

/// An answer that carries one block of data. The length of a text counts its terminator.
struct BlockMsg : ORVEXCBMessage
{
    /// Empty without data or without a positive length.
    std::string_view Bytes() const
    {
        return pData && nLength > 0 ? std::string_view(pData, nLength) : std::string_view();
    }

    const char* pData = nullptr;
    int32_t nLength = 0;
};

} // namespace Orvex

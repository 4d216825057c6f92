#pragma once

#include <Calyx/Message.h>

namespace Orvex {

struct GetOwnerFileMsg : ORVEXCBMessage
{
    char szFileName[256] = {};
    const char* pContent = nullptr; ///< a terminated text, or null
    int nLength = 0;
};

} // namespace Orvex

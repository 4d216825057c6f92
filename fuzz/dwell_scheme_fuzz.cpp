// Any bytes are read as dwell-time schemes or refused, and what was read can be written into a short buffer.

#include "TVWallConfig/WndSchemeParser.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CWndSchemeParser schemes;
    schemes.FromStream(reinterpret_cast<const char*>(pData), static_cast<int>(nSize));

    char szText[256];
    int nLength = 0;
    schemes.ToStream(szText, sizeof szText, nLength);
    if (std::strlen(szText) != std::min<size_t>(nLength, sizeof szText - 1))
        std::abort();
    return 0;
}

// Any text is read as a wall layout or refused, and what was read is written as a text that reads back the
// same.

#include "TVWallConfig/TVWallConfig.h"

#include <cstdlib>

namespace {

std::string Written(TVWallConfig& config)
{
    std::string text;
    int nLength = 0;
    config.toStream(text.data(), 0, nLength);
    text.resize(nLength + 1);
    config.toStream(text.data(), nLength + 1, nLength);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    TVWallConfig config;
    // Without walls the text written holds no element, which is refused like any such text.
    if (config.fromStream(std::string(pData, pData + nSize).c_str()) != XML_RESULT_OK ||
        !config.firstTVWall())
        return 0;
    const std::string text = Written(config);
    if (config.fromStream(text.c_str()) != XML_RESULT_OK || Written(config) != text)
        std::abort();
    return 0;
}

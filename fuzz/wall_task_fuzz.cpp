// Any text is split by decoder or refused, and no decoder's part names another decoder.

#include "MessageStore/PDllTvWallTask.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const std::string text(pData, pData + nSize);
    for (const std::string& decoder : PDllTvWallTask::DecodersOf(text)) {
        if (PDllTvWallTask::DecodersOf(PDllTvWallTask::GetTvWallTaskXml(text, decoder)).size() != 1)
            std::abort();
    }
    return 0;
}

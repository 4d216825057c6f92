// The converter's input. The first byte picks the conversion type and whether it goes to a file, the second
// the size of the blocks; the rest is the stream.

#include <Fluvia/Fluvia.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

void OnPackets(unsigned char* pData, int nLen, void* pCopy)
{
    if (nLen <= 0)
        std::abort();
    static_cast<std::vector<unsigned char>*>(pCopy)->assign(pData, pData + nLen);
}

void OnFrame(FX_RAW_FRAME_INFO* /*pInfo*/, unsigned char* pData, int nLen, void* pCopy)
{
    OnPackets(pData, nLen, pCopy);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize < 2)
        return 0;
    constexpr std::string_view kNowhere = "/dev/null";
    const int nType = (pData[0] & 0x7F) % (FX_RAW + 1);
    const size_t nBlockSize = 1 + pData[1] * 7;

    std::vector<unsigned char> copy;
    FXHANDLE hConverter = nullptr;
    const FX_RESULT result = pData[0] & 0x80
                                 ? FX_OpenFile(nType, kNowhere.data(), kNowhere.size(), &hConverter)
                             : nType == FX_RAW ? FX_OpenProc(0, nType, 0, OnFrame, &copy, &hConverter)
                                               : FX_Open(nType, OnPackets, &copy, &hConverter);
    if (result != FX_OK)
        std::abort();
    for (size_t nAt = 2; nAt < nSize; nAt += nBlockSize)
        FX_InputData(hConverter, pData + nAt, static_cast<int>(std::min(nBlockSize, nSize - nAt)));
    FX_EndInput(hConverter);
    FX_Close(hConverter);
    return 0;
}

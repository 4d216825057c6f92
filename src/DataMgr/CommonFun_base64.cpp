#include "DataMgr/CommonFun.h"

#include <Calyx/Convert.h>

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+-";
constexpr char kFill = '=';

void _enBase64Help(const unsigned char (&chasc)[3], char (&chuue)[4])
{
    const uint32_t nBits = chasc[0] << 16 | chasc[1] << 8 | chasc[2];
    for (int i = 0; i < 4; ++i)
        chuue[i] = kAlphabet[nBits >> (18 - 6 * i) & 0x3F];
}

} // namespace

std::string enBase64(const char* inbuf, unsigned long inbufLen)
{
    std::string text;
    text.reserve((inbufLen + 2) / 3 * 4);
    for (size_t nDone = 0; nDone < inbufLen; nDone += 3) {
        const size_t nBytes = std::min<size_t>(inbufLen - nDone, 3);
        unsigned char chasc[3] = {};
        std::copy_n(inbuf + nDone, nBytes, chasc);
        char chuue[4];
        _enBase64Help(chasc, chuue);
        text.append(chuue, nBytes + 1).append(3 - nBytes, kFill);
    }
    return text;
}

std::string enBase64(const std::string& inbuf)
{
    return enBase64(inbuf.data(), inbuf.size());
}

int deBase64(std::string_view src, char* outbuf)
{
    return static_cast<int>(deBase64(src).copy(outbuf, std::string::npos));
}

std::string deBase64(std::string_view src)
{
    if (src.empty() || src.size() % 4 != 0)
        return {};
    if (src.back() == kFill)
        src.remove_suffix(src[src.size() - 2] == kFill ? 2 : 1);
    return CConvert::DecodeDigits(src, kAlphabet);
}

#include "DataMgr/CommonFun.h"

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

void _deBase64Help(std::string_view chuue, char* chasc)
{
    size_t nBits = 0;
    for (const char c : chuue) {
        const size_t nValue = kAlphabet.find(c);
        nBits = nBits << 6 | (nValue == std::string_view::npos ? 0 : nValue);
    }
    for (int i = 0; i < 3; ++i)
        chasc[i] = static_cast<char>(nBits >> (16 - 8 * i));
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
    if (src.empty() || src.size() % 4 != 0)
        return 0;
    const size_t nGroups = src.size() / 4;
    for (size_t i = 0; i < nGroups; ++i)
        _deBase64Help(src.substr(4 * i, 4), outbuf + 3 * i);

    size_t nFills = 0;
    if (src.back() == kFill)
        nFills = src[src.size() - 2] == kFill ? 2 : 1;
    return static_cast<int>(3 * nGroups - nFills);
}

std::string deBase64(std::string_view src)
{
    std::string bytes(src.size() / 4 * 3, '\0');
    bytes.resize(static_cast<size_t>(deBase64(src, bytes.data())));
    return bytes;
}

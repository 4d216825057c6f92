#include <Calyx/ZephPassword.h>

#include <tevo/Text.h>

#include <charconv>

int DecodeZephPassword(const char* szStored, int nStoredSize, char* szClear, int nClearSize)
{
    if (!szStored || !szClear || nStoredSize < 0 || nClearSize < 1)
        return -1;
    const size_t nDigits = strnlen(szStored, nStoredSize);
    if (nDigits % 2 != 0 || nDigits / 2 >= static_cast<size_t>(nClearSize))
        return -1;

    std::string strClear;
    for (const char* pPair = szStored; pPair != szStored + nDigits; pPair += 2) {
        unsigned char nByte = 0;
        if (std::from_chars(pPair, pPair + 2, nByte, 16).ptr != pPair + 2 || nByte == 0)
            return -1;
        strClear += static_cast<char>(nByte);
    }
    tevo::CopyText(szClear, nClearSize, strClear);
    return static_cast<int>(strClear.size());
}

#include "DataMgr/CommonFun.h"

#include "Common/Text.h"

#include <charconv>
#include <cstdlib>
#include <limits>
#include <optional>

namespace {

constexpr int kFieldSize = 48;

struct DollarSplit
{
    std::string_view remainder;
    std::string_view field;
};

std::optional<DollarSplit> SplitFromEnd(std::string_view text, int nIndex)
{
    for (int nStep = 1; nStep <= nIndex; ++nStep) {
        const size_t nDollar = text.rfind('$');
        if (nDollar == std::string_view::npos)
            return nStep == nIndex ? std::optional(DollarSplit{text, text}) : std::nullopt;
        if (nStep == nIndex)
            return DollarSplit{text.substr(0, nDollar), text.substr(nDollar + 1)};
        text = text.substr(0, nDollar);
    }
    return std::nullopt;
}

bool CopyIfFits(std::string_view text, char* szOut, int nSize)
{
    if (!szOut || nSize <= 0 || text.size() >= static_cast<size_t>(nSize))
        return false;
    CopyText(szOut, static_cast<size_t>(nSize), text);
    return true;
}

/// A field needs no copy to be read: the '$' or the terminator behind it ends the number.
int ReadNumber(const char* szField)
{
    return static_cast<int>(std::strtol(szField, nullptr, 10));
}

} // namespace

bool GetStrByDollarStrFromEnd(const char* szSource, int nIndex, char* szOut, int& nLen)
{
    const auto split = SplitFromEnd(ViewOf(szSource), nIndex);
    if (!split)
        return false;
    if (CopyIfFits(split->remainder, szOut, nLen))
        return true;
    nLen = static_cast<int>(split->remainder.size());
    return false;
}

bool GetIntByDollarStrFromEnd(const char* szSource, int nIndex, int* pLenOut)
{
    if (!szSource || !pLenOut)
        return false;
    const auto split = SplitFromEnd(szSource, nIndex);
    if (split)
        *pLenOut = ReadNumber(split->field.data());
    return split.has_value();
}

bool GetParamByDollarStrFromEnd(const char* szSource, int nIndex, char* szOut, int& nLen)
{
    const auto split = SplitFromEnd(ViewOf(szSource), nIndex);
    if (!split)
        return false;
    const bool bCopied = CopyIfFits(split->field, szOut, nLen);
    nLen = static_cast<int>(split->field.size());
    return bCopied;
}

int GetDevIdByChnlId(const std::string& chnlID, std::string& devID)
{
    char szDevID[kFieldSize] = {};
    int nLen = kFieldSize;
    if (!GetStrByDollarStrFromEnd(chnlID.c_str(), kUnitTypeField, szDevID, nLen)) {
        devID = chnlID;
        return -1;
    }
    devID = szDevID;
    return 0;
}

int GetUnitTypeByChnlId(const std::string& chnlID, int& nUnitType)
{
    char szUnitType[kFieldSize] = {};
    int nLen = kFieldSize;
    if (!GetParamByDollarStrFromEnd(chnlID.c_str(), kUnitTypeField, szUnitType, nLen))
        return -1;
    nUnitType = ReadNumber(szUnitType);
    return 0;
}

int GetChnlNoByChnlId(const std::string& chnlID)
{
    const size_t nDollar = chnlID.rfind('$');
    return nDollar == std::string::npos ? -1 : ReadNumber(chnlID.c_str() + nDollar + 1);
}

char* itoa_Imp(long val, char* buf, unsigned int radix)
{
    char digits[std::numeric_limits<unsigned long>::digits];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), static_cast<unsigned long>(val),
                                       static_cast<int>(radix));
    *std::copy(digits, written.ptr, buf) = '\0';
    return buf;
}

char* kxI64toa(long val, char* buf, int /*maxSize*/, int radix)
{
    return itoa_Imp(val, buf, static_cast<unsigned int>(radix));
}

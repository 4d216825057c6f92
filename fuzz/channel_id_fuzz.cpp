#include "DataMgr/CommonFun.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

/// A field exists exactly when there are enough '$', no buffer is overrun, and a device id begins its channel
/// id.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const char* pText = reinterpret_cast<const char*>(pData);
    const std::string strId(pText, std::find(pText, pText + nSize, '\0'));
    const auto nDollars = std::count(strId.begin(), strId.end(), '$');

    for (int nIndex = 0; nIndex <= 5; ++nIndex) {
        int nValue = 0;
        if (GetIntByDollarStrFromEnd(strId.c_str(), nIndex, &nValue) !=
            (nIndex >= 1 && nDollars >= nIndex - 1))
            std::abort();
        std::vector<char> buffer(nSize % 16 + 1);
        int nLen = static_cast<int>(buffer.size());
        if (GetStrByDollarStrFromEnd(strId.c_str(), nIndex, buffer.data(), nLen) &&
            strId.rfind(buffer.data(), 0) != 0)
            std::abort();
        nLen = static_cast<int>(buffer.size());
        if (GetParamByDollarStrFromEnd(strId.c_str(), nIndex, buffer.data(), nLen) &&
            std::strlen(buffer.data()) != static_cast<size_t>(nLen))
            std::abort();
    }

    std::string strDevId;
    GetDevIdByChnlId(strId, strDevId);
    if (strId.rfind(strDevId, 0) != 0)
        std::abort();
    int nUnitType = 0;
    GetUnitTypeByChnlId(strId, nUnitType);
    GetChnlNoByChnlId(strId);
    return 0;
}

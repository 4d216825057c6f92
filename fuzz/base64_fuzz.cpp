#include "DataMgr/CommonFun.h"

#include <Calyx/Convert.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

/// Any bytes come back from their encoding, and any text decodes to no more than its groups hold.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const std::string bytes(pData, pData + nSize);
    if (deBase64(enBase64(bytes)) != bytes || deBase64(bytes).size() > nSize / 4 * 3)
        std::abort();

    std::string standard = enBase64(bytes);
    std::replace(standard.begin(), standard.end(), '-', '/');
    if (CConvert::deBase64(standard) != bytes || CConvert::deBase64(bytes).size() > nSize * 3 / 4)
        std::abort();
    return 0;
}

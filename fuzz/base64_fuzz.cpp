#include "DataMgr/CommonFun.h"

#include <cstdint>
#include <cstdlib>

/// Any bytes come back from their encoding, and any text decodes to no more than its groups hold.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const std::string bytes(pData, pData + nSize);
    if (deBase64(enBase64(bytes)) != bytes || deBase64(bytes).size() > nSize / 4 * 3)
        std::abort();
    return 0;
}

#include "UserXMLParser/XMLCruiseConfig.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

std::string Print(XMLCruiseConfig& config, size_t nCapacity)
{
    std::vector<char> text(nCapacity);
    int nLength = 0;
    if (config.toStream(text.data(), static_cast<int>(nCapacity), nLength) != XML_RESULT_OK)
        std::abort();
    return {text.data(), static_cast<size_t>(nLength)};
}

} // namespace

/// Whatever was read, also before a fault, is written so that it reads back the same.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    XMLCruiseConfig config;
    config.fromStream(std::string(pData, pData + nSize).c_str());
    const size_t nCapacity = 8 * nSize + 128; // an escaped character takes six
    const std::string strPrinted = Print(config, nCapacity);

    XMLCruiseConfig reread;
    if (reread.fromStream(strPrinted.c_str()) != XML_RESULT_OK)
        std::abort();
    for (const auto& pCruise : reread.cruises())
        pCruise->_prePointId -= pCruise->points().size(); // reading advanced it
    if (Print(reread, nCapacity) != strPrinted)
        std::abort();
    return 0;
}

#include "Common/TinyXml.h"
#include "MonitorScheme/XMLMonitorScheme.h"

#include <cstdint>
#include <cstdlib>

namespace {

size_t DepthOf(const TiXmlNode& node)
{
    size_t nDepth = 0;
    for (auto* pChild = node.FirstChildElement(); pChild; pChild = pChild->NextSiblingElement())
        nDepth = std::max(nDepth, 1 + DepthOf(*pChild));
    return nDepth;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const std::string strText(reinterpret_cast<const char*>(pData), nSize);

    // Not even a parse that fails may have gone deeper than the bound.
    TiXmlDocument doc;
    ParseXml(doc, strText);
    if (DepthOf(doc) > kMaxXmlDepth)
        std::abort();

    XMLMonitorScheme scheme;
    std::string strOldName;
    scheme.formStreamNoReturn(strText.c_str());
    scheme.ModifyTask(strText.c_str());
    scheme.ModifyProject(strText.c_str(), strOldName);
    if (scheme.formStream(strText.c_str()) != XML_RESULT_OK)
        return 0;

    // What was read whole is written so that it reads back the same.
    const std::string strPrinted = scheme.toString();
    if (scheme.formStream(strPrinted.c_str()) != XML_RESULT_OK || scheme.toString() != strPrinted)
        std::abort();
    return 0;
}

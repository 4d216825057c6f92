// Both readers of the TV wall scheme; whatever they accept must be written as well-formed XML.

#include "TVWallScheme/TVWallMonitorScheme.h"

#include <pugixml.hpp>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const std::string strText(reinterpret_cast<const char*>(pData), nSize);

    TVWallMonitorScheme scheme;
    if (scheme.fromStream(strText.c_str(), false) == XML_RESULT_OK) {
        if (!pugi::xml_document().load_string(scheme.toString({-1, -1}).c_str()))
            std::abort();
        scheme.toString(scheme.firstDecodeId());
        scheme.fromStream(strText.c_str(), true);
        scheme.addTask("next", 1, 0, 0, 0);
    }

    TVWallTask task;
    if (task.fromStream(strText.c_str()) == XML_RESULT_OK) {
        char szBuffer[256];
        int nLength = 0;
        task.clone()->toStream(szBuffer, sizeof(szBuffer), nLength);
    }
    return 0;
}

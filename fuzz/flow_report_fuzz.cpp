// Any text is read or passed over, and each entry carries as much of its own device id as fits.

#include "DataMgr/FlowReport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    for (const auto& [deviceId, flow] : ReadFlowReport(std::string(pData, pData + nSize))) {
        if (deviceId.substr(0, sizeof flow.szDevId - 1) != flow.szDevId)
            std::abort();
    }
    return 0;
}

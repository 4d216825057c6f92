#pragma once

#include <Calyx/Counting.h>
#include <Calyx/FuncBase.h>

#include <cstdint>
#include <string>

namespace Orvex {

struct GetIvsRuleMsg : ORVEXCBMessage
{
    std::string strRule; ///< empty when the camera has none
};

/// Video analysis.
class IORVEXIntelligent : public IORVEXFuncBase
{
public:
    /// nSessionId is from the answer that opened the camera's live stream.
    virtual int GetIvsRule(const char* szCameraId, uint32_t nSessionId) = 0;

    virtual int QueryPersonCount(const char* szCameraId, uint32_t nStartTime, uint32_t nEndTime,
                                 int nGranularity) = 0;
    virtual int QueryPersonCountBypage(const char* szCameraId, uint32_t nQuerySession, uint32_t nIndex,
                                       uint32_t nCount) = 0;
    virtual int StopQueryPersonCount(const char* szCameraId, uint32_t nQuerySession) = 0;
};

} // namespace Orvex

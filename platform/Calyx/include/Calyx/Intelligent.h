#pragma once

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
};

} // namespace Orvex

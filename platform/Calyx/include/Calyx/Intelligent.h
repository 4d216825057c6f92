#pragma once

#include <Calyx/FuncBase.h>

namespace Orvex {

/// Video analysis.
class IORVEXIntelligent : public IORVEXFuncBase
{
public:
};

} // namespace Orvex

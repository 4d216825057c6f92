#pragma once

#include <Calyx/FuncBase.h>

namespace Orvex {

/// Mobile devices, map areas and bus lines.
class IORVEXExtra_M : public IORVEXFuncBase
{
public:
};

} // namespace Orvex

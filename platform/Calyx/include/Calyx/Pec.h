#pragma once

#include <Calyx/FuncBase.h>

namespace Orvex {

/// Door controllers and alarm hosts.
class IORVEXPec : public IORVEXFuncBase
{
public:
};

} // namespace Orvex

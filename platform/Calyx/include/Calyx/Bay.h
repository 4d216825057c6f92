#pragma once

#include <Calyx/FuncBase.h>

namespace Orvex {

/// Traffic checkpoints.
class IORVEXBay : public IORVEXFuncBase
{
public:
};

} // namespace Orvex

#pragma once

#include <Calyx/FuncBase.h>

namespace Orvex {

/// Camera control, and what else goes to a device management server.
class IORVEXPtz : public IORVEXFuncBase
{
public:
};

} // namespace Orvex

#pragma once

#include <Calyx/FuncBase.h>

namespace Orvex {

/// Group calls and video intercom.
class IORVEXCall : public IORVEXFuncBase
{
public:
};

} // namespace Orvex

#pragma once

#include <Calyx/FuncBase.h>

namespace Orvex {

/// Talk and broadcast.
class IORVEXTalk : public IORVEXFuncBase
{
public:
};

} // namespace Orvex

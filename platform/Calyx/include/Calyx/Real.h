#pragma once

#include <Calyx/FuncBase.h>

namespace Orvex {

/// Live video.
class IORVEXReal : public IORVEXFuncBase
{
public:
};

} // namespace Orvex

#pragma once

#include <Calyx/FuncBase.h>

namespace Orvex {

/// TV walls.
class IORVEXTvWall : public IORVEXFuncBase
{
public:
};

} // namespace Orvex

#pragma once

#include <Calyx/FuncBase.h>

namespace Orvex {

/// Burners and disks.
class IORVEXPrison : public IORVEXFuncBase
{
public:
};

} // namespace Orvex

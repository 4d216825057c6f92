#pragma once

#include <Calyx/FuncBase.h>

namespace Orvex {

/// Recordings and their playback.
class IORVEXPlayback : public IORVEXFuncBase
{
public:
};

} // namespace Orvex

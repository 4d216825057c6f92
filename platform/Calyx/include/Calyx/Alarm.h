#pragma once

#include <Calyx/FuncBase.h>

namespace Orvex {

/// Alarms and their schemes.
class IORVEXAlarm : public IORVEXFuncBase
{
public:
};

} // namespace Orvex

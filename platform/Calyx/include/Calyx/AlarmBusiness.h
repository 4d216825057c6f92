#pragma once

#include <Calyx/FuncBase.h>

namespace Orvex {

/// The business services of the alarm server.
class IORVEXAlarmBusiness : public IORVEXFuncBase
{
public:
};

} // namespace Orvex

#pragma once

#include <Calyx/AlarmHost.h>
#include <Calyx/FuncBase.h>

namespace Orvex {

/// The business services of the alarm server.
class IORVEXAlarmBusiness : public IORVEXFuncBase
{
public:
    virtual int ControlAlarmHost(const std::string& strDeviceId, int nChannel,
                                 EnumAlarmhostOperator operation) = 0;
    virtual int SetPhoneSubscribeAlarm(const tagSetPhoneSubscribeAlarm& subscription) = 0;
};

} // namespace Orvex

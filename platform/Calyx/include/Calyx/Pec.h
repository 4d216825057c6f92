#pragma once

#include <Calyx/AlarmHost.h>
#include <Calyx/Door.h>
#include <Calyx/FuncBase.h>

namespace Orvex {

/// Door controllers and alarm hosts.
class IORVEXPec : public IORVEXFuncBase
{
public:
    // Networked alarm hosts

    virtual int SetAlarmHostCmd(const char* szId, orvex_alarmhost_opttype_e scope,
                                orvex_alarmhost_cmd_e command, int64_t nStart, int64_t nEnd) = 0;
    virtual int QueryAHostDefenceInfo(const char* szId, orvex_alarmhost_defence_e scope) = 0;

    virtual int SetDoorCmd(const char* szCameraId, door_cmd_e command, int64_t nStart, int64_t nEnd) = 0;
    virtual int GetLinkResource() = 0;
};

} // namespace Orvex

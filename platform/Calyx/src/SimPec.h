/*
 * Declares the module for alarm hosts and doors. An accepted Set command is confirmed by a report
 * delivered after the answer, while the two queries return their result in the answer itself.
 */
#pragma once

#include "Module.h"

#include <Calyx/Pec.h>

namespace Orvex::sim {

/// Each feature's operations are in SimPec_<feature>.cpp.
class SimPec : public Module<IORVEXPec, ORVEX_FUNC_PEC>
{
public:
    using Module::Module;

    // Networked alarm hosts

    int SetAlarmHostCmd(const char* szId, orvex_alarmhost_opttype_e scope, orvex_alarmhost_cmd_e command,
                        int64_t nStart, int64_t nEnd) override;
    int QueryAHostDefenceInfo(const char* szId, orvex_alarmhost_defence_e scope) override;

    // Doors

    int SetDoorCmd(const char* szCameraId, door_cmd_e command, int64_t nStart, int64_t nEnd) override;
    int GetLinkResource() override;
};

} // namespace Orvex::sim

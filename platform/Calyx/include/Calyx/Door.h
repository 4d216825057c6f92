#pragma once

#include <Calyx/BlockMessage.h>

namespace Orvex {

enum door_cmd_e : int
{
    DOOR_CMD_PROGRAM = 0,
    DOOR_CMD_OPEN = 5,
    DOOR_CMD_CLOSE = 6,
    DOOR_CMD_ALWAYS_OPEN = 7,
    DOOR_CMD_ALWAYS_CLOSE = 8,
    DOOR_CMD_HOLIDAY_OPEN = 9,
    DOOR_CMD_HOLIDAY_CLOSE = 10,
    DOOR_CMD_RESET = 11,
    DOOR_CMD_HOST_ALWAYS_OPEN = 12,
    DOOR_CMD_HOST_ALWAYS_CLOSE = 13,
};

enum door_status_e : int
{
    DOOR_STATUS_CLOSE = 0,
    DOOR_STATUS_OPEN = 1,
    DOOR_STATUS_DISCONNECT = 2,
};

/// ORVEX_CMD_PEC_DOOR_REPORT
struct DCtrlReportMsg : ORVEXCBMessage
{
    char szCameraId[64] = {};
    door_status_e doorStatus = DOOR_STATUS_CLOSE;
    int64_t time = 0;
};

/// ORVEX_CMD_PEC_GET_LINKRESOURCE: an XML text.
struct GetLinkResourceMsg : BlockMsg
{};

} // namespace Orvex

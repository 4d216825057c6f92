/// @file
/// Records and the callback of door control.
#pragma once

#include "base.h"

/// What a door is told to do.
enum Core_EnumSetDoorCmd : int32_t
{
    CORE_DOOR_CMD_PROGRAM = 0,
    CORE_DOOR_CMD_OPEN = 5,
    CORE_DOOR_CMD_CLOSE = 6,
    CORE_DOOR_CMD_ALWAYS_OPEN = 7,
    CORE_DOOR_CMD_ALWAYS_CLOSE = 8,
    CORE_DOOR_CMD_HOLIDAY_OPEN = 9,
    CORE_DOOR_CMD_HOLIDAY_CLOSE = 10,
    CORE_DOOR_CMD_RESET = 11,
    CORE_DOOR_CMD_HOST_ALWAYS_OPEN = 12,
    CORE_DOOR_CMD_HOST_ALWAYS_CLOSE = 13,
};

/// The state of a door.
enum orvex_door_status_e : int32_t
{
    ORVEX_CORE_DOOR_STATUS_CLOSE = 0,
    ORVEX_CORE_DOOR_STATUS_OPEN = 1,
    ORVEX_CORE_DOOR_STATUS_DISCONNECT = 2,
};

/// A command for one door.
typedef struct tagSetDoorCmdRequest
{
    char szCameraId[64]; ///< The door's channel id.
    Core_EnumSetDoorCmd cmd;
    int64_t start; ///< Seconds since 1970.
    int64_t end;   ///< Seconds since 1970.
} SetDoorCmd_Request_t;

/// Where ORVEX_GetLinkResource() puts its text.
typedef struct tagGetLinkResourceResponce
{
    char* pXmlData; ///< The caller's buffer.
    uint32_t nLen;  ///< Its size in bytes.
} GetLinkResource_Responce_t;

/// Reports a door's state, on the worker thread.
/// @param szCameraId The door's channel id; valid during the call only.
/// @param nTime Of the report, in seconds since 1970.
typedef void (*fORVEXPecDoorStarusCallBack)(int32_t nPDLLHandle, const char* szCameraId,
                                            orvex_door_status_e status, int64_t nTime, void* pUserParam);

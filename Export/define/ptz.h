/// @file
/// Records and callbacks of camera control.
#pragma once

#include "base.h"

/// Where a camera turns.
enum orvex_ptz_direct_e : int32_t
{
    ORVEX_CORE_PTZ_GO_UP = 1,
    ORVEX_CORE_PTZ_GO_DOWN = 2,
    ORVEX_CORE_PTZ_GO_LEFT = 3,
    ORVEX_CORE_PTZ_GO_RIGHT = 4,
    ORVEX_CORE_PTZ_GO_LEFTUP = 5,
    ORVEX_CORE_PTZ_GO_LEFTDOWN = 6,
    ORVEX_CORE_PTZ_GO_RIGHTUP = 7,
    ORVEX_CORE_PTZ_GO_RIGHTDOWN = 8,
};

/// What a camera does with its lens.
enum orvex_camera_operation_e : int32_t
{
    ORVEX_CORE_PTZ_ADD_ZOOM = 0,        ///< zoom in
    ORVEX_CORE_PTZ_ADD_FOCUS = 1,       ///< focus near
    ORVEX_CORE_PTZ_ADD_APERTURE = 2,    ///< open the iris
    ORVEX_CORE_PTZ_REDUCE_ZOOM = 3,     ///< zoom out
    ORVEX_CORE_PTZ_REDUCE_FOCUS = 4,    ///< focus far
    ORVEX_CORE_PTZ_REDUCE_APERTURE = 5, ///< close the iris
};

/// Takes or gives up the sole control of a camera.
enum orvex_ptz_locktype_e : int32_t
{
    ORVEX_CORE_PTZ_LOCK = 1,
    ORVEX_CORE_PTZ_UNLOCK_ONE = 2,
    ORVEX_CORE_PTZ_UNLOCK_ALL = 3,
};

/// What is done with a preset.
enum orvex_ptz_prepoint_cmd_e : int32_t
{
    ORVEX_CORE_PTZ_PREPOINT_GOTO = 1,
    ORVEX_CORE_PTZ_PREPOINT_ADD = 2,
    ORVEX_CORE_PTZ_PREPOINT_DELETE = 3,
};

/// Scans, recorded patterns, auxiliary points and the camera's own menu.
enum orvex_ptz_extend_cmd_e : int32_t
{
    ORVEX_CORE_PTZ_START_AUTO_ROUND = 39,
    ORVEX_CORE_PTZ_STOP_AUTO_ROUND = 40,
    ORVEX_CORE_PTZ_SET_LEFT_SCAN_RANGE = 41,
    ORVEX_CORE_PTZ_SET_RIGHT_SCAN_RANGE = 42,
    ORVEX_CORE_PTZ_START_SCAN = 43,
    ORVEX_CORE_PTZ_STOP_SCAN = 44,
    ORVEX_CORE_PTZ_SET_MODLE_START = 45,
    ORVEX_CORE_PTZ_SET_MODLE_CANCEL = 46,
    ORVEX_CORE_PTZ_RUN_MODLE = 47,
    ORVEX_CORE_PTZ_STOP_MODLE = 48,
    ORVEX_CORE_PTZ_CLEAR_MODLE = 49,
    ORVEX_CORE_PTZ_UPDOWN = 50,
    ORVEX_CORE_PTZ_OPEN_ASSISTANT_POINT = 52,
    ORVEX_CORE_PTZ_CLOSE_ASSISTANT_POINT = 53,
    ORVEX_CORE_PTZ_OPEN_IPC_MENU = 54,
    ORVEX_CORE_PTZ_CLOSE_IPC_MENU = 55,
    ORVEX_CORE_PTZ_MENU_ASSURE = 56,
    ORVEX_CORE_PTZ_MENU_CALCEL = 57,
    ORVEX_CORE_PTZ_MENU_UP = 58,
    ORVEX_CORE_PTZ_MENU_DOWN = 59,
    ORVEX_CORE_PTZ_MENU_LEFT = 60,
    ORVEX_CORE_PTZ_MENU_RIGHT = 61,
};

/// Where an on-screen text stands in its rectangle.
enum OSDTextAlign_e : int32_t
{
    OSD_TEXT_ALIGN_INVALID = 0,
    OSD_TEXT_ALIGN_LEFT = 1,
    OSD_TEXT_ALIGN_XCENTER = 2,
    OSD_TEXT_ALIGN_YCENTER = 3,
    OSD_TEXT_ALIGN_CENTER = 4,
    OSD_TEXT_ALIGN_RIGHT = 5,
    OSD_TEXT_ALIGN_TOP = 6,
    OSD_TEXT_ALIGN_BOTTOM = 7,
    OSD_TEXT_ALIGN_LEFTTOP = 8,
    OSD_TEXT_ALIGN_CHANGELINE = 9,
};

/// The start or the end of a turn.
typedef struct tagPtzDirectInfo
{
    char szCameraId[64];
    orvex_ptz_direct_e nDirect;
    uint32_t nStep; ///< the speed
    bool bStop;     ///< true ends the move
} Ptz_Direct_Info_t;

/// The start or the end of a lens move.
typedef struct tagPtzOperationInfo
{
    char szCameraId[64];
    orvex_camera_operation_e nOperation;
    uint32_t nStep; ///< the speed
    bool bStop;     ///< true ends the move
} Ptz_Operation_Info_t;

/// A camera's position.
typedef struct tagPtzSitInfo
{
    char szCameraId[64];
    int32_t pointX; ///< pan
    int32_t pointY; ///< tilt
    int32_t pointZ; ///< zoom
    int32_t type;   ///< the platform's kind of positioning, 1 or 2; anything else counts as 1
} Ptz_Sit_Info_t;

/// A lock or an unlock.
typedef struct tagPtzLockInfo
{
    char szCameraId[64];
    orvex_ptz_locktype_e nLock;
} Ptz_Lock_Info_t;

/// A switch of a camera.
typedef struct tagPtzOpenCommandInfo
{
    char szCameraId[64];
    bool bOpen;
} Ptz_Open_Command_Info_t;

/// An auxiliary output; the platform gives nCmd and nType their meaning.
typedef struct tagPtzCtrlOutInfo
{
    char szCameraId[64];
    bool bOpen;
    int32_t nCmd;
    int32_t nType;
} Ptz_Ctrl_Out_Info_t;

/// An extended command with its parameter.
typedef struct tagPtzExtendCommandInfo
{
    char szCameraId[64];
    orvex_ptz_extend_cmd_e nCmd;
    int32_t nParam;
} Ptz_Extend_Command_Info_t;

/// A preset.
typedef struct tagPtzSinglePrepointInfo
{
    uint32_t nCode; ///< its number, 1 to 300
    char szName[32];
} Ptz_Single_Prepoint_Info_t;

/// A camera's presets.
typedef struct tagPtzPrepointInfo
{
    char szCameraId[64];
    uint32_t nCount;
    Ptz_Single_Prepoint_Info_t pPoints[300];
} Ptz_Prepoint_Info_t;

/// A command on one preset.
typedef struct tagPtzPrepointOperationInfo
{
    char szCameraId[64];
    orvex_ptz_prepoint_cmd_e nCmd;
    Ptz_Single_Prepoint_Info_t pPoints;
} Ptz_Prepoint_Operation_Info_t;

/// A preset that holds for a span of time.
typedef struct tagTimePtzSinglePrepointInfo
{
    uint32_t nCode;
    char szName[32];
    char szBeginTime[32];
    char szEndTime[32];
} Ptz_Single_Time_Prepoint_Info_t;

/// A camera's timed presets.
typedef struct tagPtzTimePrepointInfo
{
    char szCameraId[64];
    uint32_t nCount;
    Ptz_Single_Time_Prepoint_Info_t pPoints[300];
} Ptz_Time_Prepoint_Info_t;

/// One timed preset of a camera.
typedef struct tagPtzPrepointTime
{
    char szCameraId[64];
    Ptz_Single_Time_Prepoint_Info_t pPoints;
} Ptz_Prepoint_Time_t;

/// A camera's timed task. At over 1 MiB, it does not belong on a stack.
typedef struct tagPtzTimeTaskInfo
{
    char szCameraId[64];
    char szBuf[1048576]; ///< the task text, which the library does not interpret
} Ptz_Time_Task_Info_t;

/// A position, and the speed on each axis with which to reach it.
typedef struct tagPtzParam
{
    int nPositionX;
    int nPositionY;
    int nPositionZoom;
    double fSpeedPositionX;
    double fSpeedPositionY;
    double fSpeedZoom;
} Ptz_Param_t;

/// A camera's field of view.
typedef struct tagChannelViewInfo
{
    int nDistance;
    int nAngelH; ///< the horizontal angle of view
    int nAzimuthH;
    int nInclinationH;
} Channel_View_Info_t;

/// A text that a device draws into a channel's picture.
typedef struct tagOSDInfo
{
    char szChannelId[64];
    char strOSDText[256];
    int nForeground;
    int nBackground;
    int nLeft;
    int nTop;
    int nRight;
    int nBottom;
    OSDTextAlign_e enumAlign;
    int nRemainTime; ///< how long the text stays
} OSD_Info_t;

/// The position and state that a subscribed camera reports.
typedef struct tagPtzSitAlarmInfo
{
    char szDevId[64];
    int nChannelID;
    int nPTZPan;
    int nPTZTilt;
    int nPTZZoom;
    uint8_t bState;
    uint8_t bAction;
    uint8_t bFocusState;
    uint8_t bEffectiveInTimeSection;
    int nPtzActionID;
    uint32_t dwPresetID;
    float fFocusPosition;
    uint8_t bZoomState;
} Ptz_Sit_Alarm_Info;

/// Receives a position report, on the worker thread. The record is valid during the call only.
typedef int32_t (*fORVEXPtzSitAlarmInfoCallback)(int32_t nPDLLHandle, Ptz_Sit_Alarm_Info* pInfo, void* pUser);

/// Receives a camera's field of view, on the worker thread. The id is valid during the call only.
typedef int32_t (*fORVEXChannelViewInfoCallback)(int32_t nPDLLHandle, const char* szCameraId, int nDistance,
                                                 int nAngelH, int nAzimuthH, int nInclinationH, void* pUser);

/// @file
/// Camera control: moves, switches, presets, position and field of view.
///
/// Unless its text says otherwise, a function of this file whose request could not be sent waits out its
/// time-out and gives 1010.
#pragma once

#include "../define/ptz.h"

/// Starts or stops a turn. 1011 at once when the request could not be sent.
ORVEX_API int32_t ORVEX_PtzDirection(int32_t nPDLLHandle, Ptz_Direct_Info_t* pDirectInfo, int32_t nTimeout);

/// Starts or stops a move of the zoom, the focus or the iris.
ORVEX_API int32_t ORVEX_PtzCameraOperation(int32_t nPDLLHandle, Ptz_Operation_Info_t* pOperationInfo,
                                           int32_t nTimeout);

/// Moves a camera to a position.
ORVEX_API int32_t ORVEX_PtzSit(int32_t nPDLLHandle, Ptz_Sit_Info_t* pSitInfo, int32_t nTimeout);

/// Moves a camera to a position at given speeds. When the device reports a failure, the result is the
/// device's own error code, or 1011 if it names none. 1011 at once when the request could not be sent.
ORVEX_API int32_t ORVEX_SetPtzParam(int32_t nPDLLHandle, const char* szCameraId, Ptz_Param_t* pOperation,
                                    int32_t nTimeout);

/// Locks a camera against other users, or unlocks it.
ORVEX_API int32_t ORVEX_PtzLockCamera(int32_t nPDLLHandle, Ptz_Lock_Info_t* pLockInfo, int32_t nTimeout);

/// Switches a camera's light.
ORVEX_API int32_t ORVEX_PtzLightControl(int32_t nPDLLHandle, Ptz_Open_Command_Info_t* pOpenInfo,
                                        int32_t nTimeout);

/// Switches a camera's wiper.
ORVEX_API int32_t ORVEX_PtzRainBrushControl(int32_t nPDLLHandle, Ptz_Open_Command_Info_t* pOpenInfo,
                                            int32_t nTimeout);

/// Switches a camera's infrared light.
ORVEX_API int32_t ORVEX_PtzInfraredControl(int32_t nPDLLHandle, Ptz_Open_Command_Info_t* pOpenInfo,
                                           int32_t nTimeout);

/// Switches an auxiliary output.
ORVEX_API int32_t ORVEX_PtzCtrlOut(int32_t nPDLLHandle, Ptz_Ctrl_Out_Info_t* pCtrlOutInfo, int32_t nTimeout);

/// Sends an extended command.
ORVEX_API int32_t ORVEX_PtzExtendCommand(int32_t nPDLLHandle, Ptz_Extend_Command_Info_t* pCommandInfo,
                                         int32_t nTimeout);

/// Goes to a preset, stores the position as one, or deletes one. 1021 for a number outside 1 to 300.
ORVEX_API int32_t ORVEX_PtzPrePointOperation(int32_t nPDLLHandle,
                                             Ptz_Prepoint_Operation_Info_t* pOperationInfo, int32_t nTimeout);

/// Gives a preset its span of time. A number outside 1 to 300 gives 1021.
ORVEX_API int32_t ORVEX_SetPrePointTime(int32_t nPDLLHandle, Ptz_Prepoint_Time_t* pPrepointTime,
                                        int32_t nTimeout);

/// Lists the presets of the camera `pPrepoint->szCameraId`: writes `nCount`, at most 128, and that many
/// entries. 1013 when the answer is about another camera.
ORVEX_API int32_t ORVEX_QueryPrePoint(int32_t nPDLLHandle, Ptz_Prepoint_Info_t* pPrepoint, int32_t nTimeout);

/// Lists the timed presets, as ORVEX_QueryPrePoint() does the plain ones.
ORVEX_API int32_t ORVEX_QueryTimePrePoint(int32_t nPDLLHandle, Ptz_Time_Prepoint_Info_t* pPrepoint,
                                          int32_t nTimeout);

/// Sends a camera its timed task.
ORVEX_API int32_t ORVEX_SetPtzTimeTask(int32_t nPDLLHandle, Ptz_Time_Task_Info_t* pTask, int32_t nTimeout);

/// Reads the timed task of the camera `pTask->szCameraId` into `pTask->szBuf`.
ORVEX_API int32_t ORVEX_QueryPtzTimeTask(int32_t nPDLLHandle, Ptz_Time_Task_Info_t* pTask, int32_t nTimeout);

/// Reads the position of the camera `pSitInfo->szCameraId`. A failure sets the three coordinates to 0.
ORVEX_API int32_t ORVEX_QueryPtzSitInfo(int32_t nPDLLHandle, Ptz_Sit_Info_t* pSitInfo, int32_t nTimeout);

/// Subscribes to a camera's position reports, or with a flag of 0 ends the subscription.
/// @param nResult receives the device's verdict; when the request fails, the function's own result
ORVEX_API int32_t ORVEX_SubscribePtzSitAlarm(int32_t nPDLLHandle, char* szCameralID, int nSubscribeFlag,
                                             int& nResult, int32_t nTimeout);

/// Registers the callback for the position reports of subscribed cameras.
ORVEX_API int32_t ORVEX_SetORVEXPtzSitAlarmInfoCallback(int32_t nPDLLHandle,
                                                        fORVEXPtzSitAlarmInfoCallback fun, void* pUser);

/// Reads a camera's field of view. 1011 at once when the request could not be sent.
ORVEX_API int32_t ORVEX_QueryChannelViewInfo(int32_t nPDLLHandle, const char* szCameraId,
                                             Channel_View_Info_t* nChannelViewInfo, int32_t nTimeout);

/// Asks a device for its cameras' fields of view, without waiting: 0 when the request was sent, else 1011.
/// `nTimeout` is not used.
ORVEX_API int32_t ORVEX_QueryDeviceViewInfo(int32_t nPDLLHandle, const char* szDeviceId, int32_t nTimeout);

/// Registers the callback for field-of-view reports.
ORVEX_API int32_t ORVEX_SetChannelViewInfoCallback(int32_t nPDLLHandle, fORVEXChannelViewInfoCallback fun,
                                                   void* pUser);

/// Connects to the device management server of a channel. 1011 at once when the request could not be sent.
ORVEX_API int32_t ORVEX_ConnectDmsByChnlId(int32_t nPDLLHandle, const char* szChannelId, int32_t nTimeout);

/// Sets a channel's on-screen text. A channel id without '$' gives 1009. 1011 at once when the request could
/// not be sent.
ORVEX_API int32_t ORVEX_SetOSDInfo(int32_t nPDLLHandle, OSD_Info_t* struOSDInfo, int32_t nTimeout);

/// Decodes a picture from standard Base64; line breaks and other foreign characters are skipped. Nothing is
/// sent, and `nTimeout` is not used.
///
/// `pOutPic` receives the bytes, without a terminator, and must hold them all: three for every four
/// characters of the terminated text `pInputPic`, less one for each '=' at its end.
ORVEX_API int32_t ORVEX_ConvertPicStrToBinary(int32_t nPDLLHandle, char* pInputPic, char* pOutPic,
                                              int32_t nTimeout);

/// @file
/// The extra services: map areas, recording on the platform, snapshots, texts for devices, GPS and bus lines.
#pragma once

#include "../define/extra.h"

/// @name Map areas
/// @{

/// Has the platform client fetch the areas. Only the result comes back.
ORVEX_API int32_t ORVEX_AskForAreaInfo(int32_t nPDLLHandle, int32_t nTimeout);

/// Has the platform client fetch which devices belong to which areas. Despite the name, it reports no length.
ORVEX_API int32_t ORVEX_QueryDevAreaRelationLen(int32_t nPDLLHandle, int32_t nTimeout);

/// Uploads the changes made with ORVEX_AddAreaInDev() and ORVEX_DelAreaInDev().
ORVEX_API int32_t ORVEX_UploadRelationChange(int32_t nPDLLHandle, int32_t nTimeout);

/// Adds an area for nDevIdCount devices; arryDevId may be null when there are none. On success szAreaId, of
/// nAreaIdLen bytes, receives the new area's id, cut to fit.
ORVEX_API int32_t ORVEX_AddAreaInfo(int32_t nPDLLHandle, Area_Info_t* pAreaInfo, char arryDevId[][64],
                                    int32_t nDevIdCount, char* szAreaId, int32_t nAreaIdLen,
                                    int32_t nTimeout);

/// Replaces an area.
ORVEX_API int32_t ORVEX_ModAreaInfo(int32_t nPDLLHandle, const char* szAreaId, Area_Info_t* pAreaInfo,
                                    int32_t nTimeout);

/// Deletes an area.
ORVEX_API int32_t ORVEX_DelAreaInfo(int32_t nPDLLHandle, const char* szAreaId, int32_t nTimeout);

/// Binds a device to an area. It does not wait: 0 means that the request was sent, and nTimeout is unused.
ORVEX_API int32_t ORVEX_AddAreaInDev(int32_t nPDLLHandle, const char* szDevId, const char* szAreaId,
                                     int32_t nAreaType, int32_t nTimeout);

/// Releases a device from an area. It does not wait either.
ORVEX_API int32_t ORVEX_DelAreaInDev(int32_t nPDLLHandle, const char* szDevId, const char* szAreaId,
                                     int32_t nTimeout);

/// @}
/// @name Recording
/// @{

/// Starts recording a camera on the platform.
ORVEX_API int32_t ORVEX_StartPlatformReocrd(int32_t nPDLLHandle, const char* szCameraId,
                                            orvex_encdev_stream_e streamType, int32_t nTimeout);

/// Stops the recording of a camera's main stream.
ORVEX_API int32_t ORVEX_StopPlatformReocrd(int32_t nPDLLHandle, const char* szCameraId, int32_t nTimeout);

/// Starts recording and tells the platform's time of it. Once the request has been sent, startTime is written
/// whatever the result: 0 when no answer brought a time.
ORVEX_API int32_t ORVEX_StartRecordWithTimeRet(int32_t nPDLLHandle, const char* szCameraId,
                                               int64_t& startTime, orvex_stream_type_e streamType,
                                               int32_t nTimeout);

/// Stops the recording of the main stream and tells the time in the same way.
ORVEX_API int32_t ORVEX_StopRecordWithTimeRet(int32_t nPDLLHandle, const char* szCameraId, int64_t& stopTime,
                                              int32_t nTimeout);

/// Not supported: returns 1007. Recording on a device needs a GB/T 28181 module, which no instance has.
ORVEX_API int32_t ORVEX_StartDeviceRecord(int32_t nPDLLHandle, const char* szDevId, const char* szSN,
                                          int32_t nTimeout);

/// Not supported: returns 1007.
ORVEX_API int32_t ORVEX_StopDeviceRecord(int32_t nPDLLHandle, const char* szDevId, const char* szSN,
                                         int32_t nTimeout);

/// @}
/// @name Commands and texts for devices
/// @{

/// Has a device take a picture, to be kept as szLocalPath. It does not wait: the snapshot callback follows.
ORVEX_API int32_t ORVEX_RemoteDeviceSnap(int32_t nPDLLHandle, const char* szCameraId,
                                         const char* szLocalPath);

/// Clears an alarm of a camera's device. 1009 for an id that names no device and channel.
ORVEX_API int32_t ORVEX_ClearDevAlarm(int32_t nPDLLHandle, const char* szCameraId, int32_t nAlarmType,
                                      int32_t nTimeout);

/// Sends a short message to a device.
ORVEX_API int32_t ORVEX_SendSMSInfo(int32_t nPDLLHandle, Send_SMS_Info_t* pOpeInfo, int32_t nTimeout);

/// Puts a text on a device's on-screen display.
ORVEX_API int32_t ORVEX_SendOSDInfo(int32_t nPDLLHandle, Send_OSDInfo_t* pOpeInfo, int32_t nTimeout);

/// Asks for up to 500 texts that a device was sent. Only the result comes back, not the texts.
ORVEX_API int32_t ORVEX_SearchHistoryOSDInfo(int32_t nPDLLHandle, Search_History_OSDInfo_t* pOpeInfo,
                                             int32_t nTimeout);

/// Carries out an operation on a template for on-screen texts.
ORVEX_API int32_t ORVEX_OperateOSDTemplatInfo(int32_t nPDLLHandle, Ope_OSD_Templat_Info_t* pOpeInfo,
                                              int32_t nTimeout);

/// Asks for the templates. Only the result comes back, not the templates.
ORVEX_API int32_t ORVEX_GetOSDTemplatInfo(int32_t nPDLLHandle, int32_t nTimeout);

/// Switches a camera's intrusion detection. 9 for an id without '$'; 1009002 when the server declines.
ORVEX_API int32_t ORVEX_OpenIntrusionDetection(int32_t nPDLLHandle, const char* CameraID, bool bFlag,
                                               int32_t nTimeout);

/// @}
/// @name Vehicles and bus lines
/// @{

/// Fetches the last GPS status of the vehicles as XML into a buffer whose size the function is not told:
/// ::ORVEX_ANSWER_TEXT_SIZE bytes always hold the text and its terminator. A longer text gives
/// ORVEX_CORE_ERROR_ERROR_LEN, with nothing written; the next two functions fetch a text of any length.
ORVEX_API int32_t ORVEX_AskForLastGpsStatus(int32_t nPDLLHandle, char* LastGpsIStatus, int32_t nTimeout);

/// Fetches that text, keeps it for the calling thread and tells its length, without the terminator. A call
/// that fails keeps none.
ORVEX_API int32_t ORVEX_AskForLastGpsStatusXMLStrCount(int32_t nPDLLHandle, int* nCount, int32_t nTimeout);

/// Copies the text that the calling thread's last ORVEX_AskForLastGpsStatusXMLStrCount() kept into a buffer
/// of nCount bytes. Pass the length plus one: at exactly the length the last character gives way to the
/// terminator, and below it the result is 1009 and nothing is written. ORVEX_CORE_ERROR_ERROR_LEN, with
/// nothing written, when that call failed or this thread made none.
ORVEX_API int32_t ORVEX_AskForLastGpsStatusXMLStr(int32_t nPDLLHandle, char* LastGpsIStatus, int nCount);

/// Fetches, as JSON, the stations that a line's buses passed last. The buffer has no size:
/// ::ORVEX_ANSWER_TEXT_SIZE bytes always hold the text and its terminator, and a longer text gives
/// ORVEX_CORE_ERROR_ERROR_LEN, with nothing written.
ORVEX_API int32_t ORVEX_GetLastStationsInfo(int32_t nPDLLHandle, int LineId, char* szJsonLastStationInfo,
                                            int32_t nTimeout);

/// Fetches the user's bus lines as JSON. The buffer has no size: ::ORVEX_ANSWER_TEXT_SIZE bytes always hold
/// the text and its terminator, and a longer text gives ORVEX_CORE_ERROR_ERROR_LEN, with nothing written.
ORVEX_API int32_t ORVEX_GetOwnLineInfo(int32_t nPDLLHandle, char* szJsonLineInfo, int32_t nTimeout);

/// Fetches, as JSON, the schedules of LineNum lines between two times; InListLineId may be null when LineNum
/// is 0. The buffer has no size: ::ORVEX_ANSWER_TEXT_SIZE bytes always hold the text and its terminator, and
/// a longer text gives ORVEX_CORE_ERROR_ERROR_LEN, with nothing written.
ORVEX_API int32_t ORVEX_GetBusScheduleInfo(int32_t nPDLLHandle, int64_t BeginTime, int64_t EndTime,
                                           int* InListLineId, int LineNum, char* szJsonBusSchedule,
                                           int32_t nTimeout);

/// Finds the camera that watches a stop section and way. CameraID must hold 64 bytes. 1009002 when the server
/// knows none.
ORVEX_API int32_t ORVEX_GetCameraIDbyStopSectionandWay(int32_t nPDLLHandle, const char* StopSection,
                                                       const char* StopWay, char* CameraID, int32_t nTimeout);

/// @}
/// @name Notices
/// @{

/// Registers the callback for dispatched buses.
ORVEX_API int32_t ORVEX_SetDispitchInfoCallback(int32_t nPDLLHandle, fORVEXDispitchInfoCallback fun,
                                                void* pUser);

/// Registers the callback for the states of scheduled trips.
ORVEX_API int32_t ORVEX_SetBusScheduleStateChangeCallback(int32_t nPDLLHandle,
                                                          fORVEXBusScheduleStateChangeCallback fun,
                                                          void* pUser);

/// Registers the callback for changed schedules.
ORVEX_API int32_t ORVEX_SetBusScheduleChangeCallback(int32_t nPDLLHandle, fORVEXBusScheduleChangeCallback fun,
                                                     void* pUser);

/// Registers the callback for the snapshots of devices.
ORVEX_API int32_t ORVEX_SetORVEXRemoteDeviceSnapCallback(int32_t nPDLLHandle,
                                                         fORVEXRemoteDeviceSnapCallback fun, void* pUser);

/// Registers the callback for the devices' use of mobile data.
ORVEX_API int32_t ORVEX_SetORVEX3GFlowInfoCallback(int32_t nPDLLHandle, fORVEX3GFlowInfoCallback fun,
                                                   void* pUser);

/// Registers the callback for issue notices.
ORVEX_API int32_t ORVEX_SetORVEXIssueCallback(int32_t nPDLLHandle, fORVEXIssueCallback fun, void* pUser);

/// @}

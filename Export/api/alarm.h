/// @file
/// Arming, receiving and filtering alarms; the alarm history; alarm schemes and time templates.
#pragma once

#include "../define/alarm.h"
#include "../define/ftp.h"

/// Arms these sources around the clock, in addition to all given since the last ORVEX_DisableAlarm(), also in
/// calls that failed after their document was sent. A call whose document cannot be written (1015) or sent
/// adds no source.
ORVEX_API int32_t ORVEX_EnableAlarm(int32_t nPDLLHandle, Alarm_Enable_Info_t* pSourceInfo, int32_t nTimeout);

/// The same for whole departments.
ORVEX_API int32_t ORVEX_EnableAlarmByDepartment(int32_t nPDLLHandle, Alarm_Enable_By_Dep_Info_t* pSourceInfo,
                                                int32_t nTimeout);

/// Sends an arming document of the application's own, of nSchemeFileLen bytes (0 gives 1009). The sources
/// that ORVEX_EnableAlarm() has gathered are neither sent nor forgotten.
ORVEX_API int32_t ORVEX_EnableAlarmBySchemeFile(int32_t nPDLLHandle, const char* szSchemeFile,
                                                uint32_t nSchemeFileLen, int32_t nTimeout);

/// Disarms everything, and forgets the gathered sources once the request is sent, whatever its answer.
ORVEX_API int32_t ORVEX_DisableAlarm(int32_t nPDLLHandle, int32_t nTimeout);

/// Keeps alarms of the nAlarmCount types from the listed channels away from both alarm callbacks. The filter
/// is the library's own: nothing is sent, and it outlasts a logout. A callback may call this.
/// @param szCameraIdList ids as ::fORVEXAlarmCallback reports them, separated by ','
ORVEX_API int32_t ORVEX_FilterAlarm(int32_t nPDLLHandle, const char* szCameraIdList,
                                    orvex_alarm_type_e* pAlarmTypeArray, int32_t nAlarmCount);

/// Undoes ORVEX_FilterAlarm() for these channels and types; any that are not filtered are ignored.
ORVEX_API int32_t ORVEX_NoFilterAlarm(int32_t nPDLLHandle, const char* szCameraIdList,
                                      orvex_alarm_type_e* pAlarmTypeArray, int32_t nAlarmCount);

/// Raises an alarm on the server without waiting for its verdict: 0 once sent, else 1017. nTimeout is not
/// used.
ORVEX_API int32_t ORVEX_SendAlarmToServer(int32_t nPDLLHandle, Client_Alarm_Info_t* pAlarmInfo,
                                          int32_t nTimeout);

/// Asks for nQueryCount alarms of the history from position nFirstNum on, and copies as many as pInfo has
/// room for. A request that cannot be sent gives 1010 after the full time-out.
ORVEX_API int32_t ORVEX_QueryAlarmInfo(int32_t nPDLLHandle, Alarm_Query_Info_t* pQuery, Alarm_Info_t* pInfo,
                                       int32_t nFirstNum, int32_t nQueryCount, int32_t nTimeout);

/// The same for RFID alarms with these labels; a null label selects any. A negative nFirstNum gives 1009.
ORVEX_API int32_t ORVEX_QueryRFIDAlarmInfo(int32_t nPDLLHandle, Alarm_Query_Info_t* pQuery,
                                           Alarm_Info_t* pInfo, int32_t nFirstNum, int32_t nQueryCount,
                                           const char* pSwLabel, const char* pElecLabel, int32_t nTimeout);

/// Counts the alarms of the history that the query selects.
ORVEX_API int32_t ORVEX_QueryAlarmCount(int32_t nPDLLHandle, Alarm_Query_Info_t* pQuery, int32_t& nCount,
                                        int32_t nTimeout);

/// Has the picture of an intelligent-video alarm transferred between the alarm-image FTP server and the local
/// file szSavePath. 1007 until that server is known, which is some time after the organisation was loaded. A
/// call made while that server is being chosen waits for the choice within `nTimeout`, and gives 1010 with
/// nothing sent when it has not been made by then. A request that cannot be sent gives 1010 after the full
/// time-out.
/// @param szIvsURL the picture's path below the server's address
ORVEX_API int32_t ORVEX_QueryIvsbAlarmPicture(int32_t nPDLLHandle, orvex_operator_ftp_type_e optype,
                                              const char* szCameraId, const char* szIvsURL,
                                              const char* szSavePath, int32_t nTimeout);

/// Fetches the list of alarm schemes and gives its length. A request that cannot be sent gives 1010 after the
/// full time-out.
ORVEX_API int32_t ORVEX_GetAlarmSchemeCount(int32_t nPDLLHandle, uint32_t* pCount, int32_t nTimeout);

/// Copies at most nCount entries of the list that ORVEX_GetAlarmSchemeCount() fetched last on the calling
/// thread; nothing, with the result 0, when that call failed or this thread made none. Sends nothing;
/// nTimeout is not used.
ORVEX_API int32_t ORVEX_GetAlarmSchemeList(int32_t nPDLLHandle, AlarmSchemeInfo_t* pAlarmSchemeList,
                                           uint32_t nCount, int32_t nTimeout);

/// Asks for the length in bytes of a scheme's file.
ORVEX_API int32_t ORVEX_GetSchemeFileDataLen(int32_t nPDLLHandle, int32_t id, int32_t* pLen,
                                             int32_t nTimeout);

/// Fetches a scheme with its file. `pInfo->data` must hold the length that ORVEX_GetSchemeFileDataLen() last
/// reported for this id to the calling thread; no terminator is added. 1020, with nothing written, when the
/// file is longer than that or this thread never asked for its length, or its last asking failed.
ORVEX_API int32_t ORVEX_GetSchemeFile(int32_t nPDLLHandle, int32_t id, AlarmSchemeFileInfo_t* pInfo,
                                      int32_t nTimeout);

/// Saves a scheme with the len bytes at data as its file. With bNotifyAll the platform tells its clients.
ORVEX_API int32_t ORVEX_SaveSchemeFile(int32_t nPDLLHandle, uint32_t id, const char* schemeName,
                                       orvex_alarmScheme_status_e status, uint32_t templateId,
                                       const char* desc, const char* data, uint32_t len, bool bNotifyAll,
                                       int32_t nTimeout);

/// Replaces a scheme's summary and keeps its file: fetches the file and saves it again, both within the one
/// nTimeout. 1013 when the scheme has no file.
ORVEX_API int32_t ORVEX_SaveAlarmScheme(int32_t nPDLLHandle, const AlarmSchemeInfo_t* pAlarmScheme,
                                        int32_t nTimeout);

/// Deletes a scheme. With bNotifyAll the platform tells its clients.
ORVEX_API int32_t ORVEX_DelSchemeFile(int32_t nPDLLHandle, uint32_t id, bool bNotifyAll, int32_t nTimeout);

/// Tells the platform that a scheme no longer holds; the platform gives notifyType its meaning.
ORVEX_API int32_t ORVEX_NotifySchemeInvalidate(int32_t nPDLLHandle, int64_t schemeID, uint32_t notifyType,
                                               int32_t nTimeout);

/// Asks for the number of custom time templates.
ORVEX_API int32_t ORVEX_GetCustomTimeTemplateCount(int32_t nPDLLHandle, uint32_t* pCount, int32_t nTimeout);

/// Fetches one template, or all of them for the id 0. The array must hold the count that
/// ORVEX_GetCustomTimeTemplateCount() last reported to the calling thread, or one template when this thread
/// never called it or its last call failed. 1020, with nothing written, when the answer has more.
ORVEX_API int32_t ORVEX_GetCustomTimeTemplate(int32_t nPDLLHandle, int32_t id,
                                              TimeTemplateInfo_t* pTimeTemplate, int32_t nTimeout);

/// Registers the callback for alarms by channel id.
ORVEX_API int32_t ORVEX_SetORVEXAlarmCallback(int32_t nPDLLHandle, fORVEXAlarmCallback fun, void* pUser);

/// Registers the callback for alarms by device and channel number.
ORVEX_API int32_t ORVEX_SetORVEXNewAlarmCallback(int32_t nPDLLHandle, fORVEXNewAlarmCallback fun,
                                                 void* pUser);

/// Registers the callback for changes of alarm schemes and time templates.
ORVEX_API int32_t ORVEX_SetAlarmSchemeCallback(int32_t nPDLLHandle, fORVEXAlarmSchemeCallback fun,
                                               void* pUser);

/// Registers the callback for changes of the user's data.
ORVEX_API int32_t ORVEX_SetDataChangeCallback(int32_t nPDLLHandle, fORVEXDataChangeCallback fun, void* pUser);

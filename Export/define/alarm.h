/// @file
/// Types of arming, alarm delivery, the alarm history and alarm schemes.
#pragma once

#include "alarm_type.h"

/// Whether an alarm scheme is in force.
enum orvex_alarmScheme_status_e : int32_t
{
    ORVEX_CORE_ALARM_SCHEME_CLOSED = 0,
    ORVEX_CORE_ALARM_SCHEME_OPEN = 1,
};

/// What ::fORVEXAlarmSchemeCallback reports.
enum orvex_alarm_msgType_e : int32_t
{
    ORVEX_CORE_TIME_TEMPLATE_ADDED = 1,
    ORVEX_CORE_TIME_TEMPLATE_UPDATED = 2,
    ORVEX_CORE_TIME_TEMPLATE_DELETED = 3,
    ORVEX_CORE_ALARM_SCHEME_ADDED = 4,
    ORVEX_CORE_ALARM_SCHEME_UPDATED = 5,
    ORVEX_CORE_ALARM_SCHEME_DELETED = 6,
};

/// One source to arm.
typedef struct tagAlarmSingleEnableInfo
{
    char szAlarmDevId[64];
    int32_t nVideoNo;    ///< The channel number; negative for none.
    int32_t nAlarmInput; ///< The alarm input's number; negative for none.
    orvex_alarm_type_e nAlarmType;
} Alarm_Single_Enable_Info_t;

/// The sources of ORVEX_EnableAlarm().
typedef struct tagAlarmEnableInfo
{
    uint32_t nCount;
    Alarm_Single_Enable_Info_t* pSources; ///< The caller's array of nCount sources.
} Alarm_Enable_Info_t;

/// One department to arm.
typedef struct tagAlarmSingleEnableByDepInfo
{
    char szAlarmDepartmentCode[64];
    int32_t nVideoNo;    ///< Not used.
    int32_t nAlarmInput; ///< Not used.
    orvex_alarm_type_e nAlarmType;
} Alarm_Single_Enable_By_Dep_Info_t;

/// The departments of ORVEX_EnableAlarmByDepartment().
typedef struct tagAlarmEnableByDepInfo
{
    uint32_t nCount;
    Alarm_Single_Enable_By_Dep_Info_t* pSources; ///< The caller's array of nCount departments.
} Alarm_Enable_By_Dep_Info_t;

/// An alarm that the application raises itself.
typedef struct tagClientAlarmInfo
{
    char szCameraId[64];
    orvex_alarm_type_e enAlarmType;
    orvex_event_type_e enStatus;
    uint64_t uAlarmTime; ///< Seconds since 1970.
    char szMsg[4096];
} Client_Alarm_Info_t;

/// Selects alarms of the history.
typedef struct tagAlarmQueryInfo
{
    char szCameraId[64];
    uint64_t uStartTime; ///< Seconds since 1970.
    uint64_t uEndTime;
    orvex_alarm_type_e nAlarmType;
    bool bLinkInfo;     ///< Passed to the platform.
    bool bPositionInfo; ///< Passed to the platform.
} Alarm_Query_Info_t;

/// One alarm of the history.
typedef struct tagSingleAlarmInfo
{
    orvex_alarm_type_e nAlarmType;
    orvex_event_type_e nEventType;
    char szDevId[64];
    uint32_t uChannel;
    uint64_t uAlarmTime; ///< Seconds since 1970.
    orvex_alarm_dealwith_e nDealWith;
    char szPicUrl[256];
    char szSwLabel[32];   ///< Of RFID alarms and floating-object detections.
    char szElecLabel[32]; ///< Of RFID alarms.
    char szMessage[4096];
} Single_Alarm_Info_t;

/// Receives a page of the history.
typedef struct tagAlarmInfo
{
    uint32_t nCount;                 ///< In: the entries of pAlarmInfo.
    uint32_t nRetCount;              ///< Out: how many were filled.
    Single_Alarm_Info_t* pAlarmInfo; ///< The caller's array.
} Alarm_Info_t;

/// The summary of an alarm scheme.
typedef struct tagAlarmSchemeInfo
{
    orvex_alarmScheme_status_e status;
    uint32_t id;
    char schemeName[256];
    uint32_t templateId; ///< Its time template.
    char desc[512];
} AlarmSchemeInfo_t;

/// An alarm scheme with its file.
typedef struct tagAlarmSchemeFileInfo
{
    orvex_alarmScheme_status_e status;
    uint32_t id;
    char schemeName[256];
    uint32_t templateId;
    char desc[512];
    char* data;   ///< The caller's buffer; see ORVEX_GetSchemeFile().
    uint32_t len; ///< Out: the bytes written to it.
} AlarmSchemeFileInfo_t;

/// A custom time template.
typedef struct tagTimeTemplateInfo
{
    uint32_t id;
    char name[64];
    char remark[256];
    char flag[512]; ///< The periods, in the platform's notation.
} TimeTemplateInfo_t;

/// A change of an alarm scheme or a time template.
typedef struct tagAlarmSchemeChgInfo
{
    orvex_alarm_msgType_e type;
    uint64_t id;
    uint64_t nParam1;
    uint64_t nParam2;
    char szMsg[2048];
} AlarmSchemeChg_t;

/// A change of the user's data; the platform gives the fields their meaning.
typedef struct tagDataChangeInfo
{
    int64_t nParam1;
    int64_t nParam2;
    char szMsg1[3072];
    char szMsg2[3072];
} DataChange_t;

/// Reports an alarm with the channel that it belongs to, on the worker thread. Every pointer is the library's
/// and valid during the call only.
///
/// The alarm's type selects the unit in szCameraId: an alarm input ("$3$0$"), a door ("$7$0$"), a
/// voice channel ("$8$0$") or, by default, a camera ("$1$0$"). An alarm of a whole device carries the device
/// id, and one of a mobile application the empty text. A power-environment alarm is reported only when the
/// loaded organisation has its channel.
/// @param nAlarmType an ::orvex_alarm_type_e
/// @param nEventType an ::orvex_event_type_e
/// @param nTime      seconds since 1970
/// @param pAlarmData nAlarmDataLen further bytes, such as a card number; may be null when there are none
/// @param pPicData   a picture of nPicDataLen bytes; null when there is none
typedef int32_t (*fORVEXAlarmCallback)(int32_t nPDLLHandle, const char* szAlarmId, uint32_t nDeviceType,
                                       const char* szCameraId, const char* szDeviceName,
                                       const char* szChannelName, const char* szCoding, const char* szMessage,
                                       uint32_t nAlarmType, uint32_t nEventType, uint32_t nLevel,
                                       int64_t nTime, char* pAlarmData, uint32_t nAlarmDataLen,
                                       char* pPicData, uint32_t nPicDataLen, void* pUserParam);

/// Reports the same alarm right after ::fORVEXAlarmCallback, with its device and channel number instead of a
/// channel id. While no filter is set it reports every alarm as the platform sent it; with any filter set,
/// only those that ::fORVEXAlarmCallback reports, and ::ALARM_CALL_ALARM_HOST always with the channel 1.
/// @param nChannelNo UINT32_MAX for an alarm of the whole device
typedef int32_t (*fORVEXNewAlarmCallback)(int32_t nPDLLHandle, const char* szAlarmId, uint32_t nDeviceType,
                                          const char* szDeviceId, uint32_t nChannelNo,
                                          const char* szDeviceName, const char* szChannelName,
                                          const char* szCoding, const char* szMessage, uint32_t nAlarmType,
                                          uint32_t nEventType, uint32_t nLevel, int64_t nTime,
                                          char* pAlarmData, uint32_t nAlarmDataLen, char* pPicData,
                                          uint32_t nPicDataLen, void* pUserParam);

/// Reports a change of a scheme or template, on the worker thread; the record is valid during the call.
typedef int (*fORVEXAlarmSchemeCallback)(int32_t nPDLLHandle, AlarmSchemeChg_t* pInfo, void* pUserParam);

/// Reports a change of the user's data, on the worker thread; the record is valid during the call.
typedef int (*fORVEXDataChangeCallback)(int32_t nPDLLHandle, DataChange_t* pInfo, void* pUserParam);

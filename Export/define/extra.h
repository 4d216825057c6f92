/// @file
/// Types of the extra services: map areas, texts for devices, bus lines and the notices of mobile devices.
#pragma once

#include "base.h"

/// What an area means to the vehicles in it.
enum orvex_area_type_e : int32_t
{
    AREATYPE_UNKOWN = 0,
    AREATYPE_SPEEDLIMIT = 1,
    AREATYPE_DRIVERALLOW = 2,
    AREATYPE_FORBIDDRIVE = 4,
    AREATYPE_LOADGOODS = 8,
    AREATYPE_UNLOADGOODS = 16,
};

/// Which of an encoder's streams is recorded.
enum orvex_encdev_stream_e : int32_t
{
    ORVEX_CORE_STREAM_ALL = 0,
    ORVEX_CORE_STREAM_MAIN = 1,
    ORVEX_CORE_STREAM_SUB = 2,
    ORVEX_CORE_STREAM_THIRD = 3,
    ORVEX_CORE_STREAM_SIGNAL = 5,
};

/// A corner of an area.
typedef struct tagAreaPoint
{
    double dwLongitude;
    double dwLatidude;
} Area_Point_t;

/// A stretch of a day.
typedef struct tagAreatimePeriod
{
    char szBeginTime[32];
    char szEndTime[32];
} Area_Time_Period_t;

/// The alarm times of one day of the week.
typedef struct tagAreatimeWeekdays
{
    int32_t days;
    Area_Time_Period_t* arryAlarmtimePeriod; ///< The caller's; may be null when the count is 0.
    int32_t nAlarmtimePeriodCount;
} Area_Time_Weekdays_t;

/// When an area raises alarms.
typedef struct tagAreaTime
{
    int32_t enable;
    Area_Time_Weekdays_t areatimeWeekdays[7];
} Area_Time_t;

/// An electronic fence on the map.
typedef struct tagAreaInfo
{
    orvex_area_type_e nAreaType;
    char strAreaAttr[32];
    char strAreaName[64];
    int32_t nSpeedLimit;
    int32_t nNumMax;              ///< The most vehicles allowed inside.
    Area_Point_t* arryAreaPoints; ///< The polygon. The caller's; may be null when the count is 0.
    int32_t nAreaPointsCount;
    Area_Time_t stuAlarmTime;
} Area_Info_t;

/// A short message for a device.
typedef struct SendSMSInfo
{
    int32_t nUserId;
    int64_t nTime;
    char szDevId[64];
    char szDevName[256];
    char szMessage[256];
    char szSMSNo[256];
} Send_SMS_Info_t;

/// A text for a device's on-screen display.
typedef struct SendOSDInfo
{
    char szDevId[64];
    char szMessage[256];
} Send_OSDInfo_t;

/// A search among the texts that a device was sent.
typedef struct SearchHistoryOSDInfo
{
    uint32_t nBeginTime;
    uint32_t nEndTime;
    uint32_t nMsgType;
    char szDevId[64];
} Search_History_OSDInfo_t;

/// An operation on a template for on-screen texts.
typedef struct OpeOSDTemplatInfo
{
    uint32_t nTemplateId;
    uint32_t nMsgType;
    uint32_t nOpeType;
    char szMessage[256];
    char szName[256];
    char szMemo[256];
} Ope_OSD_Templat_Info_t;

/// How much of its mobile data a device has used.
typedef struct S3GFlowInfo
{
    char szDevId[64];
    uint32_t nUsedFlow;
    uint32_t nAllFlow; ///< What it is allowed.
} S3G_Flow_Info_t;

/// A piece of work announced for a station.
typedef struct tagOneIssueInfo
{
    char szStatName[256];
    char szUseClass[256];
    char szContent[256];
    char szIssueName[256];
    char szDeviceID[256];
    char szBeginTime[256];
    char szEndTime[256];
    char szWorkCompany[256];
    char szLinkMan[256];
    char szLinkMethod[256];
    char szAllowJob[256];
} One_Issue_Info_t;

/// The issues of one notice. It takes nearly 3 MB: never copy it onto a stack.
typedef struct tagIssueInfo
{
    One_Issue_Info_t oneIssueInfo[1024];
    int32_t nSize; ///< The entries in use, 0 to 1024.
} Issue_Info_t;

/// A bus was dispatched. On the worker thread; the texts are valid during the call.
typedef int (*fORVEXDispitchInfoCallback)(int32_t nPDLLHandle, int nPlanId, char* szLineName,
                                          int nDispatchTime, int nState, char* szDevName, int nDepartTime,
                                          void* pUserParam);

/// A trip of a bus schedule changed its state. On the worker thread; the texts are valid during the call.
typedef int (*fORVEXBusScheduleStateChangeCallback)(int32_t nPDLLHandle, int nLineId, int nLineType,
                                                    int nPlanId, int nState, char* szDevId, char* szTime,
                                                    void* pUserParam);

/// The schedule of a bus line changed. On the worker thread.
typedef int (*fORVEXBusScheduleChangeCallback)(int32_t nPDLLHandle, int nLineId, void* pUserParam);

/// A device has dealt with ORVEX_RemoteDeviceSnap(). It comes after a failure too, and does not say which it
/// was. On the worker thread; the texts are valid during the call.
typedef int32_t (*fORVEXRemoteDeviceSnapCallback)(int32_t nPDLLHandle, const char* szCameraId,
                                                  const char* szPath, void* pUserParam);

/// Called once for each device of a report, in the order of their ids. On the worker thread; the record is
/// valid during the call.
typedef int32_t (*fORVEX3GFlowInfoCallback)(int32_t nPDLLHandle, S3G_Flow_Info_t* pFlowInfo,
                                            void* pUserParam);

/// Receives the issues of a notice, on the worker thread. The record is valid during the call.
typedef int32_t (*fORVEXIssueCallback)(int32_t nPDLLHandle, Issue_Info_t* pIssueInfo, void* pUserParam);

/// For the templates of on-screen texts. No function registers one.
typedef int32_t (*fORVEXOSDTemplatCallback)(int32_t nPDLLHandle, char* szXml, int32_t nLen, void* pUserParam);

/// For the history of on-screen texts. No function registers one.
typedef int32_t (*fORVEXHistoryOSDCallback)(int32_t nPDLLHandle, char* szXml, int32_t nLen, void* pUserParam);

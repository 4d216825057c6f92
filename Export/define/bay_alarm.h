/// @file
/// The alarms of traffic checkpoints.
#pragma once

#include "alarm_type.h"
#include "base.h"

/// A traffic offence that a checkpoint has seen.
typedef struct tagTrafficAlarmInfo
{
    char szCameraId[64]; ///< Empty unless the loaded organisation holds channel `nChannel` of the device.
    char nPtsIp[64];     ///< The picture server's first address.
    char nPtsIpy[64];    ///< Its second.
    int32_t nPicPort;
    int32_t nPicPorty;
    orvex_alarm_type_e type;
    char szCarNum[32];
    int32_t nLicentype;
    int32_t nCarColor;
    int32_t nCarLogo;
    int32_t nWay;
    char szPicUrl[6][1024]; ///< "http://" addresses when the instance knows the pictures' server.
    uint32_t nPicGroupStoreID;
    int32_t bNeedStore;
    int32_t bStored;
    int32_t nAlarmLevel;
    int32_t nAlarmTime;
    int32_t nChannel;
    char szDeviceId[64];
    char szDeviceName[256];
    char szDeviceChnName[256];
    int32_t nCarType;
    int32_t nCarSpeed;
    int32_t nCarLen;
    int32_t nCardirect;
    int32_t nMaxSpeed;
    int32_t nMinSpeed;
    int32_t nRtPlate[4]; ///< Where the number plate is in the picture.
    char szMessage[4096];
} Traffic_Alarm_Info_t;

/// A wanted vehicle that a checkpoint has seen. A notice that the platform marks as failed arrives all zero.
typedef struct tagBayWantedAlarmInfo
{
    char szCameraId[64]; ///< Empty unless the loaded organisation holds channel `nChannel` of the device.
    int32_t nChannel;
    char szDeviceId[64];
    char szPtsIp[64];  ///< The picture server's first address.
    char szPtsIpy[64]; ///< Its second.
    int32_t ulPicPort;
    int32_t ulPicPorty;
    char szSurveyId[64]; ///< Always empty.
    char szSurveryOrg[256];
    char szArrestOrg[128];
    char szUserName[128];
    int32_t nAlart;
    int32_t nSurlevel;
    int32_t nState;
    int32_t nCartype;
    char szCartypeName[128];
    char szCarNum[128];
    int32_t nLicentype;
    char szCarlicenName[128];
    int32_t nCarnotype;
    char szCarnotypeName[128];
    int32_t nCarcolor;
    char szCarpower[128];
    int32_t nCarlen;
    char szFrameno[128];
    int32_t nBckcolor;
    int32_t nSurType;
    uint64_t nBegindate;
    uint64_t nEnddate;
    char szIdentify[128];
    char szOwnName[128];
    char szOwnAddr[128];
    char szOwnPhone[128];
    char szDescirbe[128];
    char szOrderlyPhone[32];
    char szLinkMan[16];
    char szLinkManPhone[32];
    char szOriUrl[1024];
    char szPicUrl[6][1024]; ///< As the platform sends them.
    uint32_t ulPicGroupStoreID;
    int32_t bNeedStore;
    int32_t bStored;
    int32_t nCarLogo;
    int32_t nAlarmLevel;
    uint32_t ulAlarmTime;
    int32_t nDeviceType; ///< Always 0.
    int32_t nLightColor;
} Bay_WantedAlarm_Info_t;

/// A vehicle that has broken the rules of an area.
typedef struct tagPeccancyAlarmInfo
{
    int areaId;
    int areatype;
    int currrentSpeed;
    int maxSpeed;
    char driverId[64];
    char deviceId[64];
    int alarmType;
    int64_t alarmTime;
    char message[4096];
    int diffSpeed;
    int diffAlarmTime;
    char areaCode[64];
    char dbLongitude[32];
    char dbLatitude[32];
    int alarmStat;
    int channelSeq;
    char deviceName[64];
    char alarmID[64];
} Peccancy_Alarm_t;

/// Receives a traffic offence, on the worker thread. The record is valid during the call.
typedef int32_t (*fORVEXTrafficAlarmCallback)(int32_t nPDLLHandle, Traffic_Alarm_Info_t* pRetInfo,
                                              void* pUserParam);

/// Receives a wanted vehicle, on the worker thread. The record is valid during the call.
typedef int32_t (*fORVEXBayWantedAlarmCallback)(int32_t nPDLLHandle, Bay_WantedAlarm_Info_t* pRetInfo,
                                                void* pUserParam);

/// Receives an area violation, on the worker thread. The record is valid during the call.
typedef int (*fORVEXPeccancyAlarmCallback)(int32_t nPDLLHandle, Peccancy_Alarm_t* pRetInfo, void* pUserParam);

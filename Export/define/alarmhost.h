/// @file
/// Types of alarm hosts (intrusion panels) and of phone alarm subscriptions.
#pragma once

#include "base.h"

/// The state of one zone of a networked alarm host.
typedef struct tagorvexAHostDefenceStatus
{
    char szNodeID[64];
    int nAlarm;
    int nUndefendAlarm; ///< The same for the time in which the zone is not armed.
    bool bByPass;
    bool bDefend; ///< The zone is armed.
} orvex_AHostDefenceStatus_t;

/// A mobile phone's subscription to alarm pushes. The platform gives the fields their meaning.
typedef struct tagPhoneSubscribeAlarm
{
    int iUserId;
    char szPhoneId[256];
    int iAppId;
    char szPush_type[64];
    int iIs_subscribe;
    char szLanguage[32];
    char szTimefmt[32];
    int iDbOper;
} orvex_phone_subscribe_alarm_t;

/// Passes on a networked host's report, on the worker thread; the text is valid during the call.
typedef int32_t (*fORVEXNetAlarmHostStatusCallback)(int32_t nPDLLHandle, char* szDeviceId, int32_t nRType,
                                                    int32_t nOperType, int32_t nStatus, void* pUserParam);

/// Passes on a video host's report, on the worker thread; the text is valid during the call.
typedef int32_t (*fORVEXVideoAlarmHostStatusCallback)(int32_t nPDLLHandle, char* szDeviceId,
                                                      int32_t nChannelNo, int32_t nStatus, void* pUserParam);

/// Passes on a power-grid report, on the worker thread; the texts are valid during the call.
typedef int32_t (*fORVEXPowerGridReportCallback)(int32_t nPDLLHandle, char* szId, char* szData,
                                                 void* pUserParam);

/// @file
/// Alarm hosts (intrusion panels), networked and video, and phone alarm subscriptions.
#pragma once

#include "../define/alarmhost.h"

/// Sends a command to a networked host. iStart and iEnd are passed to the platform.
/// @param opttype     what szId names: 1 a device, 2 a channel, 3 a channel's alarm output
/// @param controlType 1 arm, 2 disarm, 3 bypass, 4 cancel the keyboard light, 5 isolate, 6 cancel the alarm,
///                    7 alarm output on, 8 alarm output off
ORVEX_API int32_t ORVEX_ControlNetAlarmHostCmd(int32_t nPDLLHandle, const char* szId, int32_t opttype,
                                               int32_t controlType, int64_t iStart, int64_t iEnd,
                                               int32_t nTimeout);

/// Fetches the zones of a networked host, keeps them for ORVEX_GetNetAlarmHostStatus() on the calling thread
/// and gives their number. A call that fails keeps none.
ORVEX_API int32_t ORVEX_QueryNetAlarmHostChannelCount(int32_t nPDLLHandle, const char* szDeviceId,
                                                      int32_t* pChannelcount, int32_t nTimeout);

/// Fetches the zones of a networked host into the caller's array of nChannelcount entries. When there are
/// more, the result is 1009, nothing is written and they are kept for ORVEX_GetNetAlarmHostStatus() on the
/// calling thread.
ORVEX_API int32_t ORVEX_QueryNetAlarmHostStatus(int32_t nPDLLHandle, const char* szDeviceId,
                                                int32_t nChannelcount, orvex_AHostDefenceStatus_t* pDefence,
                                                int32_t nTimeout);

/// Hands out the zones kept from the calling thread's latest query, once: a second call, and one after a
/// failed query or none, writes nothing and returns 0. 1009, and they stay, when they are more than the
/// nChannelcount entries of the caller's array.
ORVEX_API int32_t ORVEX_GetNetAlarmHostStatus(int32_t nPDLLHandle, int32_t nChannelcount,
                                              orvex_AHostDefenceStatus_t* pDefence);

/// Sends a command to a video alarm host.
/// @param controlType 1 arm, 2 disarm, 3 arm at home, 4 arm away, 5 bypass the channel, 6 cancel its bypass,
///                    7 clear its alarm
ORVEX_API int32_t ORVEX_ControlVideoAlarmHost(int32_t nPDLLHandle, const char* szDeviceId, int32_t channelId,
                                              int32_t controlType, int32_t nTimeout);

/// Subscribes a phone to alarm pushes. Waits up to 10 seconds whatever nTimeout says.
/// @param userParam read, and on success written, in spite of its type: the platform's answer replaces it
ORVEX_API int32_t ORVEX_PhoneSubscribeAlarm(int32_t nPDLLHandle,
                                            const orvex_phone_subscribe_alarm_t& userParam, int32_t nTimeout);

/// Registers the callback for the reports of networked hosts.
ORVEX_API int32_t ORVEX_SetNetAlarmHostStatusCallback(int32_t nPDLLHandle,
                                                      fORVEXNetAlarmHostStatusCallback fun, void* pUser);

/// Registers the callback for the reports of video alarm hosts.
ORVEX_API int32_t ORVEX_SetVideoAlarmHostStatusCallback(int32_t nPDLLHandle,
                                                        fORVEXVideoAlarmHostStatusCallback fun, void* pUser);

/// Registers the callback for power-grid reports.
ORVEX_API int32_t ORVEX_SetPowerGridReportCallback(int32_t nPDLLHandle, fORVEXPowerGridReportCallback fun,
                                                   void* pUser);

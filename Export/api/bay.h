/// @file
/// Traffic checkpoints. Subscriptions outlast a logout. The notices of parking spaces ("ParkingStatusNotify")
/// and the face alarms of checkpoints arrive at the JSON callbacks.
#pragma once

#include "../define/bay.h"
#include "../define/bay_alarm.h"

/// Starts sending a checkpoint camera's pictures to `funCB`, and waits ten seconds at most for the answer.
/// Each monitor's callback runs one call at a time, and waits for no other monitor's.
/// @param pCBParam Must stay valid until the monitor is stopped, its start has failed or the instance is
/// destroyed. A start that fails, by its time-out too, has forgotten `funCB` when it returns: the callback is
/// not running and is not called again, even when the platform's answer comes late.
/// @param iSessionId Not used: the callback is told the session.
/// @return 0, or the platform's result.
ORVEX_API int32_t ORVEX_StartPicMonitor(int32_t nPDLLHandle, const char* cameraId, fPicDataCallback funCB,
                                        void* pCBParam, orvex_bay_monitor_e eBayType, int32_t iSessionId);

/// Ends a picture monitor, and waits ten seconds at most for the answer. Once it has returned, whatever its
/// result, the monitor's callback is not running and is not called again, unless it made the stop itself or
/// is waiting for the thread that did.
/// @return 0, or the platform's result.
ORVEX_API int32_t ORVEX_StopPicMonitor(int32_t nPDLLHandle, int32_t sessionId);

/// Switches the speed measurements of ORVEX_SetORVEXGetAreaSpeedDetectCallback() on (1) or off (0).
/// @return 0, or the platform's result.
ORVEX_API int32_t ORVEX_SubscribeAreaSpeedDetectInfo(int32_t nPDLLHandle, int32_t nSubscribeFlag,
                                                     int32_t nTimeout);

/// Adds channels to those whose car passes are delivered, or removes them. "All channels" is a switch of its
/// own, which leaves the listed ones as they are. The first subscription of the process registers with the
/// platform's picture centre; if that fails the channels stay subscribed and the next one tries again.
///
/// The picture service has one receiver in a process: car passes reach the newest instance only.
/// @return 0; the platform's or the picture service's result; ORVEX_CORE_ERROR_INVALID_PARAM also when the
/// platform names no valid IPv4 address for the picture centre.
ORVEX_API int32_t ORVEX_SubscribeBayCarInfo(int32_t nPDLLHandle, Subscribe_Bay_Car_Info_t* pGetInfo,
                                            int32_t nTimeout);

/// Adds channels to those whose traffic flow is delivered, or removes them. The latest subscription's
/// interval holds for all. Each report names every channel that has ever had a sample, in the order of their
/// ids, until no channel is subscribed any more.
///
/// Only the first subscription and the last removal go to the platform. The channels stay subscribed when its
/// answer is a failure: remove them before trying again.
/// @return 0; the platform's result; ORVEX_CORE_ERROR_INVALID_PARAM for an interval below 0 or one that is no
/// multiple of 15.
ORVEX_API int32_t ORVEX_SubscribeTrafficFlow(int32_t nPDLLHandle, Subscribe_Traffic_Flow_Info_t* pGetInfo,
                                             int32_t nTimeout);

/// Fills the caller's record with the violation that its `szRecordId` names.
/// @return 0; or the platform's result, with the record untouched.
ORVEX_API int32_t ORVEX_GetTrafficViolationInfo(int32_t nPDLLHandle, Traffic_Violation_Info_t* pGetInfo,
                                                int32_t nTimeout);

/// Stores a violation on the platform. After a success the caller's record holds the platform's `szRecordId`
/// and `szPicName`, and every other field is zero.
/// @return 0; the platform's result; ORVEX_CORE_ERROR_INVALID_PARAM for an `nPicNum` outside 0 to 6.
ORVEX_API int32_t ORVEX_WriteTrafficViolationInfo(int32_t nPDLLHandle,
                                                  Traffic_Violation_Info_t* violationInfo, int32_t nTimeout);

/// Sets the callback for the car passes of ORVEX_SubscribeBayCarInfo().
/// @return 0.
ORVEX_API int32_t ORVEX_SetORVEXGetBayCarInfoCallback(int32_t nPDLLHandle, fORVEXGetBayCarInfoCallback fun,
                                                      void* pUser);

/// Sets the callback for the same car passes field by field; both may be set.
/// @return 0.
ORVEX_API int32_t ORVEX_SetORVEXGetBayCarInfoCallbackEx(int32_t nPDLLHandle,
                                                        fORVEXGetBayCarInfoCallbackEx fun, void* pUser);

/// Sets the callback for the periodic reports of ORVEX_SubscribeTrafficFlow().
/// @return 0.
ORVEX_API int32_t ORVEX_SetORVEXGetTrafficFlowCallback(int32_t nPDLLHandle, fORVEXGetTrafficFlowCallback fun,
                                                       void* pUser);

/// Sets the callback for the devices' own reports for the channels of ORVEX_SubscribeTrafficFlow().
/// @return 0.
ORVEX_API int32_t ORVEX_SetORVEXGetDevTrafficFlowCallback(int32_t nPDLLHandle,
                                                          fORVEXGetDevTrafficFlowCallback fun, void* pUser);

/// Sets the callback for the measurements of ORVEX_SubscribeAreaSpeedDetectInfo().
/// @return 0.
ORVEX_API int32_t ORVEX_SetORVEXGetAreaSpeedDetectCallback(int32_t nPDLLHandle,
                                                           fORVEXGetAreaSpeedDetectCallback fun, void* pUser);

/// Sets the callback for traffic offences.
/// @return 0.
ORVEX_API int32_t ORVEX_SetORVEXTrafficAlarmCallback(int32_t nPDLLHandle, fORVEXTrafficAlarmCallback fun,
                                                     void* pUser);

/// Sets the callback for area violations.
/// @return 0.
ORVEX_API int32_t ORVEX_SetORVEXPeccancyAlarmCallback(int32_t nPDLLHandle, fORVEXPeccancyAlarmCallback fun,
                                                      void* pUser);

/// Sets the callback for wanted vehicles.
/// @return 0.
ORVEX_API int32_t ORVEX_SetORVEXBayWantedAlarmCallback(int32_t nPDLLHandle, fORVEXBayWantedAlarmCallback fun,
                                                       void* pUser);

/// @file
/// Talk with a device, and broadcast to several.
///
/// Received audio reaches the media callback on a media thread of the platform client, in that client's
/// buffer. Each session's media callback runs one call at a time, and sessions do not wait for each other: a
/// start or stop waits only for a running callback of its own session. A callback may itself start and stop.
/// Once a stop has returned, whatever its result, no callback of that session begins, and none is running
/// unless it made the stop or is waiting for the thread that did; but for the ORVEX_CORE_ERROR_TIMEOUT of a
/// stop that found another one under way, below. A stop that gives ORVEX_CORE_ERROR_INVALID_HANDLE or
/// ORVEX_CORE_ERROR_CANCELED because ORVEX_Destroy() runs at the same time returns only once the destroy has
/// returned. A stop that finds another stop of the same
/// session under way sends nothing: it waits for that one and for the running callback, and gives
/// ORVEX_CORE_ERROR_INVALID_SEQ. It waits no longer than its own `nTimeout`, and then gives
/// ORVEX_CORE_ERROR_TIMEOUT, the session being still the other stop's. It gives ORVEX_CORE_ERROR_INVALID_SEQ
/// at once where the wait could never end: in the session's own callback, or in a callback that the other
/// stop is waiting for. A start that fails, also by its time-out, ends its session in the same way before it
/// returns, and a late answer does not bring the callback back.
///
/// Talks, broadcasts and intercom calls are told apart: when the platform gives a talk, a broadcast and an
/// intercom session the same number, each one's media reaches its own callback, and a stop ends only its own.
#pragma once

#include "../define/talk.h"

/// Starts a talk. ORVEX_GetSdkAudioCallbackInfo() then gives the function that sends the application's audio.
/// @param nTalkSeq written, in spite of its type, on success: the talk's sequence.
/// @param pFun Gets the device's audio until the stop; may be null. A start that fails forgets it, and sends
/// the platform a stop.
/// @return 0, or the platform's result. ORVEX_RET_TALK_INNVALIDPARAM is followed by the callback of
/// ORVEX_SetORVEXTalkParamCallback().
ORVEX_API int32_t ORVEX_GetTalkStream(int32_t nPDLLHandle, const int32_t& nTalkSeq,
                                      Get_TalkStream_Info_t* pGetInfo, fMediaDataCallback pFun, void* pUser,
                                      int32_t nTimeout);

/// Stops a talk. The library forgets it whatever the platform answers.
/// @return 0, or the platform's result; ORVEX_RET_SYNC_FAIL when the request could not be sent;
/// ORVEX_CORE_ERROR_INVALID_SEQ when no such talk is open or another stop of it is under way, after that stop
/// and a callback that has stopped it have returned.
ORVEX_API int32_t ORVEX_CloseTalkStreamBySeq(int32_t nPDLLHandle, int32_t nTalkSeq, int32_t nTimeout);

/// Stops every talk that was started with this id, all within `nTimeout`; those it has no time left for give
/// 1010 and stay open.
/// @return The result of the last stop; ORVEX_CORE_ERROR_SYNCFUN_ERROR when there was none, also when others
/// were stopping them (after those stops).
ORVEX_API int32_t ORVEX_CloseTalkStreamByCameralId(int32_t nPDLLHandle, const char* szCameraId,
                                                   int32_t nTimeout);

/// Gives the audio send function of talks and broadcasts and its last argument; see ::AudioUserParam_t.
/// @return 0, or ORVEX_CORE_ERROR_WITHOUT_INIT before the first start.
ORVEX_API int32_t ORVEX_GetSdkAudioCallbackInfo(int32_t nPDLLHandle, const void*& pCallBackFun,
                                                const AudioUserParam_t*& pUserParam);

/// Gives the audio send function of calls and its last argument; see ::AudioUserParam_t. Each call makes a
/// new record, so ask once for a call, not for each block of audio.
/// @return 0, or ORVEX_CORE_ERROR_WITHOUT_INIT when the platform has no such function.
ORVEX_API int32_t ORVEX_GetAudioSendFunCallBack(int32_t nPDLLHandle, void** pCallBackFun,
                                                AudioUserParam_t** pUserParam);

/// Starts a broadcast. ORVEX_GetSdkAudioCallbackInfo() then gives the function that sends the audio.
/// @param nBroadcastSeq Out, whenever the request was sent: also a broadcast that failed or timed out can be
/// stopped.
/// @param szJson Describes the targets; it goes to the platform unread.
/// @param pFun Gets what the targets send back until the stop; may be null. A start that fails forgets it.
/// @return 0, or the platform's result.
ORVEX_API int32_t ORVEX_StartBroadcast(int32_t nPDLLHandle, int32_t* nBroadcastSeq, const char* szJson,
                                       fMediaDataCallback pFun, void* pUser, int32_t nTimeout);

/// Stops a broadcast; `szJson` goes to the platform unread.
/// @return 0, or the platform's result; ORVEX_CORE_ERROR_INVALID_SEQ when another stop of it was under way.
ORVEX_API int32_t ORVEX_CloseBroadcastStream(int32_t nPDLLHandle, const char* szJson, int32_t nBroadcastSeq,
                                             int32_t nTimeout);

/// Registers the callback for the devices' reports on broadcasts.
/// @return 0.
ORVEX_API int32_t ORVEX_SetBroadcastReportStatusCallback(int32_t nPDLLHandle,
                                                         fORVEXBroadcastReportStatusCallback fun,
                                                         void* pUser);

/// Registers the callback for the format that the platform proposes when it refuses a talk.
/// @return 0.
ORVEX_API int32_t ORVEX_SetORVEXTalkParamCallback(int32_t nPDLLHandle, fORVEXTalkParamCallback fun,
                                                  void* pUser);

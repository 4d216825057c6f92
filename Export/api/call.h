/// @file
/// Group calls and video intercom, through the platform's call server.
///
/// The application keeps the sequence or the session ids of each call. It sends its audio with the function
/// of ORVEX_GetAudioSendFunCallBack(). Media callbacks behave as talk.h describes; the stop, bye and cancel
/// functions each count as a stop, of a group call by its sequence and of an intercom call by both its
/// session ids: one that finds another under way for the same call sends nothing and gives
/// ORVEX_CORE_ERROR_INVALID_SEQ, once that one and the running callback have returned, or
/// ORVEX_CORE_ERROR_TIMEOUT when its own `nTimeout` has run out first (at once where the wait could never
/// end, as talk.h says; every group call's callback counts as the call's own).
///
/// Once a stop, bye or cancel has returned, the user pointer of its call's callback may be freed, with the
/// same exceptions as for talks (talk.h), also when ORVEX_Destroy() runs at the same time.
///
/// All group calls of an instance share one media callback, the one given last by a start that has neither
/// failed nor been followed by a stop or bye of its call. When that call is stopped, the callback given
/// before it takes over again, or none; so once the stop has returned its callback is neither running nor
/// called.
#pragma once

#include "../define/call.h"

/// Connects to the call server. Its messages and texts reach the JSON callbacks.
/// @return 0, or the platform's result; ORVEX_CORE_ERROR_INVALID_PARAM for a negative port. A request that
/// could not be sent ends in ORVEX_CORE_ERROR_TIMEOUT.
ORVEX_API int32_t ORVEX_ConnectToSCS(int32_t nPDLLHandle, const char* szScsIp, int32_t nScsPort,
                                     int32_t nTimeout);

/// The same under a call number, which may be null.
ORVEX_API int32_t ORVEX_ConnectToSCSWithCallNumber(int32_t nPDLLHandle, const char* szScsIp, int32_t nScsPort,
                                                   const char* szCallNumber, int32_t nTimeout);

/// Calls a group. The answer also reaches the callback of ORVEX_SetStartCallParamCallback().
/// @param nCallSeq written, in spite of its type, whenever the request was sent: also a call that failed or
/// timed out can be stopped.
/// @param pFun From now on gets the media of every group call. A start that fails forgets it before it
/// returns, and the callback given before it takes over again; the failed call itself stays silent.
/// @return 0, or the platform's result; ORVEX_CORE_ERROR_INVALID_PARAM for an empty group id.
ORVEX_API int32_t ORVEX_StartCall(int32_t nPDLLHandle, const int32_t& nCallSeq, orvex_call_type_e nCallType,
                                  const char* szGroupId, fMediaDataCallback pFun, void* pUser,
                                  int32_t nTimeout);

/// Accepts the invitation to a group call; `pFun` is as in ORVEX_StartCall().
/// @param nCallSeq written, in spite of its type, whenever the request was sent: the sequence of this call,
/// as ORVEX_StartCall() writes it
/// @return 0, or the platform's result.
ORVEX_API int32_t ORVEX_InviteCall(int32_t nPDLLHandle, const int32_t& nCallSeq,
                                   Get_InviteCall_Info_t* pGetInfo, fMediaDataCallback pFun, void* pUser,
                                   int32_t nTimeout);

/// Stops a group call.
/// @return 0, or the platform's result; ORVEX_CORE_ERROR_INVALID_PARAM for an empty group id or a negative
/// sequence.
ORVEX_API int32_t ORVEX_StopCall(int32_t nPDLLHandle, int32_t nCallSeq, const char* szGroupId,
                                 int32_t nTimeout);

/// Ends a group call within the transaction `nTid`.
/// @return As ORVEX_StopCall().
ORVEX_API int32_t ORVEX_ByeCall(int32_t nPDLLHandle, int32_t nCallSeq, const char* szGroupId, int32_t nTid,
                                int32_t nTimeout);

/// Tells the platform the status of a group call.
/// @return As ORVEX_StopCall().
ORVEX_API int32_t ORVEX_ModifyCallStatus(int32_t nPDLLHandle, int32_t nCallSeq, const char* szGroupId,
                                         orvex_call_status_e nCallStatus, int32_t nTimeout);

/// Sends a text to a group and waits for no answer; `nTimeout` is not used.
/// @return 0 when the request was sent, else ORVEX_CORE_ERROR_SYNCFUN_ERROR.
ORVEX_API int32_t ORVEX_SendScsMsg(int32_t nPDLLHandle, const char* szGroupId, const char* szStrText,
                                   int32_t nTimeout);

/// Calls an intercom user. `audioSessionId` and `videoSessionId` are written, in spite of their type, as soon
/// as the request has been sent: also a call that failed or timed out can be cancelled. On success, `funCB`
/// gets the media of both sessions, with the id as its sequence, until the call is stopped, ended or
/// cancelled. A start that fails forgets it before it returns.
/// @param nStartVtCallParm Out, on success: the caller's record.
/// @return 0, or the platform's result.
ORVEX_API int32_t ORVEX_StartVtCall(int32_t nPDLLHandle, const uint32_t& audioSessionId,
                                    const uint32_t& videoSessionId, StartVtCallParam_t* nStartVtCallParm,
                                    orvex_call_type_e nCallType, const char* szUserId,
                                    fMediaDataCallback funCB, void* pCBParam, int32_t nTimeout);

/// Accepts the invitation to an intercom call. The record's own call type and camera id are not used.
/// `audioSessionId` and `videoSessionId` are written, in spite of their type, once the platform has accepted:
/// on success, and when the audio send function fails. On success `funCB` gets the media of both sessions; a
/// call that fails forgets it before it returns.
/// @return 0, or the platform's result; ORVEX_CORE_ERROR_FOUND_FAIL when the answer carried no session ids;
/// the platform's result of fetching the audio send function when that fails, though the call was accepted:
/// end it with ORVEX_ByeVtCall().
ORVEX_API int32_t ORVEX_InviteVtCall(int32_t nPDLLHandle, const uint32_t& audioSessionId,
                                     const uint32_t& videoSessionId, InviteVtCallParam_t* nInviteVtCallParam,
                                     orvex_call_type_e nCallType, fMediaDataCallback funCB, void* pCBParam,
                                     int32_t nTimeout);

/// Stops an intercom call.
/// @return 0, or the platform's result.
ORVEX_API int32_t ORVEX_StopVtCall(int32_t nPDLLHandle, const char* szUserId, uint32_t audioSessionId,
                                   uint32_t videoSessionId, int m_callId, int m_dlgId, int32_t nTimeout);

/// Ends an intercom call within the transaction `nTid`.
/// @return 0, or the platform's result.
ORVEX_API int32_t ORVEX_ByeVtCall(int32_t nPDLLHandle, const char* szUserId, uint32_t audioSessionId,
                                  uint32_t videoSessionId, int nTid, int32_t nTimeout);

/// Tells the platform the status of an intercom call.
/// @return 0, or the platform's result.
ORVEX_API int32_t ORVEX_ModifyVtCallStatus(int32_t nPDLLHandle, const char* szUserId,
                                           orvex_call_status_e nCallStatus, uint32_t audioSessionId,
                                           uint32_t videoSessionId, int32_t nTimeout);

/// Declines the invitation to an intercom call.
/// @return 0, or the platform's result.
ORVEX_API int32_t ORVEX_SendRejectVtCall(int32_t nPDLLHandle, const char* szUserId, int nCallId, int dlgId,
                                         int nTid, int32_t nTimeout);

/// Withdraws an intercom call that has not been answered, and waits for no answer; `nTimeout` bounds only the
/// wait for another stop of the call that is under way.
/// @return 0 when the request was sent, else ORVEX_CORE_ERROR_SYNCFUN_ERROR.
ORVEX_API int32_t ORVEX_SendCancelVtCall(int32_t nPDLLHandle, const char* szUserId, uint32_t audioSessionId,
                                         uint32_t videoSessionId, int callId, int dlgId, int32_t nTimeout);

/// Sends a JSON message of the video intercom and hands back the answer.
/// @param nRecivejson The caller's buffer. It must hold the answer as indented text, and a terminator; 65,536
/// bytes are always enough.
/// @return 0, or the platform's result; ORVEX_CORE_ERROR_INVALID_PARAM when `nSendjson` is no JSON;
/// ORVEX_CORE_ERROR_ERROR_LEN, with nothing written, for an answer that 65,536 bytes would not hold.
ORVEX_API int32_t ORVEX_sendVtCallInfo(int32_t nPDLLHandle, const char* nSendjson, char* nRecivejson,
                                       int32_t nTimeout);

/// Registers the callback for the answers to ORVEX_StartCall(), failed ones included.
/// @return 0.
ORVEX_API int32_t ORVEX_SetStartCallParamCallback(int32_t nPDLLHandle, fStartCallParamCallBack pFun,
                                                  void* pUser);

/// Registers the callback for invitations to group calls.
/// @return 0.
ORVEX_API int32_t ORVEX_SetInviteCallParamCallBack(int32_t nPDLLHandle, fInviteCallParamCallBack pFun,
                                                   void* pUser);

/// Registers the callback for invitations to intercom calls.
/// @return 0.
ORVEX_API int32_t ORVEX_SetVtCallInviteCallback(int32_t nPDLLHandle, fORVEXInviteVtCallParamCallBack pFun,
                                                void* pUser);

/// Registers the callback that tells that a called intercom device is ringing.
/// @return 0.
ORVEX_API int32_t ORVEX_SetRingCallback(int32_t nPDLLHandle, fORVEXRingInfoCallBack pFun, void* pUser);

/// Registers the callback that tells that a called intercom user is busy.
/// @return 0.
ORVEX_API int32_t ORVEX_SetBusyVtCallCallback(int32_t nPDLLHandle, fORVEXBusyVtCallCallBack pFun,
                                              void* pUser);

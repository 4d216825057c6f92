/// @file
/// Records of group calls and video intercom. The call, dialog and transaction ids (`callId`, `dlgId`, `tid`)
/// are the call server's: the application only passes them back. Audio formats have the values of talk.h.
#pragma once

#include "base.h"

enum orvex_call_type_e : int32_t
{
    CALL_TYPE_SINGLE_CALL = 0,
    CALL_TYPE_GROUP_CALL = 1,
    CALL_TYPE_VT_CALL = 2, ///< Video intercom.
};

enum orvex_call_status_e : int32_t
{
    CALL_STATUS_PREPARED = 0,
    CALL_STATUS_REQUEST_SENT = 1,
    CALL_STATUS_CALLING = 2,
    CALL_STATUS_RECEIVING = 3,
    CALL_STATUS_ENDED = 4,
};

/// The invitation to a group call that is to be accepted, filled from its InviteCallParam_t.
typedef struct tagGetCallStreamInfo
{
    orvex_call_type_e nCallType;
    char szSendChnlId[64];
    char szRecvChnlId[64];
    char szRtpServIP[48];
    int nRtpPort;
    int nCallID;
    int nDlgID;
    int nTid;
} Get_InviteCall_Info_t;

/// The platform's answer to the start of a group call.
typedef struct tagStartCallResponse
{
    int returnValue; ///< The answer's result.
    int seq;         ///< The call's sequence.
    uint32_t sessionId;
    char szGroupId[64];
    char strSendChnlID[64];
    char strRecvChnlID[64];
    char rtpServIP[48];
    int rtpPort;
    int talkMode;
    int audioType;
    int audioBit;
    uint32_t sampleRate;
    int transMode;
    int cmsaudioType; ///< This and the next two: the format on the central server's side.
    int cmsaudioBit;
    uint32_t cmssampleRate;
    int callId;
    int dlgId;
} StartCallParam_t;

/// An invitation to a group call.
typedef struct tagInviteCallResponse
{
    int audioType;
    int audioBit;
    uint32_t sampleRate;
    char rtpServIP[48];
    int rtpPort;
    orvex_call_type_e nCallType;
    char groupID[64];
    char callerID[64];
    char sendChnlID[64];
    char recvChnlID[64];
    int callId;
    int dlgId;
    int tid;
} InviteCallParam_t;

/// The platform's answer to the start of an intercom call.
typedef struct tagStartVtCallResponse
{
    int videoPort;
    int audioPort;
    char rtpServIP[48];
    int rtpAPort;
    int rtpVPort;
    int talkMode;
    int audioType;
    int audioBit;
    uint32_t sampleRate;
    int callId;
    int dlgId;
    /// The first camera of the device with the user's call number, or else with the address rtpServIP. It is
    /// "$1$0$0" when the loaded organisation has no such device.
    char szCameraId[64];
} StartVtCallParam_t;

/// An invitation to an intercom call.
typedef struct tagInviteVtCallParam
{
    int audioType;
    int audioBit;
    uint32_t sampleRate;
    char rtpServIP[48];
    int rtpAPort;
    int rtpVPort;
    orvex_call_type_e nCallType;
    char szUserId[64];
    int callId;
    int dlgId;
    int tid;
    char szCameraId[64]; ///< As in StartVtCallParam_t.
} InviteVtCallParam_t;

/// The called intercom user's device is ringing.
typedef struct tagRingInfo
{
    char szUserId[64];
    int callId;
    int dlgId;
    int tid;
} RingInfo_t;

/// The called intercom user is busy.
typedef struct tagBusyVtCall
{
    char szUserId[64];
    int callId;
    int dlgId;
} BusyVtCallInfo_t;

/// @name Call notifications
/// They run on the instance's worker thread, and the record is valid during the call only. To accept an
/// invitation, copy it and make the blocking call on another thread.
/// @{
typedef int (*fStartCallParamCallBack)(int32_t nPDLLHandle, StartCallParam_t* pParam, void* pUserParam);
typedef int (*fInviteCallParamCallBack)(int32_t nPDLLHandle, InviteCallParam_t* pParam, void* pUserParam);
typedef int (*fORVEXInviteVtCallParamCallBack)(int32_t nPDLLHandle, InviteVtCallParam_t* pParam,
                                               void* pUserParam);
typedef int (*fORVEXRingInfoCallBack)(int32_t nPDLLHandle, RingInfo_t* pInfo, void* pUserParam);
typedef int (*fORVEXBusyVtCallCallBack)(int32_t nPDLLHandle, BusyVtCallInfo_t* pInfo, void* pUserParam);
/// @}

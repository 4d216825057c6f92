#include "boundary/Table.h"

namespace {

void TalkRows(const Caller& call)
{
    Get_TalkStream_Info_t talk = TalkStream();
    int32_t nSeq = 0;
    const void* pSend = nullptr;
    const AudioUserParam_t* pSendParam = nullptr;
    call(ORVEX_SetORVEXTalkParamCallback, kIgnore, nullptr);
    call(ORVEX_GetTalkStream, nSeq, &talk, Optional(kIgnore), nullptr, kPatience);
    call(ORVEX_GetSdkAudioCallbackInfo, pSend, pSendParam);
    call(ORVEX_CloseTalkStreamBySeq, nSeq, kPatience);
    call(ORVEX_CloseTalkStreamByCameralId, kCamera, kPatience); // the talk without a callback

    call(ORVEX_SetBroadcastReportStatusCallback, kIgnore, nullptr);
    call(ORVEX_StartBroadcast, &nSeq, kJsonWithSecret, Optional(kIgnore), nullptr, kPatience);
    call(ORVEX_CloseBroadcastStream, kJsonWithSecret, nSeq, kPatience);
}

void GroupCallRows(const Caller& call)
{
    call(ORVEX_ConnectToSCS, "192.0.2.9", 5060, kPatience);
    call(ORVEX_ConnectToSCSWithCallNumber, "192.0.2.9", 5060, Optional("100"), kPatience);
    call(ORVEX_SetStartCallParamCallback, kIgnore, nullptr);
    call(ORVEX_SetInviteCallParamCallBack, kIgnore, nullptr);

    int32_t nSeq = 0;
    void* pSend = nullptr;
    AudioUserParam_t* pSendParam = nullptr;
    call(ORVEX_StartCall, nSeq, CALL_TYPE_GROUP_CALL, "group", kIgnore, nullptr, kPatience);
    call(ORVEX_GetAudioSendFunCallBack, &pSend, &pSendParam);
    call(ORVEX_ModifyCallStatus, nSeq, "group", CALL_STATUS_CALLING, kPatience);
    call(ORVEX_SendScsMsg, "group", "hello", kPatience);
    call(ORVEX_StopCall, nSeq, "group", kPatience);

    Get_InviteCall_Info_t invitation{};
    call(ORVEX_InviteCall, nSeq, &invitation, kIgnore, nullptr, kPatience);
    call(ORVEX_ByeCall, nSeq, "group", 1, kPatience);
}

void IntercomRows(const Caller& call)
{
    call(ORVEX_SetVtCallInviteCallback, kIgnore, nullptr);
    call(ORVEX_SetRingCallback, kIgnore, nullptr);
    call(ORVEX_SetBusyVtCallCallback, kIgnore, nullptr);

    uint32_t nAudio = 0;
    uint32_t nVideo = 0;
    StartVtCallParam_t started{};
    call(ORVEX_StartVtCall, nAudio, nVideo, &started, CALL_TYPE_VT_CALL, "8001", kIgnore, nullptr, kPatience);
    call(ORVEX_ModifyVtCallStatus, "8001", CALL_STATUS_CALLING, nAudio, nVideo, kPatience);
    call(ORVEX_StopVtCall, "8001", nAudio, nVideo, started.callId, started.dlgId, kPatience);
    call(ORVEX_SendCancelVtCall, "8001", nAudio, nVideo, started.callId, started.dlgId, kPatience);

    auto invitation = With(&InviteVtCallParam_t::szUserId, "8001");
    char szAnswer[kRoom];
    call(ORVEX_InviteVtCall, nAudio, nVideo, &invitation, CALL_TYPE_VT_CALL, kIgnore, nullptr, kPatience);
    call(ORVEX_ByeVtCall, "8001", nAudio, nVideo, 1, kPatience);
    call(ORVEX_SendRejectVtCall, "8001", 1, 1, 1, kPatience);
    call(ORVEX_sendVtCallInfo, kJsonWithSecret, szAnswer, kPatience);
}

} // namespace

Sections VoiceSections()
{
    return {{"talk", TalkRows}, {"groupCall", GroupCallRows}, {"intercom", IntercomRows}};
}

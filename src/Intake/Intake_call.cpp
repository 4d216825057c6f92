#include "Common/Json.h"
#include "Common/Text.h"
#include "DataMgr/CallRecords.h"
#include "DataMgr/GroupData.h"
#include "Intake/CommandTable.h"

namespace intake {
namespace {

template <class Record>
void PushNotice(Context& context, pdll_msg_type_e type, const Orvex::ORVEXCBMessage& msg,
                const Record& record)
{
    const auto pNotice = WithHeader<PDLLCallNotice<Record>>(type, msg);
    pNotice->m_param = record;
    Push(context, pNotice);
}

// Group calls

void OnCallStarted(Context& context, const Orvex::StartCallMsg& msg)
{
    PlainAck(context, msg);
    PushNotice(context, PDLL_MSG_START_CALL, msg, ToPublic(msg));
}

void OnCallInvitation(Context& context, const Orvex::CallInviteNotifyMsg& msg)
{
    PushNotice(context, PDLL_MSG_INVITE_CALL, msg, ToPublic(msg));
}

template <class Message>
void OnCallServerJson(Context& context, const Message& msg)
{
    const auto pResult = WithHeader<PDLLGeneralJsonResult>(PDLL_MSG_JSON, msg);
    pResult->strJsonResult = json::WriteStyled(msg.rdata);
    Push(context, pResult);
}

// Video intercom

/// The first camera of the other party's device. The device id is empty when the organisation lacks it.
std::string CameraOf(Context& context, const Orvex::VtCallSetupMsg& msg)
{
    std::string deviceId;
    context.groupData.GetDevIdByCallNumberAndIp(ViewOf(msg.szUserId), msg.rtpServIP, deviceId);
    return deviceId + "$1$0$0";
}

// An intercom answer names its request by nSrcSeq, so it is taken in under that sequence.
template <class Answer, class Keep>
void UnderSourceSequence(Context& context, const Answer& msg, Keep keep)
{
    WaitTable::AnswerIntake intake(context.store, msg.nSrcSeq);
    if (msg.m_retVal == ORVEX_RET_SUCCESS)
        keep();
    const auto pAck = WithHeader(PDLL_MSG_CALLBACK, msg);
    pAck->m_nSeq = msg.nSrcSeq;
    pAck->m_nAnswer = intake.Answer();
    Push(context, pAck);
}

void OnVtCallStarted(Context& context, const Orvex::StartVtCallMsg& msg)
{
    UnderSourceSequence(context, msg, [&] {
        StartVtCallParam_t param = ToPublic(msg);
        TEVO_LOG_INFO("ORVEX_CMD_START_VT_CALL szUserId = [%s] rtpServIP = [%s]",
                      TextOf(msg.szUserId).c_str(), msg.rtpServIP.c_str());
        CopyText(param.szCameraId, CameraOf(context, msg));
        TEVO_LOG_INFO("ORVEX_CMD_START_VT_CALL param.szCameraId = [%s]", param.szCameraId);
        context.store.SetStartVtCallReturnParam(msg.nSrcSeq, param);
    });
}

void OnVtCallAccepted(Context& context, const Orvex::InviteVtCallMsg& msg)
{
    UnderSourceSequence(context, msg, [&] { context.store.SetInviteVtCallParam(msg); });
}

void OnVtCallRejected(Context& context, const Orvex::ORVEXCBMessage& msg)
{
    TEVO_LOG_INFO("[ORVEX_CORE]ORVEX_CMD_REJECT_VT_CALL back m_sequence=%d", msg.m_sequence);
    PlainAck(context, msg);
}

void OnVtCallMessage(Context& context, const Orvex::VtCallInfoMsg& msg)
{
    if (msg.m_retVal == ORVEX_RET_SUCCESS)
        context.store.SetVtCallRetrunJson(msg.m_sequence, json::WriteStyled(msg.rdata));
    PlainAck(context, msg);
}

void OnVtCallInvitation(Context& context, const Orvex::VtCallInviteNotifyMsg& msg)
{
    InviteVtCallParam_t param = ToPublic(msg);
    TEVO_LOG_INFO("ORVEX_CMD_VT_CALL_INVITE_NOTIFY szUserId = [%s] rtpServIP = [%s]", param.szUserId,
                  msg.rtpServIP.c_str());
    CopyText(param.szCameraId, CameraOf(context, msg));
    TEVO_LOG_INFO("ORVEX_CMD_VT_CALL_INVITE_NOTIFY pInfo->strCameraId = [%s]", param.szCameraId);
    PushNotice(context, PDLL_MSG_INVITE_VT_CALL, msg, param);
}

void OnRing(Context& context, const Orvex::RingResponseMsg& msg)
{
    PushNotice(context, PDLL_MSG_RING, msg, ToPublic(msg));
}

void OnBusy(Context& context, const Orvex::BusyVtCallMsg& msg)
{
    PushNotice(context, PDLL_MSG_BUSY_VT_CALL, msg, ToPublic(msg));
}

} // namespace

void AddCallCommands(CommandTable& table)
{
    using namespace Orvex;
    table.Add({ORVEX_CMD_CONNECT_TO_SCS, ORVEX_CMD_STOP_CALL, ORVEX_CMD_INVITE_CALL, ORVEX_CMD_BYE_CALL,
               ORVEX_CMD_MODIFY_CALL_STATUS},
              GenericAck);
    table.Add({ORVEX_CMD_SCS_MESSAGE_TEXT, ORVEX_CMD_STOP_VT_CALL, ORVEX_CMD_CANCEL_VT_CALL,
               ORVEX_CMD_BYE_VT_CALL, ORVEX_CMD_MODIFY_VT_CALL_STATUS},
              PlainAck);
    table.Add({ORVEX_CMD_START_CALL}, OnCallStarted);
    table.Add({ORVEX_CMD_CALL_INVITE_NOTIFY}, OnCallInvitation);
    table.Add({ORVEX_CMD_SCS_MESSAGE_NOTIFY}, OnCallServerJson<SCSMessageNotifyMsg>);
    table.Add({ORVEX_CMD_SCS_TEXT_NOTIFY}, OnCallServerJson<SCSTextNotifyMsg>);
    table.AddNamingTheirRequest({ORVEX_CMD_START_VT_CALL}, OnVtCallStarted);
    table.AddNamingTheirRequest({ORVEX_CMD_INVITE_VT_CALL}, OnVtCallAccepted);
    table.Add({ORVEX_CMD_REJECT_VT_CALL}, OnVtCallRejected);
    table.Add({ORVEX_CMD_VT_CALL_MESSAGE}, OnVtCallMessage);
    table.Add({ORVEX_CMD_VT_CALL_INVITE_NOTIFY}, OnVtCallInvitation);
    table.Add({ORVEX_CMD_RING_NOTIFY}, OnRing);
    table.Add({ORVEX_CMD_BUSY_VT_CALL}, OnBusy);
}

} // namespace intake

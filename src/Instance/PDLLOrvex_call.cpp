#include "Common/Json.h"
#include "Common/Text.h"
#include "Instance/PDLLOrvex.h"

#include <Calyx/Call.h>
#include <Calyx/General.h>

int CPDLLOrvex::ConnectToSCS(const char* szScsIp, int nScsPort, int nTimeout)
{
    return ConnectToSCSWithCallNumber(szScsIp, nScsPort, nullptr, nTimeout);
}

int CPDLLOrvex::ConnectToSCSWithCallNumber(const char* szScsIp, int nScsPort, const char* szCallNumber,
                                           int nTimeout)
{
    return AwaitUnchecked(m_pSDKGeneral->ConnectToSCS(szScsIp, nScsPort, szCallNumber), nTimeout);
}

// Group calls

int CPDLLOrvex::PDLLMediaDataForInviteCallback(int nSeq, Orvex::orvex_media_func_e kind, const char* szNodeId,
                                               int nParamVal, char* pData, int nLen, void* pUser)
{
    auto* pOrvex = static_cast<CPDLLOrvex*>(pUser);
    if (!pOrvex)
        return -1;
    pOrvex->m_callMedia.Forward(pOrvex->m_nPDLLHandle, {nSeq, kind, szNodeId, nParamVal, pData, nLen});
    return 0;
}

int CPDLLOrvex::StartCall(int32_t& nCallSeq, orvex_call_type_e nCallType, const char* szGroupId,
                          fMediaDataCallback pFun, void* pUser, int nTimeout)
{
    const MediaTicket ticket = m_callMedia.Set({pFun, pUser});
    const int nSeq = m_pCall->StartCall(nCallType, szGroupId, PDLLMediaDataForInviteCallback, this);
    return AwaitCallBegin(nSeq, ticket, nCallSeq, nTimeout);
}

int CPDLLOrvex::InviteCall(int32_t& nCallSeq, const Get_InviteCall_Info_t& call, fMediaDataCallback pFun,
                           void* pUser, int nTimeout)
{
    const MediaTicket ticket = m_callMedia.Set({pFun, pUser});
    const int nSeq = m_pCall->InviteCall(call.nCallType, TextOf(call.szSendChnlId).c_str(),
                                         TextOf(call.szRecvChnlId).c_str(), TextOf(call.szRtpServIP).c_str(),
                                         call.nRtpPort, call.nCallID, call.nDlgID, call.nTid,
                                         PDLLMediaDataForInviteCallback, this);
    return AwaitCallBegin(nSeq, ticket, nCallSeq, nTimeout);
}

int CPDLLOrvex::AwaitCallBegin(int nSeq, MediaTicket ticket, int32_t& nCallSeq, int nTimeout)
{
    if (nSeq < 0) {
        m_callMedia.Withdraw(ticket, nSeq);
        return Sent(nSeq);
    }
    m_callMedia.MarkBegun(nSeq);
    const int nRet = Await(nSeq, nTimeout);
    // A call that the platform begins after all, as a late answer would tell, stays silent.
    if (nRet == ORVEX_RET_SUCCESS)
        m_callMedia.Keep(ticket, nSeq);
    else
        m_callMedia.Withdraw(ticket, nSeq);
    nCallSeq = nSeq;
    m_callAudio.Fetch(*m_pCall, &Orvex::IORVEXCall::GetAudioSendFunCallBack);
    return nRet;
}

int CPDLLOrvex::StopCall(int nCallSeq, const char* szGroupId, int nTimeout)
{
    return StopCallOnce(nCallSeq, nTimeout, [&](int nRemainingMs) {
        const int nSent = m_pCall->StopCall(szGroupId, nCallSeq);
        m_callMedia.MarkEnded(nCallSeq);
        return Await(nSent, nRemainingMs);
    });
}

int CPDLLOrvex::ByeCall(int nCallSeq, const char* szGroupId, int nTid, int nTimeout)
{
    return StopCallOnce(nCallSeq, nTimeout, [&](int nRemainingMs) {
        const int nSent = m_pCall->ByeCall(szGroupId, nCallSeq, nTid);
        m_callMedia.MarkEnded(nCallSeq);
        return Await(nSent, nRemainingMs);
    });
}

int CPDLLOrvex::ModifyCallStatus(int nCallSeq, const char* szGroupId, orvex_call_status_e nCallStatus,
                                 int nTimeout)
{
    return Await(m_pCall->ModifyCallStatus(szGroupId, nCallStatus, nCallSeq), nTimeout);
}

int CPDLLOrvex::SendScsMsg(const char* szGroupId, const char* szText)
{
    return Sent(m_pCall->SendScsMsg(szGroupId, szText));
}

// Video intercom

CPDLLOrvex::VtTickets CPDLLOrvex::BeginVtMedia(uint32_t audioSessionId, uint32_t videoSessionId,
                                               MediaReceiver receiver)
{
    const MediaTicket audio = m_talkMedia.Register(MediaUse::Intercom, audioSessionId, receiver);
    return {audio, m_talkMedia.Register(MediaUse::Intercom, videoSessionId, receiver)};
}

void CPDLLOrvex::WithdrawVtMedia(uint32_t audioSessionId, uint32_t videoSessionId, VtTickets tickets)
{
    m_talkMedia.Withdraw(MediaUse::Intercom, audioSessionId, tickets.first);
    m_talkMedia.Withdraw(MediaUse::Intercom, videoSessionId, tickets.second);
}

void CPDLLOrvex::EndVtMedia(uint32_t audioSessionId, uint32_t videoSessionId)
{
    m_talkMedia.Remove(MediaUse::Intercom, audioSessionId);
    m_talkMedia.Remove(MediaUse::Intercom, videoSessionId);
}

int CPDLLOrvex::StartVtCall(uint32_t& audioSessionId, uint32_t& videoSessionId, StartVtCallParam_t& answer,
                            orvex_call_type_e nCallType, const char* szUserId, fMediaDataCallback funCB,
                            void* pCBParam, int nTimeout)
{
    const int nSeq = m_pCall->StartVtCall(nCallType, audioSessionId, videoSessionId, szUserId,
                                          PDLLIntercomMediaCallback, this);
    if (nSeq < 0)
        return Sent(nSeq);
    // The ids as the platform gave them, even if the caller's variables change meanwhile.
    const uint32_t nAudio = audioSessionId;
    const uint32_t nVideo = videoSessionId;
    const VtTickets tickets = BeginVtMedia(nAudio, nVideo, {funCB, pCBParam});
    const int nRet = Await(nSeq, nTimeout, [&](int) {
        FetchIntercomAudio();
        return m_pMessageQueue->GetStartVtCallReturnParam(nSeq, answer);
    });
    if (nRet != ORVEX_RET_SUCCESS)
        WithdrawVtMedia(nAudio, nVideo, tickets);
    return nRet;
}

int CPDLLOrvex::InviteVtCall(uint32_t& audioSessionId, uint32_t& videoSessionId,
                             const InviteVtCallParam_t& call, orvex_call_type_e nCallType,
                             fMediaDataCallback funCB, void* pCBParam, int nTimeout)
{
    const auto pRequest = tevo::MakeRef<Orvex::InviteVtCallMsg>();
    pRequest->nCallType = nCallType;
    pRequest->funCB = PDLLIntercomMediaCallback;
    pRequest->pCBParam = this;
    pRequest->callId = call.callId;
    pRequest->dlgId = call.dlgId;
    pRequest->tid = call.tid;
    pRequest->audioType = call.audioType;
    pRequest->audioBit = call.audioBit;
    pRequest->sampleRate = call.sampleRate;
    pRequest->rtpServIP = ViewOf(call.rtpServIP);
    pRequest->rtpAPort = call.rtpAPort;
    pRequest->rtpVPort = call.rtpVPort;
    CopyText(pRequest->szUserId, call.szUserId);

    return Await(m_pCall->InviteVtCall(*pRequest), nTimeout, [&](int nSeq) -> int {
        const int nRet = m_pMessageQueue->GetInviteVtCallParam(nSeq, audioSessionId, videoSessionId);
        TEVO_LOG_INFO("[ORVEX_CORE]m_pMessageQueue->GetInviteVtCallParam nRet = %d, audioSessionId = %d, "
                      "videoSessionId = %d",
                      nRet, static_cast<int>(audioSessionId), static_cast<int>(videoSessionId));
        // Without its session ids the call's media cannot be told apart, nor the call be ended.
        if (nRet != ORVEX_RET_SUCCESS)
            return ORVEX_CORE_ERROR_FOUND_FAIL;
        const uint32_t nAudio = audioSessionId;
        const uint32_t nVideo = videoSessionId;
        const VtTickets tickets = BeginVtMedia(nAudio, nVideo, {funCB, pCBParam});
        const int nFetched = FetchIntercomAudio().nResult;
        if (nFetched != ORVEX_RET_SUCCESS)
            WithdrawVtMedia(nAudio, nVideo, tickets);
        return nFetched;
    });
}

int CPDLLOrvex::StopVtCall(const char* szUserId, uint32_t audioSessionId, uint32_t videoSessionId,
                           int nCallId, int nDlgId, int nTimeout)
{
    return StopOnce({MediaUse::Intercom, audioSessionId, videoSessionId}, nTimeout, [&](int nRemainingMs) {
        const int nSent = m_pCall->StopVtCall(szUserId, audioSessionId, videoSessionId, nCallId, nDlgId);
        EndVtMedia(audioSessionId, videoSessionId);
        return Await(nSent, nRemainingMs);
    });
}

int CPDLLOrvex::ByeVtCall(const char* szUserId, uint32_t audioSessionId, uint32_t videoSessionId, int nTid,
                          int nTimeout)
{
    return StopOnce({MediaUse::Intercom, audioSessionId, videoSessionId}, nTimeout, [&](int nRemainingMs) {
        const int nSent = m_pCall->ByeVtCall(szUserId, audioSessionId, videoSessionId, nTid);
        EndVtMedia(audioSessionId, videoSessionId);
        return Await(nSent, nRemainingMs);
    });
}

int CPDLLOrvex::ModifyVtCallStatus(const char* szUserId, orvex_call_status_e nCallStatus,
                                   uint32_t audioSessionId, uint32_t videoSessionId, int nTimeout)
{
    return Await(m_pCall->ModifyVtCallStatus(szUserId, nCallStatus, audioSessionId, videoSessionId),
                 nTimeout);
}

int CPDLLOrvex::SendRejectVtCall(const char* szUserId, int nCallId, int nDlgId, int nTid, int nTimeout)
{
    const int nSeq = m_pCall->sendRejectVtCall(szUserId, nCallId, nDlgId, nTid);
    if (nSeq < 0)
        TEVO_LOG_ERROR("m_pCall->sendRejectVtCall return seq < 0");
    return Await(nSeq, nTimeout);
}

int CPDLLOrvex::SendCancelVtCall(const char* szUserId, uint32_t audioSessionId, uint32_t videoSessionId,
                                 int nCallId, int nDlgId, int nTimeout)
{
    // Only a stop of the call that is under way is waited for.
    return StopOnce({MediaUse::Intercom, audioSessionId, videoSessionId}, nTimeout, [&](int) {
        const int nSent =
            m_pCall->sendCancelVtCall(szUserId, audioSessionId, videoSessionId, nCallId, nDlgId);
        EndVtMedia(audioSessionId, videoSessionId);
        return Sent(nSent);
    });
}

int CPDLLOrvex::sendVtCallInfo(const char* szMessage, char* szAnswer, int nTimeout)
{
    const std::optional<Json::Value> message = json::Parse(szMessage);
    if (!message)
        return ORVEX_CORE_ERROR_INVALID_PARAM;
    return Await(m_pCall->sendVtCallInfo(*message), nTimeout,
                 [&](int nSeq) { return m_pMessageQueue->GetVtCallRetrunJson(nSeq, szAnswer); });
}

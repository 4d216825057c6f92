#include "Echo.h"

#include <Calyx/Call.h>

namespace Orvex::sim {
namespace {

// Every call of the site is G.711 A-law through one media server.
constexpr int kAudioType = 2;
constexpr int kAudioBits = 16;
constexpr uint32_t kSampleRate = 8000;
constexpr const char* kMediaServer = "192.0.2.250";
constexpr int kAudioPort = 20000;
constexpr int kVideoPort = 20002;

void SetUp(CallSetupMsg& answer)
{
    answer.audioType = kAudioType;
    answer.audioBit = kAudioBits;
    answer.sampleRate = kSampleRate;
    answer.rtpServIP = kMediaServer;
    answer.callId = answer.dlgId = answer.m_sequence;
}

class SimCall : public EchoModule<IORVEXCall, ORVEX_FUNC_CALL>
{
public:
    using EchoModule::EchoModule;

    int StartCall(int nCallType, const char* szGroupId, fMediaDataCallback pFun, void* pUser) override
    {
        const Receiver receiver = Remember({pFun, pUser, ORVEX_MEDIA_CALL, szGroupId});
        return Send<StartCallMsg>({"StartCall", ORVEX_CMD_START_CALL, {nCallType, szGroupId}},
                                  [&](StartCallMsg& answer) {
                                      SetUp(answer);
                                      answer.sessionId = answer.m_sequence;
                                      tevo::CopyText(answer.szGroupId, szGroupId);
                                      answer.strSendChnlID = "send";
                                      answer.strRecvChnlID = "receive";
                                      answer.rtpPort = kAudioPort;
                                      answer.cmsaudioType = kAudioType;
                                      answer.cmsaudioBit = kAudioBits;
                                      answer.cmssampleRate = kSampleRate;
                                      Open(answer.m_sequence, receiver);
                                  });
    }

    int InviteCall(int nCallType, const char* szSendChnlId, const char* szRecvChnlId, const char* szRtpServIP,
                   int nRtpPort, int nCallId, int nDlgId, int nTid, fMediaDataCallback pFun,
                   void* pUser) override
    {
        const Receiver receiver = Remember({pFun, pUser, ORVEX_MEDIA_CALL, szRecvChnlId});
        return Send<ORVEXCBMessage>(
            {"InviteCall",
             ORVEX_CMD_INVITE_CALL,
             {nCallType, szSendChnlId, szRecvChnlId, szRtpServIP, nRtpPort, nCallId, nDlgId, nTid}},
            [&](ORVEXCBMessage& answer) { Open(answer.m_sequence, receiver); });
    }

    int StopCall(const char* szGroupId, int nCall) override
    {
        return SendStop({"StopCall", ORVEX_CMD_STOP_CALL, {szGroupId, nCall}}, nCall);
    }

    int ByeCall(const char* szGroupId, int nCall, int nTid) override
    {
        return SendStop({"ByeCall", ORVEX_CMD_BYE_CALL, {szGroupId, nCall, nTid}}, nCall);
    }

    int ModifyCallStatus(const char* szGroupId, int nStatus, int nCall) override
    {
        return Send({"ModifyCallStatus", ORVEX_CMD_MODIFY_CALL_STATUS, {szGroupId, nStatus, nCall}});
    }

    int SendScsMsg(const char* szGroupId, const char* szText) override
    {
        return Send({"SendScsMsg", ORVEX_CMD_SCS_MESSAGE_TEXT, {szGroupId, szText}});
    }

    int StartVtCall(int nCallType, uint32_t& nAudioSession, uint32_t& nVideoSession, const char* szUserId,
                    fMediaDataCallback pFun, void* pUser) override
    {
        const Receiver receiver = Remember({pFun, pUser, ORVEX_MEDIA_CALL, szUserId});
        const int nAudio = m_platform.GetSequence();
        const int nSeq = SendWithSource<StartVtCallMsg>(
            {"StartVtCall", ORVEX_CMD_START_VT_CALL, {nCallType, szUserId}}, [&](StartVtCallMsg& answer) {
                SetUp(answer);
                tevo::CopyText(answer.szUserId, szUserId);
                answer.audioPort = answer.rtpAPort = kAudioPort;
                answer.videoPort = answer.rtpVPort = kVideoPort;
                Open(nAudio, receiver);
            });
        if (nSeq >= 0) {
            nAudioSession = nAudio;
            nVideoSession = m_platform.GetSequence();
        }
        return nSeq;
    }

    int InviteVtCall(const InviteVtCallMsg& call) override
    {
        const Receiver receiver =
            Remember({call.funCB, call.pCBParam, ORVEX_MEDIA_CALL, tevo::TextOf(call.szUserId)});
        return SendWithSource<InviteVtCallMsg>(
            {"InviteVtCall",
             ORVEX_CMD_INVITE_VT_CALL,
             {call.nCallType, call.callId, call.dlgId, call.tid, call.audioType, call.audioBit,
              call.sampleRate, call.rtpServIP, call.rtpAPort, call.rtpVPort, call.szUserId}},
            [&](InviteVtCallMsg& answer) {
                const int nAudio = m_platform.GetSequence();
                answer.audioSessionid = nAudio;
                answer.videoSessionId = m_platform.GetSequence();
                Open(nAudio, receiver);
            });
    }

    int StopVtCall(const char* szUserId, uint32_t nAudio, uint32_t nVideo, int nCallId, int nDlgId) override
    {
        return SendStop({"StopVtCall", ORVEX_CMD_STOP_VT_CALL, {szUserId, nAudio, nVideo, nCallId, nDlgId}},
                        static_cast<int>(nAudio));
    }

    int ByeVtCall(const char* szUserId, uint32_t nAudio, uint32_t nVideo, int nTid) override
    {
        return SendStop({"ByeVtCall", ORVEX_CMD_BYE_VT_CALL, {szUserId, nAudio, nVideo, nTid}},
                        static_cast<int>(nAudio));
    }

    int ModifyVtCallStatus(const char* szUserId, int nStatus, uint32_t nAudio, uint32_t nVideo) override
    {
        return Send(
            {"ModifyVtCallStatus", ORVEX_CMD_MODIFY_VT_CALL_STATUS, {szUserId, nStatus, nAudio, nVideo}});
    }

    int sendRejectVtCall(const char* szUserId, int nCallId, int nDlgId, int nTid) override
    {
        return Send({"sendRejectVtCall", ORVEX_CMD_REJECT_VT_CALL, {szUserId, nCallId, nDlgId, nTid}});
    }

    int sendCancelVtCall(const char* szUserId, uint32_t nAudio, uint32_t nVideo, int nCallId,
                         int nDlgId) override
    {
        return SendStop(
            {"sendCancelVtCall", ORVEX_CMD_CANCEL_VT_CALL, {szUserId, nAudio, nVideo, nCallId, nDlgId}},
            static_cast<int>(nAudio));
    }

    int sendVtCallInfo(const Json::Value& message) override
    {
        return Send<VtCallInfoMsg>({"sendVtCallInfo", ORVEX_CMD_VT_CALL_MESSAGE, {message.toStyledString()}},
                                   [&](VtCallInfoMsg& answer) { answer.rdata = message; });
    }

    int GetAudioSendFunCallBack(fAudioDataCallback& pFun, void* pUser) override
    {
        return GiveSendFunction("GetAudioSendFunCallBack", pFun, pUser);
    }

    int GetIntercomAudioSendFunCallBack(fAudioDataCallback& pFun, void* pUser) override
    {
        return GiveSendFunction("GetIntercomAudioSendFunCallBack", pFun, pUser);
    }

private:
    /// For the answers that name their request in nSrcSeq, which they do also when they fail.
    template <class Answer, class Site>
    int SendWithSource(Request request, Site site)
    {
        const auto pAnswer = tevo::MakeRef<Answer>();
        pAnswer->nSrcSeq = request.sequence = m_platform.GetSequence();
        return m_platform.Submit(*this, std::move(request), pAnswer,
                                 [&](ORVEXCBMessage&) { site(*pAnswer); });
    }
};

} // namespace

std::unique_ptr<ModuleCore> MakeCall(Platform& platform)
{
    return std::make_unique<SimCall>(platform);
}

} // namespace Orvex::sim

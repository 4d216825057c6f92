#include "Instance/PDLLOrvex.h"

#include <Calyx/Call.h>
#include <Calyx/Talk.h>
#include <tevo/Deadline.h>

#include <array>
#include <ctime>

namespace {

int BitRateOf(int nSampleRate, int nBitRateOfSpeech)
{
    if (nSampleRate == 8000 || nSampleRate == 16000)
        return nBitRateOfSpeech;
    return nSampleRate == 32000 || nSampleRate == 48000 ? 128 : 0;
}

} // namespace

int CPDLLOrvex::ForwardMedia(MediaUse use, void* pUser, const MediaBlock& block)
{
    if (auto* pOrvex = static_cast<CPDLLOrvex*>(pUser))
        pOrvex->m_talkMedia.Forward(use, pOrvex->m_nPDLLHandle, block);
    return 0;
}

int CPDLLOrvex::PDLLMediaDataCallback(int nSeq, Orvex::orvex_media_func_e kind, const char* szNodeId,
                                      int nParamVal, char* pData, int nLen, void* pUser)
{
    return ForwardMedia(MediaUse::Talk, pUser, {nSeq, kind, szNodeId, nParamVal, pData, nLen});
}

int CPDLLOrvex::PDLLBroadcastMediaCallback(int nSeq, Orvex::orvex_media_func_e kind, const char* szNodeId,
                                           int nParamVal, char* pData, int nLen, void* pUser)
{
    return ForwardMedia(MediaUse::Broadcast, pUser, {nSeq, kind, szNodeId, nParamVal, pData, nLen});
}

int CPDLLOrvex::PDLLIntercomMediaCallback(int nSeq, Orvex::orvex_media_func_e kind, const char* szNodeId,
                                          int nParamVal, char* pData, int nLen, void* pUser)
{
    return ForwardMedia(MediaUse::Intercom, pUser, {nSeq, kind, szNodeId, nParamVal, pData, nLen});
}

int CPDLLOrvex::AwaitMedia(MediaUse use, int nSeq, MediaReceiver receiver, int nTimeout)
{
    if (nSeq < 0)
        return Sent(nSeq);
    const MediaTicket ticket = m_talkMedia.Register(use, nSeq, receiver);
    const int nRet = Await(nSeq, nTimeout);
    if (nRet != ORVEX_RET_SUCCESS)
        m_talkMedia.Withdraw(use, nSeq, ticket);
    return nRet;
}

int CPDLLOrvex::StartTalk(int& nTalkSeq, const char* szCameraId, orvex_talk_type_e talkType,
                          orvex_audio_type_e audioType, orvex_talk_bits_e bits, Talk_Sample_Rate_e sampleRate,
                          orvex_trans_type_e transType, fMediaDataCallback pFun, void* pUser, int nTimeout)
{
    const int nSeq = m_pSDKTalk->StartTalk(szCameraId, talkType, audioType, bits, sampleRate, transType,
                                           PDLLMediaDataCallback, this, false, false);
    TEVO_LOG_INFO(
        "StartTalk nSeq = [%d] cameraId = [%s] talkType = [%d], audioType[%d], audioBit[%d], sampleRate[%d]",
        nSeq, szCameraId, talkType, audioType, bits, sampleRate);

    const int nRet = AwaitMedia(MediaUse::Talk, nSeq, {pFun, pUser}, nTimeout);
    if (nRet == ORVEX_RET_SUCCESS) {
        m_pMessageQueue->AddTalkInfo(nSeq, szCameraId, talkType);
        nTalkSeq = nSeq;
        m_sdkAudio.Fetch(*m_pSDKTalk, &Orvex::IORVEXTalk::GetAudioFunCallBack);
    } else if (nSeq >= 0) {
        m_pSDKTalk->StopTalk(szCameraId, talkType, nSeq);
    }
    return nRet;
}

int CPDLLOrvex::StopTalkBySeq(int nTalkSeq, int nTimeout)
{
    // When the talk is gone, its callback may have stopped it and still be running with the user pointer.
    return StopOnce({MediaUse::Talk, nTalkSeq, 0}, nTimeout, [&](int nRemainingMs) -> std::optional<int> {
        const std::optional<TalkInfo> talk = m_pMessageQueue->GetTalkInfoBySeq(nTalkSeq);
        if (!talk)
            return std::nullopt;

        const int nSeq = m_pSDKEntity->GetSequence();
        const auto reservation = m_pMessageQueue->CreateEventBySequence(nSeq);
        const int nSent = m_pSDKTalk->StopTalk(talk->m_strCarmId.c_str(), talk->m_eTalkType, nTalkSeq, nSeq);
        const int nRet = nSent < 0 ? nSent : m_pMessageQueue->WaitTimeOut(nRemainingMs, reservation);

        // In this order, so that a second stop that no longer finds the talk can rely on its silence too.
        m_talkMedia.Remove(MediaUse::Talk, nTalkSeq);
        m_pMessageQueue->FreeTalkInfo(nTalkSeq);
        return nRet;
    });
}

int CPDLLOrvex::PauseTalkBySeq(int nTalkSeq, int nTimeout)
{
    return AwaitUnchecked(m_pSDKTalk->PauseTalk(nTalkSeq), nTimeout);
}

int CPDLLOrvex::ResumeTalkBySeq(int nTalkSeq, int nTimeout)
{
    return AwaitUnchecked(m_pSDKTalk->ResumeTalk(nTalkSeq), nTimeout);
}

int CPDLLOrvex::ForEachTalkOf(const char* szCameraId, int (CPDLLOrvex::*bySeq)(int, int), int nTimeout)
{
    const tevo::Deadline deadline(nTimeout); // the talks share it
    int nRet = ORVEX_CORE_ERROR_SYNCFUN_ERROR;
    for (const int nTalkSeq : m_pMessageQueue->GetTalkMsqSeqsByCameraId(szCameraId))
        nRet = (this->*bySeq)(nTalkSeq, deadline.RemainingMs());
    return nRet;
}

int CPDLLOrvex::StopTalkByCameralId(const char* szCameraId, int nTimeout)
{
    const tevo::Deadline deadline(nTimeout); // the stops share it
    int nRet = ORVEX_CORE_ERROR_SYNCFUN_ERROR;
    for (const int nTalkSeq : m_pMessageQueue->GetTalkMsqSeqsByCameraId(szCameraId)) {
        // A talk that another stop has taken meanwhile was no longer there to stop.
        if (const int nStopped = StopTalkBySeq(nTalkSeq, deadline.RemainingMs());
            nStopped != ORVEX_CORE_ERROR_INVALID_SEQ)
            nRet = nStopped;
    }
    // As StopTalkBySeq() does, also when no talk was left to stop: the callback of one that others stopped.
    m_talkMedia.WaitForEndedCallbacks(MediaUse::Talk);
    return nRet;
}

int CPDLLOrvex::PauseTalkByCameralId(const char* szCameraId, int nTimeout)
{
    return ForEachTalkOf(szCameraId, &CPDLLOrvex::PauseTalkBySeq, nTimeout);
}

int CPDLLOrvex::ResumeTalkByCameralId(const char* szCameraId, int nTimeout)
{
    return ForEachTalkOf(szCameraId, &CPDLLOrvex::ResumeTalkBySeq, nTimeout);
}

// Talks that are kept as connections

int CPDLLOrvex::StartTalk(const char* szCameraId, int& nTalkSeq, int talkType, int audioType, int bits,
                          uint32_t sampleRate, int transType, fMediaDataCallback pFun, void* pUser,
                          int nTimeout)
{
    const int nSeq = m_pSDKTalk->StartTalk(szCameraId, talkType, audioType, bits, sampleRate, transType,
                                           PDLLMediaDataCallback, this, false, false);
    if (const int nRet = AwaitMedia(MediaUse::Talk, nSeq, {pFun, pUser}, nTimeout))
        return nRet;

    TalkConnectInfo connection;
    connection.cursessionid = nSeq;
    connection.talktype = talkType;
    connection.mediaprotocol = transType;
    connection.audiotype = audioType;
    connection.requestTime = std::time(nullptr);
    connection.cameraid = szCameraId;
    connection.callback = pFun;
    connection.user = pUser;
    m_pMessageQueue->AddTalkConnectInfo(std::move(connection));
    nTalkSeq = nSeq;
    return ORVEX_RET_SUCCESS;
}

int CPDLLOrvex::StopTalk(const char* szCameraId, int talkType, int nTimeout)
{
    const std::optional<int> session = m_pMessageQueue->GetTalkSessionByCameraId(szCameraId);
    if (!session) {
        TEVO_LOG_ERROR("StopTalk failed,reason: sessionid < 0 ");
        return ORVEX_CORE_ERROR_SYNCFUN_ERROR;
    }

    const int nSeq = m_pSDKTalk->StopTalk(szCameraId, talkType, *session);
    m_talkMedia.Remove(MediaUse::Talk, *session);
    return AwaitUnchecked(nSeq, nTimeout, [&](int) { m_pMessageQueue->DelTalkConnectInfo(*session); });
}

int CPDLLOrvex::PauseTalk(uint32_t nSeq)
{
    return m_pSDKTalk->PauseTalk(static_cast<int>(nSeq));
}

int CPDLLOrvex::ResumeTalk(uint32_t nSeq)
{
    return m_pSDKTalk->ResumeTalk(static_cast<int>(nSeq));
}

// Broadcast

int CPDLLOrvex::StartBroadcast(const char* szJson, int& nBroadcastSeq, fMediaDataCallback pFun, void* pUser,
                               int nTimeout)
{
    const int nSeq = m_pSDKTalk->StartBroadcast(szJson, PDLLBroadcastMediaCallback, this);
    const int nRet = AwaitMedia(MediaUse::Broadcast, nSeq, {pFun, pUser}, nTimeout);
    if (nSeq >= 0) {
        nBroadcastSeq = nSeq;
        m_sdkAudio.Fetch(*m_pSDKTalk, &Orvex::IORVEXTalk::GetAudioFunCallBack);
    }
    return nRet;
}

int CPDLLOrvex::StopBroadcast(const char* szJson, int nBroadcastSeq, int nTimeout)
{
    return StopOnce({MediaUse::Broadcast, nBroadcastSeq, 0}, nTimeout, [&](int nRemainingMs) {
        const int nRet = Await(m_pSDKTalk->StopBroadcast(szJson, nBroadcastSeq), nRemainingMs);
        m_talkMedia.Remove(MediaUse::Broadcast, nBroadcastSeq);
        return nRet;
    });
}

// Audio send functions

int CPDLLOrvex::GetSdkAudioCallback(const void*& pFun)
{
    const Orvex::fAudioDataCallback pLatest = m_sdkAudio.Latest().pFun;
    if (!pLatest)
        return ORVEX_CORE_ERROR_WITHOUT_INIT;
    pFun = reinterpret_cast<const void*>(pLatest);
    return ORVEX_RET_SUCCESS;
}

int CPDLLOrvex::GetSdkAudioUser(const AudioUserParam_t*& pUser)
{
    const AudioUserParam_t* pLatest = m_sdkAudio.Latest().pUser;
    if (!pLatest)
        return ORVEX_CORE_ERROR_WITHOUT_INIT;
    pUser = pLatest;
    return ORVEX_RET_SUCCESS;
}

int CPDLLOrvex::GetCallAudioCallBackInfo(void*& pFun, AudioUserParam_t*& pUser)
{
    // Not Latest(): by then a group call on another thread may have fetched its own function.
    const AudioSender::Fetched fetched = FetchIntercomAudio();
    if (!fetched.pFun)
        return ORVEX_CORE_ERROR_WITHOUT_INIT;
    pFun = reinterpret_cast<void*>(fetched.pFun);
    pUser = fetched.pUser;
    return ORVEX_RET_SUCCESS;
}

AudioSender::Fetched CPDLLOrvex::FetchIntercomAudio()
{
    return m_callAudio.Fetch(*m_pCall, &Orvex::IORVEXCall::GetIntercomAudioSendFunCallBack);
}

// Audio parameters

int CPDLLOrvex::JudgeSoundChannel(int nChannel)
{
    return nChannel >= 1 && nChannel <= 3 ? nChannel : 0;
}

int CPDLLOrvex::JudgeG711(int nCoding)
{
    if (nCoding == 10)
        return 1;
    return nCoding == 14 ? 2 : 0;
}

int CPDLLOrvex::JudgeSampleRate(int nIndex)
{
    constexpr std::array kRates{4000, 8000, 11025, 16000, 20000, 22050, 32000, 44100, 48000};
    return nIndex >= 1 && nIndex <= static_cast<int>(kRates.size()) ? kRates[nIndex - 1] : 0;
}

int CPDLLOrvex::JudgeBitRateDblChl(int nSampleRate)
{
    return BitRateOf(nSampleRate, 96);
}

int CPDLLOrvex::JudgeBitRateSglChl(int nSampleRate)
{
    return BitRateOf(nSampleRate, 32);
}

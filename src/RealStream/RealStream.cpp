#include "RealStream/RealStream.h"

#include "Common/Text.h"

namespace {

// The platform wants these with every open, also when it is not to transcode.
constexpr Orvex::tagVCSParma kNoTranscoding{"h264", "CIF", 12, 512, 0};

} // namespace

CRealStream::CRealStream(int nPDLLHandle, Cancellation& waits, Orvex::IORVEXReal& real,
                         Orvex::IORVEXIntelligent* pIntelligent)
    : MediaSession(nPDLLHandle, waits), m_sdkReal(real), m_pSDKIntelligent(pIntelligent),
      m_realReplies(&real, RealStreamMsgCallback, this),
      m_intelligentReplies(pIntelligent, RealStreamMsgCallback, this)
{}

int CRealStream::RealStreamMsgCallback(int, Orvex::ORVEXCBMessage* pMsg, void* pUser)
{
    return pUser && pMsg ? static_cast<CRealStream*>(pUser)->OnReply(*pMsg) : -1;
}

int CRealStream::StartTakeStream(int& nRealSeq, const Get_RealStream_Info_t& info, fMediaDataCallback pFun,
                                 void* pUser, int nTimeout)
{
    return OpenVideo(nRealSeq, info, MediaTarget::Raw(pFun, pUser), nTimeout);
}

int CRealStream::StartTakeStreamEx(int& nRealSeq, const Get_RealStream_Info_t& info,
                                   orvex_stream_convertor_type_e scType, fMediaDataCallback pFun, void* pUser,
                                   int nTimeout)
{
    return OpenVideo(nRealSeq, info, MediaTarget::Converted(scType, pFun, pUser), nTimeout);
}

int CRealStream::SaveRealStream(int& nRealSeq, const Get_RealStream_Info_t& info,
                                orvex_stream_convertor_type_e scType, const char* pFilePath, int nTimeout)
{
    return OpenVideo(nRealSeq, info, MediaTarget::File(scType, pFilePath), nTimeout);
}

int CRealStream::StartTakeStreamPreview(int& nRealSeq, const Get_RealStream_Info_t& info,
                                        int nStartChannelIndex, fMediaDataCallback pFun, void* pUser,
                                        int nTimeout)
{
    const auto send = [&](const MediaInlet& inlet) {
        return m_sdkReal.OpenVideoPreview(TextOf(info.szCameraId).c_str(), info.nStreamType, info.nMediaType,
                                          info.nTransType, nStartChannelIndex, inlet.pCallback, inlet.pUser);
    };
    return Open(nRealSeq, MediaTarget::Raw(pFun, pUser), nTimeout, send, SessionIdReader());
}

int CRealStream::OpenVideo(int& nRealSeq, const Get_RealStream_Info_t& info, MediaTarget target, int nTimeout)
{
    const auto send = [&](const MediaInlet& inlet) {
        return m_sdkReal.OpenVideo(TextOf(info.szCameraId).c_str(), info.nStreamType, info.nMediaType,
                                   info.nTransType, inlet.pCallback, inlet.pUser,
                                   TrackText(info.nTrackID).c_str(), kNoTranscoding);
    };
    return Open(nRealSeq, std::move(target), nTimeout, send, SessionIdReader());
}

AnswerReader CRealStream::SessionIdReader()
{
    return Reading<Orvex::OpenVideoMsg>([this](const auto& answer) { m_iSessionId = answer.sessionId; });
}

int CRealStream::StopTakeStream(int nTimeout)
{
    if (!IsOpen())
        return ORVEX_CORE_ERROR_SYNCFUN_ERROR;
    const auto send = [this] { return m_sdkReal.CloseVideo(StreamHandle()); };
    return Close(nTimeout, send, CountsAsClosed);
}

int CRealStream::GetStreamUrl(Get_RealStreamUrl_Info_t& info, int nTimeout)
{
    const auto send = [&] {
        return m_sdkReal.GetStreamUrl(TextOf(info.szCameraId).c_str(), info.nStreamType, info.nMediaType,
                                      info.nTransType);
    };
    const auto read = [&](const Orvex::GetStreamUrlMsg& answer) {
        CopyText(info.szUrl, answer.szUrl);
        if (answer.m_retVal == ORVEX_RET_SUCCESS) {
            info.nToken = answer.token;
            info.nTrackId = answer.nTrackId;
        }
    };
    return Exchange(tevo::Deadline(nTimeout), send, Reading<Orvex::GetStreamUrlMsg>(read));
}

int CRealStream::GetExternalStreamUrl(Get_ExternalRealStreamUrl_Info_t& info, int nTimeout)
{
    Orvex::tagExternalStreamUrlInfo request{};
    CopyText(request.szCameraId, info.szCameraId);
    request.nStreamType = info.nStreamType;
    request.nMediaType = info.nMediaType;
    request.nTransType = info.nTransType;
    request.nTrackId = info.nTrackId;
    request.bUsedVCS = info.bUsedVCS;
    request.nVcsVideocodec = ORVEX_CORE_VIDEOCODEC_H264;
    request.nVcsResolution = info.nVcsResolution;
    request.nVcsfps = info.nVcsfps;
    request.nVcsbps = info.nVcsbps;

    const auto send = [&] { return m_sdkReal.GetExternalStreamUrl(request); };
    const auto read = [&](const auto& answer) { CopyText(info.szUrl, answer.szUrl); };
    return Exchange(tevo::Deadline(nTimeout), send, Reading<Orvex::GetExternalStreamUrlMsg>(read));
}

int CRealStream::LockVideo(const char* szCameraId, orvex_video_locktype_e lockType, int nTimeout)
{
    return Exchange(tevo::Deadline(nTimeout), [&] { return m_sdkReal.LockVideo(szCameraId, lockType); });
}

int CRealStream::QueryIvsRule(const char* szCameraId, int& nLen, int nTimeout)
{
    if (!m_pSDKIntelligent)
        return ORVEX_CORE_ERROR_SYNCFUN_ERROR;
    const auto send = [&] { return m_pSDKIntelligent->GetIvsRule(szCameraId, m_iSessionId); };
    const auto read = [&](const Orvex::GetIvsRuleMsg& answer) {
        const tevo::DMutexGuard guard(m_mtxRuleInfo);
        if (!answer.strRule.empty())
            m_strRuleInfo = answer.strRule;
        if (answer.m_retVal == ORVEX_RET_SUCCESS)
            nLen = m_strRuleInfo.empty() ? 0 : static_cast<int>(m_strRuleInfo.size() + 1);
    };
    return Exchange(tevo::Deadline(nTimeout), send, Reading<Orvex::GetIvsRuleMsg>(read));
}

int CRealStream::GetIvsRule(char* pBuffer, size_t nSize)
{
    const tevo::DMutexGuard guard(m_mtxRuleInfo);
    if (!pBuffer || m_strRuleInfo.empty())
        return ORVEX_CORE_ERROR_SYNCFUN_ERROR;
    CopyText(pBuffer, nSize, m_strRuleInfo);
    return ORVEX_RET_SUCCESS;
}

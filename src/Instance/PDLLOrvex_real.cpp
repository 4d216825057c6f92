#include "Instance/PDLLOrvex.h"
#include "RealStream/RealStream.h"

namespace {

constexpr int kTearDownTimeoutMs = 10000;

} // namespace

std::shared_ptr<CRealStream> CPDLLOrvex::NewRealStream()
{
    return std::make_shared<CRealStream>(m_nPDLLHandle, m_waits, *m_pSDKReal, m_pSDKIntelligent);
}

int CPDLLOrvex::GetRealStream(int& nRealSeq, const Get_RealStream_Info_t& info, fMediaDataCallback pFun,
                              void* pUser, int nTimeout)
{
    return m_vsRealStreams.Open(NewRealStream(), [&](CRealStream& stream) {
        return stream.StartTakeStream(nRealSeq, info, pFun, pUser, nTimeout);
    });
}

int CPDLLOrvex::GetRealStreamEx(int& nRealSeq, const Get_RealStream_Info_t& info,
                                orvex_stream_convertor_type_e scType, fMediaDataCallback pFun, void* pUser,
                                int nTimeout)
{
    return m_vsRealStreams.Open(NewRealStream(), [&](CRealStream& stream) {
        return stream.StartTakeStreamEx(nRealSeq, info, scType, pFun, pUser, nTimeout);
    });
}

int CPDLLOrvex::GetRealStreamPreview(int& nRealSeq, const Get_RealStream_Info_t& info, int nStartChannelIndex,
                                     fMediaDataCallback pFun, void* pUser, int nTimeout)
{
    return m_vsRealStreams.Open(NewRealStream(), [&](CRealStream& stream) {
        return stream.StartTakeStreamPreview(nRealSeq, info, nStartChannelIndex, pFun, pUser, nTimeout);
    });
}

int CPDLLOrvex::SaveRealStream(int& nRealSeq, const Get_RealStream_Info_t& info,
                               orvex_stream_convertor_type_e scType, const char* pFilePath, int nTimeout)
{
    return m_vsRealStreams.Open(NewRealStream(), [&](CRealStream& stream) {
        return stream.SaveRealStream(nRealSeq, info, scType, pFilePath, nTimeout);
    });
}

int CPDLLOrvex::CloseRealStreamBySeq(int nRealSeq, int nTimeout)
{
    return m_vsRealStreams.Close(nRealSeq, nTimeout, [](CRealStream& stream, int nRemainingMs) {
        return stream.StopTakeStream(nRemainingMs);
    });
}

int CPDLLOrvex::GetRealStreamUrl(Get_RealStreamUrl_Info_t& info, int nTimeout)
{
    return NewRealStream()->GetStreamUrl(info, nTimeout);
}

int CPDLLOrvex::GetExternalRealStreamUrl(Get_ExternalRealStreamUrl_Info_t& info, int nTimeout)
{
    return NewRealStream()->GetExternalStreamUrl(info, nTimeout);
}

int CPDLLOrvex::LockVideo(const char* szCameraId, orvex_video_locktype_e lockType, int nTimeout)
{
    return NewRealStream()->LockVideo(szCameraId, lockType, nTimeout);
}

int CPDLLOrvex::GetIvsRule(const char* szCameraId, int nRealSeq, char* szIvsRule, int& nLen, int nTimeout)
{
    const std::shared_ptr<CRealStream> pStream = m_vsRealStreams.Find(nRealSeq);
    if (!pStream)
        return ORVEX_CORE_ERROR_SYNCFUN_ERROR;
    return szIvsRule ? pStream->GetIvsRule(szIvsRule, nLen)
                     : pStream->QueryIvsRule(szCameraId, nLen, nTimeout);
}

// The waits of the instance have ended by now, so each close goes out and none waits for its answer.
void CPDLLOrvex::ClearRealStream()
{
    const tevo::Deadline deadline(kTearDownTimeoutMs);
    m_vsRealStreams.Clear([&](CRealStream& stream) { stream.StopTakeStream(deadline.RemainingMs()); });
}

int CPDLLOrvex::PDLLMediaDataExCallback(int nSeq, Orvex::orvex_media_func_e nMediaType, const char* szNodeId,
                                        int nParamVal, char* pData, int nLen, void* pUser)
{
    auto& sdk = *static_cast<CPDLLOrvex*>(pUser);
    const tevo::DMutexGuard guard(sdk.m_mtxMediaDataExCB);
    if (const auto found = sdk.m_mapMediaDataExInfo.find(nSeq); found != sdk.m_mapMediaDataExInfo.end())
        FeedConverter(found->second, nMediaType, szNodeId, nParamVal, pData, nLen);
    return 0;
}

void CPDLLOrvex::FXPacketsCallback(unsigned char* pData, int nLen, void* pRecord)
{
    const auto& info = *static_cast<const tagFluviaInfo*>(pRecord);
    auto& sdk = *static_cast<CPDLLOrvex*>(info.pDLLOrvex);
    const tevo::DMutexGuard guard(sdk.m_mtxMediaDataExCB);
    const auto user = sdk.m_mapMediaDataExUser.find(info.nSeq);
    DeliverConverted(info, sdk.m_nPDLLHandle, pData, nLen,
                     user == sdk.m_mapMediaDataExUser.end() ? nullptr : user->second);
}

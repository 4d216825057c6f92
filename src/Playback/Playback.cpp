#include "Playback/Playback.h"

#include "Common/CallbackScope.h"
#include "Common/Text.h"

#include <cinttypes>

namespace {

constexpr uint32_t kNoFileIndex = UINT32_MAX;

// The speeds count eighths, which leaves no number but 0 for a sixteenth.
float FactorOf(orvex_playback_speed_e nSpeed)
{
    return nSpeed == ORVEX_CORE_PB_SLOW16 ? 0.0625F : static_cast<float>(nSpeed) * 0.125F;
}

} // namespace

CPlayback::CPlayback(int nPDLLHandle, Cancellation& waits, Orvex::IORVEXPlayback& playback,
                     PlaybackContext& context)
    : MediaSession(nPDLLHandle, waits), m_sdkPlayback(playback), m_context(context),
      m_replies(&playback, PlaybackMsgCallback, this)
{}

int CPlayback::PlaybackMsgCallback(int, Orvex::ORVEXCBMessage* pMsg, void* pUser)
{
    if (!pUser || !pMsg)
        return -1;
    TEVO_LOG_DEBUG("[ORVEX_CORE]PlaybackMsgCallback():iSeq = %d, m_cmd = %d", pMsg->m_sequence, pMsg->m_cmd);
    if (static_cast<CPlayback*>(pUser)->OnReply(*pMsg) != 0)
        return -1;
    TEVO_LOG_INFO("[ORVEX_CORE]PlaybackMsgCallback(): m_eventWait.SetEvent() m_retVal = %d m_sequence = [%d]",
                  pMsg->m_retVal, pMsg->m_sequence);
    return 0;
}

int CPlayback::GetRecordStreamByTime(int& nSeq, const Get_RecordStream_Time_Info_t& info,
                                     orvex_stream_type_e nStreamType, fMediaDataCallback pFun, void* pUser,
                                     int nTimeout, orvex_trans_type_e nTransMode, bool bBack)
{
    if (!pFun)
        return ORVEX_CORE_ERROR_INVALID_PARAM;
    const std::string strCameraId = TextOf(info.szCameraId);
    return Start(nSeq, strCameraId, MediaTarget::Raw(pFun, pUser), nTimeout, [&](const MediaInlet& inlet) {
        const int nSent = SendStartByTime(info, inlet, nStreamType, nTransMode, bBack);
        if (nSent < 0)
            TEVO_LOG_INFO("StartPlaybackByTime failed,szCameraId = [%s] uBeginTime[%" PRIu64
                          "], uEndTime = [%" PRIu64 "]",
                          strCameraId.c_str(), info.uBeginTime, info.uEndTime);
        else
            TEVO_LOG_DEBUG("StartPlaybackByTime success,nSeq = [%d],szCameraId = [%s] uBeginTime[%" PRIu64
                           "], uEndTime = [%" PRIu64 "]",
                           nSent, strCameraId.c_str(), info.uBeginTime, info.uEndTime);
        return nSent;
    });
}

int CPlayback::GetRecordStreamByFile(int& nSeq, const Get_RecordStream_File_Info_t& info,
                                     fMediaDataCallback pFun, void* pUser, int nTimeout)
{
    return pFun ? StartByFile(nSeq, info, MediaTarget::Raw(pFun, pUser), nTimeout)
                : ORVEX_CORE_ERROR_INVALID_PARAM;
}

int CPlayback::SaveRecordStreamByTime(int& nSeq, const Get_RecordStream_Time_Info_t& info,
                                      orvex_stream_type_e nStreamType, orvex_stream_convertor_type_e scType,
                                      const char* pFilePath, int nTimeout)
{
    int nSent = kNoSequence;
    const int nRet = Start(
        nSeq, TextOf(info.szCameraId), FileTarget(scType, pFilePath), nTimeout, [&](const MediaInlet& inlet) {
            return nSent = SendStartByTime(info, inlet, nStreamType, ORVEX_CORE_TRANSTYPE_TCP, false);
        });

    constexpr const char* kPrefix = "[ORVEX_Core]CPlayback::SaveRecordStreamByTime";
    if (nSent < 0) {
        TEVO_LOG_INFO("%s failed, errorCode = ORVEX_CORE_ERROR_SYNCFUN_ERROR", kPrefix);
    } else if (nRet == ORVEX_CORE_ERROR_FLUVIA_FAIL) {
        TEVO_LOG_INFO("%s failed, errorCode = ORVEX_CORE_ERROR_FLUVIA_FAIL", kPrefix);
    } else {
        if (nRet == ORVEX_CORE_ERROR_SYNCFUN_ERROR)
            TEVO_LOG_INFO("%s failed, m_iRetErrorCode < 0, errorCode = ORVEX_CORE_ERROR_SYNCFUN_ERROR",
                          kPrefix);
        TEVO_LOG_INFO("%s, errorCode = %d", kPrefix, nRet);
    }
    return nRet;
}

int CPlayback::SaveRecordStreamByFile(int& nSeq, const Get_RecordStream_File_Info_t& info,
                                      orvex_stream_convertor_type_e scType, const char* pFilePath,
                                      int nTimeout)
{
    return StartByFile(nSeq, info, FileTarget(scType, pFilePath), nTimeout);
}

void CPlayback::WaitForSaveFinishedCallback()
{
    if (m_bSaving)
        WaitForCallback();
}

MediaTarget CPlayback::FileTarget(orvex_stream_convertor_type_e scType, const char* pFilePath)
{
    m_bSaving = true;
    MediaTarget target = MediaTarget::File(scType, pFilePath);
    // Captures nothing of the session, which the callback may close.
    target.onFinished = [&saveFinished = m_context.saveFinished, nPDLLHandle = m_iPDLLHandle](int nSeq) {
        if (const auto [pFun, pUser] = saveFinished.Get(); pFun)
            CallApplication(pFun, nPDLLHandle, nSeq, pUser);
    };
    return target;
}

int CPlayback::SendStartByTime(const Get_RecordStream_Time_Info_t& info, const MediaInlet& inlet,
                               orvex_stream_type_e nStreamType, orvex_trans_type_e nTransMode, bool bBack)
{
    return m_sdkPlayback.StartPlaybackByTime(TextOf(info.szCameraId).c_str(), info.nSource, info.uBeginTime,
                                             info.uEndTime, info.nMode, inlet.pCallback, inlet.pUser,
                                             nStreamType, TrackText(info.nTrackID).c_str(), nTransMode, bBack,
                                             false, true, true, Orvex::PB_RECTYPE_NORMAL, false, 0);
}

int CPlayback::StartByFile(int& nSeq, const Get_RecordStream_File_Info_t& info, MediaTarget target,
                           int nTimeout)
{
    if (info.nFileIndex == kNoFileIndex)
        return ORVEX_CORE_ERROR_INVALID_PARAM;
    const std::string strCameraId = TextOf(info.szCameraId);
    Detail_Single_Record_Info_t record{};
    if (const int nRet =
            m_context.records.GetDetailRecordInfoByFileIndex(strCameraId, info.nFileIndex, record))
        return nRet;

    Orvex::tagZEPH_NET_RECORDFILE_INFO file;
    file.source = record.nSource;
    file.mode = info.nMode;
    CopyText(file.filename, record.szName);
    file.ssId = record.uSsId;
    CopyText(file.diskId, record.szDiskId);
    file.fileHandle = record.uFileHandle;
    file.begTime = info.uBeginTime;
    file.endTime = info.uEndTime;
    return Start(nSeq, strCameraId, std::move(target), nTimeout, [&](const MediaInlet& inlet) {
        return m_sdkPlayback.StartPlaybackByFile(strCameraId.c_str(), file, inlet.pCallback, inlet.pUser,
                                                 ORVEX_CORE_TRANSTYPE_TCP, false, true, true);
    });
}

int CPlayback::Start(int& nSeq, const std::string& strCameraId, MediaTarget target, int nTimeout,
                     const std::function<int(const MediaInlet&)>& send)
{
    // The slot is taken before the first callback, which may already close by camera.
    return Open(nSeq, std::move(target), nTimeout, send, {},
                [&slots = m_context.slots, strCameraId](int nStream) {
                    slots.AddPlaybackInfo(nStream, strCameraId);
                });
}

void CPlayback::Abandon(int nSeq)
{
    m_sdkPlayback.StopPlayback(nSeq, false);
    m_context.slots.FreePlaybackInfo(nSeq);
}

int CPlayback::CloseRecordStreamBySeq(int nTimeout, bool bSync)
{
    const auto send = [&] { return m_sdkPlayback.StopPlayback(StreamHandle(), bSync); };
    const int nRet = Close(nTimeout, send, CountsAsClosed);
    if (!IsOpen())
        m_context.slots.FreePlaybackInfo(StreamHandle());
    return nRet;
}

void CPlayback::Stop()
{
    if (IsOpen())
        Abandon(StreamHandle());
    MarkClosed(MediaSink::Tail::Drop);
}

int CPlayback::PauseRecordStreamBySeq()
{
    return m_sdkPlayback.PausePlayback(StreamHandle(), 0);
}

int CPlayback::ResumeRecordStreamBySeq()
{
    return m_sdkPlayback.ResumePlayback(StreamHandle(), FactorOf(ORVEX_CORE_PB_NORMAL), 0);
}

int CPlayback::SetRecordStreamSpeed(orvex_playback_speed_e nSpeed)
{
    return m_sdkPlayback.SetPlaybackSpeed(StreamHandle(), FactorOf(nSpeed), 0);
}

int CPlayback::SeekRecordBySeq(uint64_t seekBegin, uint64_t seekEnd)
{
    return m_sdkPlayback.SeekPlayabck(StreamHandle(), seekBegin, seekEnd);
}

int CPlayback::GetPlaybackByTimeUrl(Get_RecordStreamUrl_Time_Info_t& info, int nTimeout)
{
    const std::string strCameraId = TextOf(info.szCameraId);
    const auto send = [&] {
        const int nSent = m_sdkPlayback.GetPlaybackByTimeUrl(strCameraId.c_str(), info.nSource,
                                                             info.uBeginTime, info.uEndTime);
        if (nSent < 0)
            TEVO_LOG_INFO("GetPlaybackByTimeUrl failed,szCameraId = [%s] uBeginTime[%" PRIu64
                          "], uEndTime = [%" PRIu64 "]",
                          strCameraId.c_str(), info.uBeginTime, info.uEndTime);
        else
            TEVO_LOG_DEBUG("GetPlaybackByTimeUrl success,nSeq = [%d],szCameraId = [%s] uBeginTime[%" PRIu64
                           "], uEndTime = [%" PRIu64 "]",
                           nSent, strCameraId.c_str(), info.uBeginTime, info.uEndTime);
        return nSent;
    };
    const auto read = [&](const Orvex::GetPbByTimeUrlMsg& answer) {
        if (answer.m_retVal != ORVEX_RET_SUCCESS)
            return;
        CopyText(info.szUrl, answer.szUrl);
        info.nSessionId = answer.nSessionId;
        info.nToken = answer.nToken;
    };
    return Exchange(tevo::Deadline(nTimeout), send, Reading<Orvex::GetPbByTimeUrlMsg>(read));
}

#include "Instance/PDLLOrvex.h"
#include "Playback/Playback.h"

#include <tevo/Deadline.h>

std::shared_ptr<CPlayback> CPDLLOrvex::NewPlayback()
{
    return std::make_shared<CPlayback>(m_nPDLLHandle, m_waits, *m_pSDKPlayback, m_playbackContext);
}

int CPDLLOrvex::GetRecordStreamByTime(int& nSeq, const Get_RecordStream_Time_Info_t& info,
                                      orvex_stream_type_e nStreamType, fMediaDataCallback pFun, void* pUser,
                                      int nTimeout, orvex_trans_type_e nTransMode, bool bBack)
{
    return m_vsPlaybacks.Open(NewPlayback(), [&](CPlayback& playback) {
        return playback.GetRecordStreamByTime(nSeq, info, nStreamType, pFun, pUser, nTimeout, nTransMode,
                                              bBack);
    });
}

int CPDLLOrvex::GetRecordStreamByFile(int& nSeq, const Get_RecordStream_File_Info_t& info,
                                      fMediaDataCallback pFun, void* pUser, int nTimeout)
{
    return m_vsPlaybacks.Open(NewPlayback(), [&](CPlayback& playback) {
        return playback.GetRecordStreamByFile(nSeq, info, pFun, pUser, nTimeout);
    });
}

int CPDLLOrvex::SaveRecordStreamByTime(int& nSeq, const Get_RecordStream_Time_Info_t& info,
                                       orvex_stream_type_e nStreamType, orvex_stream_convertor_type_e scType,
                                       const char* pFilePath, int nTimeout)
{
    return m_vsPlaybacks.Open(NewPlayback(), [&](CPlayback& playback) {
        return playback.SaveRecordStreamByTime(nSeq, info, nStreamType, scType, pFilePath, nTimeout);
    });
}

int CPDLLOrvex::SaveRecordStreamByFile(int& nSeq, const Get_RecordStream_File_Info_t& info,
                                       orvex_stream_convertor_type_e scType, const char* pFilePath,
                                       int nTimeout)
{
    return m_vsPlaybacks.Open(NewPlayback(), [&](CPlayback& playback) {
        return playback.SaveRecordStreamByFile(nSeq, info, scType, pFilePath, nTimeout);
    });
}

int CPDLLOrvex::SetORVEXSaveRecordFinishedCallback(fSaveRecordFinishedCallback fun, void* pUser)
{
    m_playbackContext.saveFinished.Set({fun, pUser});
    for (const std::shared_ptr<CPlayback>& pPlayback : m_vsPlaybacks.All())
        pPlayback->WaitForSaveFinishedCallback();
    return ORVEX_RET_SUCCESS;
}

int CPDLLOrvex::CloseRecordStreamBySeq(int nSeq, int nTimeout, bool bSync)
{
    return m_vsPlaybacks.Close(nSeq, nTimeout, [bSync](CPlayback& playback, int nRemainingMs) {
        return playback.CloseRecordStreamBySeq(nRemainingMs, bSync);
    });
}

int CPDLLOrvex::CloseRecordStreamByCameraId(const char* szCameraId, int nTimeout, bool bSync)
{
    std::vector<int> vecSeq;
    m_playbackContext.slots.GetPlaybackMsqSeqsByCameraId(szCameraId, vecSeq);

    const tevo::Deadline deadline(nTimeout); // the closes share it
    int nFirstFailure = ORVEX_RET_SUCCESS;
    for (const int nSeq : vecSeq) {
        const int nRet = CloseRecordStreamBySeq(nSeq, deadline.RemainingMs(), bSync);
        // One that is no longer found has been taken over by another close meanwhile. A save that closed
        // without its file whole, and a playback that closed while logged out, are closed, and yet failures.
        const bool bFailed = nRet == ORVEX_CORE_ERROR_FLUVIA_FAIL ||
                             nRet == SERVER_RET_CMS_ERR_NO_CONNECTION ||
                             (!CPlayback::CountsAsClosed(nRet) && nRet != ORVEX_CORE_ERROR_INVALID_SEQ);
        if (bFailed && nFirstFailure == ORVEX_RET_SUCCESS)
            nFirstFailure = nRet;
    }
    // A callback that has closed its own playback, of this camera or not, may still be running with the
    // application's user pointer, as after a close by sequence.
    m_vsPlaybacks.WaitForEndedCallbacks();
    return nFirstFailure;
}

int CPDLLOrvex::PauseRecordStreamBySeq(int nSeq)
{
    const std::shared_ptr<CPlayback> pPlayback = m_vsPlaybacks.Find(nSeq);
    return pPlayback ? Sent(pPlayback->PauseRecordStreamBySeq()) : ORVEX_CORE_ERROR_INVALID_SEQ;
}

int CPDLLOrvex::ResumeRecordStreamBySeq(int nSeq)
{
    const std::shared_ptr<CPlayback> pPlayback = m_vsPlaybacks.Find(nSeq);
    return pPlayback ? Sent(pPlayback->SetRecordStreamSpeed(pPlayback->nPlaybackSpeed))
                     : ORVEX_CORE_ERROR_SYNCFUN_ERROR;
}

int CPDLLOrvex::SetRecordStreamSpeed(int nSeq, orvex_playback_speed_e nSpeed)
{
    const std::shared_ptr<CPlayback> pPlayback = m_vsPlaybacks.Find(nSeq);
    if (!pPlayback)
        return ORVEX_CORE_ERROR_INVALID_SEQ;
    const int nRet = Sent(pPlayback->SetRecordStreamSpeed(nSpeed));
    if (nRet == ORVEX_RET_SUCCESS) {
        pPlayback->nPlaybackSpeed = nSpeed;
        TEVO_LOG_INFO("[ORVEX_CORE]nSpeed[%d]", nSpeed);
    }
    return nRet;
}

int CPDLLOrvex::SeekRecordBySeq(int nSeq, uint64_t seekBegin, uint64_t seekEnd)
{
    const std::shared_ptr<CPlayback> pPlayback = m_vsPlaybacks.Find(nSeq);
    if (!pPlayback || pPlayback->PauseRecordStreamBySeq() < 0 ||
        pPlayback->SeekRecordBySeq(seekBegin, seekEnd) < 0)
        return ORVEX_CORE_ERROR_SYNCFUN_ERROR;
    return Sent(pPlayback->ResumeRecordStreamBySeq());
}

int CPDLLOrvex::GetPlaybackByTimeUrl(Get_RecordStreamUrl_Time_Info_t& info, int nTimeout)
{
    return NewPlayback()->GetPlaybackByTimeUrl(info, nTimeout);
}

void CPDLLOrvex::ClearRecordStream()
{
    m_vsPlaybacks.Clear([](CPlayback& playback) { playback.Stop(); });
}

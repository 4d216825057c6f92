#include "Api/Guard.h"
#include "Common/Text.h"

#include <cinttypes>

int32_t ORVEX_GetRecordStreamByTime(int32_t nPDLLHandle, int32_t& nPlaybackSeq,
                                    Get_RecordStream_Time_Info_t* pRecordInfo, fMediaDataCallback pFun,
                                    void* pUser, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pRecordInfo, [&](CPDLLOrvex& sdk) {
        const Get_RecordStream_Time_Info_t& info = *pRecordInfo;
        const int nRet = sdk.GetRecordStreamByTime(nPlaybackSeq, info, ORVEX_CORE_STREAMTYPE_UNKNOWN, pFun,
                                                   pUser, nTimeout, ORVEX_CORE_TRANSTYPE_TCP, false);
        TEVO_LOG_INFO("[ORVEX_CORE]szCameraId[%s],nRight[%d],nSource[%d],nMode[%d],uBeginTime[%" PRIu64
                      "],uEndTime[%" PRIu64 "],nTimeout[%d],nTrackID[%d],pFun[%p],nRet[%d],nPlaybackSeq[%d]",
                      TextOf(info.szCameraId).c_str(), info.nRight, info.nSource, info.nMode, info.uBeginTime,
                      info.uEndTime, nTimeout, info.nTrackID, reinterpret_cast<void*>(pFun), nRet,
                      nPlaybackSeq);
        return nRet;
    });
}

int32_t ORVEX_GetRecordStreamByStreamType(int32_t nPDLLHandle, int32_t& nPlaybackSeq,
                                          Get_RecordStream_Time_Info_t* pRecordInfo,
                                          orvex_stream_type_e nStreamType, fMediaDataCallback pFun,
                                          void* pUser, int32_t nTimeout, orvex_trans_type_e nTransMode,
                                          bool bBack)
{
    return WithInstance(nPDLLHandle, pRecordInfo, [&](CPDLLOrvex& sdk) {
        const Get_RecordStream_Time_Info_t& info = *pRecordInfo;
        const int nRet = sdk.GetRecordStreamByTime(nPlaybackSeq, info, nStreamType, pFun, pUser, nTimeout,
                                                   nTransMode, bBack);
        TEVO_LOG_INFO("[ORVEX_CORE]szCameraId[%s],nRight[%d],nSource[%d],nMode[%d],nStreamType[%d],"
                      "uBeginTime[%" PRIu64 "],uEndTime[%" PRIu64 "],nTimeout[%d],nTrackID[%d],"
                      "pFun[%p],nRet[%d],nPlaybackSeq[%d],nTransMode[%d],bBack[%s]",
                      TextOf(info.szCameraId).c_str(), info.nRight, info.nSource, info.nMode, nStreamType,
                      info.uBeginTime, info.uEndTime, nTimeout, info.nTrackID, reinterpret_cast<void*>(pFun),
                      nRet, nPlaybackSeq, nTransMode, bBack ? "true" : "false");
        return nRet;
    });
}

int32_t ORVEX_GetRecordStreamByFile(int32_t nPDLLHandle, int32_t& nPlaybackSeq,
                                    Get_RecordStream_File_Info_t* pRecordInfo, fMediaDataCallback pFun,
                                    void* pUser, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pRecordInfo, [&](CPDLLOrvex& sdk) {
        return sdk.GetRecordStreamByFile(nPlaybackSeq, *pRecordInfo, pFun, pUser, nTimeout);
    });
}

int32_t ORVEX_SaveRecordStreamByTime(int32_t nPDLLHandle, int32_t& nPlaybackSeq,
                                     Get_RecordStream_Time_Info_t* pRecordInfo,
                                     orvex_stream_convertor_type_e scType, const char* pFilePath,
                                     int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pRecordInfo && pFilePath, [&](CPDLLOrvex& sdk) {
        return sdk.SaveRecordStreamByTime(nPlaybackSeq, *pRecordInfo, ORVEX_CORE_STREAMTYPE_MAIN, scType,
                                          pFilePath, nTimeout);
    });
}

int32_t ORVEX_SaveRecordStreamByFile(int32_t nPDLLHandle, int32_t& nPlaybackSeq,
                                     Get_RecordStream_File_Info_t* pRecordInfo,
                                     orvex_stream_convertor_type_e scType, const char* pFilePath,
                                     int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pRecordInfo && pFilePath, [&](CPDLLOrvex& sdk) {
        return sdk.SaveRecordStreamByFile(nPlaybackSeq, *pRecordInfo, scType, pFilePath, nTimeout);
    });
}

int32_t ORVEX_SetORVEXSaveRecordFinishedCallback(int32_t nPDLLHandle, fSaveRecordFinishedCallback fun,
                                                 void* pUser)
{
    return WithInstance(nPDLLHandle,
                        [&](CPDLLOrvex& sdk) { return sdk.SetORVEXSaveRecordFinishedCallback(fun, pUser); });
}

int32_t ORVEX_CloseRecordStreamBySeq(int32_t nPDLLHandle, int32_t nPlaybackSeq, int32_t nTimeout)
{
    return AfterAnyDestroy(nPDLLHandle, WithInstance(nPDLLHandle, [&](CPDLLOrvex& sdk) {
                               const int nRet = sdk.CloseRecordStreamBySeq(nPlaybackSeq, nTimeout, false);
                               TEVO_LOG_INFO("nRealSeq[%d],nRet[%d],nTimeout[%d]", nPlaybackSeq, nRet,
                                             nTimeout);
                               return nRet;
                           }));
}

int32_t ORVEX_SynchroCloseRecordStreamBySeq(int32_t nPDLLHandle, int32_t nPlaybackSeq, int32_t nTimeout)
{
    return AfterAnyDestroy(nPDLLHandle, WithInstance(nPDLLHandle, [&](CPDLLOrvex& sdk) {
                               return sdk.CloseRecordStreamBySeq(nPlaybackSeq, nTimeout, true);
                           }));
}

int32_t ORVEX_CloseRecordStreamByCameraId(int32_t nPDLLHandle, const char* szCameraId, int32_t nTimeout)
{
    return AfterAnyDestroy(nPDLLHandle, WithInstance(nPDLLHandle, szCameraId, [&](CPDLLOrvex& sdk) {
                               return sdk.CloseRecordStreamByCameraId(szCameraId, nTimeout, false);
                           }));
}

int32_t ORVEX_SynchroCloseRecordStreamByCameraId(int32_t nPDLLHandle, const char* szCameraId,
                                                 int32_t nTimeout)
{
    return AfterAnyDestroy(nPDLLHandle, WithInstance(nPDLLHandle, szCameraId, [&](CPDLLOrvex& sdk) {
                               return sdk.CloseRecordStreamByCameraId(szCameraId, nTimeout, true);
                           }));
}

int32_t ORVEX_PauseRecordStreamBySeq(int32_t nPDLLHandle, int32_t nPlaybackSeq, int32_t /*nTimeout*/)
{
    return WithInstance(nPDLLHandle,
                        [&](CPDLLOrvex& sdk) { return sdk.PauseRecordStreamBySeq(nPlaybackSeq); });
}

int32_t ORVEX_ResumeRecordStreamBySeq(int32_t nPDLLHandle, int32_t nPlaybackSeq, int32_t /*nTimeout*/)
{
    return WithInstance(nPDLLHandle,
                        [&](CPDLLOrvex& sdk) { return sdk.ResumeRecordStreamBySeq(nPlaybackSeq); });
}

int32_t ORVEX_SetRecordStreamSpeed(int32_t nPDLLHandle, int32_t nPlaybackSeq, orvex_playback_speed_e nSpeed,
                                   int32_t /*nTimeout*/)
{
    return WithInstance(nPDLLHandle,
                        [&](CPDLLOrvex& sdk) { return sdk.SetRecordStreamSpeed(nPlaybackSeq, nSpeed); });
}

int32_t ORVEX_SeekRecordStreamBySeq(int32_t nPDLLHandle, int32_t nPlaybackSeq, uint64_t seekBegin,
                                    uint64_t seekEnd, int32_t /*nTimeout*/)
{
    return WithInstance(
        nPDLLHandle, [&](CPDLLOrvex& sdk) { return sdk.SeekRecordBySeq(nPlaybackSeq, seekBegin, seekEnd); });
}

int32_t ORVEX_GetPlaybackByTimeUrl(int32_t nPDLLHandle, Get_RecordStreamUrl_Time_Info_t* pUrlInfo,
                                   int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pUrlInfo,
                        [&](CPDLLOrvex& sdk) { return sdk.GetPlaybackByTimeUrl(*pUrlInfo, nTimeout); });
}

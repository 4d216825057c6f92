#pragma once

#include "Playback/PlaybackContext.h"
#include "RealStream/MediaSession.h"

#include <Calyx/Playback.h>

#include <atomic>

/// A recording as a query by file id finds it.
struct tagQZRecordInfo
{
    char szFileId[64];
    char szCameraId[64];
    uint64_t begTime;
    uint64_t endTime;
    char szFilePath[1024];
};

/// One playback or download (Playback.cpp). A query for recordings runs on a session made for the call
/// (Playback_record.cpp).
class CPlayback final : public MediaSession
{
public:
    CPlayback(int nPDLLHandle, Cancellation& waits, Orvex::IORVEXPlayback& playback,
              PlaybackContext& context);

    // Recordings

    int QueryRecord(const Query_Record_Info_t& query, int& nRecordCount, int nTimeout);
    int QueryRecordByStreamType(const Query_Record_Info_t& query, orvex_stream_type_e nStreamType,
                                int& nRecordCount, int nTimeout);
    int QueryAlarmRecord(const char* szAlarmId, int& nRecordCount, int nTimeout);
    int QueryRecordDaysofTheMonth(const char* cameraId, orvex_recsource_type_e source,
                                  orvex_record_type_e recordType, uint64_t Date, char* days,
                                  int& LengthofDays, int nTimeout);
    int QueryRecordByFileId(const char* szFileId, char* szCameraId, uint64_t& begTime, uint64_t& endTime,
                            char* szFilePath, int nTimeout);
    int OperatorTagInfo(Tag_Info_t& tag, orvex_operator_type_e operation, int nTimeout);

    // Playing

    /// As for live video, and 16: the platform no longer knew the playback.
    static bool CountsAsClosed(int nRet)
    {
        return nRet == ORVEX_RET_SUCCESS || nRet == ORVEX_RET_UNKNOWN_SESSION ||
               nRet == ORVEX_CORE_ERROR_FLUVIA_FAIL || nRet == SERVER_RET_CMS_ERR_NO_CONNECTION;
    }

    int GetRecordStreamByTime(int& nSeq, const Get_RecordStream_Time_Info_t& info,
                              orvex_stream_type_e nStreamType, fMediaDataCallback pFun, void* pUser,
                              int nTimeout, orvex_trans_type_e nTransMode, bool bBack);
    int GetRecordStreamByFile(int& nSeq, const Get_RecordStream_File_Info_t& info, fMediaDataCallback pFun,
                              void* pUser, int nTimeout);
    int SaveRecordStreamByTime(int& nSeq, const Get_RecordStream_Time_Info_t& info,
                               orvex_stream_type_e nStreamType, orvex_stream_convertor_type_e scType,
                               const char* pFilePath, int nTimeout);
    int SaveRecordStreamByFile(int& nSeq, const Get_RecordStream_File_Info_t& info,
                               orvex_stream_convertor_type_e scType, const char* pFilePath, int nTimeout);
    void WaitForSaveFinishedCallback();

    int CloseRecordStreamBySeq(int nTimeout, bool bSync);
    /// For the tear-down: stops an open playback without waiting for the answer, and finishes its file.
    void Stop();

    // The controls do not wait for their answers; each gives its request's sequence.
    int PauseRecordStreamBySeq();
    int ResumeRecordStreamBySeq();
    int SetRecordStreamSpeed(orvex_playback_speed_e nSpeed);
    int SeekRecordBySeq(uint64_t seekBegin, uint64_t seekEnd);

    int GetPlaybackByTimeUrl(Get_RecordStreamUrl_Time_Info_t& info, int nTimeout);

    /// The speed that the application set last.
    std::atomic<orvex_playback_speed_e> nPlaybackSpeed{ORVEX_CORE_PB_NORMAL};

private:
    static int PlaybackMsgCallback(int, Orvex::ORVEXCBMessage* pMsg, void* pUser);

    int QueryPages(const Query_Record_Info_t& query, int nStreamType, int& nRecordCount, int nTimeout,
                   int& nSeq);
    int Cache(const Detail_Record_Info_t& found, const std::string& strAskedId);

    void SetQZRecInfo(const Orvex::QueryRecordByFileIdMsg& answer);
    std::optional<tagQZRecordInfo> GetQZRecInfo(const char* szFileId) const
    {
        return m_mapQZRecInfo.Get(szFileId);
    }

    int SendStartByTime(const Get_RecordStream_Time_Info_t& info, const MediaInlet& inlet,
                        orvex_stream_type_e nStreamType, orvex_trans_type_e nTransMode, bool bBack);
    int StartByFile(int& nSeq, const Get_RecordStream_File_Info_t& info, MediaTarget target, int nTimeout);
    int Start(int& nSeq, const std::string& strCameraId, MediaTarget target, int nTimeout,
              const std::function<int(const MediaInlet&)>& send);
    MediaTarget FileTarget(orvex_stream_convertor_type_e scType, const char* pFilePath);
    void Abandon(int nSeq) override;

    Orvex::IORVEXPlayback& m_sdkPlayback;
    PlaybackContext& m_context;
    std::atomic<bool> m_bSaving{false};
    KeyedStore<std::string, tagQZRecordInfo> m_mapQZRecInfo;
    const Subscription m_replies;
};

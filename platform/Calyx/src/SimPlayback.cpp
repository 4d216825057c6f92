/*
 * Finds recordings and plays them back. The queries take their results from the recordings
 * functions, and both ways of starting a playback meet in Start(), which opens a media stream
 * under the sequence number of its request. Pause, resume, speed and seek go through Steer(),
 * which finds the open stream by its number and applies one change to it. StopPlayback() closes
 * it.
 */
#include "MediaStreams.h"
#include "Organisation.h"
#include "Recordings.h"

#include <Calyx/Playback.h>

#include <ctime>

namespace Orvex::sim {
namespace {

// Compared with the mode of a playback, to tell the stream whether it is a download.
constexpr int kDownloadMode = 2;
// A record type, unrelated to kDownloadMode although the number is the same.
constexpr int kAlarmRecording = 2;

// Requests give times in whole seconds and streams take milliseconds; the conversion is exact, so
// 5 becomes 5000 ms.
std::chrono::milliseconds TimeOf(uint64_t uSeconds)
{
    return std::chrono::seconds(uSeconds);
}

class SimPlayback : public MediaModule<IORVEXPlayback, ORVEX_FUNC_PLAYBACK>
{
public:
    using MediaModule::MediaModule;

    // The unnamed parameters are neither recorded nor used to narrow the search.
    int QueryRecord(const char* szCameraId, int nSource, int nRecordType, uint64_t uBeginTime,
                    uint64_t uEndTime, int nStreamType, const char*, bool, const std::vector<std::string>&,
                    bool, int) override
    {
        return Send<QueryRecordMsg>(
            {"QueryRecord",
             ORVEX_CMD_QUERY_RECORD,
             {szCameraId, nSource, nRecordType, uBeginTime, uEndTime, nStreamType}},
            [&](QueryRecordMsg& answer) {
                tevo::CopyText(answer.cameraId, szCameraId);
                answer.source = nSource;
                answer.recordType = nRecordType;
                answer.endTime = uEndTime;
                answer.records = recordings::Files(szCameraId, nSource, nRecordType, {uBeginTime, uEndTime});
            });
    }

    // Every alarm was a moment ago.
    int QueryAlarmRecord(const char* szAlarmId) override
    {
        return Send<QueryAlarmRecordMsg>(
            {"QueryAlarmRecord", ORVEX_CMD_QUERY_ALARMRECORD, {szAlarmId}}, [&](QueryAlarmRecordMsg& answer) {
                // The span searched is the last second up to now, read when the request is
                // answered, so asking again later gives other times. The alarm's id stands where a
                // camera's id is otherwise passed.
                const auto uNow = static_cast<uint64_t>(std::time(nullptr));
                tevo::CopyText(answer.alarmId, szAlarmId);
                answer.records = recordings::Files(szAlarmId, 0, kAlarmRecording, {uNow - 1, uNow});
            });
    }

    // uDate selects the month, and the answer describes its days as one text. Source and record
    // type are recorded but do not affect it.
    int QueryRecordDate(const char* szCameraId, int nSource, int nRecordType, uint64_t uDate, int,
                        bool) override
    {
        return SendFor<QueryRecordDateMsg>(
            szCameraId,
            {"QueryRecordDate", ORVEX_CMD_QUERYDATE_HASRECORD, {szCameraId, nSource, nRecordType, uDate}},
            [&](QueryRecordDateMsg& answer) { tevo::CopyText(answer.days, recordings::DaysOfMonth(uDate)); });
    }

    // Everything in the answer is worked out from the file id by DescribeFile(); no earlier query
    // has to have listed the file.
    int QueryRecordByFileId(const char* szFileId) override
    {
        return Send<QueryRecordByFileIdMsg>(
            {"QueryRecordByFileId", ORVEX_CMD_QUERY_RECORD_BY_FILE_ID, {szFileId}},
            [&](QueryRecordByFileIdMsg& answer) { recordings::DescribeFile(szFileId, answer); });
    }

    int OperatorTagInfo(const tagTag_Info& tag, int nOperation) override
    {
        return Send<OperatorTagInfoMsg>(
            {"OperatorTagInfo",
             ORVEX_CMD_OPERATOR_TAGINFO,
             {tag.source, tag.tagid, tag.cameraId, tag.tagtime, tag.endtime, tag.subject, tag.content,
              tag.ownerid, tag.ownertime, tag.url, nOperation}},
            [&](OperatorTagInfoMsg& answer) {
                // A tag that already has an id keeps it, and one with id 0 gets the request's
                // sequence number: tag 0 in request 42 becomes tag 42. The tag itself is not
                // stored, and nOperation makes no difference.
                answer.tagId = tag.tagid != 0 ? tag.tagid : answer.m_sequence;
            });
    }

    int GetPlaybackByTimeUrl(const char* szCameraId, int nSource, uint64_t uBeginTime,
                             uint64_t uEndTime) override
    {
        return Send<GetPbByTimeUrlMsg>(
            {"GetPlaybackByTimeUrl", ORVEX_CMD_GET_PBBYTIME_URL, {szCameraId, nSource, uBeginTime, uEndTime}},
            [&](GetPbByTimeUrlMsg& answer) {
                // For an unknown camera the address, session and token are left unset.
                if (RefuseUnknownCamera(m_platform, szCameraId, answer))
                    return;
                // For times 100 and 200 the address ends in the camera id followed by "/100-200".
                // The times are not compared with what is recorded, unlike in Start().
                tevo::CopyText(answer.szUrl, "rtsp://simulated.invalid/playback/" + std::string(szCameraId) +
                                                 '/' + std::to_string(uBeginTime) + '-' +
                                                 std::to_string(uEndTime));
                answer.nSessionId = answer.m_sequence;
                answer.nToken = answer.m_sequence;
            });
    }

    // The site always plays forwards.
    int StartPlaybackByTime(const char* szCameraId, int nSource, uint64_t uBeginTime, uint64_t uEndTime,
                            int nMode, fMediaDataCallback pFun, void* pUser, int nStreamType,
                            const char* szTrackId, int nTransMode, bool bBack, bool, bool, bool, pb_rectype_e,
                            bool, int) override
    {
        // bBack, stream type, track and transport mode are only recorded; the span, nMode and the
        // callback with its user pointer shape the stream.
        return Start(
            {"StartPlaybackByTime",
             ORVEX_CMD_START_PLAYBACK_TIME,
             {szCameraId, nSource, uBeginTime, uEndTime, nMode, nStreamType, szTrackId, nTransMode, bBack}},
            szCameraId, {uBeginTime, uEndTime}, nMode, pFun, pUser);
    }

    int StartPlaybackByFile(const char* szCameraId, const tagZEPH_NET_RECORDFILE_INFO& file,
                            fMediaDataCallback pFun, void* pUser, int nTransMode, bool, bool, bool) override
    {
        // Span and mode come from the file's description, so it plays like a request by time for
        // the same span; the file name and handle are only recorded.
        return Start({"StartPlaybackByFile",
                      ORVEX_CMD_START_PLAYBACK_FILE,
                      {szCameraId, file.source, file.mode, file.filename, file.ssId, file.diskId,
                       file.fileHandle, file.begTime, file.endTime, nTransMode}},
                     szCameraId, {file.begTime, file.endTime}, file.mode, pFun, pUser);
    }

    int StopPlayback(int nPlayback, bool bSync) override
    {
        return SendClose({"StopPlayback", ORVEX_CMD_STOP_PLAYBACK, {nPlayback, bSync}}, nPlayback);
    }

    int PausePlayback(int nPlayback, int) override
    {
        // The stream stays open while paused, so ResumePlayback() can find it under the same
        // number.
        return Steer({"PausePlayback", ORVEX_CMD_PAUSE_PLAYBACK, {nPlayback}}, nPlayback,
                     [](MediaStream& stream) { stream.Pause(); });
    }

    int ResumePlayback(int nPlayback, float speed, int) override
    {
        return Steer({"ResumePlayback", ORVEX_CMD_RESUME_PLAYBACK, {nPlayback, speed}}, nPlayback,
                     [&](MediaStream& stream) { stream.Play(speed); });
    }

    int SetPlaybackSpeed(int nPlayback, float speed, int) override
    {
        // Makes the same Play() call as ResumePlayback(), so the two differ only in the request
        // that is recorded.
        return Steer({"SetPlaybackSpeed", ORVEX_CMD_SETSPEED_PLAYBACK, {nPlayback, speed}}, nPlayback,
                     [&](MediaStream& stream) { stream.Play(speed); });
    }

    // A seek to where nothing is recorded changes nothing.
    int SeekPlayabck(int nPlayback, uint64_t uBeginTime, uint64_t uEndTime) override
    {
        return Steer({"SeekPlayabck", ORVEX_CMD_SEEK_PLAYBACK, {nPlayback, uBeginTime, uEndTime}}, nPlayback,
                     [&](MediaStream& stream) {
                         // The stream is moved to the span that Within() returns, which need not
                         // be the one asked for. When it returns none, the answer still reports no
                         // error.
                         if (const auto span = recordings::Within({uBeginTime, uEndTime}))
                             stream.Seek(TimeOf(span->uBegin), TimeOf(span->uEnd));
                     });
    }

private:
    // Common end of both start methods. The stream is opened only if the camera is known and
    // something is recorded in the span asked for; otherwise the answer carries the error and no
    // media follows.
    int Start(Request request, const char* szCameraId, recordings::Span asked, int nMode,
              fMediaDataCallback pFun, void* pUser)
    {
        return Send<ORVEXCBMessage>(std::move(request), [&](ORVEXCBMessage& answer) {
            // Checked before the span, so an unknown camera is reported as such even when nothing
            // is recorded at that time either.
            if (RefuseUnknownCamera(m_platform, szCameraId, answer))
                return;
            // The stream plays the span found by Within() instead of the one asked for, and none
            // at all gives kNoRecord.
            if (const auto span = recordings::Within(asked))
                m_streams.Open(m_platform, {pFun, pUser, answer.m_sequence, ORVEX_MEDIA_PLAYBACK, szCameraId},
                               {ClipReader::Tracks::Both, TimeOf(span->uBegin), TimeOf(span->uEnd),
                                nMode == kDownloadMode});
            else
                answer.m_retVal = kNoRecord;
        });
    }

    // Change is called with the stream while the request is being answered. Callers may therefore
    // capture their parameters by reference.
    template <class Change>
    int Steer(Request request, int nPlayback, Change change)
    {
        return Send<ORVEXCBMessage>(std::move(request), [&](ORVEXCBMessage& answer) {
            // A number that was never given out or whose stream is closed finds nothing; the
            // change is then skipped and the answer is kUnknownSession.
            if (const MediaStreams::Ptr pStream = m_streams.Find(nPlayback))
                change(*pStream);
            else
                answer.m_retVal = kUnknownSession;
        });
    }
};

} // namespace

std::unique_ptr<ModuleCore> MakePlayback(Platform& platform)
{
    return std::make_unique<SimPlayback>(platform);
}

} // namespace Orvex::sim

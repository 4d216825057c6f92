#include "stress/Stage.h"
#include "talk/Voice.h"

#include <ctime>

namespace stress {
namespace {

using Kind = Stream::Kind;

constexpr size_t kMaxStreams = 6;
constexpr const char* kGroup = "group";

/// Each stream has a camera of its own among those open at once, told by its number, which is also its user
/// pointer.
struct Source
{
    explicit Source(uintptr_t nNumber = Unique())
        : pUser(reinterpret_cast<void*>(nNumber)), strCamera(StreamCamera(static_cast<uint32_t>(nNumber)))
    {}

    void* pUser;
    std::string strCamera;
};

int SendClose(int32_t h, const Stream& stream)
{
    const std::initializer_list<int> gone{ORVEX_CORE_ERROR_INVALID_SEQ, ORVEX_RET_UNKNOWN_SESSION};
    switch (stream.kind) {
    case Kind::Live:
        return Call(gone, ORVEX_CloseRealStreamBySeq, h, stream.nSeq, Timeout());
    case Kind::Playback:
        return Call(gone, ORVEX_CloseRecordStreamBySeq, h, stream.nSeq, Timeout());
    case Kind::Talk:
        return Call({ORVEX_CORE_ERROR_INVALID_SEQ, ORVEX_RET_SYNC_FAIL}, ORVEX_CloseTalkStreamBySeq, h,
                    stream.nSeq, Timeout());
    case Kind::Broadcast: // 1017: another thread was stopping it
        return Call({ORVEX_CORE_ERROR_INVALID_SEQ}, ORVEX_CloseBroadcastStream, h, "{}", stream.nSeq,
                    Timeout());
    case Kind::GroupCall:
        break;
    }
    return Call({ORVEX_CORE_ERROR_INVALID_SEQ}, ORVEX_StopCall, h, stream.nSeq, kGroup, Timeout());
}

bool Close(int32_t h, const Stream& stream)
{
    const bool bClosed = SendClose(h, stream) == 0;
    if (bClosed)
        NoteEnded(h, stream.nSeq);
    return bClosed;
}

template <Kind kKind>
int32_t OnMedia(int32_t h, int32_t nSeq, int32_t, const char* szNodeId, int32_t, char* pData, int32_t nLength,
                void* pUser)
{
    const Visit visit(h, nSeq);
    // A converter that is closed before its first block knows no camera; broadcasts and group calls have
    // none.
    if (*szNodeId && kKind != Kind::Broadcast && kKind != Kind::GroupCall) {
        EXPECT_EQ(szNodeId, Source(reinterpret_cast<uintptr_t>(pUser)).strCamera);
    }
    const std::string_view block(pData, nLength);
    const std::string before(block);

    if (OneIn(25))
        Close(h, {kKind, nSeq});
    CallBackIn(kKind == Kind::Live || kKind == Kind::Playback ? Callback::Video : Callback::Voice, h);
    EXPECT_TRUE(block == before) << "the data changed during the callback";
    return 0;
}

/// Leaves it listed now and then, so that two threads close the same stream.
std::optional<Stream> TakeStream(Instance& instance)
{
    const std::lock_guard lock(instance.mtxStreams);
    if (instance.streams.empty())
        return {};
    const auto it = instance.streams.begin() + Below(instance.streams.size());
    const Stream stream = *it;
    if (!OneIn(4))
        instance.streams.erase(it);
    return stream;
}

// What two attempts leave open is left to the destroy.
bool CloseAny(Instance& instance)
{
    const std::optional<Stream> stream = TakeStream(instance);
    return stream && (Close(instance.h, *stream) || Close(instance.h, *stream));
}

bool Opened(Instance& instance, int nResult, const Stream& stream)
{
    if (nResult != 0) {
        if (stream.nSeq > 0 && (stream.kind == Kind::Live || stream.kind == Kind::Playback))
            NoteEnded(instance.h, stream.nSeq);
        return false;
    }
    std::unique_lock lock(instance.mtxStreams);
    instance.streams.push_back(stream);
    const bool bTooMany = instance.streams.size() > kMaxStreams;
    lock.unlock();
    if (bTooMany)
        CloseAny(instance);
    return true;
}

orvex_stream_convertor_type_e AnyFileType()
{
    return AnyOf({ORVEX_CORE_FX_MP4_FILE, ORVEX_CORE_FX_FLV_FILE, ORVEX_CORE_FX_TS, ORVEX_CORE_FX_AVI_FILE});
}

Get_RealStream_Info_t LiveOf(const Source& source)
{
    Get_RealStream_Info_t info{{},
                               ORVEX_CORE_NOT_CHECK_RIGHT,
                               ORVEX_CORE_STREAMTYPE_MAIN,
                               ORVEX_CORE_MEDIATYPE_ALL,
                               ORVEX_CORE_TRANSTYPE_TCP,
                               0};
    CopyText(info.szCameraId, source.strCamera);
    return info;
}

bool Watch(Instance& instance)
{
    const Source source;
    Get_RealStream_Info_t info = LiveOf(source);
    int32_t nSeq = -1;
    const int nResult =
        Call({}, ORVEX_GetRealStream, instance.h, nSeq, &info, OnMedia<Kind::Live>, source.pUser, Timeout());
    return Opened(instance, nResult, {Kind::Live, nSeq});
}

bool WatchConverted(Instance& instance)
{
    const Source source;
    Get_RealStream_Info_t info = LiveOf(source);
    const auto type = AnyOf({ORVEX_CORE_FX_TS, ORVEX_CORE_FX_PS, ORVEX_CORE_FX_RTP, ORVEX_CORE_FX_FLV_STREAM,
                             ORVEX_CORE_FX_MP4_NOSEEK, ORVEX_CORE_FX_RAW});
    int32_t nSeq = -1;
    const int nResult = Call({}, ORVEX_GetRealStreamEx, instance.h, nSeq, &info, type, OnMedia<Kind::Live>,
                             source.pUser, Timeout());
    return Opened(instance, nResult, {Kind::Live, nSeq});
}

bool SaveLive(Instance& instance)
{
    const Source source;
    Get_RealStream_Info_t info = LiveOf(source);
    int32_t nSeq = -1;
    // Two saves of a camera share its path; the second is refused while the first writes it.
    const int nResult = Call({ORVEX_CORE_ERROR_FLUVIA_FAIL}, ORVEX_SaveRealStream, instance.h, nSeq, &info,
                             AnyFileType(), instance.dir.Path(source.strCamera).c_str(), Timeout());
    return Opened(instance, nResult, {Kind::Live, nSeq});
}

uint64_t TwoHoursAgo()
{
    return std::time(nullptr) - 7200;
}

/// Short, so that many reach their end.
Get_RecordStream_Time_Info_t PastOf(const Source& source)
{
    const uint64_t uBegin = TwoHoursAgo();
    const auto mode = AnyOf({ORVEX_CORE_PB_MODE_NORMAL, ORVEX_CORE_PB_MODE_DOWNLOAD});
    Get_RecordStream_Time_Info_t info{
        {}, ORVEX_CORE_NOT_CHECK_RIGHT, mode, ORVEX_CORE_RECSOURCE_PLATFORM, uBegin, uBegin + 1, 0};
    CopyText(info.szCameraId, source.strCamera);
    return info;
}

bool PlayBack(Instance& instance)
{
    const Source source;
    Get_RecordStream_Time_Info_t info = PastOf(source);
    int32_t nSeq = -1;
    const int nResult = Call({}, ORVEX_GetRecordStreamByTime, instance.h, nSeq, &info,
                             OnMedia<Kind::Playback>, source.pUser, Timeout());
    if (nResult == 0 && OneIn(8) &&
        Call({}, ORVEX_CloseRecordStreamByCameraId, instance.h, info.szCameraId, Timeout()) == 0)
        return true;
    return Opened(instance, nResult, {Kind::Playback, nSeq});
}

bool PlayFile(Instance& instance)
{
    const Source source(1 + Below(4)); // the instance keeps each camera's list
    const uint64_t uBegin = TwoHoursAgo();
    Query_Record_Info_t query{{},
                              ORVEX_CORE_NOT_CHECK_RIGHT,
                              ORVEX_CORE_RECSOURCE_PLATFORM,
                              ORVEX_CORE_PB_RECORD_UNKNOWN,
                              uBegin,
                              uBegin + 3600};
    CopyText(query.szCameraId, source.strCamera);
    int32_t nCount = 0;
    if (Call({}, ORVEX_QueryRecord, instance.h, &query, nCount, Timeout()) != 0)
        return false;

    Get_RecordStream_File_Info_t file{{}, query.nRight, ORVEX_CORE_PB_MODE_NORMAL, 0, uBegin, uBegin + 1};
    CopyText(file.szCameraId, source.strCamera);
    int32_t nSeq = -1;
    const int nResult =
        Call({ORVEX_CORE_ERROR_FOUND_FAIL, ORVEX_CORE_ERROR_SIZE_ZERO}, ORVEX_GetRecordStreamByFile,
             instance.h, nSeq, &file, OnMedia<Kind::Playback>, source.pUser, Timeout());
    return Opened(instance, nResult, {Kind::Playback, nSeq});
}

bool Download(Instance& instance)
{
    const Source source;
    Get_RecordStream_Time_Info_t info = PastOf(source);
    int32_t nSeq = -1;
    const int nResult = Call({ORVEX_CORE_ERROR_FLUVIA_FAIL}, ORVEX_SaveRecordStreamByTime, instance.h, nSeq,
                             &info, AnyFileType(), instance.dir.Path(source.strCamera).c_str(), Timeout());
    return Opened(instance, nResult, {Kind::Playback, nSeq});
}

bool Steer(Instance& instance)
{
    std::unique_lock lock(instance.mtxStreams);
    if (instance.streams.empty())
        return false;
    const int nSeq = instance.streams[Below(instance.streams.size())].nSeq; // of any kind
    lock.unlock();

    const int32_t h = instance.h;
    int32_t nRuleLength = 0;
    Call({}, ORVEX_GetIvsRuleSzLen, h, kCamera, nSeq, &nRuleLength, Timeout());
    Call({ORVEX_CORE_ERROR_INVALID_SEQ}, ORVEX_PauseRecordStreamBySeq, h, nSeq, 0);
    Call({}, ORVEX_SeekRecordStreamBySeq, h, nSeq, TwoHoursAgo(), TwoHoursAgo() + 1, 0);
    Call({ORVEX_CORE_ERROR_INVALID_SEQ}, ORVEX_SetRecordStreamSpeed, h, nSeq, ORVEX_CORE_PB_FAST4, 0);
    return Call({}, ORVEX_ResumeRecordStreamBySeq, h, nSeq, 0) == 0;
}

bool Talk(Instance& instance)
{
    const Source source;
    Get_TalkStream_Info_t info{{},
                               Talk_Coding_G711a,
                               Talk_Type_Channel,
                               Talk_Audio_Bits_16,
                               Talk_Audio_Sam_8K,
                               ORVEX_CORE_TRANSTYPE_TCP};
    CopyText(info.szCameraId, source.strCamera);
    int32_t nSeq = -1;
    const int nResult =
        Call({}, ORVEX_GetTalkStream, instance.h, nSeq, &info, OnMedia<Kind::Talk>, source.pUser, Timeout());
    return Opened(instance, nResult, {Kind::Talk, nSeq});
}

bool Broadcast(Instance& instance)
{
    int32_t nSeq = -1;
    const int nResult =
        Call({}, ORVEX_StartBroadcast, instance.h, &nSeq, "{}", OnMedia<Kind::Broadcast>, nullptr, Timeout());
    return Opened(instance, nResult, {Kind::Broadcast, nSeq});
}

bool CallGroup(Instance& instance)
{
    int32_t nSeq = -1;
    const int nResult = Call({}, ORVEX_StartCall, instance.h, nSeq, CALL_TYPE_GROUP_CALL, kGroup,
                             OnMedia<Kind::GroupCall>, nullptr, Timeout());
    return Opened(instance, nResult, {Kind::GroupCall, nSeq});
}

bool Speak(Instance& instance)
{
    Microphone calls;
    if (Call({}, ORVEX_GetAudioSendFunCallBack, instance.h, &calls.pFun, &calls.pUser) == 0)
        calls.Say("to the calls");
    const void* pSend = nullptr;
    const AudioUserParam_t* pUser = nullptr;
    if (Call({ORVEX_CORE_ERROR_WITHOUT_INIT}, ORVEX_GetSdkAudioCallbackInfo, instance.h, pSend, pUser) != 0)
        return false;
    Microphone(pSend, pUser).Say("to the talks");
    return true;
}

int32_t OnIntercom(int32_t h, int32_t nSession, int32_t, const char*, int32_t, char*, int32_t, void*)
{
    const Visit visit(h, nSession);
    CallBackIn(Callback::Voice, h);
    return 0;
}

bool CallIntercom(Instance& instance)
{
    uint32_t nAudio = 0;
    uint32_t nVideo = 0;
    StartVtCallParam_t call{};
    if (Call({}, ORVEX_StartVtCall, instance.h, nAudio, nVideo, &call, CALL_TYPE_VT_CALL, "door", OnIntercom,
             nullptr, Timeout()) != 0)
        return false;
    Speak(instance);
    if (Call({}, ORVEX_StopVtCall, instance.h, "door", nAudio, nVideo, call.callId, call.dlgId, Timeout()) !=
        0)
        return false;
    NoteEnded(instance.h, static_cast<int>(nAudio));
    return true;
}

int OnPicture(int, const char*, char*, int, void* pHandle, orvex_picdata_notify_e)
{
    return OnCallback<Callback::Picture, int>(static_cast<int32_t>(reinterpret_cast<intptr_t>(pHandle)));
}

// Left to the destroy. Not from a callback, which might hold the answer up for the call's whole ten seconds.
bool MonitorPictures(Instance& instance)
{
    return Visit::Depth() == 0 &&
           Call({}, ORVEX_StartPicMonitor, instance.h, "1000005$1$0$0", OnPicture,
                reinterpret_cast<void*>(intptr_t{instance.h}), BAY_MONITOR_CAR, 0) == 0;
}

} // namespace

std::vector<Act> StreamActs()
{
    return {
        {"live", 12, Watch},
        {"converted", 12, WatchConverted},
        {"live save", 4, SaveLive},
        {"playback", 8, PlayBack},
        {"file playback", 4, PlayFile},
        {"download", 8, Download},
        {"controls", 8, Steer},
        {"talk", 6, Talk},
        {"broadcast", 3, Broadcast},
        {"group call", 4, CallGroup},
        {"intercom", 4, CallIntercom},
        {"speech", 12, Speak},
        {"pictures", 3, MonitorPictures},
        {"close", 50, CloseAny},
    };
}

} // namespace stress

// What the simulated platform answers for a camera that no tree holds, as an application rehearsing its
// wrong-camera path meets it.

#include "boundary/Site.h"

#include <filesystem>
#include <regex>

namespace {

/// An export that sends a request for one camera, the platform's operation that it sends, and a call of it
/// for the given id.
struct CameraRequest
{
    const char* szExport;
    const char* szOperation;
    std::function<int(Site& site, const char* szCameraId)> send;
    bool bChannelIdOnly = false;   ///< a bare device id is refused before it is sent, or names a device
    const char* szKnown = kCamera; ///< an id that the site serves

    friend std::ostream& operator<<(std::ostream& out, const CameraRequest& request)
    {
        return out << request.szExport;
    }
};

template <class Record>
Record For(const char* szCameraId)
{
    Record record{};
    CopyText(record.szCameraId, szCameraId);
    return record;
}

int32_t NoMedia(int32_t, int32_t, int32_t, const char*, int32_t, char*, int32_t, void*)
{
    return 0;
}

int32_t OpenLive(Site& site, const char* szCameraId)
{
    Get_RealStream_Info_t live = LiveStream();
    CopyText(live.szCameraId, szCameraId);
    int32_t nSeq = -1;
    EXPECT_EQ(ORVEX_GetRealStream(site.h, nSeq, &live, NoMedia, nullptr, kPatience), 0);
    return nSeq;
}

int NoPictures(int, const char*, char*, int, void*, orvex_picdata_notify_e)
{
    return 0;
}

Alarm_Query_Info_t AlarmsOf(const char* szCameraId)
{
    auto query = For<Alarm_Query_Info_t>(szCameraId);
    query.uEndTime = HoursAgo(0);
    return query;
}

Query_Record_Info_t Recordings(const char* szCameraId)
{
    auto query = For<Query_Record_Info_t>(szCameraId);
    query.nSource = ORVEX_CORE_RECSOURCE_PLATFORM;
    query.uBeginTime = HoursAgo(3);
    query.uEndTime = HoursAgo(1);
    return query;
}

Get_RecordStream_File_Info_t QueriedFile(Site& site, const char* szCameraId)
{
    // Queries of recordings are served for any id, so that the file to play is known.
    auto query = Recordings(szCameraId);
    int32_t nCount = 0;
    EXPECT_EQ(ORVEX_QueryRecord(site.h, &query, nCount, kPatience), 0);
    auto file = For<Get_RecordStream_File_Info_t>(szCameraId);
    file.nMode = ORVEX_CORE_PB_MODE_NORMAL;
    file.uBeginTime = query.uBeginTime;
    file.uEndTime = query.uBeginTime + 2;
    return file;
}

Get_RecordStream_Time_Info_t Past(const char* szCameraId)
{
    Get_RecordStream_Time_Info_t past = RecordedStream();
    CopyText(past.szCameraId, szCameraId);
    return past;
}

std::string FileFor(Site& site, const char* szCameraId, const char* szKind)
{
    return site.Path(std::string(szKind) + "-" + std::to_string(std::hash<std::string>()(szCameraId)));
}

template <class Record, int32_t (*kExport)(int32_t, Record*, int32_t)>
int WithRecord(Site& site, const char* szCameraId)
{
    auto record = For<Record>(szCameraId);
    return kExport(site.h, &record, kPatience);
}

constexpr const char* kDoor = "1000004$7$0$0";

// The streams that open play on until the site goes.
const CameraRequest kRequests[] = {
    // Live video
    {"ORVEX_GetRealStream", "OpenVideo",
     [](Site& site, const char* szId) {
         Get_RealStream_Info_t live = LiveStream();
         CopyText(live.szCameraId, szId);
         int32_t nSeq = -1;
         return ORVEX_GetRealStream(site.h, nSeq, &live, NoMedia, nullptr, kPatience);
     }},
    {"ORVEX_GetRealStreamEx", "OpenVideo",
     [](Site& site, const char* szId) {
         Get_RealStream_Info_t live = LiveStream();
         CopyText(live.szCameraId, szId);
         int32_t nSeq = -1;
         return ORVEX_GetRealStreamEx(site.h, nSeq, &live, ORVEX_CORE_FX_FLV_STREAM, NoMedia, nullptr,
                                      kPatience);
     }},
    {"ORVEX_GetRealStreamPreview", "OpenVideoPreview",
     [](Site& site, const char* szId) {
         Get_RealStream_Info_t live = LiveStream();
         CopyText(live.szCameraId, szId);
         int32_t nSeq = -1;
         return ORVEX_GetRealStreamPreview(site.h, nSeq, &live, 0, NoMedia, nullptr, kPatience);
     }},
    {"ORVEX_SaveRealStream", "OpenVideo",
     [](Site& site, const char* szId) {
         Get_RealStream_Info_t live = LiveStream();
         CopyText(live.szCameraId, szId);
         int32_t nSeq = -1;
         return ORVEX_SaveRealStream(site.h, nSeq, &live, ORVEX_CORE_FX_TS,
                                     FileFor(site, szId, "live").c_str(), kPatience);
     }},
    {"ORVEX_GetRealStreamUrl", "GetStreamUrl", WithRecord<Get_RealStreamUrl_Info_t, ORVEX_GetRealStreamUrl>},
    {"ORVEX_GetExternalRealStreamUrl", "GetExternalStreamUrl",
     WithRecord<Get_ExternalRealStreamUrl_Info_t, ORVEX_GetExternalRealStreamUrl>},
    {"ORVEX_LockVideo", "LockVideo",
     [](Site& site, const char* szId) {
         return ORVEX_LockVideo(site.h, szId, ORVEX_CORE_VIDEO_CMD_LOCK, kPatience);
     }},
    {"ORVEX_GetIvsRuleSzLen", "GetIvsRule",
     [](Site& site, const char* szId) {
         int32_t nLength = 0;
         return ORVEX_GetIvsRuleSzLen(site.h, szId, OpenLive(site, kCamera), &nLength, kPatience);
     }},

    // Playback
    {"ORVEX_GetRecordStreamByTime", "StartPlaybackByTime",
     [](Site& site, const char* szId) {
         Get_RecordStream_Time_Info_t past = Past(szId);
         int32_t nSeq = -1;
         return ORVEX_GetRecordStreamByTime(site.h, nSeq, &past, NoMedia, nullptr, kPatience);
     }},
    {"ORVEX_GetRecordStreamByStreamType", "StartPlaybackByTime",
     [](Site& site, const char* szId) {
         Get_RecordStream_Time_Info_t past = Past(szId);
         int32_t nSeq = -1;
         return ORVEX_GetRecordStreamByStreamType(site.h, nSeq, &past, ORVEX_CORE_STREAMTYPE_SUB, NoMedia,
                                                  nullptr, kPatience, ORVEX_CORE_TRANSTYPE_TCP, false);
     }},
    {"ORVEX_SaveRecordStreamByTime", "StartPlaybackByTime",
     [](Site& site, const char* szId) {
         Get_RecordStream_Time_Info_t past = Past(szId);
         int32_t nSeq = -1;
         return ORVEX_SaveRecordStreamByTime(site.h, nSeq, &past, ORVEX_CORE_FX_TS,
                                             FileFor(site, szId, "time").c_str(), kPatience);
     }},
    {"ORVEX_GetRecordStreamByFile", "StartPlaybackByFile",
     [](Site& site, const char* szId) {
         Get_RecordStream_File_Info_t file = QueriedFile(site, szId);
         int32_t nSeq = -1;
         return ORVEX_GetRecordStreamByFile(site.h, nSeq, &file, NoMedia, nullptr, kPatience);
     }},
    {"ORVEX_SaveRecordStreamByFile", "StartPlaybackByFile",
     [](Site& site, const char* szId) {
         Get_RecordStream_File_Info_t file = QueriedFile(site, szId);
         int32_t nSeq = -1;
         return ORVEX_SaveRecordStreamByFile(site.h, nSeq, &file, ORVEX_CORE_FX_TS,
                                             FileFor(site, szId, "file").c_str(), kPatience);
     }},
    {"ORVEX_GetPlaybackByTimeUrl", "GetPlaybackByTimeUrl",
     [](Site& site, const char* szId) {
         auto address = For<Get_RecordStreamUrl_Time_Info_t>(szId);
         address.uBeginTime = HoursAgo(2);
         address.uEndTime = address.uBeginTime + 2;
         return ORVEX_GetPlaybackByTimeUrl(site.h, &address, kPatience);
     }},

    // Camera control
    {"ORVEX_PtzDirection", "PtzDirection",
     [](Site& site, const char* szId) {
         auto turn = For<Ptz_Direct_Info_t>(szId);
         turn.nDirect = ORVEX_CORE_PTZ_GO_UP;
         turn.nStep = 1;
         return ORVEX_PtzDirection(site.h, &turn, kPatience);
     }},
    {"ORVEX_PtzCameraOperation", "PtzCameraOperation",
     WithRecord<Ptz_Operation_Info_t, ORVEX_PtzCameraOperation>},
    {"ORVEX_PtzSit", "PtzSit", WithRecord<Ptz_Sit_Info_t, ORVEX_PtzSit>},
    {"ORVEX_SetPtzParam", "SetPtzParam",
     [](Site& site, const char* szId) {
         Ptz_Param_t move{};
         return ORVEX_SetPtzParam(site.h, szId, &move, kPatience);
     }},
    {"ORVEX_PtzLockCamera", "PtzLockCamera",
     [](Site& site, const char* szId) {
         auto lock = For<Ptz_Lock_Info_t>(szId);
         lock.nLock = ORVEX_CORE_PTZ_LOCK;
         return ORVEX_PtzLockCamera(site.h, &lock, kPatience);
     }},
    {"ORVEX_PtzLightControl", "PtzLightControl", WithRecord<Ptz_Open_Command_Info_t, ORVEX_PtzLightControl>},
    {"ORVEX_PtzRainBrushControl", "PtzRainBrushControl",
     WithRecord<Ptz_Open_Command_Info_t, ORVEX_PtzRainBrushControl>},
    {"ORVEX_PtzInfraredControl", "PtzInfraredControl",
     WithRecord<Ptz_Open_Command_Info_t, ORVEX_PtzInfraredControl>},
    {"ORVEX_PtzCtrlOut", "PtzCtrlOut", WithRecord<Ptz_Ctrl_Out_Info_t, ORVEX_PtzCtrlOut>},
    {"ORVEX_PtzExtendCommand", "PtzExtendCommand",
     [](Site& site, const char* szId) {
         auto scan = For<Ptz_Extend_Command_Info_t>(szId);
         scan.nCmd = ORVEX_CORE_PTZ_START_SCAN;
         return ORVEX_PtzExtendCommand(site.h, &scan, kPatience);
     }},
    {"ORVEX_PtzPrePointOperation", "PtzPrePointOperation",
     [](Site& site, const char* szId) {
         Ptz_Prepoint_Operation_Info_t add{"", ORVEX_CORE_PTZ_PREPOINT_ADD, {1, "Gate"}};
         CopyText(add.szCameraId, szId);
         return ORVEX_PtzPrePointOperation(site.h, &add, kPatience);
     }},
    {"ORVEX_SetPrePointTime", "SetPrePointTime",
     [](Site& site, const char* szId) {
         Ptz_Prepoint_Time_t span{"", {1, "Gate", "08:00:00", "09:00:00"}};
         CopyText(span.szCameraId, szId);
         return ORVEX_SetPrePointTime(site.h, &span, kPatience);
     }},
    {"ORVEX_QueryPrePoint", "QueryPrePoint", WithRecord<Ptz_Prepoint_Info_t, ORVEX_QueryPrePoint>},
    {"ORVEX_QueryTimePrePoint", "QueryTimePrePoint",
     WithRecord<Ptz_Time_Prepoint_Info_t, ORVEX_QueryTimePrePoint>},
    {"ORVEX_SetPtzTimeTask", "SetPtzTimeTask",
     [](Site& site, const char* szId) {
         const auto pTask = std::make_unique<Ptz_Time_Task_Info_t>();
         CopyText(pTask->szCameraId, szId);
         CopyText(pTask->szBuf, "<Task/>");
         return ORVEX_SetPtzTimeTask(site.h, pTask.get(), kPatience);
     }},
    {"ORVEX_QueryPtzTimeTask", "QueryPtzTimeTask",
     [](Site& site, const char* szId) {
         const auto pTask = std::make_unique<Ptz_Time_Task_Info_t>();
         CopyText(pTask->szCameraId, szId);
         return ORVEX_QueryPtzTimeTask(site.h, pTask.get(), kPatience);
     }},
    {"ORVEX_QueryPtzSitInfo", "QueryPtzSitInfo", WithRecord<Ptz_Sit_Info_t, ORVEX_QueryPtzSitInfo>},
    {"ORVEX_SubscribePtzSitAlarm", "SubscribePtzSitAlarm",
     [](Site& site, const char* szId) {
         std::string id = szId;
         int nResult = 0;
         return ORVEX_SubscribePtzSitAlarm(site.h, id.data(), 1, nResult, kPatience);
     }},
    {"ORVEX_QueryChannelViewInfo", "QueryChannelViewInfo",
     [](Site& site, const char* szId) {
         Channel_View_Info_t view{};
         return ORVEX_QueryChannelViewInfo(site.h, szId, &view, kPatience);
     }},
    {"ORVEX_ConnectDmsByChnlId", "ConnectDmsByChnlId",
     [](Site& site, const char* szId) { return ORVEX_ConnectDmsByChnlId(site.h, szId, kPatience); }},
    {"ORVEX_SetOSDInfo", "SetOSDInfo",
     [](Site& site, const char* szId) {
         auto text = With(&OSD_Info_t::szChannelId, szId);
         return ORVEX_SetOSDInfo(site.h, &text, kPatience);
     },
     true},

    // Cruises: an edit begins with the query of the camera's cruises.
    {"ORVEX_QueryCruise", "QueryCruise",
     [](Site& site, const char* szId) { return ORVEX_QueryCruise(site.h, szId, 1, kPatience); }},
    {"ORVEX_PtzCruiseOperation", "PtzCruiseOperation",
     [](Site& site, const char* szId) { return ORVEX_PtzCruiseOperation(site.h, szId, 1, 1, kPatience); }},
    {"ORVEX_AddCruise", "QueryCruise",
     [](Site& site, const char* szId) {
         CruiseInfo_t cruise{1, "Round", 0, nullptr};
         return ORVEX_AddCruise(site.h, szId, cruise, kPatience);
     }},
    {"ORVEX_DeleteCruise", "QueryCruise",
     [](Site& site, const char* szId) {
         CruiseInfo_t cruise{2, "Round", 0, nullptr};
         if (std::string_view(szId) == kCamera) {
             EXPECT_EQ(ORVEX_AddCruise(site.h, szId, cruise, kPatience), 0);
         }
         return ORVEX_DeleteCruise(site.h, szId, cruise.iCruiseId, kPatience);
     }},

    // People counting: each request opens, pages or ends the query of one camera.
    {"ORVEX_QueryPersonCount", "QueryPersonCount",
     [](Site& site, const char* szId) {
         uint32_t nSession = 0;
         uint32_t nTotal = 0;
         return ORVEX_QueryPersonCount(site.h, szId, nSession, nTotal, 1000, 1400, 2, kPatience);
     }},
    {"ORVEX_QueryPersonCountBypage", "QueryPersonCountBypage",
     [](Site& site, const char* szId) {
         std::vector<Person_Count_Info_t> page(2);
         return ORVEX_QueryPersonCountBypage(site.h, szId, 1, 0, 2, page.data(), kPatience);
     }},
    {"ORVEX_StopQueryPersonCount", "StopQueryPersonCount",
     [](Site& site, const char* szId) { return ORVEX_StopQueryPersonCount(site.h, szId, 1, kPatience); }},

    // Faces and face alarms
    {"ORVEX_OperateFaceLib", "OperateFaceLib",
     [](Site& site, const char* szId) {
         return ORVEX_OperateFaceLib(site.h, szId, 1, 2, "lib", 3, kPatience);
     }},
    {"ORVEX_QueryFaceCount", "QueryFaceCount",
     [](Site& site, const char* szId) {
         int nCount = 0;
         uint32_t nSession = 0;
         return ORVEX_QueryFaceCount(site.h, szId, 1, "who", 3, &nCount, &nSession, kPatience);
     }},
    {"ORVEX_QueryFaceDataLength", "QueryFaceData",
     [](Site& site, const char* szId) {
         uint32_t nLength = 0;
         return ORVEX_QueryFaceDataLength(site.h, szId, 1, 0, 2, &nLength, kPatience);
     }},
    {"ORVEX_StopFaceQuery", "StopFaceQuery",
     [](Site& site, const char* szId) { return ORVEX_StopFaceQuery(site.h, szId, 1, kPatience); }},
    {"ORVEX_QueryIvsfAlarmCount", "QueryIvsfAlarmCount",
     [](Site& site, const char* szId) {
         int nCount = 0;
         uint32_t nSession = 0;
         return ORVEX_QueryIvsfAlarmCount(site.h, szId, 1, HoursAgo(2), HoursAgo(1), "gate", 1, &nCount,
                                          &nSession, kPatience);
     }},
    {"ORVEX_QueryIvsfAlarmDataLength", "QueryIvsfAlarmData",
     [](Site& site, const char* szId) {
         uint32_t nLength = 0;
         return ORVEX_QueryIvsfAlarmDataLength(site.h, szId, 1, 0, 2, &nLength, kPatience);
     }},
    {"ORVEX_StopIvsfAlarmQuery", "StopIvsfAlarmQuery",
     [](Site& site, const char* szId) { return ORVEX_StopIvsfAlarmQuery(site.h, szId, 1, kPatience); }},
    {"ORVEX_ExtractFacePicDataLength", "ExtractFacePic",
     [](Site& site, const char* szId) {
         char picture[] = "P5 1 1 255\n\x80";
         long nLength = 0;
         return ORVEX_ExtractFacePicDataLength(site.h, szId, 1, picture, sizeof picture, 1, 1, &nLength,
                                               kPatience);
     }},
    {"ORVEX_GetIvsfAlarmPicLength", "GetIvsfAlarmPic",
     [](Site& site, const char* szId) {
         long nLength = 0;
         return ORVEX_GetIvsfAlarmPicLength(site.h, szId, 1, "id", 2, &nLength, kPatience);
     }},

    // Recording on the platform and a camera's alarms
    {"ORVEX_StartPlatformReocrd", "StartRecord",
     [](Site& site, const char* szId) {
         return ORVEX_StartPlatformReocrd(site.h, szId, ORVEX_CORE_STREAM_MAIN, kPatience);
     }},
    {"ORVEX_StopPlatformReocrd", "StopRecord",
     [](Site& site, const char* szId) { return ORVEX_StopPlatformReocrd(site.h, szId, kPatience); }},
    {"ORVEX_StartRecordWithTimeRet", "StartRecord",
     [](Site& site, const char* szId) {
         int64_t nTime = 0;
         return ORVEX_StartRecordWithTimeRet(site.h, szId, nTime, ORVEX_CORE_STREAMTYPE_MAIN, kPatience);
     }},
    {"ORVEX_StopRecordWithTimeRet", "StopRecord",
     [](Site& site, const char* szId) {
         int64_t nTime = 0;
         return ORVEX_StopRecordWithTimeRet(site.h, szId, nTime, kPatience);
     }},
    {"ORVEX_ClearDevAlarm", "ClearDevAlarm",
     [](Site& site, const char* szId) { return ORVEX_ClearDevAlarm(site.h, szId, 1, kPatience); }, true},
    {"ORVEX_QueryRecordDaysofTheMonth", "QueryRecordDate",
     [](Site& site, const char* szId) {
         char days[128] = {};
         int32_t nLength = 0;
         return ORVEX_QueryRecordDaysofTheMonth(site.h, szId, ORVEX_CORE_RECSOURCE_PLATFORM,
                                                ORVEX_CORE_PB_RECORD_ALLDAY, HoursAgo(0), days, &nLength,
                                                kPatience);
     }},

    // Alarms: the history's queries take a device's id too, for the alarms of its cameras.
    {"ORVEX_QueryAlarmInfo", "QueryAlarm",
     [](Site& site, const char* szId) {
         auto query = AlarmsOf(szId);
         Single_Alarm_Info_t alarms[2];
         Alarm_Info_t page{2, 0, alarms};
         return ORVEX_QueryAlarmInfo(site.h, &query, &page, 0, 2, kPatience);
     },
     true},
    {"ORVEX_QueryRFIDAlarmInfo", "QueryRFIDAlarm",
     [](Site& site, const char* szId) {
         auto query = AlarmsOf(szId);
         Single_Alarm_Info_t alarms[2];
         Alarm_Info_t page{2, 0, alarms};
         return ORVEX_QueryRFIDAlarmInfo(site.h, &query, &page, 0, 2, nullptr, nullptr, kPatience);
     },
     true},
    {"ORVEX_QueryAlarmCount", "QueryAlarmCount",
     [](Site& site, const char* szId) {
         auto query = AlarmsOf(szId);
         int32_t nCount = 0;
         return ORVEX_QueryAlarmCount(site.h, &query, nCount, kPatience);
     },
     true},
    {"ORVEX_QueryIvsbAlarmPicture", "QueryIvsbAlarmPic",
     [](Site& site, const char* szId) {
         const std::string strPicture = FileFor(site, szId, "alarm");
         return ORVEX_QueryIvsbAlarmPicture(site.h, OP_FTP_TYPE_DOWN, szId, "alarm.jpg", strPicture.c_str(),
                                            kPatience);
     }},
    {"ORVEX_ControlVideoAlarmHost", "ControlAlarmHost",
     [](Site& site, const char* szId) {
         // The host's device and the camera's number there.
         const std::string_view id = szId;
         const std::string strDevice(id.substr(0, id.find('$')));
         const int nChannel = std::atoi(szId + id.rfind('$') + 1);
         return ORVEX_ControlVideoAlarmHost(site.h, strDevice.c_str(), nChannel, 7, kPatience);
     },
     true},

    // Doors, pictures, talks, sharing
    {"ORVEX_SetDoorCmd", "SetDoorCmd",
     [](Site& site, const char* szId) {
         auto open = For<SetDoorCmd_Request_t>(szId);
         open.cmd = CORE_DOOR_CMD_OPEN;
         return ORVEX_SetDoorCmd(site.h, &open, kPatience);
     },
     false, kDoor},
    {"ORVEX_QueryFtpPic", "QueryFtpPic",
     [](Site& site, const char* szId) {
         return ORVEX_QueryFtpPic(site.h, szId, HoursAgo(2), HoursAgo(0), kPatience);
     }},
    {"ORVEX_StartPicMonitor", "StartPicMonitor",
     [](Site& site, const char* szId) {
         return ORVEX_StartPicMonitor(site.h, szId, NoPictures, nullptr, BAY_MONITOR_CAR, 0);
     },
     false, kCheckpoint},
    {"ORVEX_GetTalkStream", "StartTalk",
     [](Site& site, const char* szId) {
         Get_TalkStream_Info_t talk = TalkStream();
         CopyText(talk.szCameraId, szId);
         int32_t nSeq = 0;
         return ORVEX_GetTalkStream(site.h, nSeq, &talk, nullptr, nullptr, kPatience);
     }},
    {"ORVEX_ShareVideo", "ShareVideo",
     [](Site& site, const char* szId) {
         auto video = For<ShareVideoInfo>(szId);
         int32_t nUserId = 2;
         return ORVEX_ShareVideo(site.h, &video, 1, &nUserId, 1, "look", kPatience);
     }},
};

/// Those that take a camera id and have no row, and why.
const std::map<std::string, const char*> kExceptions = {
    // They send nothing for it.
    {"ORVEX_GetIvsRule", "copies the rule that ORVEX_GetIvsRuleSzLen() fetched"},
    {"ORVEX_CloseRecordStreamByCameraId", "closes the camera's playbacks, and has none of an unknown camera"},
    {"ORVEX_SynchroCloseRecordStreamByCameraId", "likewise"},
    {"ORVEX_CloseTalkStreamByCameralId", "closes the camera's talks, and has none of an unknown camera"},
    {"ORVEX_QueryFaceData", "copies the page that ORVEX_QueryFaceDataLength() fetched"},
    {"ORVEX_QueryIvsfAlarmData", "copies the page that ORVEX_QueryIvsfAlarmDataLength() fetched"},
    {"ORVEX_ExtractFacePicData", "copies the face that ORVEX_ExtractFacePicDataLength() fetched"},
    {"ORVEX_GetIvsfAlarmPic", "copies the picture that ORVEX_GetIvsfAlarmPicLength() fetched"},
    {"ORVEX_GetCruiseCount", "reads the cruises that ORVEX_QueryCruise() fetched"},
    {"ORVEX_GetPrePointCountList", "likewise"},
    {"ORVEX_GetCruiseInfo", "likewise"},
    {"ORVEX_GetRecordInfo", "copies the recordings that ORVEX_QueryRecord() fetched"},
    {"ORVEX_GetChannelInfoById", "reads the organisation that the library loaded"},
    {"ORVEX_GetChannelStatus", "likewise"},
    {"ORVEX_GetDeviceInfoById", "likewise"},
    {"ORVEX_GetCameraIdbyDevInfo", "likewise, from a device's address and a channel number"},
    {"ORVEX_GetChnlType", "reads the id's text"},
    {"ORVEX_GetDevIdByChnId", "likewise"},
    {"ORVEX_GetUploadFtpPicUrl", "writes an address made of the id"},
    {"ORVEX_UploadFtpPic", "sends a file to the FTP server under that address, and the platform nothing"},
    // They do not wait for the platform's verdict, which cannot reach the caller.
    {"ORVEX_SendAlarmToServer", "0 once sent; the site keeps no alarm of an unknown camera or device"},
    {"ORVEX_SaveOptLog", "0 once sent"},
    {"ORVEX_RemoteDeviceSnap", "0 once sent; the snapshot callback follows"},
    // Answered for any id, as the README says.
    {"ORVEX_QueryRecord", "a playback by file of an unknown id can be rehearsed only with a file to play"},
    {"ORVEX_QueryRecordByStreamType", "likewise"},
    {"ORVEX_OpenIntrusionDetection", "sent in JSON, which the site answers alike for every method"},
    {"ORVEX_QueryRecordLock", "likewise"},
    {"ORVEX_RecordLockOperation", "likewise"},
};

/// The exports of all the headers that take a camera id: as a text or a record whose first member it is, by
/// any spelling of its name, or as a device and a channel number. A camera id that an export writes out is no
/// argument: a `char*` of it whose text says that it holds so many bytes.
std::set<std::string> CameraFunctionsOfTheHeaders()
{
    const std::filesystem::path api = ORVEX_API_HEADERS;
    const std::string strIdName = R"((?:sz)?(?:camera?l?|channel|chnl|chan)_?id)";
    const std::regex recordOfOne(R"((?:typedef\s+)?struct\s+(\w+)\s*\{\s*(?:///[^\n]*\s*)*char\s+)" +
                                     strIdName + R"(\s*\[[^}]*\}\s*(\w*)\s*;)",
                                 std::regex::icase);
    std::set<std::string> records;
    for (const auto& header : std::filesystem::directory_iterator(api.parent_path() / "define")) {
        const std::string text = ReadFile(header.path());
        for (auto found = std::sregex_iterator(text.begin(), text.end(), recordOfOne);
             found != std::sregex_iterator(); ++found) {
            records.insert((*found)[1]);
            records.insert((*found)[2]);
        }
    }
    records.erase("");

    const std::regex declaration(R"(((?:\n///[^\n]*)*)\nORVEX_API \w+\s+(\w+)\(([^;]*)\);)");
    const std::regex idText(R"(^\s*(const\s+)?char\s*\*\s*()" + strIdName + R"()\s*$)", std::regex::icase);
    const std::regex channelNumber(
        R"(^\s*(?:const\s+)?(?:u?int(?:32_t)?|long)\s*&?\s*(?:n|i)?(?:chnl|channel|chan)(?:id|num|no)\s*$)",
        std::regex::icase);
    const std::regex word(R"(\w+)");
    std::set<std::string> names;
    for (const auto& header : std::filesystem::directory_iterator(api)) {
        const std::string text = ReadFile(header.path());
        for (auto found = std::sregex_iterator(text.begin(), text.end(), declaration);
             found != std::sregex_iterator(); ++found) {
            const std::string doc = (*found)[1];
            const std::string params = (*found)[3];
            bool bTakesOne = false;
            std::smatch id;
            for (size_t nBegin = 0; nBegin <= params.size();) {
                const size_t nEnd = std::min(params.find(',', nBegin), params.size());
                const std::string param = params.substr(nBegin, nEnd - nBegin);
                nBegin = nEnd + 1;
                if (std::regex_match(param, id, idText)) {
                    const std::regex written("`?" + id[2].str() + R"(`?\s+(?:must\s+)?holds?\b)");
                    bTakesOne = bTakesOne || id[1].matched || !std::regex_search(doc, written);
                }
                bTakesOne = bTakesOne || std::regex_match(param, channelNumber);
                for (auto type = std::sregex_iterator(param.begin(), param.end(), word);
                     type != std::sregex_iterator(); ++type)
                    bTakesOne = bTakesOne || records.count(type->str()) != 0;
            }
            if (bTakesOne)
                names.insert((*found)[2]);
        }
    }
    return names;
}

TEST(UnknownCameraTable, HasARowForEachCameraFunctionOfTheHeaders)
{
    std::set<std::string> covered;
    for (const CameraRequest& request : kRequests)
        covered.insert(request.szExport);
    for (const auto& [strName, szWhy] : kExceptions)
        covered.insert(strName);
    const std::set<std::string> family = CameraFunctionsOfTheHeaders();
    // Those that the rule must catch and not catch.
    for (const char* szName :
         {"ORVEX_ShareVideo", "ORVEX_OpenIntrusionDetection", "ORVEX_ControlVideoAlarmHost",
          "ORVEX_SubscribePtzSitAlarm", "ORVEX_GetChnlType"})
        EXPECT_EQ(family.count(szName), 1U) << szName;
    for (const char* szName : {"ORVEX_GetCameraIDbyStopSectionandWay", "ORVEX_QueryRecordByFileId",
                               "ORVEX_GetChnlIdBySn", "ORVEX_FilterAlarm"})
        EXPECT_EQ(family.count(szName), 0U) << szName;
    EXPECT_EQ(covered, family);
}

// Raising an alarm waits for no verdict, so the refusal shows in the history alone.
TEST(UnknownCameraAlarm, IsNotKeptInTheHistory)
{
    Site site;
    const auto count = [&] {
        auto all = AlarmsOf("");
        int32_t nCount = 0;
        EXPECT_EQ(ORVEX_QueryAlarmCount(site.h, &all, nCount, kPatience), ORVEX_RET_SUCCESS);
        return nCount;
    };
    const int32_t nBefore = count();
    for (const char* szId : {"7000001$1$0$0", "1000001$1$0$9", kCamera, kRecorder}) {
        auto alarm = For<Client_Alarm_Info_t>(szId);
        alarm.uAlarmTime = HoursAgo(1);
        EXPECT_EQ(ORVEX_SendAlarmToServer(site.h, &alarm, kPatience), ORVEX_RET_SUCCESS);
    }
    site.platform->WaitForRequests("SendAlarmToServer", 4);
    EXPECT_EQ(count(), nBefore + 2);
}

class UnknownCamera : public testing::TestWithParam<CameraRequest>
{};

// Each id names no camera of the site: no device, a device without that channel, and a decoder's output.
TEST_P(UnknownCamera, IsRefusedByThePlatformWhereACameraOfItsTreeIsServed)
{
    Site site;
    const CameraRequest& request = GetParam();
    for (const char* szId : {"7000001$1$0$0", "1000001$1$0$9", "1000003$2$0$0", "1000001"}) {
        SCOPED_TRACE(szId);
        if (request.bChannelIdOnly && std::string_view(szId).find('$') == std::string_view::npos)
            continue;
        const size_t nSent = site.Count(request.szOperation);
        EXPECT_EQ(request.send(site, szId), ORVEX_RET_UNKNOW_CHANNEL);
        EXPECT_EQ(site.Count(request.szOperation), nSent + 1);
    }
    EXPECT_EQ(request.send(site, request.szKnown), ORVEX_RET_SUCCESS);
}

INSTANTIATE_TEST_SUITE_P(Requests, UnknownCamera, testing::ValuesIn(kRequests),
                         testing::PrintToStringParamName());

} // namespace

#include "boundary/Table.h"

namespace {

void RealRows(const Caller& call)
{
    Get_RealStream_Info_t stream = LiveStream();
    int32_t nSeq = 0;
    call(ORVEX_SetVideoRTSPDisConnectCallback, kIgnore, nullptr);
    call(ORVEX_GetRealStreamEx, nSeq, &stream, ORVEX_CORE_FX_PS, Optional(kIgnore), nullptr, kPatience);
    call(ORVEX_GetRealStreamPreview, nSeq, &stream, 0, Optional(kIgnore), nullptr, kPatience);
    call(ORVEX_SaveRealStream, nSeq, &stream, ORVEX_CORE_FX_TS, call.site.Path("live").c_str(), kPatience);
    call(ORVEX_GetRealStream, nSeq, &stream, Optional(kIgnore), nullptr, kPatience);

    int32_t nSize = 0;
    char szRule[kRoom];
    call(ORVEX_GetIvsRuleSzLen, kCamera, nSeq, &nSize, kPatience);
    call(ORVEX_GetIvsRule, Optional(kCamera), nSeq, szRule, nSize, kPatience);
    call(ORVEX_CloseRealStreamBySeq, nSeq, kPatience);

    auto address = ForCamera<Get_RealStreamUrl_Info_t>();
    auto external = ForCamera<Get_ExternalRealStreamUrl_Info_t>();
    call(ORVEX_GetRealStreamUrl, &address, kPatience);
    call(ORVEX_GetExternalRealStreamUrl, &external, kPatience);
    call(ORVEX_LockVideo, kCamera, ORVEX_CORE_VIDEO_CMD_LOCK, kPatience);
}

Query_Record_Info_t LastHours()
{
    auto query = ForCamera<Query_Record_Info_t>();
    query.nSource = ORVEX_CORE_RECSOURCE_PLATFORM;
    query.uBeginTime = HoursAgo(3);
    query.uEndTime = HoursAgo(1);
    return query;
}

void RecordRows(const Caller& call)
{
    Query_Record_Info_t query = LastHours();
    int32_t nCount = 0;
    Single_Record_Info_t records[kEntries];
    Record_Info_t page{"1000001$1$0$0", 0, kEntries, 0, records};
    call(ORVEX_QueryAlarmRecord, "alarm", nCount, kPatience);
    call(ORVEX_QueryRecordByStreamType, &query, ORVEX_CORE_STREAMTYPE_MAIN, nCount, kPatience);
    call(ORVEX_QueryRecord, &query, nCount, kPatience);
    call.Using(page.pSingleRecord)(ORVEX_GetRecordInfo, &page);

    char szText[kRoom];
    char szCameraId[64];
    uint64_t uBegin = 0;
    uint64_t uEnd = 0;
    const std::string strFileId = kCamera + ('@' + std::to_string(HoursAgo(2) / 3600));
    call(ORVEX_QueryRecordByFileId, strFileId.c_str(), szCameraId, uBegin, uEnd, szText, kPatience);
    call(ORVEX_QueryRecordDaysofTheMonth, kCamera, query.nSource, query.nRecordType, HoursAgo(0), szText,
         &nCount, kPatience);

    auto tag = With(&Tag_Info_t::cameraId, kCamera);
    auto lock = ForCamera<Record_Lock_Operation_Info_t>();
    lock.nLockType = ORVEX_CORE_RECORD_CMD_LOCK;
    auto locks = ForCamera<Record_Lock_Query_Info_t>();
    call(ORVEX_OperatorTagInfo, &tag, ORVEX_CORE_OP_ADD, kPatience);
    call(ORVEX_RecordLockOperation, &lock, kPatience);
    call(ORVEX_QueryRecordLock, &locks, &nCount, kPatience);
    call(ORVEX_GetRecordLockInfo, szText, nCount);
}

void PlaybackByTimeRows(const Caller& call)
{
    Get_RecordStream_Time_Info_t stretch = RecordedStream();
    int32_t nSeq = 0;
    call(ORVEX_GetRecordStreamByTime, nSeq, &stretch, kIgnore, nullptr, kPatience);
    call(ORVEX_PauseRecordStreamBySeq, nSeq, kPatience);
    call(ORVEX_ResumeRecordStreamBySeq, nSeq, kPatience);
    call(ORVEX_SetRecordStreamSpeed, nSeq, ORVEX_CORE_PB_FAST2, kPatience);
    call(ORVEX_SeekRecordStreamBySeq, nSeq, stretch.uBeginTime, stretch.uEndTime, kPatience);
    call(ORVEX_CloseRecordStreamBySeq, nSeq, kPatience);

    call(ORVEX_GetRecordStreamByStreamType, nSeq, &stretch, ORVEX_CORE_STREAMTYPE_SUB, kIgnore, nullptr,
         kPatience, ORVEX_CORE_TRANSTYPE_TCP, false);
    call(ORVEX_SynchroCloseRecordStreamBySeq, nSeq, kPatience);

    call(ORVEX_SetORVEXSaveRecordFinishedCallback, Optional(kIgnore), nullptr);
    call(ORVEX_SaveRecordStreamByTime, nSeq, &stretch, ORVEX_CORE_FX_TS, call.site.Path("saved").c_str(),
         kPatience);
    call(ORVEX_CloseRecordStreamByCameraId, kCamera, kPatience);

    auto address = ForCamera<Get_RecordStreamUrl_Time_Info_t>();
    address.uBeginTime = stretch.uBeginTime;
    address.uEndTime = stretch.uEndTime;
    call(ORVEX_GetPlaybackByTimeUrl, &address, kPatience);
}

void PlaybackByFileRows(const Caller& call)
{
    Query_Record_Info_t query = LastHours();
    int32_t nCount = 0;
    call(ORVEX_QueryRecord, &query, nCount, kPatience);

    auto file = ForCamera<Get_RecordStream_File_Info_t>();
    file.nMode = ORVEX_CORE_PB_MODE_NORMAL;
    file.uBeginTime = query.uBeginTime;
    file.uEndTime = query.uBeginTime + 2;
    int32_t nSeq = 0;
    call(ORVEX_GetRecordStreamByFile, nSeq, &file, kIgnore, nullptr, kPatience);
    call(ORVEX_SaveRecordStreamByFile, nSeq, &file, ORVEX_CORE_FX_TS, call.site.Path("saved").c_str(),
         kPatience);
    call(ORVEX_SynchroCloseRecordStreamByCameraId, kCamera, kPatience);
}

void FtpRows(const Caller& call)
{
    constexpr const char* kServer = "ftp://user:S3CRET@192.0.2.9";
    const std::string strPicture = call.site.Path("picture.jpg");
    const char* szPicture = strPicture.c_str();
    WriteFile(strPicture, "picture");
    const uint64_t uTaken = HoursAgo(1);
    char szUrl[256];
    call(ORVEX_GetFTPInfo, szUrl, sizeof szUrl);
    call(ORVEX_GetUploadFtpPicUrl, kCamera, uTaken, szPicture, kServer, szUrl, sizeof szUrl, kPatience);
    call(ORVEX_UploadFtpPic, kCamera, uTaken, szPicture, kServer, "user", kSecret, kPatience);
    call(ORVEX_OperatorFtpFile, szPicture, szUrl, "user", kSecret, OP_FTP_TYPE_DOWN, kPatience);
    call(ORVEX_QueryFtpPic, kCamera, HoursAgo(2), HoursAgo(0), kPatience);
    call(ORVEX_GetFtpPicInfo, *std::make_unique<Ftp_Pic_Info_t>());
    call(ORVEX_DelFtpPic, szUrl);
}

void ShareRows(const Caller& call)
{
    auto video = ForCamera<ShareVideoInfo>();
    int32_t nUserId = 2;
    call(ORVEX_SetOperatorRemoteFileCallback, kIgnore, nullptr);
    call(ORVEX_SetShareVideoCallback, kIgnore, nullptr);
    call(ORVEX_SaveRemoteFile, With(&Save_File_Info::szLocalPath, "evidence.jpg"), kPatience);
    call(ORVEX_ShareVideo, &video, 1, &nUserId, 1, "look", kPatience);
}

} // namespace

Sections MediaSections()
{
    return {{"real", RealRows},
            {"record", RecordRows},
            {"playbackByTime", PlaybackByTimeRows},
            {"playbackByFile", PlaybackByFileRows},
            {"ftp", FtpRows},
            {"share", ShareRows}};
}

// What the simulated platform answers for a camera that no tree holds, as an application rehearsing its
// wrong-camera path meets it.

#include "boundary/Site.h"

namespace {

/// A request that needs a camera of the site, and an export that sends it for the given id.
struct CameraRequest
{
    const char* szOperation;
    std::function<int(Site& site, const char* szCameraId)> send;

    friend std::ostream& operator<<(std::ostream& out, const CameraRequest& request)
    {
        return out << request.szOperation;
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

// The streams that open play on until the site goes.
const CameraRequest kRequests[] = {
    {"OpenVideo",
     [](Site& site, const char* szId) {
         Get_RealStream_Info_t live = LiveStream();
         CopyText(live.szCameraId, szId);
         int32_t nSeq = -1;
         return ORVEX_GetRealStream(site.h, nSeq, &live, NoMedia, nullptr, kPatience);
     }},
    {"OpenVideoPreview",
     [](Site& site, const char* szId) {
         Get_RealStream_Info_t live = LiveStream();
         CopyText(live.szCameraId, szId);
         int32_t nSeq = -1;
         return ORVEX_GetRealStreamPreview(site.h, nSeq, &live, 0, NoMedia, nullptr, kPatience);
     }},
    {"GetStreamUrl",
     [](Site& site, const char* szId) {
         auto address = For<Get_RealStreamUrl_Info_t>(szId);
         return ORVEX_GetRealStreamUrl(site.h, &address, kPatience);
     }},
    {"GetExternalStreamUrl",
     [](Site& site, const char* szId) {
         auto address = For<Get_ExternalRealStreamUrl_Info_t>(szId);
         return ORVEX_GetExternalRealStreamUrl(site.h, &address, kPatience);
     }},
    {"StartPlaybackByTime",
     [](Site& site, const char* szId) {
         Get_RecordStream_Time_Info_t past = RecordedStream();
         CopyText(past.szCameraId, szId);
         int32_t nSeq = -1;
         return ORVEX_GetRecordStreamByTime(site.h, nSeq, &past, NoMedia, nullptr, kPatience);
     }},
    {"StartPlaybackByFile",
     [](Site& site, const char* szId) {
         // Queries of recordings are served for any id, so that the file to play is known.
         auto query = For<Query_Record_Info_t>(szId);
         query.nSource = ORVEX_CORE_RECSOURCE_PLATFORM;
         query.uBeginTime = HoursAgo(3);
         query.uEndTime = HoursAgo(1);
         int32_t nCount = 0;
         EXPECT_EQ(ORVEX_QueryRecord(site.h, &query, nCount, kPatience), 0);
         auto file = For<Get_RecordStream_File_Info_t>(szId);
         file.nMode = ORVEX_CORE_PB_MODE_NORMAL;
         file.uBeginTime = query.uBeginTime;
         file.uEndTime = query.uBeginTime + 2;
         int32_t nSeq = -1;
         return ORVEX_GetRecordStreamByFile(site.h, nSeq, &file, NoMedia, nullptr, kPatience);
     }},
    {"GetPlaybackByTimeUrl",
     [](Site& site, const char* szId) {
         auto address = For<Get_RecordStreamUrl_Time_Info_t>(szId);
         address.uBeginTime = HoursAgo(2);
         address.uEndTime = address.uBeginTime + 2;
         return ORVEX_GetPlaybackByTimeUrl(site.h, &address, kPatience);
     }},
    {"PtzDirection",
     [](Site& site, const char* szId) {
         auto turn = For<Ptz_Direct_Info_t>(szId);
         turn.nDirect = ORVEX_CORE_PTZ_GO_UP;
         turn.nStep = 1;
         return ORVEX_PtzDirection(site.h, &turn, kPatience);
     }},
    {"PtzCameraOperation",
     [](Site& site, const char* szId) {
         auto lens = For<Ptz_Operation_Info_t>(szId);
         return ORVEX_PtzCameraOperation(site.h, &lens, kPatience);
     }},
    {"PtzSit",
     [](Site& site, const char* szId) {
         auto position = For<Ptz_Sit_Info_t>(szId);
         return ORVEX_PtzSit(site.h, &position, kPatience);
     }},
    {"SetPtzParam",
     [](Site& site, const char* szId) {
         Ptz_Param_t move{};
         return ORVEX_SetPtzParam(site.h, szId, &move, kPatience);
     }},
    {"PtzPrePointOperation",
     [](Site& site, const char* szId) {
         Ptz_Prepoint_Operation_Info_t add{"", ORVEX_CORE_PTZ_PREPOINT_ADD, {1, "Gate"}};
         CopyText(add.szCameraId, szId);
         return ORVEX_PtzPrePointOperation(site.h, &add, kPatience);
     }},
    {"PtzCruiseOperation",
     [](Site& site, const char* szId) { return ORVEX_PtzCruiseOperation(site.h, szId, 1, 1, kPatience); }},
};

class UnknownCamera : public testing::TestWithParam<CameraRequest>
{};

// Each id names no camera of the site: no device, a device without that channel, and a decoder's output.
TEST_P(UnknownCamera, IsRefusedByThePlatformWhereACameraOfItsTreeIsServed)
{
    Site site;
    const CameraRequest& request = GetParam();
    for (const char* szId : {"7000001$1$0$0", "1000001$1$0$9", "1000003$2$0$0", "1000001"}) {
        SCOPED_TRACE(szId);
        const size_t nSent = site.Count(request.szOperation);
        EXPECT_EQ(request.send(site, szId), ORVEX_RET_UNKNOW_CHANNEL);
        EXPECT_EQ(site.Count(request.szOperation), nSent + 1);
    }
    EXPECT_EQ(request.send(site, kCamera), ORVEX_RET_SUCCESS);
}

INSTANTIATE_TEST_SUITE_P(Requests, UnknownCamera, testing::ValuesIn(kRequests),
                         testing::PrintToStringParamName());

} // namespace

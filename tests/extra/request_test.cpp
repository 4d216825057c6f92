// What each call sends, and which arguments it turns away.

#include "fixture/SdkTest.h"

namespace {

using ExtraRequest = LoggedInTest;
using testing::ElementsAre;

/// An argument of every kind, with no two values alike.
struct Samples
{
    // The area points into this object's own points and periods, so a copy of Samples would still
    // refer to the original. Keep one in place for as long as its area is used.
    Samples()
    {
        // The days get 20 to 26, so a weekday sent in the wrong place shows. Only the last has
        // periods; the others cover an empty list.
        for (int i = 0; i < 7; ++i)
            area.stuAlarmTime.areatimeWeekdays[i].days = 20 + i;
        area.stuAlarmTime.areatimeWeekdays[6].arryAlarmtimePeriod = periods;
        area.stuAlarmTime.areatimeWeekdays[6].nAlarmtimePeriodCount = 2;
    }

    Area_Point_t points[2] = {{1.5, 2.5}, {3.5, 4.5}};
    Area_Time_Period_t periods[2] = {{"08:00", "09:00"}, {"17:00", "18:00"}};
    Area_Info_t area{AREATYPE_LOADGOODS, "attr", "depot", 50, 12, points, 2, {1, {}}};
    char devices[2][64] = {"dev1", "dev2"};
    Send_SMS_Info_t sms{7, 5000000000, "dev", "name", "text", "555"};
    Send_OSDInfo_t osd{"dev", "text"};
    Search_History_OSDInfo_t search{10, 20, 3, "dev"};
    Ope_OSD_Templat_Info_t templat{1, 2, 3, "text", "name", "memo"};
    ShareVideoInfo videos[2] = {{"1000001$1$0$1", 1, 2, 3, 5000000004, 5000000005},
                                {"1000001$1$0$2", 6, 7, 8, 9, 10}};
    int numbers[2] = {31, 32};
    int64_t nTime = 0;
    char out[1024] = "";
};

Args SampleArea(Args before, const Args& after = {})
{
    // An area is sent flat, between the arguments that come before and after it: its own fields,
    // the number of points and their coordinates, then for each weekday its days, the number of
    // periods and the periods. Six days thus give pairs from {20, 0} to {25, 0}, and the last
    // gives {26, 2} and four times.
    before.insert(before.end(), {8, "attr", "depot", 50, 12, 2, 1.5, 2.5, 3.5, 4.5, 1});
    for (int nDay = 20; nDay < 26; ++nDay)
        before.insert(before.end(), {nDay, 0});
    before.insert(before.end(), {26, 2, "08:00", "09:00", "17:00", "18:00"});
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

struct Case
{
    std::string operation;
    Args args;
    std::function<int()> call;
    // False for a call that returns as soon as its request is sent and so never learns of a
    // failing answer.
    bool bWaits = true;
};

// The calls hold a reference to the samples, which must therefore outlive the returned list.
std::vector<Case> EveryRequest(int32_t h, Samples& s)
{
    constexpr int t = kPatience;
    // clang-format off
    return {
        {"AskForAreaInfo", {}, [h] { return ORVEX_AskForAreaInfo(h, t); }},
        {"AskForDevAreaRelation", {}, [h] { return ORVEX_QueryDevAreaRelationLen(h, t); }},
        {"UploadRelationChange", {}, [h] { return ORVEX_UploadRelationChange(h, t); }},
        {"AddAreaInfo", SampleArea({""}, {"dev1", "dev2"}),
         [h, &s] { return ORVEX_AddAreaInfo(h, &s.area, s.devices, 2, s.out, 32, t); }},
        {"ModAreaInfo", SampleArea({"a1", "a1"}), [h, &s] { return ORVEX_ModAreaInfo(h, "a1", &s.area, t); }},
        {"DelAreaInfo", {"a1"}, [h] { return ORVEX_DelAreaInfo(h, "a1", t); }},
        {"AddAreaInDev", {"dev", "a1", 4}, [h] { return ORVEX_AddAreaInDev(h, "dev", "a1", 4, t); }, false},
        {"DelAreaInDev", {"dev", "a1"}, [h] { return ORVEX_DelAreaInDev(h, "dev", "a1", t); }, false},
        {"StartRecord", {"1000001$1$0$0", 2},
         [h] { return ORVEX_StartPlatformReocrd(h, "1000001$1$0$0", ORVEX_CORE_STREAM_SUB, t); }},
        {"StopRecord", {"1000001$1$0$1", 1}, [h] { return ORVEX_StopPlatformReocrd(h, "1000001$1$0$1", t); }},
        {"StartRecord", {"1000001$1$0$2", 3}, [h, &s] {
             // StartRecord and StopRecord each have two rows, with a different camera in each, so
             // that the request left over from the earlier row cannot pass for this one.
             return ORVEX_StartRecordWithTimeRet(h, "1000001$1$0$2", s.nTime, ORVEX_CORE_STREAMTYPE_THIRD, t); }},
        {"StopRecord", {"1000001$1$0$3", 1},
         [h, &s] { return ORVEX_StopRecordWithTimeRet(h, "1000001$1$0$3", s.nTime, t); }},
        {"RemoteDeviceSnap", {"c", "a.jpg"}, [h] { return ORVEX_RemoteDeviceSnap(h, "c", "a.jpg"); }, false},
        {"ClearDevAlarm", {"1000001", 3, 9}, [h] { return ORVEX_ClearDevAlarm(h, "1000001$1$0$3", 9, t); }},
        {"SetDeviceSMSInfo", {7, "dev", "name", "text", "555", 5000000000},
         [h, &s] { return ORVEX_SendSMSInfo(h, &s.sms, t); }},
        {"SetDeviceCfgInfo", {"dev", "text"}, [h, &s] { return ORVEX_SendOSDInfo(h, &s.osd, t); }},
        {"GetHistoryOSDInfo", {10, 20, 3, "dev", 500},
         [h, &s] { return ORVEX_SearchHistoryOSDInfo(h, &s.search, t); }},
        {"OperateOSDTemplet", {1, 3, 2, "text", "name", "memo"},
         [h, &s] { return ORVEX_OperateOSDTemplatInfo(h, &s.templat, t); }},
        {"GetOSDTemplatInfo", {}, [h] { return ORVEX_GetOSDTemplatInfo(h, t); }},
        {"AskForLastGpsStatus", {}, [h, &s] { return ORVEX_AskForLastGpsStatus(h, s.out, t); }},
        {"GetLastStationsInfo", {6}, [h, &s] { return ORVEX_GetLastStationsInfo(h, 6, s.out, t); }},
        {"GetOwnLineInfo", {}, [h, &s] { return ORVEX_GetOwnLineInfo(h, s.out, t); }},
        {"GetBusScheduleInfo", {100, 200, 31, 32},
         [h, &s] { return ORVEX_GetBusScheduleInfo(h, 100, 200, s.numbers, 2, s.out, t); }},
        {"GeneralJsonTransport", {R"({"a":1})", 17, 2}, [h] {
             // This JSON is parsed and written anew, so the comment and the blank are gone from
             // what is sent. The two calls below send their text just as it is, even if it is not
             // JSON.
             return ORVEX_GeneralJsonTransport(h, R"({/* c */ "a": 1})", ORVEX_MDL_REST_DMS,
                                               GENERALJSON_TRAN_NOTIFY, t); }},
        {"GeneralJsonSendToCMS", {"no json"},
         [h, &s] { return ORVEX_SendCammandToCMSByJson(h, "no json", s.out, t); }},
        {"GeneralJsonSendToDMS", {"{ }", "dev"},
         [h, &s] { return ORVEX_SendCammandToDMSByJson(h, "{ }", "dev", s.out, t); }},
        {"ShareVideo", {"1000001$1$0$1", 1, 2, 3, 5000000004, 5000000005, "1000001$1$0$2", 6, 7, 8, 9, 10, 31, "look"},
         [h, &s] { return ORVEX_ShareVideo(h, s.videos, 2, s.numbers, 1, "look", t); }},
    };
    // clang-format on
}

TEST_F(ExtraRequest, SendsItsArgumentsAndReportsTheOutcome)
{
    Samples samples;
    for (const Case& request : EveryRequest(h, samples)) {
        SCOPED_TRACE(request.operation);
        EXPECT_EQ(request.call(), 0);
        EXPECT_EQ(LastArgs(request.operation), request.args);

        // A failing answer is the outcome only for a call that waits for it. A refusal strikes the
        // sending itself, so the calls that do not wait report it too.
        platform->Script(request.operation, sim::Fail(1000400));
        EXPECT_EQ(request.call(), request.bWaits ? 1000400 : 0);
        platform->Script(request.operation, sim::Refuse());
        EXPECT_EQ(request.call(), 1011);
    }
}

TEST_F(ExtraRequest, BadArgumentsSendNothing)
{
    Samples s;
    // Each copy is spoilt in a single place, while the pointers and counts left alone still refer
    // to the samples. A null list is tried with its count still at 2.
    Area_Info_t noPoints = s.area, negativePoints = s.area, noPeriods = s.area;
    noPoints.arryAreaPoints = nullptr;
    negativePoints.nAreaPointsCount = -1;
    noPeriods.stuAlarmTime.areatimeWeekdays[6].arryAlarmtimePeriod = nullptr;
    const auto transport = [&](const char* szJson) {
        return ORVEX_GeneralJsonTransport(h, szJson, ORVEX_MDL_CMS, GENERALJSON_TRAN_REQUEST, 0);
    };
    // Compared again at the end of the test, so it covers the calls after the list as well.
    const size_t nSentBefore = platform->Requests().size();

    // A null list is turned away when its count is above 0, and a negative count even when the
    // list is there. Sharing needs at least one user. The last text is well formed but nested
    // 100000 deep, and it has to end in an error like the one that is cut short.
    const std::vector<int> results = {
        ORVEX_AddAreaInfo(h, &noPoints, s.devices, 2, s.out, 32, 0),
        ORVEX_AddAreaInfo(h, &s.area, nullptr, 2, s.out, 32, 0),
        ORVEX_AddAreaInfo(h, &s.area, s.devices, -1, s.out, 32, 0),
        ORVEX_AddAreaInfo(h, &s.area, s.devices, 2, s.out, -1, 0),
        ORVEX_ModAreaInfo(h, "a1", &negativePoints, 0),
        ORVEX_ModAreaInfo(h, "a1", &noPeriods, 0),
        ORVEX_ModAreaInfo(h, "a1", nullptr, 0),
        ORVEX_ClearDevAlarm(h, "dev$1", 1, 0),
        ORVEX_GetBusScheduleInfo(h, 1, 2, nullptr, 1, s.out, 0),
        ORVEX_GetBusScheduleInfo(h, 1, 2, s.numbers, -1, s.out, 0),
        ORVEX_AskForLastGpsStatusXMLStr(h, nullptr, 10),
        ORVEX_AskForLastGpsStatusXMLStr(h, s.out, -1),
        ORVEX_ShareVideo(h, s.videos, 1, nullptr, 0, "", 0),
        ORVEX_ShareVideo(h, s.videos, -1, s.numbers, 1, "", 0),
        ORVEX_SendCammandToDMSByJson(h, "{}", "dev", nullptr, 0),
        transport(nullptr),
        transport("{\"a\":"),
        transport((std::string(100000, '[') + std::string(100000, ']')).c_str()),
    };
    EXPECT_THAT(results, testing::Each(1009));
    // These are turned away as well, but with results of their own: the first is given an id
    // without a channel.
    EXPECT_EQ(ORVEX_OpenIntrusionDetection(h, "dev", true, 0), 9);
    EXPECT_EQ(ORVEX_StartDeviceRecord(h, "dev", "sn", 0), 1007);
    EXPECT_EQ(ORVEX_StopDeviceRecord(h, "dev", "sn", 0), 1007);
    EXPECT_EQ(platform->Requests().size(), nSentBefore);
}

TEST_F(ExtraRequest, OnlyTheSecondOsdRequestDecides)
{
    Send_OSDInfo_t osd{"", "text"};
    // The field is full to its end, so reading it must stop at the array's size: exactly 64
    // characters are expected in the request.
    std::fill(std::begin(osd.szDevId), std::end(osd.szDevId), 'd'); // no terminator
    // The call succeeds although this request was refused. The one that decides is
    // SetDeviceCfgInfo, whose failures the table of requests above covers.
    platform->Script("SetDeviceOsdInfo", sim::Refuse());

    EXPECT_EQ(ORVEX_SendOSDInfo(h, &osd, kPatience), 0);
    EXPECT_EQ(LastArgs("SetDeviceOsdInfo"), (Args{std::string(64, 'd'), "text"}));
}

TEST_F(ExtraRequest, JsonServicesNameTheirMethodAndServer)
{
    // The id is the sequence made just before that of the request.
    const auto expectSent = [&](const char* szMethodAndParams, int nServer) {
        const sim::Request sent = platform->Requests("GeneralJsonTransport").back();
        // Each call uses up two sequences, the first as the id in the text and the next for the
        // request, so a request with sequence 12 carries the id 11.
        EXPECT_EQ(sent.args,
                  (Args{tevo::Format(R"({"id":%d,%s})", sent.sequence - 1, szMethodAndParams), nServer, 0}));
    };

    char szCamera[64] = "";
    // The quote in the section has to be escaped in the text that is sent, or the JSON would end
    // early.
    EXPECT_EQ(ORVEX_GetCameraIDbyStopSectionandWay(h, "S\"1", "W2", szCamera, kPatience), 0);
    EXPECT_STREQ(szCamera, "1000001$1$0$0");
    expectSent(R"("method":"Cu.GetDeviceIDEX","params":{"StopSection":"S\"1","StopWay":"W2"})", 1);

    EXPECT_EQ(ORVEX_OpenIntrusionDetection(h, "dev$1$0$5", true, kPatience), 0);
    expectSent(R"("method":"Cu.IntrusionDetection","params":{"Channel":5,"DevID":"dev","bEnable":"true"})",
               3);
    // The device is what stands before the first $ and the channel what stands after the last, so
    // this id gives "a" and 2. The switch is sent as a text, not as a JSON boolean.
    EXPECT_EQ(ORVEX_OpenIntrusionDetection(h, "a$b$1$0$2", false, kPatience), 0);
    expectSent(R"("method":"Cu.IntrusionDetection","params":{"Channel":2,"DevID":"a","bEnable":"false"})", 3);

    platform->Script("GeneralJsonTransport", sim::Refuse());
    EXPECT_EQ(ORVEX_OpenIntrusionDetection(h, "dev$1$0$5", true, kPatience), 1011);
}

TEST_F(ExtraRequest, RemoteFileIsDescribedByItsKind)
{
    // The file type is 0 here and set anew in each round below; the other fields stay, so any
    // difference in the description comes from the kind.
    Save_File_Info file{"code", "name", "from", "to", "addr", "memo", "remote", "note", "x",
                        "y",    0,      "jpg",  640,  480,    "main", "h264",   "local"};
    // What each kind adds to the common part: pictures their format and size, videos their
    // encoding and stream, the third nothing beyond the start that all three have. The JSON writer
    // sorts its keys, so these all follow GpsY and can be checked as one piece at the end.
    const std::pair<int, const char*> kinds[] = {
        {1, R"("ImageHeigth":480,"ImageType":"jpg","ImageWidth":640,"StartData":"from")"},
        {2, R"("StartData":"from","VideoEncode":"h264","VideoFlowType":"main")"},
        {3, R"("StartData":"from")"},
    };
    for (const auto& [nType, szRest] : kinds) {
        file.nFileType = nType;
        EXPECT_EQ(ORVEX_SaveRemoteFile(h, file, kPatience), 0);
        // The upload is the same for each kind; only the description differs.
        EXPECT_EQ(LastArgs("UploadRemoteFile"), (Args{"remote", "local"}));
        EXPECT_EQ(
            LastArgs("SaveUploadFileInfo"),
            Args{tevo::Format(R"({"CaseAddr":"addr","CaseCode":"code","CaseMemo":"memo","CaseName":"name",)"
                              R"("EndData":"to","FileMemo":"note","FilePath":"remote","FileType":%d,)"
                              R"("GpsX":"x","GpsY":"y",%s})"
                              "\n",
                              nType, szRest)});
    }
}

TEST_F(ExtraRequest, UploadAndDescriptionEndSeparately)
{
    auto& calls = Keep<Calls>();
    ASSERT_EQ(ORVEX_SetOperatorRemoteFileCallback(h, Calls::Record, &calls), 0);
    Save_File_Info file{};
    CopyText(file.szFilePath, "remote");
    CopyText(file.szLocalPath, "local");

    // Saving a file makes two requests, the upload and the description. The return value tells how
    // the description went, the callback how the upload did. So a failed description returns
    // 1000400 while the upload is still reported with 0.
    platform->Script("SaveUploadFileInfo", sim::Fail(1000400));
    EXPECT_EQ(ORVEX_SaveRemoteFile(h, file, kPatience), 1000400);
    platform->Script("UploadRemoteFile", sim::Fail(38));
    EXPECT_EQ(ORVEX_SaveRemoteFile(h, file, kPatience), 0);
    // The reports come in the order of the calls. The failed upload brings its error, 38, but
    // neither of the two paths.
    EXPECT_THAT(calls.Wait(2), ElementsAre(Args{h, "local", "remote", 2, 0}, Args{h, "", "", 2, 38}));
}

} // namespace

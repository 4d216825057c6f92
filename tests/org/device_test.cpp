/*
 * Runs the device and channel functions, most of which answer from the tree that the fixture has
 * loaded. The fetch functions send the platform a request instead, and tests script its replies to
 * hold them back, fail them, leave them out or fill them with chosen values. A fetched device is
 * added to the tree, where the plain lookups then find it. Site codes take two calls: a query
 * reports how many ids it got, and a second call on the same thread collects them once. Outputs
 * are often preset to odd values such as 77 or -7 to show whether a call wrote them.
 */
#include "org/OrgTest.h"

#include <Calyx/DeviceMessages.h>

#include <functional>

namespace {

using Devices = OrgTest;

TEST_F(Devices, ListTheirChannelsWithinTheCallersCapacity)
{
    int32_t nCount = 0;
    ASSERT_EQ(ORVEX_GetEncChannelCount(h, "1000001", nCount), 0);
    // The failed lookup must leave the 4 from the call before in place.
    EXPECT_EQ(ORVEX_GetEncChannelCount(h, "none", nCount), 1031);
    EXPECT_EQ(nCount, 4);

    std::vector<Enc_Channel_Info_t> brief(4);
    // With room for 2 of the 4 channels this function succeeds and reports 2. Three names are read
    // back below to show that the third record stayed blank.
    Get_Channel_Info_t cut{"1000001", 2, brief.data()};
    ASSERT_EQ(ORVEX_GetChannelInfo(h, &cut), 0);
    EXPECT_EQ(cut.nEncChannelChildCount, 2u);
    EXPECT_THAT(Column(brief, 3, &Enc_Channel_Info_t::szName), ElementsAre("Entrance", "Stairs", ""));

    std::vector<Enc_Channel_Info_Ex_t> full(5);
    Get_Channel_Info_Ex_t query{"1000001", 2, full.data()};
    // Too little room is an error in this variant, yet the two records that fit are written and
    // counted. That differs from ORVEX_GetDGroupInfoEx, which writes nothing on 1020.
    EXPECT_EQ(ORVEX_GetChannelInfoEx(h, &query), 1020);
    EXPECT_EQ((Args{query.nEncChannelChildCount, full[1].szName, full[2].szName}), (Args{2, "Stairs", ""}));
    // Room for more than the device has is accepted, and the count comes down from 5 to the 4
    // records written.
    query.nEncChannelChildCount = 5;
    ASSERT_EQ(ORVEX_GetChannelInfoEx(h, &query), 0);
    EXPECT_EQ((Args{query.nEncChannelChildCount, full[3].szId, full[3].nStatus}),
              (Args{4, "1000001$1$0$3", 2}));

    AlarmIn_Channel_Info_t inputs[2] = {};
    Get_AlarmInChannel_Info_t alarms{"1000001", 2, inputs};
    ASSERT_EQ(ORVEX_GetAlarmInChannelInfo(h, &alarms), 0);
    EXPECT_EQ((Args{alarms.nAlarmInChannelCount, inputs[0].szId}), (Args{1, "1000001$3$0$0"}));
}

TEST_F(Devices, ANullArrayFailsOnlyWhenEntriesAreDue)
{
    // The query is taken by value and arrives zeroed, so its array is null. The count is passed as
    // a pointer to member because its name differs between the record types.
    const auto check = [&](auto query, auto function, auto count) {
        CopyText(query.szDeviceId, "1000001");
        query.*count = 4;
        EXPECT_EQ(function(h, &query), 1009);
        // An unknown device has no entries to write, so the null array does not matter and the
        // call succeeds with a count of 0. ORVEX_GetEncChannelCount answers 1031 for the same id.
        CopyText(query.szDeviceId, "none");
        EXPECT_EQ(function(h, &query), 0);
        EXPECT_EQ(query.*count, 0u);
    };
    check(Get_Channel_Info_t{}, ORVEX_GetChannelInfo, &Get_Channel_Info_t::nEncChannelChildCount);
    check(Get_Channel_Info_Ex_t{}, ORVEX_GetChannelInfoEx, &Get_Channel_Info_Ex_t::nEncChannelChildCount);
    check(Get_AlarmInChannel_Info_t{}, ORVEX_GetAlarmInChannelInfo,
          &Get_AlarmInChannel_Info_t::nAlarmInChannelCount);
}

TEST_F(Devices, EachLookupByChannelIdHasItsOwnCodes)
{
    Orvex::tagLoadOrgGroupInfo tree = sim::BuiltInOrganisation();
    // Taking this device offline separates the two sources of a status: its camera must now report
    // 2, while Entrance on the recorder stays at 1.
    tree.mapDevIdToDevInfo["1000002"].struDeviceInfo.m_nStatus = ORVEX_DEV_STATUS_OFFLINE;
    Load(tree);

    // None of the lookups gives this value, so an output that still holds it was not written.
    constexpr int kUntouched = 77;
    // Result and name; result and status; result and manufacturer.
    const std::pair<const char*, Args> cases[] = {
        {"1000001$1$0$0", {0, "Entrance", 0, 1, 0, 1}},
        {"1000001$1$0$3", {0, "Basement", 0, 2, 0, 1}},   // a recorder's camera has its own status
        {"1000002$1$0$0", {0, "Lobby dome", 0, 2, 0, 1}}, // any other has its device's
        {"1000001$1$0$9", {-1, "", 9, kUntouched, 0, 1}},
        {"1000001$1$0$-1", {1009, "", 9, kUntouched, 0, 1}},
        {"1000002$3$0$0", {1009, "", 0, 2, 0, 1}},
        {"none$1$0$0", {-1, "", -1, kUntouched, -1, 0}},
        {"$1$0$0", {1009, "", -1, kUntouched, -1, 0}},
        {"1000001", {1009, "", 1009, kUntouched, -1, kUntouched}},
        {"", {1009, "", 1009, kUntouched, 1009, kUntouched}},
        {nullptr, {1009, "", 1009, kUntouched, 1009, kUntouched}},
    };
    // Take 1000001$1$0$9: the device exists but has no camera 9, so the record lookup gives -1 and
    // the status lookup 9, while the manufacturer lookup needs just the device and succeeds. For
    // 1000002$3$0$0 the record lookup refuses the unit type 3 with 1009, yet the status lookup
    // answers with the device's. An unknown device sets the manufacturer to 0, whereas an id
    // without channel parts leaves it at 77.
    for (const auto& [szId, expected] : cases) {
        Enc_Channel_Info_Ex_t camera{};
        auto nStatus = orvex_dev_status_e(kUntouched);
        int32_t nFactory = kUntouched;
        // Elements of a braced list are evaluated from left to right, so each output is read after
        // the call that fills it. Ordinary function arguments would not promise that order.
        EXPECT_EQ((Args{ORVEX_GetChannelInfoById(h, szId, &camera), camera.szName,
                        ORVEX_GetChannelStatus(h, szId, nStatus), nStatus,
                        ORVEX_GetDeviceInfoById(h, szId, nFactory), nFactory}),
                  expected)
            << tevo::TextOf(szId);
    }
}

TEST_F(Devices, ChannelIdsAreTakenApartFromTheEnd)
{
    // The last three parts are split off and the rest is the device, even if it contains a
    // separator: A$B$4$0$7 gives type 4 and device A$B. An id without those parts is not an error;
    // it gives type -1 and comes back whole as the device.
    std::pair<std::string, Args> cases[] = {{"A$B$4$0$7", {0, 4, 0, "A$B"}}, {"D", {0, -1, 0, "D"}}};
    for (auto& [id, expected] : cases) {
        orvex_dev_unit_type_e type{};
        char szDevice[64] = "";
        EXPECT_EQ((Args{ORVEX_GetChnlType(h, id.data(), &type), type,
                        ORVEX_GetDevIdByChnId(h, id.data(), szDevice), szDevice}),
                  expected);
    }
}

TEST_F(Devices, ChannelsAreFoundBySerialNumberNameAndAddress)
{
    char szId[64] = "";
    // The lookup is an argument, so it has run and filled szId before this body starts. Clearing
    // szId afterwards keeps one lookup's id from showing up in the next result.
    const auto found = [&](int nResult) {
        const Args result{nResult, szId};
        szId[0] = '\0';
        return result;
    };
    const auto byAddress = [&](int nPort, int nChannel, orvex_dev_unit_type_e unit) {
        return found(ORVEX_GetCameraIdbyDevInfo(h, "192.0.2.1", nPort, nChannel, szId, unit));
    };
    const Args none{1013, ""};
    EXPECT_EQ(found(ORVEX_GetChnlIdBySn(h, "SN1000001-1-2", szId)), (Args{0, "1000001$1$0$2"}));
    // The beginning of a serial number is not enough; the lookup wants the whole of it.
    EXPECT_EQ(found(ORVEX_GetChnlIdBySn(h, "SN", szId)), none);
    EXPECT_EQ(found(ORVEX_GetChnlIDByChnlName(h, "Stairs", szId)), (Args{0, "1000001$1$0$1"}));
    EXPECT_EQ(found(ORVEX_GetChnlIDByChnlName(h, "Barrier", szId)), none);
    // The unit type decides the list that the channel number indexes: 3 among the cameras gives
    // $1$0$3, 0 among the alarm inputs gives $3$0$0.
    EXPECT_EQ(byAddress(37000, 3, ORVEX_DEV_UNIT_ENC), (Args{0, "1000001$1$0$3"}));
    EXPECT_EQ(byAddress(37000, 0, ORVEX_DEV_UNIT_ALARMIN), (Args{0, "1000001$3$0$0"}));
    // Success with an empty id: the address matches a device, but no id is given for this unit
    // type. Callers therefore have to look at the id as well as the result. Channel 4, one past
    // the recorder's last camera, and an unknown port both give 1013.
    EXPECT_EQ(byAddress(37000, 0, ORVEX_DEV_UNIT_DEC), (Args{0, ""}));
    EXPECT_EQ(byAddress(37000, 4, ORVEX_DEV_UNIT_ENC), none);
    EXPECT_EQ(byAddress(1, 0, ORVEX_DEV_UNIT_DEC), none);

    auto stream = QueryFor<CamStream_Tnfo_t>("1000002$1$0$0");
    ASSERT_EQ(ORVEX_GetCamStreamInfo(h, &stream), 0);
    EXPECT_STREQ(stream.param, "239.1.1.1:5000");
    // The device exists but has no second camera, which is reported as 9.
    CopyText(stream.camid, "1000002$1$0$1");
    EXPECT_EQ(ORVEX_GetCamStreamInfo(h, &stream), 9);
    EXPECT_EQ(ORVEX_GetCamStreamInfo(h, nullptr), ORVEX_CORE_ERROR_INVALID_PARAM);
}

TEST_F(Devices, AreDescribedFromTheTree)
{
    Device_Info_Ex_t device{};
    // Three fields start at 77: the two counts must be overwritten with 4 and 1, while nSort is
    // left alone by this lookup.
    device.nEncChannelChildCount = device.iAlarmInChannelcount = device.nSort = 77;
    ASSERT_EQ(ORVEX_GetDeviceInfoExById(h, "1000001", &device), 0);
    EXPECT_EQ(ORVEX_GetDeviceInfoExById(h, "none", &device), -1);
    EXPECT_EQ((Args{device.szName, device.nEncChannelChildCount, device.iAlarmInChannelcount, device.nSort}),
              (Args{"Recorder", 4, 1, 77}));

    orvex_dev_type_e type{};
    ASSERT_EQ(ORVEX_GetDeviceTypeByDevId(h, "1000003", type), 0);
    // The unknown device must not disturb the type found just before, which is why 201 is compared
    // last.
    EXPECT_EQ(ORVEX_GetDeviceTypeByDevId(h, "none", type), 1009);
    EXPECT_EQ(type, 201);
}

TEST_F(Devices, EveryCameraRecordGivesTheCameraTypeOfTheInterface)
{
    // Platform and public type: one higher, but for 5 to 14, which both number alike.
    const std::pair<int, int> types[] = {{0, 1}, {3, 4},   {4, 5},   {5, 5},
                                         {7, 7}, {14, 14}, {15, 16}, {18, 19}};
    // The table's size sets the number of cameras, so a new pair in it reaches every array and
    // count below.
    constexpr uint32_t kCameras = std::size(types);
    Orvex::tagLoadOrgGroupInfo tree;
    Orvex::tagAllOrgInfo& root = sim::AddDepartment(tree.vecOrgGroupInfo, "001", "root");
    Orvex::tagAllDeviceInfo& recorder = sim::AddDevice(tree, root, "R", Orvex::DEV_TYPE_NVR, "recorder");
    std::vector<int> expected;
    for (const auto& [nPlatform, nPublic] : types) {
        // AddCamera returns the new camera, whose type is set in place. The position in the table
        // becomes the last part of the id, so the first pair is R$1$0$0.
        sim::AddCamera(recorder, root, "camera").m_nCameraType = static_cast<Orvex::camera_type_e>(nPlatform);
        expected.push_back(nPublic);
    }
    Load(tree);

    // The loop stops at the reported count or at the end of the vector, whichever comes first. A
    // count that is too high cannot cause a read past the end, and one that is too low gives a
    // shorter list that fails the comparison.
    const auto typesOf = [](const auto& records, uint32_t nCount) {
        std::vector<int> found;
        for (uint32_t i = 0; i < nCount && i < records.size(); ++i)
            found.push_back(records[i].nCameraType);
        return found;
    };
    std::vector<Enc_Channel_Info_t> brief(kCameras);
    std::vector<Enc_Channel_Info_Ex_t> full(kCameras);
    // Five exports return camera types through two record layouts. Each entry fills one of the
    // shared vectors and returns the types found there, so all can be held against the same
    // expected list.
    const std::pair<const char*, std::function<std::vector<int>()>> exports[] = {
        {"ORVEX_GetChannelInfo",
         [&] {
             Get_Channel_Info_t query{"R", kCameras, brief.data()};
             EXPECT_EQ(ORVEX_GetChannelInfo(h, &query), 0);
             return typesOf(brief, query.nEncChannelChildCount);
         }},
        {"ORVEX_GetChannelInfoEx",
         [&] {
             Get_Channel_Info_Ex_t query{"R", kCameras, full.data()};
             EXPECT_EQ(ORVEX_GetChannelInfoEx(h, &query), 0);
             return typesOf(full, query.nEncChannelChildCount);
         }},
        {"ORVEX_GetChannelInfoById",
         [&] {
             for (uint32_t i = 0; i < kCameras; ++i)
                 EXPECT_EQ(ORVEX_GetChannelInfoById(h, ("R$1$0$" + std::to_string(i)).c_str(), &full[i]), 0);
             return typesOf(full, kCameras);
         }},
        {"ORVEX_GetDGroupInfoEx",
         [&] {
             Device_Info_Ex_t device{};
             // This fill refuses counts that differ from the department's, so room for the
             // recorder has to be offered although its record is not examined.
             Get_Dep_Info_Ex_t query{"001", 0, nullptr, 1, &device, kCameras, full.data()};
             EXPECT_EQ(ORVEX_GetDGroupInfoEx(h, &query), 0);
             return typesOf(full, query.nChannelCount);
         }},
        {"ORVEX_GetDepChannelInfo",
         [&] {
             Get_Dep_Channel_Info_t query{"001", kCameras, brief.data()};
             EXPECT_EQ(ORVEX_GetDepChannelInfo(h, &query), 0);
             return typesOf(brief, query.nEncChannelChildCount);
         }},
    };
    for (const auto& [szExport, fill] : exports) {
        // Without the reset, types left by one export could pass for the result of the next one
        // that uses the same vector.
        brief.assign(kCameras, {});
        full.assign(kCameras, {});
        EXPECT_EQ(fill(), expected) << szExport;
    }
}

TEST_F(Devices, AFetchedDeviceJoinsTheTree)
{
    // The platform gets the new tree but the instance does not load it, so device 1000007 can come
    // only from the fetch.
    sim::SetOrganisation(*platform, sim::LargeOrganisation(7, 3));
    Device_Info_Ex_t device{};
    ASSERT_EQ(ORVEX_GetDeviceInfoFromService(h, "1000007", &device, kPatience), 0);
    EXPECT_EQ((Args{device.szId, device.nEncChannelChildCount}), (Args{"1000007", 3}));
    int32_t nCount = 0;
    // This lookup reads the instance's own tree, so its success shows that the fetched device was
    // added there.
    EXPECT_EQ(ORVEX_GetEncChannelCount(h, "1000007", nCount), 0);

    // An unknown device is no error for the fetch. It succeeds and empties the record, which still
    // held 1000007, so a caller has to test szId.
    ASSERT_EQ(ORVEX_GetDeviceInfoFromService(h, "none", &device, kPatience), 0);
    EXPECT_STREQ(device.szId, "");
}

// A call that no record answered is given none of another caller's: a time-out leaves the record as it was,
// and a successful answer that carried no record gives 1013.
TEST_F(Devices, ACallerIsNeverGivenAnotherCallersRecord)
{
    // A fetch that succeeds comes first, so that there is an earlier record which could wrongly be
    // handed out later.
    Device_Info_Ex_t device{};
    ASSERT_EQ(ORVEX_GetDeviceInfoFromService(h, "1000001", &device, kPatience), 0);
    ASSERT_STREQ(device.szId, "1000001");

    platform->Script("GetDeviceInfo", sim::StaySilent());
    device = {};
    // The brief time-out keeps the test short, as no answer will come.
    EXPECT_EQ(ORVEX_GetDeviceInfoFromService(h, "1000002", &device, kBrief), ORVEX_CORE_ERROR_TIMEOUT);
    EXPECT_STREQ(device.szId, "");

    // Acknowledged as a command that carries nothing.
    platform->Script("GetDeviceInfo", sim::AnswerWith<Orvex::ORVEXCBMessage>([](auto& answer) {
                         // A plain ORVEXCBMessage has no device in it. Its success must not lead
                         // the caller to the record of 1000001 that was fetched earlier.
                         answer.m_cmd = Orvex::ORVEX_CMD_OPERATE_FACE_LIB;
                     }));
    EXPECT_EQ(ORVEX_GetDeviceInfoFromService(h, "1000002", &device, kPatience), ORVEX_CORE_ERROR_FOUND_FAIL);
    EXPECT_STREQ(device.szId, "");
}

TEST_F(Devices, AFetchedRecordTakesEachFieldFromTheFirstDeviceOfTheAnswer)
{
    // Nearly every field gets a value of its own, so that two fields swapped in the copy would
    // show up in the comparison.
    platform->Script("GetDeviceInfo", sim::AnswerWith<Orvex::GetAllDeviceInfoMsg>([](auto& answer) {
                         Orvex::tagAllDeviceInfo first;
                         Orvex::tagDeviceInfo& info = first.struDeviceInfo;
                         info.szID = "F1";
                         info.szName = "name";
                         // The manufacturer arrives as text and leaves as a number: the leading
                         // space is skipped and reading stops at the x, which gives 12.
                         info.szManfac = " 12x";
                         info.szModel = "34";
                         info.szUser = "user";
                         info.szPassword = "pass";
                         info.szIP = "10.0.0.1";
                         info.nType = static_cast<Orvex::dev_type_e>(5);
                         info.nPort = 6;
                         info.szLoginType = "7";
                         info.szRegID = "reg";
                         info.nProxyPort = 8;
                         info.nUnitNum = 9;
                         info.m_nStatus = 2;
                         info.szCN = "cn";
                         info.szSN = "sn";
                         // This value needs 33 bits; a copy through a 32-bit integer would turn it
                         // into 0.
                         info.nRight = 0x100000000;
                         info.szDevIP = "10.0.0.2";
                         info.nDevPort = 11;
                         info.dev_Maintainer = "maintainer";
                         info.dev_MaintainerPh = "phone";
                         info.dev_Location = "location";
                         info.desc = "desc";
                         info.szCallNum = "555";
                         Orvex::tagGroupChannelInfo& channels = first.struAllChannelInfo;
                         // The sizes 1, 2, 3 and 4 make the sums unambiguous: the encoder count
                         // must be 1 + 2 + 3 = 6, from encoder, remote and bay channels together,
                         // and the alarm input count 4.
                         channels.vec_EncChannelInfo.resize(1);
                         channels.vec_RemoteChannelInfo.resize(2);
                         channels.vec_BayChannelInfo.resize(3);
                         channels.vec_AlarmInChannelInfo.resize(4);

                         Orvex::tagAllDeviceInfo second;
                         second.struDeviceInfo.szID = "F2";
                         answer.m_struDeviceInfo.vecGetDeviceInfo = {first, second};
                     }));
    Device_Info_Ex_t got{};
    // The fetch resets nSort to 0, unlike ORVEX_GetDeviceInfoExById, which leaves the caller's
    // value.
    got.nSort = 77;
    ASSERT_EQ(ORVEX_GetDeviceInfoFromService(h, "F1", &got, kPatience), 0);
    EXPECT_EQ(
        (Args{got.szId,
              got.szName,
              got.nFactory,
              got.szModel,
              got.szUser,
              got.szPassword,
              got.szIP,
              got.nDevType,
              got.nPort,
              got.szLoginType,
              got.szRegID,
              got.nProxyPort,
              got.nUnitNum,
              got.nStatus,
              got.szCN,
              got.szSN,
              got.nRight,
              got.szDevIP,
              got.nDevPort,
              got.dev_Maintainer,
              got.dev_MaintainerPh,
              got.dev_Location,
              got.desc,
              got.nEncChannelChildCount,
              got.iAlarmInChannelcount,
              got.nSort,
              got.szCallNum}),
        (Args{"F1", "name",       12,      34,         "user", "pass", "10.0.0.1", 5,           6,
              7,    "reg",        8,       9,          2,      "cn",   "sn",       0x100000000, "10.0.0.2",
              11,   "maintainer", "phone", "location", "desc", 6,      4,          0,           "555"}));

    Device_Info_Ex_t known{};
    // Of the two devices in the answer, the first alone enters the tree.
    EXPECT_EQ(ORVEX_GetDeviceInfoExById(h, "F1", &known), 0);
    EXPECT_EQ(ORVEX_GetDeviceInfoExById(h, "F2", &known), -1);
}

TEST_F(Devices, SimultaneousFetchesGetTheirOwnAnswers)
{
    // Holding must apply to all requests, not just the next one, for the four to be open at the
    // same time.
    platform->Script("GetDeviceInfo", sim::Hold(), sim::Control::kAlways);
    std::vector<std::future<void>> callers;
    for (const char* szId : {"1000001", "1000002", "1000003", "1000004"}) {
        // The id is captured by value because the loop variable changes while the callers are
        // still running.
        callers.push_back(InBackground([this, szId] {
            Device_Info_Ex_t device{};
            EXPECT_EQ(ORVEX_GetDeviceInfoFromService(h, szId, &device, kPatience), 0);
            EXPECT_STREQ(device.szId, szId);
        }));
    }
    // The answers are released once all four requests have arrived. An earlier release could
    // answer some callers before others had asked, and nothing would overlap.
    platform->WaitForRequests("GetDeviceInfo", callers.size());
    platform->ReleaseHeld();
}

TEST_F(Devices, TheMapServerAddressIsCutToItsField)
{
    platform->Script("GetConfigInfo", sim::AnswerWith<Orvex::GetConfigInfoMsg>([](auto& answer) {
                         // The message text is filled to its last byte and has no terminator, so
                         // the copy must be bounded by sizes and not by the text's end.
                         std::memset(answer.szMsg, 'a', sizeof answer.szMsg);
                     }));
    platform->Script("GetConfigInfo", sim::Fail(12));
    Config_Emap_Addr_Info_t address{};
    ASSERT_EQ(ORVEX_GetMapAddrInfo(h, address, kPatience), 0);
    EXPECT_EQ(ORVEX_GetMapAddrInfo(h, address, kPatience), 12);
    // The address is cut to 47 characters and a terminator. Comparing after the second call also
    // shows that its failure, 12, left the first result in place.
    EXPECT_EQ((Args{address.szIP, address.nPort}), (Args{std::string(47, 'a'), 8090}));
    EXPECT_EQ(LastArgs("GetConfigInfo"), Args{0});
}

// Query returns the reported number of ids, and its start value of -7 shows that the count is
// written even when the query fails. The info record offers room for four ids, as many as the
// platform's unscripted answer holds, and its own count of 0 sets no limit.
class SiteCode : public OrgTest
{
protected:
    int Query(int nResult = 0, int nTimeout = kPatience)
    {
        int32_t nCount = -7;
        EXPECT_EQ(ORVEX_QueryChnlIdBySiteCode(h, 1, nCount, nTimeout), nResult);
        return nCount;
    }

    void AnswerWithIds(size_t nCount)
    {
        // The ids in this answer stay blank. What tells it from the unscripted answer of 4 is its
        // size.
        platform->Script("GetChnlIdBySiteCode",
                         sim::AnswerWith<Orvex::GetChnlIdBySiteCodeMsg>(
                             [nCount](auto& answer) { answer.vecChnlId.resize(nCount); }));
    }

    Single_ChnlId_Info_t ids[4] = {};
    ChnlIdBySiteCode_Info_t info{0, 0, ids};
};

TEST_F(SiteCode, IdsAreHandedOutOncePerQuery)
{
    ASSERT_EQ(Query(), 4);
    ChnlIdBySiteCode_Info_t withoutArray{};
    // Neither refused call may use up the waiting ids: the valid call after them still gets all
    // four, and a repeat of it finds none, 1013.
    EXPECT_EQ(ORVEX_GetChnlIdBySiteCode(h, 1, &withoutArray), 1009);
    EXPECT_EQ(ORVEX_GetChnlIdBySiteCode(h, -1, &info), 1009);
    ASSERT_EQ(ORVEX_GetChnlIdBySiteCode(h, 1, &info), 0);
    EXPECT_EQ((Args{info.nSiteCode, info.nChnlIdCount, ids[3].szChnlId}), (Args{1, 4, "1000001$1$0$3"}));
    EXPECT_EQ(ORVEX_GetChnlIdBySiteCode(h, 1, &info), 1013);
}

// A query that timed out keeps none of the ids of the thread's query before, and its late answer none of its
// own.
TEST_F(SiteCode, ATimedOutQueryKeepsNothingAndItsLateAnswerFeedsNothing)
{
    // Two ids are left uncollected on purpose, so that the timed-out query has something to clear.
    AnswerWithIds(2);
    ASSERT_EQ(Query(), 2);
    platform->Script("GetChnlIdBySiteCode", sim::Hold());
    ASSERT_EQ(Query(1010, kBrief), 0);
    platform->ReleaseHeld();
    // Collecting before the released answer has been handled would prove nothing, so the test
    // waits for a Sync made on another thread.
    InBackground([this] { Sync(); }).get();

    EXPECT_EQ(ORVEX_GetChnlIdBySiteCode(h, 1, &info), ORVEX_CORE_ERROR_FOUND_FAIL);
    EXPECT_STREQ(ids[0].szChnlId, "");
}

TEST_F(SiteCode, TheRecordsOwnCountIsACapacityToo)
{
    ASSERT_EQ(Query(), 4);
    // A count other than 0 limits the copy: one id is written and the call still succeeds, without
    // the 1020 that other lists give for too little room.
    info.nChnlIdCount = 1;
    ASSERT_EQ(ORVEX_GetChnlIdBySiteCode(h, 1, &info), 0);
    EXPECT_EQ((Args{info.nChnlIdCount, ids[1].szChnlId}), (Args{1, ""}));
}

TEST_F(SiteCode, AnEmptyAnswerReplacesUnfetchedIds)
{
    ASSERT_EQ(Query(), 4);
    // Four ids are still waiting when this answer arrives. It has to clear them, or they would be
    // collected as if they belonged to the new query.
    AnswerWithIds(0);
    EXPECT_EQ(Query(), 0);
    EXPECT_EQ(ORVEX_GetChnlIdBySiteCode(h, 1, &info), 1013);
}

TEST_F(SiteCode, AnotherThreadsQueryLeavesTheIdsReportedToThisOne)
{
    AnswerWithIds(2);
    ASSERT_EQ(Query(), 2);
    // The script with two ids served this thread's query, so the other thread gets the usual four.
    EXPECT_EQ(InBackground([&] { return Query(); }).get(), 4);

    Single_ChnlId_Info_t two[2] = {};
    // The array is sized by the 2 reported to this thread, and the count of 0 sets no limit. If
    // the threads shared their ids, four records would be written into room for two.
    ChnlIdBySiteCode_Info_t mine{0, 0, two};
    ASSERT_EQ(ORVEX_GetChnlIdBySiteCode(h, 1, &mine), 0);
    EXPECT_EQ(mine.nChnlIdCount, 2);
}

} // namespace

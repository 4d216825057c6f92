#include "BayTest.h"
#include "Fields.h"

#include <json/json.h>

namespace {

using namespace Orvex;
using BayNotices = BayTest;

Json::Value Parsed(const std::string& text)
{
    Json::Value value;
    std::istringstream(text) >> value;
    return value;
}

TEST_F(BayNotices, ATrafficAlarmKeepsItsFieldsAndItsLongAddresses)
{
    auto& alarms = Listen<Traffic_Alarm_Info_t>(ORVEX_SetORVEXTrafficAlarmCallback);
    TrafficAlarm sent{};
    Number(TrafficAlarmFields(sent));
    sent.nTime = 1700000000;
    Deliver(ORVEX_CMD_BAY_DPALARM_NOTIFY, &sent, 5);
    Deliver<TrafficAlarm>(ORVEX_CMD_BAY_DPALARM_NOTIFY, nullptr);
    Deliver(ORVEX_CMD_BAY_DPALARM_NOTIFY, &sent);
    ASSERT_EQ(alarms.Items().size(), 1U);
    const Traffic_Alarm_Info_t plain = alarms.Items()[0];
    EXPECT_EQ(ValuesOf(TrafficAlarmFields(plain)), ValuesOf(TrafficAlarmFields(sent)));
    EXPECT_EQ(plain.nAlarmTime, 1700000000);

    const std::string origin = AnnounceServer();
    const std::string path = '/' + std::string(600, 'p');
    sent.szPicUrl[0] = '7' + path;
    sent.szPicUrl[5] = '7' + path + path;
    Deliver(ORVEX_CMD_BAY_DPALARM_NOTIFY, &sent);
    const Traffic_Alarm_Info_t rewritten = alarms.Wait(2)[1];
    EXPECT_EQ(rewritten.szPicUrl[0], origin + path);
    EXPECT_EQ(rewritten.szPicUrl[5], (origin + path + path).substr(0, 1023));
}

TEST_F(BayNotices, AWantedAlarmKeepsItsFieldsAndAFailedOrBareOneArrivesEmpty)
{
    auto& alarms = Listen<Bay_WantedAlarm_Info_t>(ORVEX_SetORVEXBayWantedAlarmCallback);
    WantedAlarm sent{};
    Number(WantedFields(sent));
    Deliver(ORVEX_CMD_BAY_WANTED_NOTIFY, &sent);
    Deliver(ORVEX_CMD_BAY_WANTED_NOTIFY, &sent, 5);
    Deliver(ORVEX_CMD_BAY_WANTED_NOTIFY, static_cast<const WantedAlarm*>(nullptr));

    const auto got = alarms.Wait(3);
    const Bay_WantedAlarm_Info_t empty{};
    EXPECT_EQ(ValuesOf(WantedFields(got[0])), ValuesOf(WantedFields(sent)));
    EXPECT_EQ(ValuesOf(WantedFields(got[1])), ValuesOf(WantedFields(empty)));
    EXPECT_EQ(ValuesOf(WantedFields(got[2])), ValuesOf(WantedFields(empty)));
}

TEST_F(BayNotices, AlarmsTakeTheirCameraFromTheOrganisation)
{
    int32_t nLength = 0;
    ASSERT_EQ(ORVEX_LoadDGroupInfo(h, nLength, kPatience), 0);
    auto& offences = Listen<Traffic_Alarm_Info_t>(ORVEX_SetORVEXTrafficAlarmCallback);
    auto& wanted = Listen<Bay_WantedAlarm_Info_t>(ORVEX_SetORVEXBayWantedAlarmCallback);

    for (const auto& [nChannel, szCameraId] : {std::pair(0, kBarrier), std::pair(7, "")}) {
        TrafficAlarm offence{};
        WantedAlarm vehicle{};
        offence.szDeviceId = vehicle.szDeviceId = "1000005";
        offence.nChannel = vehicle.nChannel = nChannel;
        Deliver(ORVEX_CMD_BAY_DPALARM_NOTIFY, &offence);
        Deliver(ORVEX_CMD_BAY_WANTED_NOTIFY, &vehicle);
        EXPECT_STREQ(offences.Wait().back().szCameraId, szCameraId);
        EXPECT_STREQ(wanted.Wait().back().szCameraId, szCameraId);
    }
}

TEST_F(BayNotices, AnAreaViolationKeepsItsFields)
{
    auto& alarms = Listen<Peccancy_Alarm_t>(ORVEX_SetORVEXPeccancyAlarmCallback);
    const auto pSent = sim::MakeNotice<ADSPeccancyAlarmMsg>(ORVEX_CMD_REPORT_PECCANCY_ALARM);
    Number(PeccancyFields(*pSent));
    Deliver(*pSent);
    const Peccancy_Alarm_t got = alarms.Wait()[0];
    EXPECT_EQ(ValuesOf(PeccancyFields(got)), ValuesOf(PeccancyFields(*pSent)));
}

TEST_F(BayNotices, AnAreaSpeedKeepsItsFieldsAndCountsOnlyThePicturesThere)
{
    auto& speeds = Listen<Area_Detect_Info_t>(ORVEX_SetORVEXGetAreaSpeedDetectCallback);
    const std::string origin = AnnounceServer();
    AreaSpeed sent{};
    Number(AreaFields(sent));
    Deliver(ORVEX_CMD_BAY_REPORT_SPAN_TEST, &sent);
    const Area_Detect_Info_t plain = speeds.Wait()[0];
    EXPECT_EQ(ValuesOf(AreaFields(plain)), ValuesOf(AreaFields(sent)));

    sent.szPicName[5] = "7/last.jpg";
    sent.szCarPlatePicURL = "7/plate.jpg";
    for (const auto& [nSent, expected] :
         {std::pair(5, Args{5, "7/last.jpg", origin + "/plate.jpg"}),
          std::pair(9, Args{6, origin + "/last.jpg", origin + "/plate.jpg"})}) {
        sent.nPicNum = nSent;
        Deliver(ORVEX_CMD_BAY_REPORT_SPAN_TEST, &sent);
        const Area_Detect_Info_t got = speeds.Items().back();
        EXPECT_EQ((Args{got.nPicNum, got.szPicName[5], got.szCarPlatePicURL}), expected);
    }
}

TEST_F(BayNotices, LanesArriveForSubscribedChannelsAndNeverMoreThanEight)
{
    auto& reports = Listen<DevTrafficFlow_Info_t>(ORVEX_SetORVEXGetDevTrafficFlowCallback);
    DevTrafficFlow sent{"A", "north", std::vector<LaneFlow>(12)};
    Number(LaneFields(sent.LaneState[7]));
    ASSERT_EQ(SubscribeFlow(h, 1, {"B"}), 0);
    Deliver(ORVEX_CMD_BAY_REPORT_DEV_TRAFFIC_FLOW, &sent);
    ASSERT_EQ(SubscribeFlow(h, 1, {"A"}), 0);
    Deliver(ORVEX_CMD_BAY_REPORT_DEV_TRAFFIC_FLOW, &sent);

    ASSERT_EQ(reports.Items().size(), 1U);
    const DevTrafficFlow_Info_t got = reports.Items()[0];
    EXPECT_EQ((Args{got.szChannelId, got.szDirect, got.nTrafficLaneNum}), (Args{"A", "nor", 8}));
    EXPECT_EQ(ValuesOf(LaneFields(got.LaneState[7])), ValuesOf(LaneFields(sent.LaneState[7])));
}

class BayJsonNotices : public BayTest
{
protected:
    BayJsonNotices() { ORVEX_SetGeneralJsonTransportCallback(h, Calls::Record, &m_calls); }

    size_t Received() const { return m_calls.Items().size(); }
    Json::Value Latest() const { return Parsed(m_calls.Wait().back()[1].text); }

private:
    Calls& m_calls = Keep<Calls>();
};

TEST_F(BayJsonNotices, ParkingSpacesBecomeJsonWhateverThePlatformsResult)
{
    const ParkingSpace space{"c", "l", "\xD5\xE3 123", "m", "u", 1, 2, 3, 4, 5, 6,
                             7,   8}; // a plate in GB18030
    const auto pSent = sim::MakeNotice<ParkingStatusMsg>(ORVEX_CMD_BAY_PARKINGSTATUS_NOTIFY);
    CopyText(pSent->szDeviceId, "d");
    pSent->m_retVal = 5;
    pSent->nCount = 1;
    Deliver(*pSent);
    EXPECT_EQ(Latest(), Parsed(R"({"method":"ParkingStatusNotify", "params":{"deviceId":"d", "nCount":0}})"));

    pSent->pParkStatus = &space;
    Deliver(*pSent);
    Json::Value expected = Parsed(R"({"deviceId":"d", "nCount":1, "pParkStatus":[{"chnlNo":"c", "laneID":"l",
        "mapId":"m", "carUrl":"u", "nlicentype":1, "nCarnotype":2, "carcolor":3, "nCartype":4,
        "nParkingStatus":5, "nCarLogo":6, "nParkingAlarmStatus":7, "nParkTime":8}]})");
    expected["pParkStatus"][0]["carnum"] = space.carnum;
    EXPECT_EQ(Latest()["params"], expected);
}

TEST_F(BayJsonNotices, AFaceAlarmGainsItsCameraOrIsDropped)
{
    const std::string deep(5000, '[');
    for (const char* szJson :
         {"{", "[1]", "7", R"({"params":"text"})", deep.c_str(), static_cast<const char*>(nullptr)}) {
        const FaceAlarm bad{"c", "a", "b", 1, 2, szJson};
        EXPECT_EQ(Deliver(ORVEX_CMD_BAY_FACEALARM_NOTIFY, &bad), ORVEX_CORE_ERROR_INVALID_PARAM);
    }
    EXPECT_EQ(Received(), 0U);

    FaceAlarm alarm{"c", "a", "b", 1, 2, R"({"id":3})"};
    Json::Value expected = Parsed(
        R"({"id":3, "params":{"cameraId":"c", "ptsIp":"a", "ptsIpy":"b", "picPort":1, "picPorty":2}})");
    EXPECT_EQ(Deliver(ORVEX_CMD_BAY_FACEALARM_NOTIFY, &alarm), 0);
    EXPECT_EQ(Latest(), expected);

    alarm.pJson = R"({"id":3, "params":{"name":"n"}})";
    expected["params"]["name"] = "n";
    Deliver(ORVEX_CMD_BAY_FACEALARM_NOTIFY, &alarm);
    EXPECT_EQ(Latest(), expected);
}

} // namespace

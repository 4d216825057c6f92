/*
 * Runs the read queries of a CGroupData that holds two devices, R with channels of many kinds and
 * C with one camera, and two departments. The fixture loads the store anew for each test. Both
 * departments list the same six channel ids, but just the first owns devices, which changes what
 * it returns. Names, ids, addresses and serial numbers that occur more than once let the tests
 * show which record wins.
 */
#include "Builders.h"
#include "DataMgr/GroupData.h"
#include "DataMgr/PublicRecords.h"

#include <gmock/gmock.h>
#include <orvex/ORVEX_Core_Error.h>

using Orvex::DEV_UNIT_ALARMIN;
using Orvex::DEV_UNIT_DEC;
using Orvex::DEV_UNIT_ENC;
using testing::ElementsAre;

namespace {

void AddRecorder(Orvex::tagLoadOrgGroupInfo& tree)
{
    Orvex::tagAllDeviceInfo& recorder = AddDevice(tree, "R");
    Orvex::tagDeviceInfo& info = recorder.struDeviceInfo;
    // Read as a number further on: the blank is skipped and reading stops at x, giving factory 12.
    info.szManfac = " 12x";
    info.szModel = "model";
    info.szDevIP = "10.0.0.1";
    info.nDevPort = 81;
    info.szCallNum = "101";
    // Sort numbers are kept by department coding, so a device can rank differently in each
    // department.
    info.m_sortMap = {{"001", 4}, {"002", 9}};

    Orvex::tagGroupChannelInfo& channels = recorder.struAllChannelInfo;
    Orvex::tagEncChannelInfo& gate = AddChannel(channels.vec_EncChannelInfo, "R$1$0$7", "gate");
    gate.m_nChnlNum = 3;
    gate.m_nStatus = ORVEX_DEV_STATUS_OFFLINE;
    gate.m_strLatitude = "51.5";
    gate.m_sortMap = {{"001", 6}};
    AddChannel(channels.vec_EncChannelInfo, "R$1$0$8", "yard").m_strChnlSN = "twice";
    AddChannel(channels.vec_RemoteChannelInfo, "R$1$0$9", "remote");
    // Shares its id with yard: a lookup by id finds yard, while the detailed department list
    // returns both.
    AddChannel(channels.vec_BayChannelInfo, "R$1$0$8", "checkpoint");
    AddChannel(channels.vec_AlarmInChannelInfo, "R$3$0$0", "sensor").nAlarmLevel = 2;
    AddChannel(channels.vec_DecChannelInfo, "R$2$0$0", "screen").enumDecodeMode = Orvex::DECODE_MODE_PUSH;
    AddChannel(channels.vec_DynChannelInfo, "R$10$0$1", "meter").m_strChnlSN = "twice";
    AddChannel(channels.vec_RoadGateChannelInfo, "R$14$0$0").m_strChnlSN = "twice";
    AddChannel(channels.vec_RFIDChannelInfo, "R$32$0$0").m_strChnlSN = "rfid";
    AddChannel(channels.vec_DispatcherChannelInfo, "R$33$0$0").m_strChnlSN = "dispatcher";
}

struct OrgLookup : testing::Test
{
    OrgLookup()
    {
        Orvex::tagLoadOrgGroupInfo tree;
        AddRecorder(tree);
        Orvex::tagAllDeviceInfo& camera = AddDevice(tree, "C");
        camera.struDeviceInfo.szDevIP = "10.0.0.1";
        camera.struDeviceInfo.nDevPort = 80;
        AddChannel(camera.struAllChannelInfo.vec_EncChannelInfo, "C$1$0$0", "yard").m_strChnlSN = "twice";

        tree.vecOrgGroupInfo = {Department("001", "main"), Department("002", "other")};
        tree.vecOrgGroupInfo[0].vecOwnerDeviceId = {"gone", "R", "C"};
        // Of these six, the first has no id fields, the second names an unknown device and the
        // third is an alarm input, so three camera ids remain.
        for (Orvex::tagAllOrgInfo& root : tree.vecOrgGroupInfo)
            root.vecOwnerChannelId = {"no id", "gone$1$0$0", "R$3$0$0", "R$1$0$7", "R$1$0$9", "R$1$0$8"};
        store.SetLoadOrgGroupInfo(tree);
    }

    template <class Record>
    static std::vector<std::string> Names(const Record* pRecords, int nCount)
    {
        std::vector<std::string> names;
        for (int i = 0; i < nCount; ++i)
            names.emplace_back(pRecords[i].szName);
        return names;
    }

    CGroupData store;
    std::string id;
};

} // namespace

TEST_F(OrgLookup, DevicesAreFoundByAddressAndCallNumber)
{
    EXPECT_EQ(store.GetDevIdByCallNumberAndIp("102", "10.0.0.2", id), -1);
    EXPECT_EQ(store.GetDevIdbyIpandPort("10.0.0.1", 82, id), -1);
    EXPECT_EQ(id, "");
    // Both devices have this address, and call number 101 picks R. No device has 102, so the
    // second call falls back to the address and yields C.
    EXPECT_EQ(store.GetDevIdByCallNumberAndIp("101", "10.0.0.1", id), 0);
    EXPECT_EQ(id, "R");
    EXPECT_EQ(store.GetDevIdByCallNumberAndIp("102", "10.0.0.1", id), 0);
    EXPECT_EQ(id, "C");
    EXPECT_EQ(store.GetDevIdbyIpandPort("10.0.0.1", 81, id), 0);
    EXPECT_EQ(id, "R");

    Orvex::tagDeviceInfo device;
    EXPECT_EQ(store.GetDevInfo("gone", &device), -1);
    EXPECT_EQ(store.GetDevInfo("R", nullptr), -1);
    EXPECT_EQ(store.GetDevInfo("R", &device), 0);
    EXPECT_EQ(device.m_sortMap.size(), 2u);
}

TEST_F(OrgLookup, OnlyUnitZeroOfAServedTypeHasChannels)
{
    // Two encoder channels, one remote and one bay channel count together as 4.
    EXPECT_EQ(store.GetChnlNum("R", DEV_UNIT_ENC, 0), 4);
    EXPECT_EQ(store.GetChnlNum("R", DEV_UNIT_ENC, 1), 0);
    EXPECT_EQ(store.GetChnlNum("R", Orvex::DEV_UNIT_RFID, 0), 0);
    EXPECT_EQ(store.GetChnlNum("gone", DEV_UNIT_ENC, 0), -1);
    EXPECT_EQ(store.GetBayChnlNum("R", DEV_UNIT_ENC), 1);
    EXPECT_EQ(store.GetBayChnlNum("R", DEV_UNIT_DEC), 0);

    std::vector<int> served;
    // The sweep includes -1 and gaps such as 9, and nUnits starts at 0 each time so that an
    // earlier answer cannot pass for a new one.
    for (int nType = -1; nType < 40; ++nType) {
        if (int nUnits = 0;
            CGroupData::GetDevUnitNum(static_cast<Orvex::Dev_Unit_Type_e>(nType), nUnits) == 0 && nUnits == 1)
            served.push_back(nType);
    }
    EXPECT_THAT(served, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 10, 14, 15));

    DGP_CORE::decode_mode_e mode{};
    EXPECT_EQ(store.GetDevDecMode("C", 0, &mode, DEV_UNIT_DEC), -1);
    EXPECT_EQ(store.GetDevDecMode("R", 1, &mode, DEV_UNIT_DEC), -1);
    EXPECT_EQ(store.GetDevDecMode("R", 0, &mode, DEV_UNIT_DEC), 0);
    EXPECT_EQ(mode, DGP_CORE::DECODE_MODE_PUSH);
}

TEST_F(OrgLookup, ChannelsByPosition)
{
    // Positions run through encoder, remote, then bay channels, so index 2 is remote and 3 is
    // checkpoint. Unit 5 of type 1 still finds checkpoint, but unit 1 of type 3 gives 0 with an
    // empty record. A result of 0 therefore does not prove that the record was filled: type 9
    // accepts index 5 and fills nothing.
    const struct
    {
        int nUnitType, nUnitNo, nIndex, nResult;
        const char* szName;
    } cases[] = {
        {1, 0, 0, 0, "gate"}, {1, 0, 2, 0, "remote"}, {1, 5, 3, 0, "checkpoint"}, {1, 0, 4, -1, ""},
        {1, 0, -1, -1, ""},   {3, 0, 0, 0, "sensor"}, {3, 1, 0, 0, ""},           {2, 0, 0, 0, ""},
        {2, 0, 1, -1, ""},    {10, 0, 0, 0, ""},      {9, 0, 5, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Orvex::tagEncChannelInfo channel;
        const auto nUnitType = static_cast<Orvex::Dev_Unit_Type_e>(c.nUnitType);
        EXPECT_EQ(store.GetChnlInfoByIndex("R", nUnitType, c.nUnitNo, c.nIndex, &channel), c.nResult);
        EXPECT_EQ(channel.m_strChnlName, c.szName);
    }
    Orvex::tagAlarmInChannelInfo input;
    EXPECT_EQ(store.GetChnlInfoByIndex("R", DEV_UNIT_ALARMIN, 0, 0, &input), 0);
    EXPECT_EQ(input.nAlarmLevel, 2);
}

TEST_F(OrgLookup, ChannelsByTheNumberInTheirId)
{
    // The last field is matched with the number inside the stored id, not with a position or
    // m_nChnlNum: R$1$0$7 is gate at position 0, and R$1$0$3 fails although gate's m_nChnlNum is
    // 3. Unlike the lookup by position, type 10 fills the name here.
    const struct
    {
        const char* szId;
        int nResult;
        const char* szName;
    } cases[] = {
        {"R$1$0$7", 0, "gate"},   {"R$1$0$3", -1, ""},      {"R$1$0$8", 0, "yard"}, {"R$1$0$9", 0, "remote"},
        {"R$1$1$7", 0, ""},       {"R$3$0$0", 0, "sensor"}, {"R$3$0$1", -1, ""},    {"R$2$0$0", 0, ""},
        {"R$10$0$1", 0, "meter"}, {"R$-1$0$0", 0, ""},      {"gone$1$0$0", -1, ""}, {"R$7", -1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.szId);
        Orvex::tagEncChannelInfo channel;
        EXPECT_EQ(store.GetChnlInfo(c.szId, &channel), c.nResult);
        EXPECT_EQ(channel.m_strChnlName, c.szName);
        EXPECT_EQ(channel.m_strLatitude, channel.m_strChnlName == "gate" ? "51.5" : "");
    }

    orvex_dev_status_e status{};
    // The type passed must agree with the stored channel's, or the channel counts as unknown.
    EXPECT_EQ(store.GetChnlStatus("R$1$0$7", DEV_UNIT_DEC, &status), ORVEX_RET_UNKNOW_CHANNEL);
    EXPECT_EQ(store.GetChnlStatus("R$1$0$3", DEV_UNIT_ENC, &status), ORVEX_RET_UNKNOW_CHANNEL);
    EXPECT_EQ(store.GetChnlStatus("R$1$0$7", DEV_UNIT_ENC, &status), 0);
    EXPECT_EQ(status, ORVEX_DEV_STATUS_OFFLINE);
    EXPECT_EQ(CGroupData::GetChnlType("D$4$0$1"), 4);
    EXPECT_EQ(CGroupData::GetChnlType("D$4"), -1);
}

TEST_F(OrgLookup, TheLastSerialNumberAndTheFirstNameWin)
{
    // The yards of both devices carry this number too, but the id of meter is the one kept.
    EXPECT_EQ(store.GetChnlIdBySn("twice", id), 0);
    EXPECT_EQ(id, "R$10$0$1");
    EXPECT_EQ(store.GetChnlIdBySn("dispatcher", id), 0);
    EXPECT_EQ(store.GetChnlIdBySn("rfid", id), -1);

    // Holds three characters and the terminator, so C$1$0$0 is cut to C$1 and still counts as
    // found.
    char szId[4] = {};
    EXPECT_EQ(store.GetFirstMatchedEncChnlID("remote", szId, sizeof szId), -1);
    EXPECT_EQ(store.GetFirstMatchedEncChnlID("yard", szId, sizeof szId), 0);
    EXPECT_STREQ(szId, "C$1");
}

TEST_F(OrgLookup, ListsSkipMembersThatNameNothing)
{
    Device_Info_Ex_t devices[3] = {};
    ASSERT_EQ(store.GetSubDevInfo("001", devices, 3), 2);
    EXPECT_STREQ(devices[0].szId, "R");
    EXPECT_EQ(devices[0].nFactory, 12);
    EXPECT_EQ(devices[0].nEncChannelChildCount, 4);
    EXPECT_EQ(devices[0].iAlarmInChannelcount, 1);
    EXPECT_EQ(devices[0].nSort, 4);
    EXPECT_EQ(store.GetSubDevInfo("001", devices, 1), 1);

    Enc_Channel_Info_t cameras[6] = {};
    EXPECT_THAT(Names(cameras, store.GetDepSubChnlInfo("001", cameras, 6)),
                ElementsAre("gate", "remote", "yard"));
    // The sort number belongs to department 001; when the same camera is asked for through its
    // device below, it is 0.
    EXPECT_EQ(cameras[0].nSort, 6);
    EXPECT_THAT(Names(cameras, store.GetDevSubChnlInfo("R", cameras, 3)),
                ElementsAre("gate", "yard", "remote"));
    EXPECT_EQ(cameras[0].nSort, 0);
    EXPECT_EQ(store.GetDevSubChnlInfo("gone", cameras, 3), -1);

    Enc_Channel_Info_Ex_t details[6] = {};
    // The detailed list leaves out remote, and the id R$1$0$8 yields two rows, yard and
    // checkpoint; a capacity of 2 ends it after yard.
    EXPECT_THAT(Names(details, store.GetDepSubChnlInfoEx("001", details, 2)), ElementsAre("gate", "yard"));
    EXPECT_THAT(Names(details, store.GetDepSubChnlInfoEx("001", details, 6)),
                ElementsAre("gate", "yard", "checkpoint"));
    EXPECT_STREQ(details[0].szLatitude, "51.5");
}

TEST_F(OrgLookup, AMemberChannelIsHiddenByItsWholeDevice)
{
    Enc_Channel_Info_t camera{};
    // Index 4 is R$1$0$9. Department 001 owns R as a whole, so the channel is refused there; 002
    // lists the same id without owning R and returns it.
    EXPECT_EQ(store.GetDepChnlInfoByIndex("001", 4, &camera), -1);
    EXPECT_EQ(store.GetDepChnlInfoByIndex("002", 1, &camera), -1);
    EXPECT_EQ(store.GetDepChnlInfoByIndex("002", 4, &camera), 0);
    EXPECT_STREQ(camera.szName, "remote");
}

TEST(CameraType, TheMiddleRangeKeepsItsNumbers)
{
    // 0, 4 and 15 go up by one while 5 and 14 stay, so 4 and 5 both become 5.
    for (const auto& [nPlatform, nPublic] : {std::pair(0, 1), {4, 5}, {5, 5}, {14, 14}, {15, 16}})
        EXPECT_EQ(PublicCameraType(static_cast<Orvex::camera_type_e>(nPlatform)), nPublic);
}

#include "org/OrgTest.h"

#include <Calyx/DeviceMessages.h>
#include <Calyx/OrgMessages.h>

namespace {

using namespace Orvex;

/// The callbacks of one test share an inbox, which shows their order.
class Notices : public OrgTest
{
protected:
    /// The calls since the last time, without the handle.
    std::vector<Args> NewCalls()
    {
        std::vector<Args> items = calls.Items();
        items.erase(items.begin(), items.begin() + std::exchange(m_nSeen, items.size()));
        for (Args& item : items) {
            EXPECT_EQ(item.front(), h);
            item.erase(item.begin());
        }
        return items;
    }

    Calls& calls = Keep<Calls>();

private:
    size_t m_nSeen = 0;
};

class TreeChange : public Notices
{
protected:
    TreeChange()
    {
        ORVEX_SetORVEXDeviceChangeCallback(h, Calls::Record, &calls);
        ORVEX_SetORVEXOrgDevChangeNewCallback(h, Calls::Record, &calls);
    }

    void GroupChange(int nCode, const char* szText)
    {
        Notice<OrgChangeMsg>(ORVEX_CMD_GROUP_CHANGE, [&](auto& msg) {
            msg.nChangeCode = group_change_type_e(nCode);
            CopyText(msg.szMsg, szText);
        });
    }
};

TEST_F(TreeChange, AGroupChangeIsReportedItemByItem)
{
    const std::tuple<int, const char*, std::vector<Args>> cases[] = {
        {1, "x$y,p$q", {{1, "x", "y", ""}, {1, "p", "q", ""}}},
        {2, "x$y$z$w", {{2, "x", "z", "y"}}},
        {2, "x$y,p", {{2, "x", "x", "y"}, {2, "p", "p", "p"}}},
        {3, "abc", {{3, "abc", "abc", ""}}},
        {1, "x$y,", {{1, "x", "y", ""}, {1, "", "", ""}}},
        {1, "x$y,,p$q", {{1, "x", "y", ""}}},
        {1, ",x$y", {}},
        {5, "x$y,p$q", {{5, "", "", ""}}},
        {9, "x$y", {{8, "", "", ""}}},
        {7, "x$y", {}},
        {8, "x$y", {}},
    };
    for (const auto& [nCode, szText, expected] : cases) {
        GroupChange(nCode, szText);
        EXPECT_EQ(NewCalls(), expected) << nCode << ' ' << szText;
    }
}

TEST_F(TreeChange, ALockedUserIsLoggedOutWithoutHoldingUpTheWorker)
{
    platform->Script("Logout", sim::StaySilent());
    const auto pNotice = sim::MakeNotice<OrgChangeMsg>(ORVEX_CMD_GROUP_CHANGE);
    pNotice->nChangeCode = GROUP_CHANGE_LOCK_USER;
    platform->Deliver(ORVEX_FUNC_GENERAL, *pNotice);

    constexpr int kLessThanALogoutWait = 5000;
    Config_Emap_Addr_Info_t address{};
    EXPECT_EQ(ORVEX_GetMapAddrInfo(h, address, kLessThanALogoutWait), 0);
    EXPECT_EQ(Count("Logout"), 1u);
    EXPECT_THAT(NewCalls(), ElementsAre(Args{12, "", "", ""}));
}

TEST_F(TreeChange, DepartmentNoticesReachBothCallbacks)
{
    Notice<AddOrgMsg>(ORVEX_CMD_MESSAGE_ADD_ORG, [](auto& msg) {
        msg.m_struAddOrg.vecOrgCodeId = {"", "A", "B"};
    });
    Notice<ModifyOrgMsg>(ORVEX_CMD_MESSAGE_MODIFY_ORG,
                         [](auto& msg) { msg.m_struModifyOrg.vecOrgCodeId = {"C"}; });
    Notice<DeleteOrgMsg>(ORVEX_CMD_MESSAGE_DELETE_ORG,
                         [](auto& msg) { msg.m_struDeleteOrg.vecDeleteOrgId = {"D"}; });
    EXPECT_THAT(NewCalls(), ElementsAre(Args{4, "A|B"}, Args{4, "", "", ""}, Args{5, "C"},
                                        Args{5, "", "", ""}, Args{6, "D"}, Args{6, "", "", ""}));

    for (int nCommand = 3110; nCommand <= 3114; ++nCommand)
        Notice(orvex_cmd_e(nCommand));
    EXPECT_THAT(NewCalls(), ElementsAre(Args{7, ""}, Args{8, ""}, Args{9, ""}, Args{10, ""}, Args{11, ""}));
}

TEST_F(TreeChange, OnlyAddedDevicesChangeTheStoredTree)
{
    const tagOperatorDevice devices{{{"D2", {"org001"}}, {"D1", {"org001", "org001002"}}}};
    Notice<AddDeviceMsg>(ORVEX_CMD_MESSAGE_ADD_DEVICE, [&](auto& msg) { msg.m_struAddDevice = devices; });
    EXPECT_THAT(NewCalls(), ElementsAre(Args{1, ""}, Args{1, "org001", "D1", ""},
                                        Args{1, "org001002", "D1", ""}, Args{1, "org001", "D2", ""}));

    Notice<ModifyDeviceMsg>(ORVEX_CMD_MESSAGE_MODIFY_DEVICE, [](auto& msg) {
        msg.m_struModifyDevice.vec_ModifyDevice = {{"D1", "old", "new"}};
    });
    EXPECT_THAT(NewCalls(), ElementsAre(Args{2, ""}, Args{2, "D1", "old", "new"}));

    Notice<DeleteDeviceMsg>(ORVEX_CMD_MESSAGE_DELETE_DEVICE, [](auto& msg) {
        msg.m_struDeleteDevice.mapDeviceIdToOrgId = {{"D2", {"org001"}}};
    });
    EXPECT_THAT(NewCalls(), ElementsAre(Args{3, ""}, Args{3, "org001", "D2", ""}));

    EXPECT_EQ(Counts("001"), (Args{2, 2, 0}));
    EXPECT_EQ(Counts("001002"), (Args{0, 2, 1}));
}

TEST_F(TreeChange, ALongListOfDevicesIsReportedWhole)
{
    Notice<AddDeviceMsg>(ORVEX_CMD_MESSAGE_ADD_DEVICE, [](auto& msg) {
        for (int i = 2000000; i < 2001000; ++i)
            msg.m_struAddDevice.mapDeviceIdToOrgId[std::to_string(i)] = {"org001"};
    });
    EXPECT_EQ(NewCalls().at(1000), (Args{1, "org001", "2000999", ""}));
}

TEST_F(Notices, MapChangesHaveACallbackEach)
{
    auto& relations = Keep<Calls>();
    ASSERT_EQ(ORVEX_SetORVEXAreaChangeCallback(h, Calls::Record, &calls), 0);
    ASSERT_EQ(ORVEX_SetORVEXRelationChangeCallback(h, Calls::Record, &relations), 0);
    EXPECT_EQ(ORVEX_SetORVEXAreaChangeCallback(h, nullptr, nullptr), 1009);

    Notice(ORVEX_CMD_EXTRA_M_NOTIFY_AREA_CHANGE);
    EXPECT_EQ((Args{calls.Items().size(), relations.Items().size()}), (Args{1, 0}));
    Notice(ORVEX_CMD_EXTRA_M_NOTIFY_RELATION_CHANGE);
    EXPECT_EQ((Args{calls.Items().size(), relations.Items().size()}), (Args{1, 1}));
}

class Status : public Notices
{
protected:
    void DeviceStatus(const char* szId, int nStatus)
    {
        Notice<DevStatusNotifyMsg>(ORVEX_CMD_DEVICE_STATUS_NOTIFY, [&](auto& msg) {
            CopyText(msg.deviceId, szId);
            msg._status = nStatus;
        });
    }
};

TEST_F(Status, OfADeviceIsReportedUntilTheCallbackIsCleared)
{
    ASSERT_EQ(ORVEX_SetORVEXDeviceStatusCallback(h, Calls::Record, &calls), 0);
    DeviceStatus("1000002", 1);
    DeviceStatus("1000001", 2);
    DeviceStatus("1000001", 7);
    Notice<PecDevStatusNotifyMsg>(ORVEX_CMD_PEC_DEVICE_STATUS, [](auto& msg) {
        CopyText(msg.szDevId, "1000001");
        msg.status = 1;
    });
    EXPECT_THAT(NewCalls(),
                ElementsAre(Args{"1000002", 1}, Args{"1000001", 2}, Args{"1000001", 0}, Args{"1000001", 1}));
    EXPECT_EQ(Count("QueryNVRChnlStatus"), 0u);

    ASSERT_EQ(ORVEX_SetORVEXDeviceStatusCallback(h, nullptr, nullptr), 0);
    DeviceStatus("1000002", 2);
    EXPECT_THAT(NewCalls(), IsEmpty());
}

TEST_F(Status, ARecorderThatComesOnlineIsAskedForItsCameras)
{
    ASSERT_EQ(ORVEX_SetORVEXNVRChnlStatusCallback(h, Calls::Record, &calls), 0);
    platform->Script("QueryNVRChnlStatus", sim::AnswerWith<ChnlStatusNotifyMsg>(
                                               [](auto& answer) { answer.vecChnlStatus[1]._status = 2; }));
    DeviceStatus("1000001", 1);
    EXPECT_EQ(LastArgs("QueryNVRChnlStatus"), (Args{"1000001", 4, false}));
    EXPECT_THAT(NewCalls(), ElementsAre(Args{"1000001$1$0$0", 1}, Args{"1000001$1$0$1", 0},
                                        Args{"1000001$1$0$2", 1}, Args{"1000001$1$0$3", 2}));
}

TEST_F(Status, TheQueryCoversTheHighestChannelNumber)
{
    tagLoadOrgGroupInfo tree = sim::BuiltInOrganisation();
    tree.mapDevIdToDevInfo["1000001"].struAllChannelInfo.vec_EncChannelInfo[1].m_nChnlNum = 7;
    Load(tree);
    for (const Args& expected :
         {Args{"1000001", 8, false}, Args{"1000003", 1, false}, Args{"none", 1, false}}) {
        EXPECT_EQ(ORVEX_QueryNVRChnlStatus(h, expected[0].text.c_str(), 0), 0);
        EXPECT_EQ(LastArgs("QueryNVRChnlStatus"), expected);
    }

    EXPECT_EQ(ORVEX_QueryNVRChnlStatus(h, nullptr, 0), 1009);
    platform->Script("QueryNVRChnlStatus", sim::Refuse());
    EXPECT_EQ(ORVEX_QueryNVRChnlStatus(h, "1000001", 0), 1011);
}

} // namespace

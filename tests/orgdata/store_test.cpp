/*
 * Exercises CGroupData as a store that changes: lookups among repeated codings, additions,
 * clearing, XML text prepared ahead, and reloads from another thread. Forest builds the tree that
 * the OrgStore fixture loads before each of its tests, so a test may alter the store without
 * affecting the next. The text member starts with a known value, which reveals a failing call that
 * writes to its output.
 */
#include "Builders.h"
#include "DataMgr/GroupData.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

using namespace DGP_CORE;
using testing::HasSubstr;
using testing::Not;

namespace {

/// The coding "X" occurs deep in the main tree, again as a later sibling, and in the logic organisation.
Orvex::tagLoadOrgGroupInfo Forest()
{
    Orvex::tagAllOrgInfo deep = Department("X", "deep", {Department("X1", std::string(300, 'n'))});
    deep.struSigOrgInfo.szOrgID = "shared";
    deep.vecOwnerDeviceId = {"D"};
    Orvex::tagAllOrgInfo sibling = Department("B", "sibling");
    sibling.struSigOrgInfo.szOrgID = "shared";
    Orvex::tagAllOrgInfo logic = Department("X", "logic", {Department("L2", "leaf")});
    logic.vecAllOrgInfo[0].struSigOrgInfo.szMemo = "memo";
    // Device D has no channel 1, yet member counts and ids include it, since they come from this
    // list.
    logic.vecOwnerChannelId = {"D$1$0$0", "D$1$0$1"};

    Orvex::tagLoadOrgGroupInfo tree;
    // The nameless root does not count as the logic organisation: L, the next one with a coding,
    // does.
    tree.vecOrgGroupInfo = {
        Department("001", "main", {Department("A", "a", {deep}), sibling, Department("X", "later")}),
        Department("", "nameless"), Department("L", "logic root", {logic}), Department("M", "third root")};
    AddChannel(AddDevice(tree, "D").struAllChannelInfo.vec_EncChannelInfo, "D$1$0$0").m_strChnlSN = "sn";
    return tree;
}

struct OrgStore : testing::Test
{
    OrgStore() { store.SetLoadOrgGroupInfo(Forest()); }

    CGroupData store;
    std::string text = "untouched";
};

} // namespace

TEST_F(OrgStore, ARepeatedCodingMeansTheFirstInPreOrder)
{
    tagDepNodeNumInfo counts;
    ASSERT_EQ(store.GetDepNodeNumInfo("X", &counts), 0);
    // These counts fit the X named deep and no other: later has no members, and logic has two
    // channels.
    EXPECT_EQ(std::tie(counts.nDepCount, counts.nDeviceCount, counts.nChannelCount), std::tuple(1, 1, 0));
    EXPECT_EQ(store.GetDepNodeNumInfo("x", &counts), -1);
    EXPECT_EQ(store.GetDepNodeNum("X", static_cast<node_type_e>(3)), -1);

    EXPECT_EQ(store.GetID("X", -1, false, text), -1);
    EXPECT_EQ(store.GetID("X", 1, false, text), -1);
    // The flag asks for channel ids, of which deep has none; false asks for devices.
    EXPECT_EQ(store.GetID("X", 0, true, text), -1);
    EXPECT_EQ(text, "untouched");
    EXPECT_EQ(store.GetID("X", 0, false, text), 0);
    EXPECT_EQ(text, "D");

    Orvex::tagSigOrgInfo child;
    EXPECT_EQ(store.GetSubDepInfoByIndex("001", 2, child), 0);
    EXPECT_EQ(child.szDepName, "later");
    EXPECT_EQ(store.GetSubDepInfoByIndex("001", 3, child), -1);
}

TEST_F(OrgStore, LogicLookupsStayInsideTheFirstOtherRoot)
{
    Dep_Info_Ex_t record{};
    ASSERT_EQ(store.GetSecondRootDepInfo(&record), 0);
    EXPECT_STREQ(record.szDepName, "logic root");
    EXPECT_EQ(store.GetSecondDepNodeNum("X", NODE_CHANNEL), 2);
    EXPECT_EQ(store.GetSecondDepNodeNum("A", NODE_DEP), -1);
    // M is a root as well, but the search covers just L and what lies below it.
    EXPECT_EQ(store.GetSecondDepNodeNum("M", NODE_DEP), -1);
    EXPECT_EQ(store.GetSecondID("X", 1, true, text), 0);
    EXPECT_EQ(text, "D$1$0$1");
    EXPECT_EQ(store.GetSecondSubDepInfoByIndex("X", 0, &record), 0);
    EXPECT_STREQ(record.szMemo, "memo");
    EXPECT_EQ(store.GetSecondSubDepInfoByIndex("X", 1, &record), -1);

    ASSERT_EQ(store.ToDevListStream(text), 0);
    EXPECT_THAT(text, AllOf(HasSubstr("logic root"), Not(HasSubstr("\"main\"")), Not(HasSubstr("<Devices"))));

    Orvex::tagLoadOrgGroupInfo plain = Forest();
    plain.vecOrgGroupInfo.resize(2);
    store.SetLoadOrgGroupInfo(plain);
    EXPECT_FALSE(store.HasLogicOrg());
    EXPECT_EQ(store.GetSecondDepNodeNum("X", NODE_DEP), -1);
    ASSERT_EQ(store.ToStream(text), 0);
    EXPECT_THAT(text, HasSubstr("\"main\""));
}

TEST_F(OrgStore, FillsKeepToTheCapacityAndCutLongTexts)
{
    Dep_Info_t records[3] = {};
    // 001 has three children, so the third record must stay blank.
    EXPECT_EQ(store.GetSubDepInfo("001", records, 2), 2);
    EXPECT_STREQ(records[1].szCoding, "B");
    EXPECT_STREQ(records[2].szCoding, "");
    // A capacity below zero or a null array fills nothing and gives 0, whereas an unknown coding
    // gives -1.
    EXPECT_EQ(store.GetSubDepInfo("001", records, -1), 0);
    EXPECT_EQ(store.GetSubDepInfo("001", nullptr, 3), 0);
    EXPECT_EQ(store.GetSubDepInfo("none", records, 3), -1);
    EXPECT_EQ(store.GetSubDepInfo("X", records, 3), 1);
    EXPECT_EQ(records[0].szDepName, std::string(255, 'n'));
}

TEST_F(OrgStore, AddedIdsGoToASiblingBeforeADescendant)
{
    // Both deep and B have the id shared. Pre-order would reach deep first, through A, but B wins
    // as the sibling of A. The repeated N is stored twice, so the count is 2.
    EXPECT_EQ(store.AddDeviceIdtoOrg("shared", {"N", "N"}), 0);
    EXPECT_EQ(store.GetDepNodeNum("B", NODE_DEV), 2);
    EXPECT_EQ(store.GetDepNodeNum("X", NODE_DEV), 1);
    EXPECT_EQ(store.AddDeviceIdtoOrg("B", {"N"}), -1) << "a coding is no organisation id";
}

TEST_F(OrgStore, AnAddedDeviceNeverReplacesAStoredOne)
{
    Orvex::tagAllDeviceInfo device;
    device.struDeviceInfo.szID = "D";
    // Reports 0 though nothing is replaced: the offered D has no channels, and the stored D keeps
    // its one.
    EXPECT_EQ(store.AddDeviceInfo(device), 0);
    EXPECT_EQ(store.GetChnlNum("D", Orvex::DEV_UNIT_ENC, 0), 1);

    device.struDeviceInfo.szID = "C";
    AddChannel(device.struAllChannelInfo.vec_EncChannelInfo, "C$1$0$0").m_strChnlSN = "new";
    EXPECT_EQ(store.AddDeviceInfo(device), 0);
    EXPECT_EQ(store.GetChnlNum("C", Orvex::DEV_UNIT_ENC, 0), 1);
    // Adding a device does not make its serial numbers searchable; those from the last load stay.
    EXPECT_EQ(store.GetChnlIdBySn("new", text), -1);
    EXPECT_EQ(store.GetChnlIdBySn("sn", text), 0);
}

TEST_F(OrgStore, ClearLeavesTheBareRoots)
{
    store.Clear();
    Dep_Info_t root{};
    EXPECT_EQ(store.GetRootDepInfo(&root), 0);
    EXPECT_STREQ(root.szDepName, "main");
    // The roots keep their own fields but lose children and members.
    EXPECT_EQ(store.GetDepNodeNum("001", NODE_DEP), 0);
    EXPECT_EQ(store.GetDepNodeNum("A", NODE_DEP), -1);
    EXPECT_TRUE(store.HasLogicOrg());
    EXPECT_EQ(store.GetChnlNum("D", Orvex::DEV_UNIT_ENC, 0), -1);
    EXPECT_EQ(store.GetChnlIdBySn("sn", text), -1);

    store.SetLoadOrgGroupInfo({});
    EXPECT_EQ(store.GetRootDepInfo(&root), -1);
    EXPECT_EQ(store.PrepareStream(), 0u);
    EXPECT_EQ(store.ToStream(text), -1);
    EXPECT_EQ(text, "untouched");
}

TEST_F(OrgStore, PreparedXmlIsNeverStaleNorOfAnotherDepartment)
{
    const size_t nLength = store.PrepareStream("B");
    ASSERT_EQ(store.ToStream(text, "A"), 0);
    EXPECT_THAT(text, Not(HasSubstr("sibling")));
    // Fetched twice, because the first fetch could use up the prepared text; the second must be
    // just as complete.
    for (int nFetch = 0; nFetch < 2; ++nFetch) {
        ASSERT_EQ(store.ToStream(text, "B"), 0);
        EXPECT_EQ(text.size(), nLength);
    }

    // From here on, preparing comes before the change, so text kept from before it would lack the
    // new content.
    store.PrepareStream("B");
    store.AddDeviceIdtoOrg("shared", {"new member"});
    store.ToStream(text, "B");
    EXPECT_THAT(text, HasSubstr("new member"));

    Orvex::tagAllDeviceInfo device;
    device.struDeviceInfo.szID = "new device";
    store.PrepareStream();
    store.AddDeviceInfo(device);
    store.ToStream(text);
    EXPECT_THAT(text, HasSubstr("new device"));

    store.PrepareStream();
    store.Clear();
    store.ToStream(text);
    EXPECT_THAT(text, HasSubstr("<Devices />"));
}

TEST(OrgStoreThreads, AHeldQueryRacingAReloadSeesOneTree)
{
    const auto treeOf = [](int nDevices) {
        Orvex::tagLoadOrgGroupInfo tree;
        tree.vecOrgGroupInfo = {Department("001", "main")};
        for (int i = 0; i < nDevices; ++i) {
            const std::string strId = std::to_string(nDevices) + "-" + std::to_string(i);
            AddDevice(tree, strId);
            tree.vecOrgGroupInfo[0].vecOwnerDeviceId.push_back(strId);
        }
        return tree;
    };
    CGroupData store;
    store.SetLoadOrgGroupInfo(treeOf(2));
    std::atomic<bool> bDone{false};
    std::thread loader([&] {
        // Trees alternate between 2 and 3 devices, and their ids differ as well.
        for (int i = 0; i < 500; ++i)
            store.SetLoadOrgGroupInfo(treeOf(2 + i % 2));
        bDone = true;
    });
    // Nothing in the loop returns early, so join is reached even after a failure; destroying a
    // joinable thread would end the program.
    while (!bDone && !HasFailure()) {
        {
            // One hold spans both queries. Without it a reload could come between them, say a
            // count of 2 followed by 3 filled records.
            const auto guard = store.Hold();
            const int nCount = store.GetDepNodeNum("001", NODE_DEV);
            Device_Info_Ex_t records[3];
            EXPECT_GE(nCount, 2);
            EXPECT_EQ(store.GetSubDevInfo("001", records, 3), nCount);
        }
        // The inner block has released the hold by now, which lets the loader get in.
        std::this_thread::yield();
    }
    loader.join();
}

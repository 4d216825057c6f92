/*
 * Runs the department functions against trees that a simulated platform serves: counting, filling
 * the caller's arrays, and walking the separate logic organisation. The calls come in a fixed
 * order: a count query gives the array sizes, and the fill then takes those sizes back together
 * with the arrays. Tests that need another tree build one with the sim helpers and pass it to
 * Load, which sets it on the platform and loads the instance again. The last two tests do without
 * a loaded tree, one on a fresh instance and one on the handle -1.
 */
#include "org/OrgTest.h"

namespace {

using Departments = OrgTest;

TEST_F(Departments, AreCountedAndThenFilled)
{
    Dep_Info_t root{};
    ASSERT_EQ(ORVEX_GetDGroupRootInfo(h, &root), 0);
    EXPECT_STREQ(root.szDepName, "Headquarters");
    // The 2, 1 and 4 found here are the array sizes used in the rest of the test. An empty coding
    // is refused just like the unknown 009; it does not stand for the root.
    EXPECT_EQ(Counts("001001"), (Args{2, 1, 4}));
    EXPECT_EQ(Counts(""), Args{1009});
    EXPECT_EQ(Counts("009"), Args{1009});

    std::vector<Dep_Info_t> children(2);
    std::vector<Device_Info_Ex_t> devices(1);
    Get_Dep_Info_t query{"001001", 2, children.data(), 1, devices.data()};
    ASSERT_EQ(ORVEX_GetDGroupInfo(h, &query), 0);
    // Column reads through at(), so a returned count above the vector's size throws instead of
    // reading past the end.
    EXPECT_THAT(Column(children, query.nDepCount, &Dep_Info_t::szDepName),
                ElementsAre("Lobby", "Control room"));
    EXPECT_THAT(Column(devices, query.nDeviceCount, &Device_Info_Ex_t::szId), ElementsAre("1000001"));

    std::vector<Enc_Channel_Info_t> cameras(4);
    Get_Dep_Channel_Info_t channels{"001001", 4, cameras.data()};
    ASSERT_EQ(ORVEX_GetDepChannelInfo(h, &channels), 0);
    EXPECT_THAT(Column(cameras, channels.nEncChannelChildCount, &Enc_Channel_Info_t::szName),
                ElementsAre("Entrance", "Stairs", "Corridor", "Basement"));
}

TEST_F(Departments, AFillWithAWrongCountOrNoArrayWritesNothing)
{
    Dep_Info_t children[2] = {};
    Device_Info_Ex_t devices[1] = {};
    Enc_Channel_Info_Ex_t cameras[4] = {};
    // Rows one to three have a single count that is off by one and give 1020; rows four to six
    // have the right counts but lack one array and give 1009. In the last two no array is due by
    // the counts given: the unknown 009 gives 1009, while zeros for 001001002 are a mismatch,
    // 1020.
    std::pair<Get_Dep_Info_Ex_t, int> cases[] = {
        {{"001001", 1, children, 1, devices, 4, cameras}, 1020},
        {{"001001", 2, children, 2, devices, 4, cameras}, 1020},
        {{"001001", 2, children, 1, devices, 3, cameras}, 1020},
        {{"001001", 2, nullptr, 1, devices, 4, cameras}, 1009},
        {{"001001", 2, children, 1, nullptr, 4, cameras}, 1009},
        {{"001001", 2, children, 1, devices, 4, nullptr}, 1009},
        {{"009", 0, nullptr, 0, nullptr, 0, nullptr}, 1009},
        {{"001001002", 0, nullptr, 0, nullptr, 0, nullptr}, 1020},
    };
    for (auto& [query, nResult] : cases)
        EXPECT_EQ(ORVEX_GetDGroupInfoEx(h, &query), nResult) << &query - &cases[0].first;
    // The rows share these three arrays, so one look after the loop covers them all: a first
    // record written by a refused fill would have left its coding or id here.
    EXPECT_EQ((Args{children[0].szCoding, devices[0].szId, cameras[0].szId}), (Args{"", "", ""}));

    // The count is judged before the array: 5 with a null array gives 1020, the correct 4 gives
    // 1009. An unknown department is 1020 here, not the 1009 of ORVEX_GetDGroupInfoEx. For 001 a
    // count of 0 is right, so the four channels of 001001 do not count towards it.
    std::pair<Get_Dep_Channel_Info_t, int> channelCases[] = {{{"001001", 5, nullptr}, 1020},
                                                             {{"001001", 4, nullptr}, 1009},
                                                             {{"009", 0, nullptr}, 1020},
                                                             {{"001", 0, nullptr}, 0}};
    for (auto& [query, nResult] : channelCases)
        EXPECT_EQ(ORVEX_GetDepChannelInfo(h, &query), nResult) << query.szCoding;
}

TEST_F(Departments, MembersThatNameNothingShortenTheCounts)
{
    Orvex::tagLoadOrgGroupInfo tree;
    Orvex::tagAllOrgInfo& root = sim::AddDepartment(tree.vecOrgGroupInfo, "001", "root");
    // Neither id belongs to a device in this tree. They are set before the real device and camera
    // are added, and the fill must leave no gap for them: D has to land at index 0.
    root.vecOwnerDeviceId = {"gone"};
    root.vecOwnerChannelId = {"gone$1$0$0"};
    sim::AddCamera(sim::AddDevice(tree, root, "D", Orvex::DEV_TYPE_IPC, "device"), root, "camera");
    Load(tree);

    Device_Info_Ex_t devices[2] = {};
    Enc_Channel_Info_Ex_t cameras[2] = {};
    // The counts passed in must match the ids the department owns, 2 and 2, although one of each
    // leads nowhere. The call then lowers both to the 1 record it wrote.
    Get_Dep_Info_Ex_t query{"001", 0, nullptr, 2, devices, 2, cameras};
    ASSERT_EQ(ORVEX_GetDGroupInfoEx(h, &query), 0);
    EXPECT_EQ((Args{query.nDeviceCount, devices[0].szId, query.nChannelCount, cameras[0].szId}),
              (Args{1, "D", 1, "D$1$0$0"}));
}

TEST_F(Departments, TheLogicOrganisationIsWalkedByIndex)
{
    char szCoding[] = "L";
    char szMain[] = "001";
    char szId[64] = "";
    Dep_Info_Ex_t info{};
    int32_t nCount = -7;
    // An invalid handle also reads as true, so the answer says something about the tree only when
    // the handle is known to be good.
    EXPECT_FALSE(ORVEX_HasLogicOrg(h));
    EXPECT_TRUE(ORVEX_HasLogicOrg(-1));
    EXPECT_EQ(ORVEX_GetLogicRootDepInfo(h, &info), 1036);
    // The missing logic organisation is reported before the null coding is looked at, hence 1036
    // and not a parameter error.
    EXPECT_EQ(ORVEX_GetLogicID(h, nullptr, 0, true, szId), 1036);

    Orvex::tagLoadOrgGroupInfo tree = sim::BuiltInOrganisation();
    // A further department at the top level of the tree, beside the built-in one, serves as the
    // logic organisation.
    Orvex::tagAllOrgInfo& logic = sim::AddDepartment(tree.vecOrgGroupInfo, "L", "Patrols");
    sim::AddDepartment(logic.vecAllOrgInfo, "L1", "Night");
    // With 70 characters the id is longer than the 64-byte szId, which lets the cut be tested
    // below.
    logic.vecOwnerDeviceId = {std::string(70, 'd')};
    logic.vecOwnerChannelId = {"1000001$1$0$2", "1000002$1$0$0"};
    Load(tree);

    EXPECT_TRUE(ORVEX_HasLogicOrg(h));
    ASSERT_EQ(ORVEX_GetLogicRootDepInfo(h, &info), 0);
    EXPECT_STREQ(info.szDepName, "Patrols");
    ASSERT_EQ(ORVEX_GetLogicSubDepInfoByIndex(h, szCoding, 0, &info), 0);
    EXPECT_STREQ(info.szDepName, "Night");
    EXPECT_EQ(ORVEX_GetLogicSubDepInfoByIndex(h, szCoding, 1, &info), 1019);

    // The 2 is compared after two refused calls, so that one check shows both that the count was
    // written and that neither an unknown node type nor a department outside the logic
    // organisation overwrote it.
    ASSERT_EQ(ORVEX_GetLogicDepNodeNum(h, szCoding, ORVEX_CORE_NODE_CHANNEL, &nCount), 0);
    EXPECT_EQ(ORVEX_GetLogicDepNodeNum(h, szCoding, orvex_node_type_e(3), &nCount), 1019);
    EXPECT_EQ(ORVEX_GetLogicDepNodeNum(h, szMain, ORVEX_CORE_NODE_DEP, &nCount), 1019);
    EXPECT_EQ(nCount, 2);

    // The flag picks the list: true reads channel ids, false device ids. The 70-character device
    // id comes back as 63 characters and a terminator. Index 2 is one past the two channels and
    // gives 1037, distinct from the 1036 for no logic organisation.
    ASSERT_EQ(ORVEX_GetLogicID(h, szCoding, 1, true, szId), 0);
    EXPECT_STREQ(szId, "1000002$1$0$0");
    ASSERT_EQ(ORVEX_GetLogicID(h, szCoding, 0, false, szId), 0);
    EXPECT_EQ(szId, std::string(63, 'd'));
    EXPECT_EQ(ORVEX_GetLogicID(h, szCoding, 2, true, szId), 1037);
    EXPECT_EQ(ORVEX_GetLogicID(h, szCoding, 0, true, nullptr), 1009);
}

TEST_F(Departments, ALogicQueryThatRacesAReloadAnswersFromOneTree)
{
    // One tree has the logic organisation, the other has none: each query answers 0 from the first and 1036
    // from the second, and nothing else.
    Orvex::tagLoadOrgGroupInfo withLogic = sim::BuiltInOrganisation();
    // The sub-department and the channel give the index 0 queries below something to find, so a
    // 1036 can come only from the tree without L.
    Orvex::tagAllOrgInfo& logic = sim::AddDepartment(withLogic.vecOrgGroupInfo, "L", "Patrols");
    sim::AddDepartment(logic.vecAllOrgInfo, "L1", "Night");
    logic.vecOwnerChannelId = {"1000001$1$0$2"};
    const Orvex::tagLoadOrgGroupInfo withoutLogic = sim::BuiltInOrganisation();
    Load(withLogic);

    const auto reloads = InBackground([&] {
        for (int32_t i = 0, nLen = 0; i < 200; ++i) {
            // Even rounds take the logic organisation away and odd rounds bring it back, so the
            // first reload already changes what Load put in place.
            sim::SetOrganisation(*platform, i % 2 ? withLogic : withoutLogic);
            ASSERT_EQ(ORVEX_LoadDGroupInfo(h, nLen, kPatience), 0);
        }
    });
    char szCoding[] = "L";
    // A 1019 or 1037 would mean that the organisation was found in one tree and its contents were
    // sought in the other.
    const auto isOneTree = [](int nRet) { return nRet == 0 || nRet == 1036; };
    // Waiting for zero seconds merely polls, so the queries go on for as long as the reloads do.
    while (reloads.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        Dep_Info_Ex_t info{};
        int32_t nCount = 0;
        char szId[64] = "";
        ASSERT_PRED1(isOneTree, ORVEX_GetLogicRootDepInfo(h, &info));
        ASSERT_PRED1(isOneTree, ORVEX_GetLogicSubDepInfoByIndex(h, szCoding, 0, &info));
        ASSERT_PRED1(isOneTree, ORVEX_GetLogicDepNodeNum(h, szCoding, ORVEX_CORE_NODE_DEV, &nCount));
        ASSERT_PRED1(isOneTree, ORVEX_GetLogicID(h, szCoding, 0, true, szId));
    }
}

TEST(Organisation, HasNoRootBeforeALoad)
{
    // A bare Sdk is used because the OrgTest constructor would already have loaded a tree.
    const Sdk sdk;
    Dep_Info_t root{};
    EXPECT_EQ(ORVEX_GetDGroupRootInfo(sdk.h, &root), 1019);
}

TEST(Organisation, SomeFunctionsTestTheirPointerBeforeTheHandle)
{
    const int32_t n = 0;
    const auto kind = ORVEX_CORE_ORG_NODE_TYPE_GROUP;
    // Both the handle and the pointer are bad in these calls, so the 1009 shows which of the two
    // is tested first. Moving a handle check to the front would change the code that callers see.
    EXPECT_THAT((std::vector{ORVEX_LoadDGroupInfoLayered(-1, nullptr, n, 0),
                             ORVEX_SetSaveGroupFilePath(-1, nullptr),
                             ORVEX_GetDGroupCount(-1, nullptr),
                             ORVEX_GetDGroupInfo(-1, nullptr),
                             ORVEX_GetDGroupInfoEx(-1, nullptr),
                             ORVEX_GetDGroupRootInfo(-1, nullptr),
                             ORVEX_GetDepChannelInfo(-1, nullptr),
                             ORVEX_GetLogicRootDepInfo(-1, nullptr),
                             ORVEX_GetPersonInfoByDept(-1, nullptr),
                             ORVEX_GetPersonCountByDept(-1, nullptr, n),
                             ORVEX_GetAllDeptAreaRelation(-1, nullptr),
                             ORVEX_GetOrgCountByType(-1, kind, nullptr),
                             ORVEX_GetOrgInfoByType(-1, kind, nullptr),
                             ORVEX_GetChannelInfo(-1, nullptr),
                             ORVEX_GetChannelInfoEx(-1, nullptr),
                             ORVEX_GetAlarmInChannelInfo(-1, nullptr),
                             ORVEX_GetChnlType(-1, nullptr, nullptr),
                             ORVEX_GetEncChannelCount(-1, nullptr, n),
                             ORVEX_GetCameraIdbyDevInfo(-1, nullptr, 0, 0, nullptr, ORVEX_DEV_UNIT_ENC),
                             ORVEX_GetDevStreamType(-1, nullptr)}),
                testing::Each(1009));
}

} // namespace

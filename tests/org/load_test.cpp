#include "org/OrgTest.h"
#include "support/TempDir.h"

#include <Calyx/OrgMessages.h>

namespace {

using TreeLoad = OrgTest;

TEST_F(TreeLoad, HandsTheXmlOutAtExactlyTheReportedLength)
{
    int32_t nLen = 0;
    ASSERT_EQ(ORVEX_LoadDGroupInfo(h, nLen, kPatience), 0);
    EXPECT_EQ(LastArgs("GetGroup"), (Args{"001", 0, -1}));
    EXPECT_EQ(platform->WaitForRequests("GetFtpRelativePath", 2).back().args, Args{1});

    std::string kept(nLen + 1, '#');
    ASSERT_EQ(ORVEX_GetDGroupStr(h, kept.data(), nLen, 0), 0);
    EXPECT_THAT(kept, HasSubstr("\n\t</Department>\n\t<Devices>\n\t\t<Device id=\"1000001\""));
    EXPECT_THAT(kept, testing::EndsWith("\n\t\t</Device>\n\t</Devices>\n</Organization>\n#"));
    EXPECT_THAT(kept, HasSubstr(R"(<Channel id="1000001$1$0$3" name="Basement")"));

    std::string again(nLen + 1, '#');
    for (const int nWrong : {nLen - 1, nLen + 1, -1})
        EXPECT_EQ(ORVEX_GetDGroupStr(h, again.data(), nWrong, 0), 1020);
    EXPECT_EQ(again, std::string(nLen + 1, '#'));
    ASSERT_EQ(ORVEX_GetDGroupStr(h, again.data(), nLen, 0), 0);
    EXPECT_EQ(again, kept);

    EXPECT_EQ(ORVEX_GetDGroupStr(h, again.data(), 0, 0), 1009);
    EXPECT_EQ(ORVEX_GetDGroupStr(-1, again.data(), 0, 0), 1008);
    EXPECT_EQ(ORVEX_GetDGroupStr(-1, nullptr, nLen, 0), 1009);
    EXPECT_EQ(ORVEX_GetDGroupLayeredStr(h, again.data(), nLen, nullptr, 0), 1009);
}

TEST_F(TreeLoad, LeavesTheCharactersThatXmlForbidsOutOfItsNames)
{
    // Of the control characters only tab, line feed and carriage return may stand in an XML document.
    const std::string strName = std::string("a\x01 b\x08\x0B\x0C\x1F c\td\ne\rf") + '\x7F';
    Orvex::tagLoadOrgGroupInfo tree;
    Orvex::tagAllOrgInfo& root = sim::AddDepartment(tree.vecOrgGroupInfo, "001", strName);
    sim::AddCamera(sim::AddDevice(tree, root, "1", Orvex::DEV_TYPE_IPC, strName), root, strName);
    sim::SetOrganisation(*platform, tree);

    int32_t nLen = 0;
    ASSERT_EQ(ORVEX_LoadDGroupInfo(h, nLen, kPatience), 0);
    std::string xml(nLen, '#');
    ASSERT_EQ(ORVEX_GetDGroupStr(h, xml.data(), nLen, 0), 0);
    const TempDir dir;
    WriteFile(dir.Path("org.xml"), xml);
    for (const std::string strElement : {"Department", "Device", "Channel"})
        EXPECT_EQ(RunTool("xmllint --xpath 'string(//" + strElement + "/@name)' " + dir.Path("org.xml")),
                  std::string("a b c\td\ne\rf\x7F\n"))
            << strElement;
}

TEST_F(TreeLoad, ALayeredLoadMeasuresItsOwnDepartment)
{
    Load_Dep_Info_t layer{"001002", ORVEX_CORE_GEN_GETGROUP_OPERATION_CHILD};
    int32_t nLen = 0;
    ASSERT_EQ(ORVEX_LoadDGroupInfoLayered(h, &layer, nLen, kPatience), 0);
    EXPECT_EQ(LastArgs("GetGroup"), (Args{"001002", 0, 1}));

    std::string xml(nLen, '#');
    EXPECT_EQ(ORVEX_GetDGroupStr(h, xml.data(), nLen, 0), 1020);
    ASSERT_EQ(ORVEX_GetDGroupLayeredStr(h, xml.data(), nLen, "001002", 0), 0);
    EXPECT_THAT(xml, HasSubstr("Car park"));
    EXPECT_THAT(xml, Not(HasSubstr("Headquarters")));
}

TEST_F(TreeLoad, TheDeviceTextsReportTheirOwnLengths)
{
    int32_t nLen = 0;
    ASSERT_EQ(ORVEX_GetDevicesInfoLen(h, nLen), 0);
    std::string devices(nLen, '#');
    EXPECT_EQ(ORVEX_GetDevicesInfoStr(h, devices.data(), nLen - 1), 1012);
    EXPECT_EQ(ORVEX_GetDevicesInfoStr(h, nullptr, 0), ORVEX_CORE_ERROR_INVALID_PARAM);
    ASSERT_EQ(ORVEX_GetDevicesInfoStr(h, devices.data(), nLen), 0);
    EXPECT_THAT(devices, testing::AllOf(HasSubstr("Basement"), Not(HasSubstr("<Department"))));

    ASSERT_EQ(ORVEX_GetDeviceListLen(h, nLen, 0), 0);
    std::string list(nLen, '#');
    EXPECT_EQ(ORVEX_GetDeviceListStr(h, list.data(), nLen - 1, 0), 1012);
    ASSERT_EQ(ORVEX_GetDeviceListStr(h, list.data(), nLen, 0), 0);
    EXPECT_THAT(list, testing::AllOf(HasSubstr("<Department"), Not(HasSubstr("Basement"))));
    EXPECT_EQ(Count("GetGroup"), 1u);
}

TEST_F(TreeLoad, AFailedLoadReportsNoLengthAndLeavesTheTree)
{
    const auto failWithAnEmptyTree = sim::AnswerWith<Orvex::GetAllOrgMsg>([](auto& answer) {
        answer.m_retVal = 1000001;
        answer.m_struLoadOrgGroup = std::make_shared<Orvex::tagLoadOrgGroupInfo>();
    });
    const std::pair<sim::Reaction, int> cases[] = {{sim::Refuse(), 1011},
                                                   {sim::StaySilent(), 1010},
                                                   {sim::Fail(-3), 1011},
                                                   {failWithAnEmptyTree, 1000001}};
    Load_Dep_Info_t layer{"001", ORVEX_CORE_GEN_GETGROUP_OPERATION_ALL};
    for (const auto& [reaction, nResult] : cases) {
        platform->Script("GetGroup", reaction, 2);
        const int nTimeout = nResult == 1010 ? kBrief : kPatience;
        int32_t nLen = -7;
        EXPECT_EQ(ORVEX_LoadDGroupInfo(h, nLen, nTimeout), nResult);
        EXPECT_EQ(ORVEX_LoadDGroupInfoLayered(h, &layer, nLen, nTimeout), nResult);
        EXPECT_EQ(nLen, -7);
        EXPECT_EQ(Counts("001001"), (Args{2, 1, 4}));
    }
}

TEST_F(TreeLoad, AFailedTreeFailsTheLoadAlsoWhenBothAnswersComeBeforeTheWait)
{
    // Both come while the request is being sent.
    platform->SetPolicy([&](const sim::Request& request) {
        if (request.operation != "GetGroup")
            return sim::Reaction();
        Orvex::GetAllOrgMsg tree;
        tree.m_cmd = Orvex::ORVEX_CMD_MESSAGE_GET_ALL_ORG_TREE;
        tree.m_sequence = request.sequence;
        tree.m_retVal = 12;
        platform->Deliver(Orvex::ORVEX_FUNC_GENERAL, tree);
        return sim::AnswerEarly();
    });
    int32_t nLen = 0;
    EXPECT_EQ(ORVEX_LoadDGroupInfo(h, nLen, kBrief), 12);
}

TEST_F(TreeLoad, TheOldTreeServesUntilALateOneComes)
{
    sim::SetOrganisation(*platform, sim::LargeOrganisation(3, 2));
    platform->Script("GetGroup", sim::Hold());
    int32_t nLen = 0;
    EXPECT_EQ(ORVEX_LoadDGroupInfo(h, nLen, kBrief), 1010);
    EXPECT_EQ(Counts("001"), (Args{2, 0, 0}));

    platform->ReleaseHeld();
    Sync();
    EXPECT_EQ(Counts("001001001"), (Args{0, 3, 6}));

    EXPECT_EQ(ORVEX_ClearDGroupInfo(h), 0);
    EXPECT_EQ(Counts("001"), (Args{0, 0, 0}));
    EXPECT_EQ(Counts("001001"), Args{1009});
}

TEST_F(TreeLoad, OnlyAnAnswerToTheGroupRequestEndsTheWait)
{
    auto& calls = Keep<Calls>();
    int32_t nSeq = 0;
    platform->Script("GetGroup", sim::StaySilent());
    ASSERT_EQ(ORVEX_AsyncLoadDGroupInfoWithSeq(h, nSeq, Calls::Record, &calls, kPatience), 0);
    for (const auto type : {Orvex::ORVEX_MSG_NOTIFY, Orvex::ORVEX_MSG_RESPONSE}) {
        Notice(Orvex::ORVEX_CMD_GET_GROUP, [&, type](auto& msg) {
            msg.m_msgType = type;
            msg.m_sequence = nSeq;
            msg.m_retVal = 40 + type;
        });
    }
    EXPECT_THAT(calls.Wait(), ElementsAre(Args{h, 40 + Orvex::ORVEX_MSG_RESPONSE, 0}));
}

TEST_F(TreeLoad, ABackgroundLoadKeepsTheOldTreeUntilItCallsBack)
{
    auto& calls = Keep<Calls>();
    int32_t nSeq = -7;
    platform->Script("GetGroup", sim::Refuse());
    EXPECT_EQ(ORVEX_AsyncLoadDGroupInfoWithSeq(h, nSeq, Calls::Record, &calls, kPatience), 1011);
    EXPECT_EQ(nSeq, -7);
    ASSERT_EQ(ORVEX_AsyncLoadDGroupInfo(h, nullptr, nullptr, kPatience), 0);

    sim::SetOrganisation(*platform, sim::LargeOrganisation(3, 2));
    platform->Script("GetGroup", sim::Hold());
    ASSERT_EQ(ORVEX_AsyncLoadDGroupInfo(h, Calls::Record, &calls, kPatience), 0);
    EXPECT_EQ(Counts("001"), (Args{2, 0, 0}));
    platform->ReleaseHeld();

    const Args call = calls.Wait().at(0);
    EXPECT_EQ(call[1], 0);
    std::string xml(std::stoul(call[2].text), '#');
    EXPECT_EQ(ORVEX_GetDGroupStr(h, xml.data(), xml.size(), 0), 0);
    EXPECT_EQ(Counts("001001001"), (Args{0, 3, 6}));

    platform->Script("GetGroup", sim::StaySilent());
    ASSERT_EQ(ORVEX_AsyncLoadDGroupInfo(h, Calls::Record, &calls, kBrief), 0);
    EXPECT_THAT(calls.Wait(2), ElementsAre(call, Args{h, 1010, 0}));
}

TEST_F(TreeLoad, ItsCallbackCanNeitherRestartTheLoadNorDestroyTheInstance)
{
    auto& results = Keep<Inbox<int>>();
    const auto reenter = [](int32_t sdk, int32_t, int32_t, void* pUser) {
        Inbox<int>::Of(pUser).Push(ORVEX_AsyncLoadDGroupInfo(sdk, nullptr, nullptr, kPatience));
        Inbox<int>::Of(pUser).Push(ORVEX_Destroy(sdk));
    };
    ASSERT_EQ(ORVEX_AsyncLoadDGroupInfo(h, reenter, &results, kPatience), 0);
    EXPECT_THAT(results.Wait(2), ElementsAre(1011, 1006));
    EXPECT_EQ(Count("GetGroup"), 2u);
}

TEST_F(TreeLoad, DestroyEndsABackgroundLoadThatWaitsAndTellsTheApplication)
{
    auto& calls = Keep<Calls>();
    platform->Script("GetGroup", sim::StaySilent());
    ASSERT_EQ(ORVEX_AsyncLoadDGroupInfo(h, Calls::Record, &calls, kPatience), 0);
    ASSERT_EQ(ORVEX_Destroy(h), 0);
    EXPECT_THAT(calls.Items(), ElementsAre(Args{h, ORVEX_CORE_ERROR_CANCELED, 0}));
}

TEST_F(TreeLoad, ALoadThatWaitsForAnotherKeepsItsOwnTimeOut)
{
    int32_t nFirstLen = 0;
    platform->Script("GetGroup", sim::Hold());
    auto first = InBackground([&] { return ORVEX_LoadDGroupInfo(h, nFirstLen, kPatience); });
    platform->WaitForRequests("GetGroup", 2);

    int32_t nLen = -7;
    EXPECT_EQ(ORVEX_LoadDGroupInfo(h, nLen, kBrief), 1010);
    EXPECT_EQ(nLen, -7);
    EXPECT_EQ(Count("GetGroup"), 2u);

    platform->ReleaseHeld();
    EXPECT_EQ(first.get(), 0);
    EXPECT_EQ(ORVEX_LoadDGroupInfo(h, nLen, kPatience), 0);
    EXPECT_EQ(nLen, nFirstLen);
}

TEST_F(TreeLoad, SimultaneousLoadsEachMeasureAWholeTree)
{
    int32_t nWhole = 0;
    ASSERT_EQ(ORVEX_LoadDGroupInfo(h, nWhole, kPatience), 0);
    const auto load = [&] {
        for (int i = 0; i < 50; ++i) {
            int32_t nLen = 0;
            ASSERT_EQ(ORVEX_LoadDGroupInfo(h, nLen, kPatience), 0);
            ASSERT_EQ(nLen, nWhole);
        }
    };
    const auto other = InBackground(load);
    load();
}

TEST_F(TreeLoad, AFillThatRacesAReloadSeesOneTree)
{
    // The two trees agree in their counts, and each has the same name on all its devices and cameras.
    const auto treeNamed = [](const std::string& name) {
        Orvex::tagLoadOrgGroupInfo tree;
        Orvex::tagAllOrgInfo& root = sim::AddDepartment(tree.vecOrgGroupInfo, "001", name);
        sim::AddDepartment(root.vecAllOrgInfo, "001001", name);
        sim::AddCamera(sim::AddDevice(tree, root, "1", Orvex::DEV_TYPE_IPC, name), root, name);
        return tree;
    };
    Load(treeNamed("even"));
    const auto reloads = InBackground([&] {
        for (int32_t i = 0, nLen = 0; i < 200; ++i) {
            sim::SetOrganisation(*platform, treeNamed(i % 2 ? "odd" : "even"));
            ASSERT_EQ(ORVEX_LoadDGroupInfo(h, nLen, kPatience), 0);
        }
    });
    while (reloads.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        Dep_Info_t child{};
        Device_Info_Ex_t device{};
        Enc_Channel_Info_Ex_t camera{};
        Get_Dep_Info_Ex_t query{"001", 1, &child, 1, &device, 1, &camera};
        ASSERT_EQ(ORVEX_GetDGroupInfoEx(h, &query), 0);
        ASSERT_STREQ(device.szName, child.szDepName);
        ASSERT_STREQ(camera.szName, child.szDepName);
    }
}

TEST_F(TreeLoad, TheSettingsReachThePlatformClient)
{
    EXPECT_EQ(ORVEX_SetSaveGroupFilePath(h, "trees"), 0);
    EXPECT_EQ(LastArgs("SetSaveGroupFilePath"), Args{"trees"});
    EXPECT_EQ(ORVEX_SetCompressType(h, ORVEX_CORE_GET_DEVINFO_BY_COMPRESSED), 0);
    EXPECT_EQ(LastArgs("SetDevInfoCompressType"), Args{1});
}

} // namespace

/*
 * Checks the calls that read walls, layouts and stored tasks, using answers scripted on the
 * simulated platform. Count and length calls make a request and keep its result in the instance,
 * and the matching getters then copy from there into the caller's arrays. The tests pin down what
 * happens when the room is too small, when an answer fails or is late, and when two threads ask at
 * once. Output variables are preset to marker values such as 99 so that an unwanted write shows.
 */
#include "tvwall/WallTest.h"

namespace {

using WallSite = LoggedInTest;
using WallQuery = WallTest;

// Scripts nothing, so it runs against the simulated platform's default wall 1 with its four
// screens and one stored task. Mapping the task first fetches its text by id and then sends a
// single control.
TEST_F(WallSite, HasAWallWithAStoredTask)
{
    uint32_t nCount = 0;
    ASSERT_EQ(ORVEX_QueryTvWallList(h, nCount, kPatience), 0);
    EXPECT_EQ(nCount, 1U);
    ASSERT_EQ(ORVEX_QueryTvWallLayout(h, 1, nCount, kPatience), 0);
    EXPECT_EQ(nCount, 4U);
    EXPECT_EQ(LastArgs("GetTvWallInfo"), (Args{1, 0}));

    TVWall_Task_Info_t task{};
    TvWall_Task_Info_List_t tasks{1, &task};
    ASSERT_EQ(ORVEX_GetTvWallTaskList(h, 1, &tasks, kPatience), 0);
    EXPECT_STREQ(task.szName, "Overview");
    EXPECT_EQ(ORVEX_MapTaskToTvWall(h, 1, task.nTaskId, kPatience), 0);
    EXPECT_EQ(LastArgs("GetTvWallSchemeInfo"), (Args{1, 1, "", task.nTaskId}));
    EXPECT_EQ(Count("MapToTvWall"), 1U);
}

TEST_F(WallQuery, TheListIsCopiedAsFarAsThereIsRoomAndSurvivesAFailedAnswer)
{
    Orvex::tagTvWallListInfo records[3] = {{7, "seven", "", 2}, {3, "", "", 1}, {9}};
    // Fills the name up to its last byte with no terminator, so the copy has to stop by size: 255
    // characters arrive.
    memset(records[1].name, 'n', sizeof records[1].name);
    platform->Script("GetTvWallList", sim::AnswerWith<Orvex::GetTvWallListMsg>([&](auto& answer) {
                         answer.pList = records;
                         answer.nCount = 3;
                     }));
    // Scripts are used up in order: the first call gets the three records, the second gets this
    // failure, and the count and list from the first must remain.
    platform->Script("GetTvWallList", sim::Fail(kRefusal));
    uint32_t nCount = 0;
    ASSERT_EQ(ORVEX_GetTvWallListCount(h, &nCount, kPatience), 0);
    EXPECT_EQ(ORVEX_GetTvWallListCount(h, &nCount, kPatience), kRefusal);
    EXPECT_EQ(nCount, 3U);

    TvWall_Info_t walls[3] = {};
    // Room for two of the three records, so the third element has to stay zero.
    TvWall_List_Info_t list{2, walls};
    ASSERT_EQ(ORVEX_GetTvWallList(h, &list), 0);
    EXPECT_EQ((Args{walls[0].nTvWallId, walls[0].nState, walls[0].szName}), (Args{7, 2, "seven"}));
    EXPECT_EQ(walls[1].szName, std::string(255, 'n'));
    EXPECT_EQ(walls[2].nTvWallId, 0U);
}

TEST_F(WallQuery, BoundScreensComeFirstByDecoderWithTheCombinedOnesAhead)
{
    TvWall_Screen_Info_t screens[7] = {};
    // Row 5 is where the unbound screen lands. The marker survives there because no decoder id is
    // written for a screen without a decoder.
    CopyText(screens[5].szDecoderId, "untouched");
    TvWall_Layout_Info_t layout{kWall, 1, screens};
    ASSERT_EQ(ORVEX_GetTvWallLayout(h, &layout), 0);
    EXPECT_EQ(screens[1].nScreenId, 0U);

    // Seven rows for six screens: the last one must stay as it was initialised.
    layout.nCount = 7;
    ASSERT_EQ(ORVEX_GetTvWallLayout(h, &layout), 0);
    std::vector<Args> rows;
    for (const TvWall_Screen_Info_t& s : screens)
        rows.push_back({s.nScreenId, s.szName, s.szDecoderId, s.fLeft, s.fTop, s.fWidth, s.fHeight, s.bBind,
                        s.bCombine});
    // The layout text lists the screens in another order, so these rows show that the store sorts
    // them. Attributes absent from the text, such as the name of 13, come out empty or 0.
    EXPECT_EQ(rows, (std::vector<Args>{{12, "combined", "A", 0, 0, 0, 0, true, true},
                                       {11, "normal", "A", 1, 2, 3, 4, true, false},
                                       {13, "", "A", 0, 0, 0, 0, true, false},
                                       {22, "", "B", 0, 0, 0, 0, true, true},
                                       {21, "", "B", 0, 0, 0, 0, true, false},
                                       {30, "unbound", "untouched", 9, 0, 0, 0, false, false},
                                       {0, "", "", 0, 0, 0, 0, false, false}}));
    layout.nTvWallId = 5;
    EXPECT_EQ(ORVEX_GetTvWallLayout(h, &layout), ORVEX_CORE_ERROR_FOUND_FAIL);
}

TEST_F(WallQuery, ALayoutCountIsGivenOnlyForAnAnswerThatHoldsTheWall)
{
    // Gives the screen one window, so that the check after the failures can tell whether the old
    // layout was kept.
    ASSERT_EQ(Split(kNormal, 1), 0);
    // In the last text wall 4 comes first, yet a second wall after it still makes the answer fail.
    const std::pair<const char*, int> failures[] = {
        {"<tvwall", ORVEX_RET_SERIALIZE_XML_FAILED},
        {"<other/>", ORVEX_RET_SERIALIZE_XML_FAILED},
        {"<tvwall id='5'/>", ORVEX_CORE_ERROR_FOUND_FAIL},
        {"<tvwall id='4'/><tvwall id='3'/>", ORVEX_CORE_ERROR_FOUND_FAIL},
    };
    uint32_t nCount = 99;
    for (const auto& [szText, nResult] : failures)
        EXPECT_EQ(FetchLayout(kWall, szText, &nCount), nResult) << szText;
    EXPECT_EQ(nCount, 99U);
    EXPECT_EQ(Stored(kNormal, "SubTv/@id"), "0");

    // Twice for its two decoders; once bound and once unbound; held by nobody.
    EXPECT_EQ(FetchLayout(kWall, R"(<tvwall id="4"><screen id="11" type="2" code="A,B" deviceType="1"/>
        <screen id="2" deviceType="1"/><screen id="3" code="A"/></tvwall>)",
                          &nCount),
              0);
    // Screen 11 counts twice, screens 2 and 3 once each: 2 + 1 + 1 = 4.
    EXPECT_EQ(nCount, 4U);
    EXPECT_EQ(Show(kNormal, 0), ORVEX_CORE_ERROR_FOUND_FAIL) << "a new layout has no windows";
}

TEST_F(WallQuery, EachTaskListCallGetsItsOwnAnswer)
{
    platform->Script("GetTvWallSchemeList", sim::Hold(), 3);
    uint32_t nOfWall1 = 99;
    uint32_t nOfWall2 = 99;
    // With a time-out of 0 the call gives up while its answer is held. That late answer is
    // released along with the others and must not be taken for the answer to the newer request for
    // the same wall.
    EXPECT_EQ(ORVEX_GetTvWallTaskListCount(h, 1, &nOfWall1, 0), ORVEX_CORE_ERROR_TIMEOUT);
    auto second = InBackground([&] { return ORVEX_GetTvWallTaskListCount(h, 2, &nOfWall2, kPatience); });
    // Waiting here fixes the order of the requests: wall 2 is second, wall 1 again third.
    platform->WaitForRequests("GetTvWallSchemeList", 2);
    auto first = InBackground([&] { return ORVEX_GetTvWallTaskListCount(h, 1, &nOfWall1, kPatience); });
    platform->WaitForRequests("GetTvWallSchemeList", 3);
    platform->ReleaseHeld();
    // A braced list is evaluated from left to right, so each get() finishes its thread before the
    // count that thread writes is read.
    EXPECT_EQ((Args{first.get(), nOfWall1, second.get(), nOfWall2}), (Args{0, 1, 0, 0}));

    const Orvex::tagTvWallSchemeEntry entries[] = {{5, "five", "fifth"}, {6, "six", ""}};
    platform->Script("GetTvWallSchemeList", sim::AnswerWith<Orvex::GetTvWallSchemeListMsg>([&](auto& answer) {
                         answer.pList = entries;
                         answer.nCount = 2;
                     }));
    TVWall_Task_Info_t tasks[2] = {};
    TvWall_Task_Info_List_t list{1, tasks};
    ASSERT_EQ(ORVEX_GetTvWallTaskList(h, kWall, &list, kPatience), 0);
    EXPECT_EQ((Args{tasks[0].nTaskId, tasks[0].szName, tasks[0].szDes, tasks[1].nTaskId}),
              (Args{5, "five", "fifth", 0}));
}

TEST_F(WallQuery, ATaskTextIsHandedOutOnceForItsExactLength)
{
    char szText[] = "#######";
    uint32_t nLength = 0;
    ScriptTask("<a/>", 2);
    // Kind 2 is not a text, so no length is given even though the answer holds one.
    EXPECT_EQ(ORVEX_GetTvWallTaskInfoLen(h, kWall, 1, &nLength, kPatience), ORVEX_CORE_ERROR_FOUND_FAIL);
    ScriptTask("<b/>");
    ASSERT_EQ(ORVEX_GetTvWallTaskInfoLen(h, kWall, 1, &nLength, kPatience), 0);
    EXPECT_EQ(nLength, 4U);

    // A length that is too short or too long is refused without using up the text, so the exact 4
    // still works afterwards.
    EXPECT_EQ(ORVEX_GetTvWallTaskInfoStr(h, szText, 3), ORVEX_CORE_ERROR_INVALID_PARAM);
    EXPECT_EQ(ORVEX_GetTvWallTaskInfoStr(h, szText, 5), ORVEX_CORE_ERROR_INVALID_PARAM);
    EXPECT_EQ(ORVEX_GetTvWallTaskInfoStr(h, szText, 4), 0);
    // The copy adds no terminator: the three characters after the text keep their old value, and a
    // caller has to terminate the string itself.
    EXPECT_STREQ(szText, "<b/>###");
    EXPECT_EQ(ORVEX_GetTvWallTaskInfoStr(h, szText, 4), ORVEX_CORE_ERROR_FOUND_FAIL);
}

TEST_F(WallQuery, EachThreadTakesTheTaskTextWhoseLengthItWasTold)
{
    uint32_t nLength = 0;
    ScriptTask("<a/>");
    ASSERT_EQ(ORVEX_GetTvWallTaskInfoLen(h, kWall, 1, &nLength, kPatience), 0);
    ScriptTask("<b/>");
    // The other thread asks later and has finished before the text is taken here. Both texts have
    // length 4, so the content alone shows whose text was handed out.
    InBackground([this] {
        uint32_t nOther = 0;
        EXPECT_EQ(ORVEX_GetTvWallTaskInfoLen(h, kWall, 1, &nOther, kPatience), 0);
    }).get();

    char szText[] = "#####";
    ASSERT_EQ(ORVEX_GetTvWallTaskInfoStr(h, szText, nLength), 0);
    EXPECT_STREQ(szText, "<a/>#");
}

TEST_F(WallQuery, NullPointersAreRefused)
{
    // These structures are valid themselves but promise one element in a null array, which must be
    // refused just like a null structure.
    TvWall_List_Info_t walls{1, nullptr};
    TvWall_Layout_Info_t screens{kWall, 1, nullptr};
    TvWall_Task_Info_List_t tasks{1, nullptr};
    const size_t nRequests = platform->Requests().size();
    const int results[] = {
        ORVEX_GetTvWallListCount(h, nullptr, 0),
        ORVEX_GetTvWallList(h, nullptr),
        ORVEX_GetTvWallList(h, &walls),
        ORVEX_GetTvWallLayoutCount(h, kWall, nullptr, 0),
        ORVEX_GetTvWallLayout(h, nullptr),
        ORVEX_GetTvWallLayout(h, &screens),
        ORVEX_GetTvWallTaskListCount(h, kWall, nullptr, 0),
        ORVEX_GetTvWallTaskList(h, kWall, nullptr, 0),
        ORVEX_GetTvWallTaskList(h, kWall, &tasks, 0),
        ORVEX_GetTvWallTaskInfoLen(h, kWall, 1, nullptr, 0),
        ORVEX_GetTvWallTaskInfoStr(h, nullptr, 0),
        ORVEX_SetTvWallScreenSplit(h, nullptr, 0),
        ORVEX_TvWallScreenOpenWindow(h, nullptr, 0),
        ORVEX_TvWallScreenMoveWindow(h, nullptr, 0),
        ORVEX_TvWallScreenSetTopWindow(h, nullptr, 0),
        ORVEX_TvWallScreenColseWindow(h, nullptr, 0),
        ORVEX_CloseTvWallScreenWindowSource(h, nullptr, 0),
        ORVEX_SetPipTvWallScreen(h, nullptr, kNormal, 0),
        ORVEX_ClearTvWallScreenByDecodeId(h, kWall, nullptr, 0),
        ORVEX_SetTvWallScreenWindowSource(h, nullptr, 0),
        BindTvWallInfo(h, nullptr),
    };
    EXPECT_THAT(results, testing::Each(ORVEX_CORE_ERROR_INVALID_PARAM));
    // The refusals come before anything is sent to the platform.
    EXPECT_EQ(platform->Requests().size(), nRequests);
}

} // namespace

#include "tvwall/WallTest.h"

#include <cmath>

namespace {

using WallWindows = WallTest;

TEST_F(WallWindows, EachOperationSendsItsControl)
{
    TvWall_Screen_Move_Window_t move{kWall, kNormal, 2, 5, 6, 7, 8.5F};
    TvWall_Screen_Set_Top_Window_t raise{kWall, kCombined, 6};
    const auto push = [&] {
        ScriptTask("<TVWallScheme><Tasks><Task><Screen decodeId='B'/></Task></Tasks></TVWallScheme>");
        return ORVEX_MapTaskToTvWall(h, kWall, 1, kPatience);
    };
    const auto clear = [&](uint32_t nScreenId) {
        return ORVEX_ClearSingleScreen(h, kWall, nScreenId, kPatience);
    };

    // type, decoder, tvIndex, window, tvType, split, task's name, rectangle, wall, version, screen, zoder,
    // subWindNo
    const std::pair<std::function<int()>, Args> cases[] = {
        {[&] { return Split(kNormal, 9); }, {3, "A", 3, 0, 0, 9, "", 0, 0, 0, 0, 4, 0, 11, 0, 0}},
        {[&] { return Split(kCombined, 4); }, {3, "A", 12, 0, 1, 4, "", 0, 0, 0, 0, 4, 0, 12, 0, 0}},
        {[&] { return Show(kNormal, 1); }, {1, "A", 3, 1, 0, 0, "signal", 0, 0, 0, 0, 4, 0, 11, 0, 0}},
        {[&] { return Show(kCombined, 2); }, {1, "A", 12, 2, 1, 0, "signal", 0, 0, 0, 0, 4, 0, 12, 0, 0}},
        {[&] { return CloseSource(kNormal, 1); }, {2, "A", 3, 1, 0, 0, "", 0, 0, 0, 0, 4, 0, 11, 0, 0}},
        {[&] { return CloseSource(kCombined, ~0U); },
         {2, "A", 12, ~0U, 1, 0, "", 0, 0, 0, 0, 4, 0, 12, 0, 0}},
        {[&] { return Open(); }, {4, "A", 12, 0, 1, 0, "", 10, 20, 30, 40, 4, 0, 12, 0, 0}},
        {[&] { return Open() - 1; }, {4, "A", 12, 1, 1, 0, "", 10, 20, 30, 40, 4, 0, 12, 0, 0}},
        {[&] { return Close(kNormal, 8); }, {5, "A", 11, 8, 0, 0, "", 0, 0, 0, 0, 4, 0, 11, 0, 0}},
        {[&] { return ORVEX_TvWallScreenMoveWindow(h, &move, kPatience); },
         {6, "A", 11, 2, 0, 0, "", 5, 6, 7, 8.5, 4, 0, 11, 0, 0}},
        {[&] { return ORVEX_TvWallScreenSetTopWindow(h, &raise, kPatience); },
         {7, "A", 12, 6, 1, 0, "", 0, 0, 0, 0, 4, 0, 12, 0, 0}},
        {push, {0, "B", 0, 0, 0, 0, "", 0, 0, 0, 0, 4, 0, 0, 0, 0}},
        {[&] { return clear(kNormal); }, {12, "A", 3, 0, 0, 0, "Task", 0, 0, 0, 0, 4, 0, 11, 0, 0}},
        {[&] { return clear(kOtherCombined); }, {12, "B", 22, 0, 1, 0, "Task", 0, 0, 0, 0, 4, 0, 22, 0, 0}},
        {[&] { return ORVEX_ClearTvWallScreenByDecodeId(h, kWall, "A", kPatience); },
         {0, "A", 0, 0, 0, 0, "Task", 0, 0, 0, 0, 4, 0, 0, 0, 0}},
        {[&] { return ORVEX_ClearTvWallScreen(h, kWall, kPatience); },
         {0, "B", 0, 0, 0, 0, "Task", 0, 0, 0, 0, 4, 0, 0, 0, 0}},
    };
    for (const auto& [call, expected] : cases) {
        SCOPED_TRACE(testing::PrintToString(expected));
        EXPECT_EQ(call(), 0);
        Args control = LastArgs("MapToTvWall");
        if (std::string& task = TaskOf(control); !task.empty())
            task = Find(task, "//Task/@name");
        EXPECT_EQ(control, expected);
    }
}

TEST_F(WallWindows, WhatCannotBeDoneIsNotSent)
{
    ASSERT_EQ(Split(kNormal, 4), 0);
    TvWall_Screen_Move_Window_t move{kWall, kUnbound, 0, 0, 0, 1, 1};
    TvWall_Screen_Set_Top_Window_t raise{kWall + 1, kNormal, 0};
    Pip_TvWall_Screen_Info_t pip = ValidPip();
    EXPECT_THAT(
        (std::array{Split(kUnbound, 4), Split(kOtherCombined, 4), Close(99, 0), CloseSource(99, 0),
                    ORVEX_TvWallScreenMoveWindow(h, &move, 0), ORVEX_TvWallScreenSetTopWindow(h, &raise, 0),
                    ORVEX_SetPipTvWallScreen(h, &pip, 99, 0), Show(99, 0),
                    ORVEX_ClearSingleScreen(h, kWall, 99, 0)}),
        testing::Each(ORVEX_CORE_ERROR_INVALID_PARAM));
    EXPECT_EQ(Open(99), -ORVEX_CORE_ERROR_OPENWINDOW_FAIL);
    EXPECT_EQ(Open(kNormal), -ORVEX_CORE_ERROR_OPENWINDOW_NOT_BIGSCREEN);
    EXPECT_EQ(CloseSource(kNormal, 4), -1);
    EXPECT_EQ(Show(kNormal, 4), ORVEX_CORE_ERROR_FOUND_FAIL);
    EXPECT_EQ(Show(kSpare, 0), ORVEX_CORE_ERROR_FOUND_FAIL);
    EXPECT_EQ(Show(kNormal, 0, "R$1$0$9"), ORVEX_CORE_ERROR_SERIES);
    EXPECT_EQ(ORVEX_ClearTvWallScreenByDecodeId(h, kWall, "C", 0), ORVEX_CORE_ERROR_FOUND_FAIL);
    EXPECT_THAT((std::array{ORVEX_ClearTvWallScreen(h, 5, 0), ORVEX_ClearTvWallScreenByDecodeId(h, 5, "A", 0),
                            ORVEX_ClearSingleScreen(h, 5, kNormal, 0)}),
                testing::Each(ORVEX_CORE_ERROR_SERIES));
    ASSERT_EQ(FetchLayout(5, "<tvwall id='5'><screen id='1'/></tvwall>"), 0);
    EXPECT_EQ(ORVEX_ClearTvWallScreen(h, 5, 0), 0);
    EXPECT_EQ(Count("MapToTvWall") + Count("PipMapToTvWall"), 1U);
}

TEST_F(WallWindows, ASplitMakesEqualPanesOnceTheDecoderAgrees)
{
    ASSERT_EQ(Split(kNormal, 9), 0);
    platform->Script("MapToTvWall", sim::Fail(kRefusal));
    platform->Script("MapToTvWall", sim::Refuse());
    EXPECT_EQ(Split(kNormal, 4), kRefusal);
    EXPECT_EQ(Split(kNormal, 4), ORVEX_CORE_ERROR_SYNCFUN_ERROR);
    EXPECT_EQ(Stored(kNormal, "@splitNum"), "9");
    EXPECT_EQ(Stored(kNormal, "SubTv[6]/@*[position()<6]"), "5 66.6666641 33.3333321 33.3333321 33.3333321");

    for (const auto& [nPanes, szLastId] : {std::pair{1, "0"}, {16, "15"}, {2, ""}, {4, "3"}, {17, ""}}) {
        ASSERT_EQ(Split(kNormal, nPanes), 0);
        EXPECT_EQ(Stored(kNormal, "SubTv[last()]/@id"), szLastId) << nPanes;
    }
}

TEST_F(WallWindows, FreeWindowsReplacePanesAndAreNumberedAfterTheLast)
{
    ASSERT_EQ(Split(kCombined, 4), 0);
    platform->Script("MapToTvWall", sim::Fail(kRefusal));
    EXPECT_EQ(Open(), -kRefusal);
    EXPECT_EQ(Stored(kCombined, "SubTv/@id"), "");
    EXPECT_EQ(Stored(kCombined, "@screenMode"), "1");

    EXPECT_EQ((Args{Open(), Open(), Open(), Close(kCombined, 1), Open()}), (Args{0, 1, 2, 0, 3}));
    TvWall_Screen_Move_Window_t move{kWall, kCombined, 2, 5, 6, 7, 8};
    ASSERT_EQ(ORVEX_TvWallScreenMoveWindow(h, &move, kPatience), 0);
    EXPECT_EQ(Stored(kCombined, "SubTv/@zorder"), "0 2 3");
    EXPECT_EQ(Stored(kCombined, "SubTv/@left"), "10 5 10");
    EXPECT_EQ(Stored(kCombined, "@screenMode"), "2");
    EXPECT_EQ(CloseSource(kCombined, 3), 0) << "beyond the number of windows, but the id of one";

    for (int nId = 4; nId <= 64; ++nId)
        ASSERT_EQ(Open(), nId);
    EXPECT_EQ(Open(), -ORVEX_CORE_ERROR_OPENWINDOW_FAIL);
}

TEST_F(WallWindows, PictureInPictureIsCheckedAndScaled)
{
    using Entry = Pic_In_Pic_Info_t;
    const std::function<void(Entry*)> faults[] = {
        [](Entry* e) { e[0].fRightPercent = e[0].fLeftPercent; },
        [](Entry* e) { e[3].fTopPercent = NAN; },
        [](Entry* e) { e[1].fRightPercent = INFINITY; },
        [](Entry* e) { e[2].fTopPercent = -1e9F; },
        [](Entry* e) { e[0].nBigChnNum = -1; },
        [](Entry* e) { e[1].nBigChnNum = 15; },
        [](Entry* e) { e[3].nSmallChnNum = 28; },
    };
    for (const auto& spoil : faults) {
        Pip_TvWall_Screen_Info_t pip = ValidPip();
        spoil(pip.picInPicInfo);
        EXPECT_EQ(ORVEX_SetPipTvWallScreen(h, &pip, kNormal, kPatience), ORVEX_CORE_ERROR_INVALID_PARAM);
    }

    ASSERT_EQ(Split(kNormal, 1), 0);
    Pip_TvWall_Screen_Info_t pip = ValidPip();
    ASSERT_EQ(ORVEX_SetPipTvWallScreen(h, &pip, kNormal, kPatience), 0);
    // clang-format off
    EXPECT_EQ(LastArgs("PipMapToTvWall"), (Args{"A", 7, 2048, 819, 4096, 8192, 0, 15, 1,
                                                     8, 0, 0, 8192, 8192, 16, 19, 0,
                                                     9, 0, 0, 8192, 8192, 23, 20, 0,
                                                     10, 0, 0, 8192, 8192, 24, 27, 0}));
    // clang-format on
    EXPECT_EQ(Stored(kNormal, "SubTv/@width"), "100 2048 8192 8192 8192");
    EXPECT_EQ(Stored(kNormal, "SubTv[2]/@top"), "819.200012");
}

} // namespace

#include "fixture/SdkTest.h"

#include <Calyx/Counting.h>

namespace {

using Counting = LoggedInTest;

constexpr const char* kCamera = "1000001$1$0$0";

TEST_F(Counting, AQueryIsOpenedReadAndStopped)
{
    uint32_t nSession = 0;
    uint32_t nTotal = 0;
    ASSERT_EQ(ORVEX_QueryPersonCount(h, kCamera, nSession, nTotal, 1000, 1400, 2, kPatience), 0);
    EXPECT_EQ(LastArgs("QueryPersonCount"), (Args{kCamera, 1000, 1400, 2}));
    EXPECT_EQ((Args{nSession, nTotal}), (Args{1, 4}));

    std::vector<Person_Count_Info_t> page(3);
    page[2].nStartTime = 77;
    ASSERT_EQ(ORVEX_QueryPersonCountBypage(h, kCamera, nSession, 2, 3, page.data(), kPatience), 0);
    EXPECT_EQ(LastArgs("QueryPersonCountBypage"), (Args{kCamera, 1, 2, 3}));
    EXPECT_EQ((Args{page[0].nStartTime, page[1].nStartTime, page[2].nStartTime}), (Args{1200, 1300, 77}));

    ASSERT_EQ(ORVEX_StopQueryPersonCount(h, kCamera, nSession, kPatience), 0);
    EXPECT_EQ(LastArgs("StopQueryPersonCount"), (Args{kCamera, 1}));
}

TEST_F(Counting, APageIsCutToTheCountAskedFor)
{
    platform->Script("QueryPersonCountBypage",
                     sim::AnswerWith<Orvex::QueryPersonCountByPageMsg>([](auto& answer) {
                         answer.records.assign(5, {1, "rule", 2, 3, 4, 5, 6, 7});
                     }));
    std::vector<Person_Count_Info_t> page(3);
    ASSERT_EQ(ORVEX_QueryPersonCountBypage(h, kCamera, 1, 0, 2, page.data(), kPatience), 0);

    const Person_Count_Info_t& last = page[1];
    EXPECT_EQ((Args{last.nChannelID, last.szRuleName, last.nStartTime, last.nEndTime, last.nEnteredSubTotal,
                    last.nExitedSubtotal, last.nAvgInside, last.nMaxInside}),
              (Args{1, "rule", 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(page[2].nChannelID, 0);
}

TEST_F(Counting, AFailedQueryAndTheSummaryFillNothing)
{
    uint32_t nSession = 8;
    uint32_t nTotal = 9;
    platform->Script("QueryPersonCount", sim::Fail(1000557));
    EXPECT_EQ(ORVEX_QueryPersonCount(h, kCamera, nSession, nTotal, 1, 2, 3, kPatience), 1000557);
    EXPECT_EQ(ORVEX_QueryPersonCount(h, nullptr, nSession, nTotal, 1, 2, 3, kPatience),
              ORVEX_CORE_ERROR_INVALID_PARAM);

    Get_People_Count_t summary{"", "", 5, 6};
    EXPECT_EQ(ORVEX_GetPeopleCount(h, &summary, kPatience), 0);
    EXPECT_EQ((Args{nSession, nTotal, summary.nEnterCount, summary.nExitCount}), (Args{8, 9, 5, 6}));
}

} // namespace

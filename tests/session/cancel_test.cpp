#include "MessageStore/WaitTable.h"
#include "fixture/SdkTest.h"

#include <atomic>
#include <set>

namespace {

constexpr int kMinute = 60000;

// Whatever has come before the tear-down stays the call's result; whatever still waits, now or later, ends.
TEST(WaitTableCancel, EndsTheWaitsWithoutAnAnswerAndKeepsTheAnswersThatHaveCome)
{
    WaitTable table;
    const WaitTable::Call call(table);
    const auto answer = [&](int nSeq, int nRet) {
        WaitTable::AnswerIntake intake(table, nSeq);
        return table.SetEventBySeq(nSeq, nRet, intake.Answer());
    };
    const auto answered = table.CreateEventBySequence(1);
    const auto silent = table.CreateEventBySequence(2);
    ASSERT_TRUE(answer(1, ORVEX_RET_DEVICE_OFFLINE));
    ASSERT_FALSE(answer(3, 0)); // before its wait has begun
    auto waiting = InBackground([&] { return table.WaitTime(kMinute, 4); });

    table.CancelAll();
    EXPECT_EQ(table.WaitTimeOut(kMinute, answered), ORVEX_RET_DEVICE_OFFLINE);
    EXPECT_EQ(table.WaitTimeOut(kMinute, silent), ORVEX_CORE_ERROR_CANCELED);
    EXPECT_EQ(table.WaitTime(kMinute, 3), 0);
    EXPECT_EQ(table.WaitTime(kMinute, 5), ORVEX_CORE_ERROR_CANCELED);
    EXPECT_EQ(waiting.get(), ORVEX_CORE_ERROR_CANCELED);
    answer(2, 0);
    EXPECT_EQ(table.WaitTimeOut(kMinute, silent), ORVEX_CORE_ERROR_CANCELED) << "an answer after the end";
}

// Calls keep starting on other threads while the instance is destroyed. Each ends at once, with 1035 or, once
// the handle has gone, 1008, and so does the destroy.
TEST(DestroyRace, CallsThatStartMeanwhileEndAtOnce)
{
    for (int nRound = 0; nRound < 20; ++nRound) {
        Sdk sdk;
        sdk.LogIn();
        sdk.platform->SetPolicy([](const sim::Request&) { return sim::StaySilent(); });
        std::atomic<bool> bGone{false};
        std::vector<std::future<std::set<int>>> callers;
        for (int n = 0; n < 4; ++n) {
            callers.push_back(InBackground([&, n] {
                std::set<int> results;
                while (!bGone) {
                    int32_t nLen = 0;
                    results.insert(n % 2 ? ORVEX_ReconnectToCMS(sdk.h, kMinute)
                                         : ORVEX_LoadDGroupInfo(sdk.h, nLen, kMinute));
                }
                return results;
            }));
        }
        sdk.platform->WaitForRequests("ReconnectToCMS");
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(ORVEX_Destroy(sdk.h), 0);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(kMinute / 2));
        bGone = true;
        for (auto& caller : callers) {
            for (const int nRet : caller.get())
                EXPECT_THAT(nRet, testing::AnyOf(ORVEX_CORE_ERROR_CANCELED, ORVEX_CORE_ERROR_INVALID_HANDLE));
        }
    }
}

} // namespace

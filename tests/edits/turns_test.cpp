#include "edits/StoredEdits.h"

namespace {

using namespace std::chrono_literals;

/// Far below the first edit's time-out, which is kPatience.
constexpr int kShort = 1000;

class EditTurns : public StoredEditTest
{};

// The first edit's fetch is held by the platform. A second edit may not go between that fetch and its
// upload, but it waits only as long as its own time-out; reads do not wait for edits at all.
TEST_P(EditTurns, AnEditWaitingForItsFetchHoldsNoOtherCallBeyondItsOwnTimeOut)
{
    stored.prepare(h);
    const size_t nFetches = Count(stored.szFetch);
    platform->Script(stored.szFetch, sim::Hold());
    auto first = InBackground([&] { return edit.call(h, kPatience); });
    platform->WaitForRequests(stored.szFetch, nFetches + 1);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(edit.call(h, kShort), ORVEX_CORE_ERROR_TIMEOUT);
    EXPECT_EQ(Count(stored.szFetch), nFetches + 1) << "an edit that did not get its turn sends nothing";
    EXPECT_EQ(stored.fetchRead(h, kShort), ORVEX_RET_SUCCESS);
    EXPECT_EQ(stored.localRead(h), ORVEX_RET_SUCCESS);
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    EXPECT_LT(elapsed.count(), kPatience / 3) << "as if waiting for the first edit's time-out";
    EXPECT_EQ(first.wait_for(0s), std::future_status::timeout) << "the calls returned while the first waited";

    platform->ReleaseHeld();
    EXPECT_EQ(first.get(), ORVEX_RET_SUCCESS);
}

INSTANTIATE_TEST_SUITE_P(StoredEdits, EditTurns, testing::ValuesIn(kStoredEdits), EditName);

} // namespace

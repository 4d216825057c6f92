#include "Common/CallbackLock.h"
#include "fixture/SdkTest.h"

namespace {

using namespace std::chrono_literals;

// As when a callback destroys an instance, two of whose callbacks call the first one's setter.
TEST(CallbackLock, ThoseWhoBorrowFromOneLenderTakeTurns)
{
    constexpr int kDestroyed = 7;
    CallbackLock lock;
    Gate gate;
    const CallbackLock::Guard lender(lock);
    const WaitPermit permit(kDestroyed);
    const auto borrow = [&](bool bStay) {
        const CallbackScope scope(kDestroyed);
        const CallbackLock::Guard guard(lock);
        if (bStay)
            gate.Pass();
        return guard.IsOwned();
    };

    auto first = InBackground([&] { return borrow(true); });
    gate.WaitUntilReached();
    auto second = InBackground([&] { return borrow(false); });
    EXPECT_EQ(second.wait_for(50ms), std::future_status::timeout);
    gate.Open();
    EXPECT_FALSE(first.get());
    EXPECT_FALSE(second.get());
}

} // namespace

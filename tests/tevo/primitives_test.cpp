#include <tevo/DEvent.h>
#include <tevo/DMessageQueue.h>
#include <tevo/DThread.h>
#include <tevo/DTimerMgr.h>
#include <tevo/Text.h>

#include <gmock/gmock.h>

#include <climits>
#include <future>

namespace {

using namespace std::chrono_literals;

constexpr int kPatienceMs = 30000;

TEST(Text, CopiesAreCutTerminatedAndStopAtTheEndOfAnUnterminatedArray)
{
    const struct
    {
        char szFull[4] = {'a', 'b', 'c', 'd'};
        char szNext[4] = "efg";
    } source;
    char szRoomy[8];
    char szTight[3];

    tevo::CopyText(szRoomy, source.szFull);
    tevo::CopyText(szTight, source.szFull);
    EXPECT_STREQ(szRoomy, "abcd");
    EXPECT_STREQ(szTight, "ab");

    tevo::CopyText(szRoomy, 0, "unwritten");
    EXPECT_STREQ(szRoomy, "abcd");
    tevo::CopyText(szRoomy, static_cast<const char*>(nullptr));
    EXPECT_STREQ(szRoomy, "");
}

TEST(Text, NumbersAndCountsFromOutsideAreClamped)
{
    const int table[3] = {};
    EXPECT_EQ(tevo::CountIn(table, -1), 0u);
    EXPECT_EQ(tevo::CountIn(table, 4u), 3u);
    EXPECT_EQ(tevo::ToInt("99999999999999999999999"), INT_MAX);
    EXPECT_EQ(tevo::ToInt(" -12x"), -12);
}

class Queue : public tevo::DMessageQueueTpl<Queue>
{
public:
    struct Job : tevo::DMessage
    {
        Job(int nType, std::function<void()> fn) : DMessage(nType), work(std::move(fn)) {}
        std::function<void()> work;
    };

    Queue() : DMessageQueueTpl(4) { RegisterHandler(1, &Queue::OnJob); }
    ~Queue() override { Stop(); }

    int Push(int nType, std::function<void()> work) { return PushMsg(tevo::MakeRef<Job>(nType, work).get()); }

private:
    void OnJob(Job& job) { job.work(); }
};

TEST(MessageQueue, KeepsOrderAndItsLimitAndOutlivesAThrowingHandler)
{
    std::vector<int> handled;
    tevo::DEvent done;
    Queue queue;
    EXPECT_EQ(queue.Push(1, [&] { handled.push_back(1); }), 0);
    EXPECT_EQ(queue.Push(20, [&] { handled.push_back(2); }), 0);
    EXPECT_EQ(queue.Push(1, [] { throw 3; }), 0);
    EXPECT_EQ(queue.Push(1, [&] { handled.push_back(4), done.Set(); }), 0);
    EXPECT_EQ(queue.Push(1, [&] { handled.push_back(5); }), Queue::kQueueFull);
    EXPECT_EQ(queue.QueueSize(), 4u);

    ASSERT_EQ(queue.Start(), 0);
    ASSERT_TRUE(done.TimedWait(kPatienceMs));
    queue.Stop();
    EXPECT_THAT(handled, testing::ElementsAre(1, 4));
}

struct Ticker : tevo::DTimerHandler
{
    void OnTimeout(unsigned int nTimerID) override { onTick(static_cast<int>(nTimerID)); }
    std::function<void(int)> onTick;
};

TEST(Timer, RepeatsAfterAnExceptionAndCanBeDestroyedFromItsOwnTick)
{
    Ticker ticker;
    tevo::DEvent done;
    int nTicks = 0;
    tevo::DTimerMgr timers;
    ticker.onTick = [&](int nTimerID) {
        if (++nTicks < 3)
            throw std::runtime_error("tick");
        timers.DestroyTimer(nTimerID);
        done.Set();
    };
    const int nTimerID = timers.CreateTimer(&ticker);
    EXPECT_EQ(timers.StartTimer(nTimerID, 0), -1);
    ASSERT_EQ(timers.StartTimer(nTimerID, 1), 0);
    ASSERT_TRUE(done.TimedWait(kPatienceMs));
    EXPECT_EQ(timers.StartTimer(nTimerID, 1), -1);
}

TEST(Timer, DestroyWaitsForARunningTick)
{
    Ticker ticker;
    tevo::DEvent entered;
    tevo::DEvent leave;
    tevo::DTimerMgr timers;
    ticker.onTick = [&](int) { entered.Set(), leave.TimedWait(kPatienceMs); };
    const int nTimerID = timers.CreateTimer(&ticker);
    timers.StartTimer(nTimerID, 1);
    ASSERT_TRUE(entered.TimedWait(kPatienceMs));

    auto destroyed = std::async(std::launch::async, [&] { timers.DestroyTimer(nTimerID); });
    EXPECT_EQ(destroyed.wait_for(50ms), std::future_status::timeout);
    leave.Set();
}

TEST(Runner, RepeatsUntilItsFunctionFails)
{
    struct State
    {
        int nCalls = 0;
        tevo::DEvent done;
    } state;
    tevo::DRunner<void> runner;
    runner.m_type = tevo::TEVO_RUNNER_TYPE_REPEAT;
    runner.m_arg = &state;
    runner.m_func = [](void* pArgument, void*) {
        auto& seen = *static_cast<State*>(pArgument);
        if (++seen.nCalls == 3)
            seen.done.Set();
        return 2 - seen.nCalls;
    };
    ASSERT_EQ(runner.Start(), 0);
    ASSERT_TRUE(state.done.TimedWait(kPatienceMs));
    runner.Stop();
    EXPECT_EQ(state.nCalls, 3);
}

} // namespace

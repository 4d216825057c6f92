#include "stress/Stage.h"

#include <array>
#include <cstdlib>
#include <iostream>
#include <random>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr uint32_t kCallers = 16;
constexpr uint32_t kDefaultSeconds = 4;
/// Several times the longest wait that the library allows itself.
constexpr auto kHang = 60s;
/// A slow machine gets this much longer to reach every act and every kind of callback.
constexpr auto kOvertime = 90s;

uint32_t Setting(const char* szName, uint32_t nDefault)
{
    const char* szValue = std::getenv(szName);
    return szValue ? std::stoul(szValue) : nDefault;
}

/// Aborts when a thread stays in one step, so that a debugger or the core file shows where. A callback that
/// hangs is found too, since a destroy soon waits for it.
class Watchdog
{
public:
    static constexpr uint32_t kMainThread = kCallers;

    Watchdog() : m_thread([this] { Run(); }) {}

    ~Watchdog()
    {
        m_stop.Set();
        m_thread.join();
    }

    template <class Step>
    void Watch(uint32_t nThread, Step step)
    {
        m_since[nThread].store(Clock::now(), std::memory_order_relaxed);
        step();
        m_since[nThread].store({}, std::memory_order_relaxed);
    }

private:
    void Run()
    {
        while (!m_stop.TimedWait(1000)) {
            for (const auto& since : m_since) {
                const Clock::time_point begin = since.load(std::memory_order_relaxed);
                if (begin != Clock::time_point() && Clock::now() - begin > kHang) {
                    std::cerr << "A call hangs.\n";
                    std::abort();
                }
            }
        }
    }

    std::array<std::atomic<Clock::time_point>, kCallers + 1> m_since{};
    tevo::DEvent m_stop;
    std::thread m_thread;
};

TEST(Stress, MixedCallsAndCallbacksOnAnUnreliablePlatform)
{
    const uint32_t nSeed = Setting("ORVEX_STRESS_SEED", std::random_device()());
    const std::chrono::seconds duration(Setting("ORVEX_STRESS_SECONDS", kDefaultSeconds));
    std::cout << "ORVEX_STRESS_SEED=" << nSeed << " ORVEX_STRESS_SECONDS=" << duration.count() << std::endl;
    stress::SeedRun(nSeed);

    Watchdog watchdog;
    watchdog.Watch(Watchdog::kMainThread, stress::OpenStage);
    std::atomic<bool> bStop{false};
    std::vector<std::thread> callers;
    for (uint32_t nCaller = 0; nCaller < kCallers; ++nCaller) {
        callers.emplace_back([&, nCaller] {
            stress::SeedCaller(nCaller);
            while (!bStop.load(std::memory_order_relaxed))
                watchdog.Watch(nCaller, stress::PerformAnyAct);
        });
    }

    const Clock::time_point end = Clock::now() + duration;
    while (Clock::now() < (stress::Unseen().empty() ? end : end + kOvertime))
        std::this_thread::sleep_for(100ms);
    bStop = true;
    for (std::thread& caller : callers)
        caller.join();
    watchdog.Watch(Watchdog::kMainThread, stress::CloseStage);

    EXPECT_EQ(stress::Unseen(), "");
    std::cout << stress::Statistics() << std::endl;
}

} // namespace

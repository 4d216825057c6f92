#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace tevo {

constexpr int INVALID_TIMER_ID = -1;

class DTimerHandler
{
public:
    virtual ~DTimerHandler() = default;
    virtual void OnTimeout(unsigned int nTimerID) = 0;
};

/// Periodic timers on one thread, which starts with the first timer and sleeps between ticks. No lock is held
/// during a tick, so a handler may use any timer, its own included. Missed ticks are dropped.
class DTimerMgr
{
public:
    DTimerMgr() = default;
    ~DTimerMgr();

    DTimerMgr(const DTimerMgr&) = delete;
    DTimerMgr& operator=(const DTimerMgr&) = delete;

    /// A paused timer, or INVALID_TIMER_ID for a null handler. The handler must outlive the timer.
    int CreateTimer(DTimerHandler* pHandler);
    /// Starts the period anew. 0, or -1 for an unknown timer, a period below 1 or a thread that cannot start.
    int StartTimer(int nTimerID, long long nPeriodMs);
    /// No further tick begins; one that has begun is not waited for.
    void PauseTimer(int nTimerID);
    /// Returns when the handler no longer runs for this timer, unless it is called from that very tick.
    void DestroyTimer(int nTimerID);

private:
    using Clock = std::chrono::steady_clock;

    struct Timer
    {
        DTimerHandler* pHandler = nullptr;
        std::chrono::milliseconds period{};
        std::optional<Clock::time_point> due; // none while paused
    };
    using Timers = std::map<int, Timer>;

    void Run();
    Timers::iterator Earliest();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    Timers m_timers;
    int m_nLastId = 0;
    int m_nTicking = INVALID_TIMER_ID;
    bool m_bStopping = false;
    std::thread m_thread;
};

} // namespace tevo

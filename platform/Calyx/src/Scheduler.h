#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace Orvex::sim {

/// A thread of the platform: runs jobs when they are due, equal times in the order of posting.
class Scheduler
{
public:
    using Job = std::function<void()>;

    Scheduler() = default;
    ~Scheduler() { Stop(); }

    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// The first job starts the thread. After Stop() jobs are dropped.
    void Post(Job job, std::chrono::nanoseconds delay = {});
    /// Returns when the job has run or was dropped. On the scheduler's own thread it runs at once.
    void PostAndWait(const Job& job);
    bool IsCurrentThread() const;
    /// Waits for the running job and drops the others.
    void Stop();

private:
    using Clock = std::chrono::steady_clock;

    void Run();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::multimap<Clock::time_point, Job> m_jobs;
    bool m_bStopped = false;
    std::thread m_thread;
};

} // namespace Orvex::sim

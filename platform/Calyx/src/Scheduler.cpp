#include "Scheduler.h"

#include <tevo/Contain.h>

#include <future>

namespace Orvex::sim {
namespace {

thread_local const Scheduler* t_pCurrent = nullptr;

} // namespace

void Scheduler::Post(Job job, std::chrono::nanoseconds delay)
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_bStopped)
            return;
        if (!m_thread.joinable())
            m_thread = std::thread([this] { Run(); });
        m_jobs.emplace(Clock::now() + delay, std::move(job));
    }
    m_changed.notify_one();
}

void Scheduler::PostAndWait(const Job& job)
{
    if (IsCurrentThread())
        return job();

    // The promise is never fulfilled: it breaks when the job is destroyed, whether it ran or was dropped.
    auto pGone = std::make_shared<std::promise<void>>();
    const std::future<void> gone = pGone->get_future();
    Post([&job, pGone = std::move(pGone)] { job(); });
    gone.wait();
}

bool Scheduler::IsCurrentThread() const
{
    return t_pCurrent == this;
}

void Scheduler::Stop()
{
    decltype(m_jobs) dropped;
    std::thread thread;
    {
        const std::lock_guard lock(m_mutex);
        m_bStopped = true;
        dropped.swap(m_jobs);
        thread.swap(m_thread);
    }
    m_changed.notify_one();
    dropped.clear(); // first, since the running job may be waiting for a thread that waits for one of these
    if (thread.joinable())
        thread.join();
}

void Scheduler::Run()
{
    t_pCurrent = this;
    std::unique_lock lock(m_mutex);
    while (!m_bStopped) {
        if (m_jobs.empty()) {
            m_changed.wait(lock);
        } else if (const Clock::time_point due = m_jobs.begin()->first; Clock::now() < due) {
            m_changed.wait_until(lock, due);
        } else {
            auto next = m_jobs.extract(m_jobs.begin());
            lock.unlock();
            tevo::Contain("the simulated platform", next.mapped());
            next = {};
            lock.lock();
        }
    }
}

} // namespace Orvex::sim

/*
 * Serves all timers from one thread, which is started by the first StartTimer() that needs it.
 * Run() sleeps until the earliest due time, calls that handler with the mutex released, then looks
 * again. m_changed wakes it for a new due time or the end, and wakes DestroyTimer() when a handler
 * has returned.
 */
#include <tevo/DTimerMgr.h>

#include <tevo/Contain.h>

namespace tevo {

DTimerMgr::~DTimerMgr()
{
    {
        const std::lock_guard lock(m_mutex);
        m_bStopping = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

int DTimerMgr::CreateTimer(DTimerHandler* pHandler)
{
    if (!pHandler)
        return INVALID_TIMER_ID;
    const std::lock_guard lock(m_mutex);
    m_timers[++m_nLastId].pHandler = pHandler;
    return m_nLastId;
}

int DTimerMgr::StartTimer(int nTimerID, long long nPeriodMs)
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_timers.find(nTimerID);
    if (found == m_timers.end() || nPeriodMs < 1)
        return -1;
    if (!m_thread.joinable())
        Contain("the start of the timer thread", [this] { m_thread = std::thread([this] { Run(); }); });
    if (!m_thread.joinable())
        return -1;

    found->second.period = std::chrono::milliseconds(nPeriodMs);
    found->second.due = Clock::now() + found->second.period;
    m_changed.notify_all();
    return 0;
}

void DTimerMgr::PauseTimer(int nTimerID)
{
    const std::lock_guard lock(m_mutex);
    if (const auto found = m_timers.find(nTimerID); found != m_timers.end())
        found->second.due.reset();
}

void DTimerMgr::DestroyTimer(int nTimerID)
{
    std::unique_lock lock(m_mutex);
    // Waits out a call in progress, so that the handler of a timer erased here is no longer in use
    // afterwards. On the timer thread itself the wait would never end, as the handler would be
    // waiting for its own return.
    if (m_timers.erase(nTimerID) > 0 && std::this_thread::get_id() != m_thread.get_id())
        m_changed.wait(lock, [&] { return m_nTicking != nTimerID; });
}

DTimerMgr::Timers::iterator DTimerMgr::Earliest()
{
    auto earliest = m_timers.end();
    for (auto it = m_timers.begin(); it != m_timers.end(); ++it) {
        if (it->second.due && (earliest == m_timers.end() || it->second.due < earliest->second.due))
            earliest = it;
    }
    return earliest;
}

void DTimerMgr::Run()
{
    std::unique_lock lock(m_mutex);
    while (!m_bStopping) {
        const auto next = Earliest();
        if (next == m_timers.end()) {
            m_changed.wait(lock);
            continue;
        }
        Timer& timer = next->second;
        const Clock::time_point due = *timer.due;
        const Clock::time_point now = Clock::now();
        if (now < due) {
            m_changed.wait_until(lock, due);
            continue;
        }

        // Keeps to the original beat unless a whole period was missed. With due 100 and period 10,
        // now 103 gives 110, but now 125 gives 135 instead of a burst of late calls. Set before
        // the handler runs, so that a pause or restart made there lasts.
        timer.due = due + timer.period > now ? due + timer.period : now + timer.period;
        // Copied because the timer may be erased once the mutex is released.
        DTimerHandler* const pHandler = timer.pHandler;
        const int nTimerID = m_nTicking = next->first;
        lock.unlock();
        Contain("a timer", [&] { pHandler->OnTimeout(static_cast<unsigned int>(nTimerID)); });
        lock.lock();
        m_nTicking = INVALID_TIMER_ID;
        m_changed.notify_all();
    }
}

} // namespace tevo

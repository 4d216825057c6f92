#pragma once

#include <tevo/Deadline.h>

#include <condition_variable>
#include <mutex>

namespace tevo {

/// Lets calls that have a time-out take turns: the wait for the lock ends at their deadline. Not recursive.
///
/// std::timed_mutex would do, but ThreadSanitizer does not see it being locked against the steady clock.
class TimedMutex
{
public:
    /// False, without the lock, when another still holds it at the deadline.
    [[nodiscard]] bool TryLock(const Deadline& deadline)
    {
        std::unique_lock lock(m_mutex);
        if (!m_released.wait_until(lock, deadline.End(), [this] { return !m_bHeld; }))
            return false;
        m_bHeld = true;
        return true;
    }

    void Unlock()
    {
        const std::lock_guard lock(m_mutex);
        m_bHeld = false;
        m_released.notify_one();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_bHeld = false;
};

class TimedMutexGuard
{
public:
    TimedMutexGuard(TimedMutex& mutex, const Deadline& deadline)
        : m_mutex(mutex), m_bOwns(mutex.TryLock(deadline))
    {}
    ~TimedMutexGuard()
    {
        if (m_bOwns)
            m_mutex.Unlock();
    }

    TimedMutexGuard(const TimedMutexGuard&) = delete;
    TimedMutexGuard& operator=(const TimedMutexGuard&) = delete;

    /// Whether the lock was had in time.
    explicit operator bool() const { return m_bOwns; }

private:
    TimedMutex& m_mutex;
    const bool m_bOwns;
};

} // namespace tevo

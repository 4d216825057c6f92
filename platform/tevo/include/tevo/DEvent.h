#pragma once

#include <tevo/Deadline.h>

#include <condition_variable>
#include <mutex>

namespace tevo {

/// A flag that threads can wait for. It stays set until Reset().
class DEvent
{
public:
    /// The event's own lock, which the caller holds around the two operations named ...InLock.
    using Held = std::unique_lock<std::mutex>;
    [[nodiscard]] Held Lock() { return Held(m_mutex); }

    void SetEventInLock(const Held&)
    {
        m_bSet = true;
        m_signal.notify_all();
    }

    /// 1 when the flag is set or becomes set in time, else 0.
    int TimedWaitInLock(Held& lock, int nMilliseconds)
    {
        return m_signal.wait_until(lock, Deadline(nMilliseconds).End(), [this] { return m_bSet; }) ? 1 : 0;
    }

    void Set() { SetEventInLock(Lock()); }

    bool TimedWait(int nMilliseconds)
    {
        Held lock = Lock();
        return TimedWaitInLock(lock, nMilliseconds) == 1;
    }

    void Reset()
    {
        const Held lock = Lock();
        m_bSet = false;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_signal;
    bool m_bSet = false;
};

} // namespace tevo

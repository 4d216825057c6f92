#include "Common/CallbackLock.h"

bool CallbackLock::WaitIfPermitted(Level& level)
{
    // Every output of a converter comes this way, and must not touch the permits' process-wide lock.
    if (CallbackScope::IsInside(&level))
        return false;
    const WaitPermit permit(&level);
    if (!permit)
        return false;

    std::unique_lock lock(m_mtxWaiters);
    m_released.wait(lock,
                    [&] { return level.exchange(State::Awaited, std::memory_order_acquire) == State::Free; });
    return true;
}

void CallbackLock::WakeWaiters()
{
    const std::lock_guard lock(m_mtxWaiters);
    m_released.notify_all();
}

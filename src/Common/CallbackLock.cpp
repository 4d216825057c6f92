#include "Common/CallbackLock.h"

bool CallbackLock::WaitIfPermitted()
{
    // Every output of a converter comes this way, and must not touch the permits' process-wide lock.
    if (CallbackScope::IsInside(this))
        return false;
    const WaitPermit permit(this);
    if (!permit)
        return false;

    std::unique_lock lock(m_mtxWaiters);
    m_released.wait(
        lock, [this] { return m_state.exchange(State::Awaited, std::memory_order_acquire) == State::Free; });
    return true;
}

void CallbackLock::WakeWaiters()
{
    const std::lock_guard lock(m_mtxWaiters);
    m_released.notify_all();
}

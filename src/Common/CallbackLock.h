#pragma once

#include "Common/CallbackScope.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>

/// The lock under which the application's callbacks run, and which a setter or a close takes to wait them
/// out.
///
/// Callbacks call setters and close streams, their own and each other's, so these locks have no order: the
/// holder may be the very thread that asks, or be waiting for that thread. Waiting would then never end, and
/// is not needed either, as the holder cannot move before the asker does. The asker borrows the lock instead.
///
/// One lender may be waiting for several threads, as a destroy does. So a borrower takes the lock's next
/// level, which keeps the other borrowers out and is lent in the same way.
class CallbackLock
{
    enum class State : uint8_t
    {
        Free,
        Held,
        Awaited,
    };
    using Level = std::atomic<State>;

public:
    class Guard
    {
    public:
        explicit Guard(CallbackLock& lock) : Guard(lock, lock.Acquire()) {}
        /// Neither waits nor borrows: ask IsOwned().
        Guard(CallbackLock& lock, std::try_to_lock_t) : Guard(lock, TryAcquire(lock.m_levels.front())) {}
        ~Guard()
        {
            if (m_pLevel)
                m_lock.Release(*m_pLevel);
        }

        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

        /// False when it is borrowed. The access is exclusive either way, but a lender is in mid-work and
        /// will go on with it.
        bool IsOwned() const { return m_pLevel == &m_lock.m_levels.front(); }

    private:
        Guard(CallbackLock& lock, Level* pLevel) : m_lock(lock), m_pLevel(pLevel)
        {
            if (m_pLevel)
                m_holding.emplace(m_pLevel);
        }

        CallbackLock& m_lock;
        Level* const m_pLevel;
        std::optional<CallbackScope> m_holding; // by which a WaitPermit knows the holder
    };

    /// Whether this thread runs under the lock, as its holder or a borrower. A wait for the lock would then
    /// wait for this thread.
    bool IsHeldHere() const
    {
        for (const Level& level : m_levels) {
            if (CallbackScope::IsInside(&level))
                return true;
        }
        return false;
    }

private:
    static Level* TryAcquire(Level& level)
    {
        State expected = State::Free;
        return level.compare_exchange_strong(expected, State::Held, std::memory_order_acquire) ? &level
                                                                                               : nullptr;
    }

    /// Null when every level is lent, which takes callbacks nested as deep as there are levels.
    Level* Acquire()
    {
        for (Level& level : m_levels) {
            if (TryAcquire(level) || WaitIfPermitted(level))
                return &level;
        }
        return nullptr;
    }

    void Release(Level& level)
    {
        if (level.exchange(State::Free, std::memory_order_release) == State::Awaited)
            WakeWaiters();
    }

    bool WaitIfPermitted(Level& level);
    void WakeWaiters();

    std::array<Level, 8> m_levels{};
    std::mutex m_mtxWaiters;
    std::condition_variable m_released;
};

#pragma once

#include "Common/CallbackScope.h"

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
class CallbackLock
{
public:
    class Guard
    {
    public:
        explicit Guard(CallbackLock& lock) : m_lock(lock)
        {
            if (m_lock.Acquire())
                m_holding.emplace(&m_lock);
            else if (!CallbackScope::IsInside(&m_lock))
                m_turn = std::unique_lock(m_lock.m_mtxBorrowers);
        }

        ~Guard()
        {
            if (m_holding)
                m_lock.Release();
        }

        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

        /// The access is exclusive either way, but a lender is in mid-work and will go on with it.
        bool IsBorrowed() const { return !m_holding; }

    private:
        CallbackLock& m_lock;
        std::optional<CallbackScope> m_holding; // by which a WaitPermit knows the holder
        std::unique_lock<std::recursive_mutex> m_turn;
    };

private:
    enum class State
    {
        Free,
        Held,
        Awaited,
    };

    bool Acquire()
    {
        State expected = State::Free;
        return m_state.compare_exchange_strong(expected, State::Held, std::memory_order_acquire) ||
               WaitIfPermitted();
    }

    void Release()
    {
        if (m_state.exchange(State::Free, std::memory_order_release) == State::Awaited)
            WakeWaiters();
    }

    bool WaitIfPermitted();
    void WakeWaiters();

    std::atomic<State> m_state{State::Free};
    std::mutex m_mtxWaiters;
    std::condition_variable m_released;
    // A holder that is destroying an instance waits for all its threads, and each of them may borrow.
    std::recursive_mutex m_mtxBorrowers;
};

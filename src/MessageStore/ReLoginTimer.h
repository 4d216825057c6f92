#pragma once

#include "MessageStore/PDLLTimerHandler.h"

#include <tevo/DMutex.h>

#include <cstdint>
#include <functional>

/// Repeats the kept login from the server's close until a login succeeds, unless it is suspended.
///
/// A tick never takes the mutex, so its holder may wait for a tick to end.
class ReLoginTimer
{
public:
    /// Counts the suspensions, so that a login cannot undo a logout that was made while it was under way.
    using Epoch = uint64_t;

    ReLoginTimer(tevo::DTimerMgr& timers, std::function<void()> reLogin)
        : m_timers(timers), m_handler(std::move(reLogin))
    {}

    /// On the worker, in the order of the platform's messages.
    void OnClosed();
    void OnLoginAccepted();

    /// Returns when no re-login is being sent any more. False when the timer was not running.
    bool KillReLoginTimer();

    /// The kept login is no longer to be used: kills the timer, and no close starts it until Resume().
    void Suspend();
    /// The server has refused the kept login: the same, until any login of the application succeeds. False
    /// when the timer was not running.
    bool Refuse();
    Epoch CurrentEpoch();
    /// A login of the application that was sent in this epoch has succeeded and is kept.
    void Resume(Epoch epoch);

private:
    void StartReLoginTimer();
    void StopReLoginTimer() { m_timers.PauseTimer(m_timerReConnet); }

    tevo::DTimerMgr& m_timers;
    PDLLTimerHandler m_handler;

    tevo::DMutex m_mutex;
    int m_timerReConnet = tevo::INVALID_TIMER_ID;
    Epoch m_epoch = 0;
    bool m_bSuspended = false;
    bool m_bRefused = false;              // by the server, which a newer login may have overtaken
    bool m_bClosedWhileSuspended = false; // or refused, and no login was accepted since
};

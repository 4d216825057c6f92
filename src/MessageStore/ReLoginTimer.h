#pragma once

#include "MessageStore/PDLLTimerHandler.h"

#include <tevo/DMutex.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>

/// Repeats the kept login from the server's close until a login succeeds, unless it is suspended, and then
/// queries the server list again.
///
/// A tick never takes the mutex, so its holder may wait for a tick to end.
class ReLoginTimer
{
public:
    /// Counts the suspensions, so that a login cannot undo a logout that was made while it was under way.
    using Epoch = uint64_t;

    /// `reLogin` sends the kept login and gives its sequence, negative when it was not sent;
    /// `queryServers` sends the query of the server list. Both run on the timer's thread and wait for
    /// nothing.
    ReLoginTimer(tevo::DTimerMgr& timers, std::function<int()> reLogin, std::function<int()> queryServers)
        : m_timers(timers), m_reLogin(std::move(reLogin)), m_queryServers(std::move(queryServers)),
          m_handler([this] { Tick(); }), m_serverListHandler([this] { QueryServers(); })
    {}

    /// On the worker, in the order of the platform's messages.
    void OnClosed();
    void OnLoginAccepted();
    /// A login that nobody waits for has succeeded: ends the re-login, and has the server list queried a
    /// moment later, on the timer's thread, so that the worker waits for nothing. False, and nothing is
    /// queried, when no re-login was running.
    bool OnLoginRegained();

    /// Returns when no re-login is being sent any more. False when the timer was not running.
    bool KillReLoginTimer();
    /// Ends both timers for good, and returns when neither tick runs.
    void Shutdown();

    /// The kept login is no longer to be used: kills the timer, and no close starts it until Resume().
    void Suspend();
    /// Whether a tick sent the login of this sequence: only the answers to those concern the kept login. A
    /// login of the application that nobody waits for any more, or not yet, is not one of them.
    bool SentByReLogin(int nSeq);
    /// The server has refused the kept login: the same, until any login of the application succeeds. False
    /// when the timer was not running.
    bool Refuse();
    Epoch CurrentEpoch();
    /// A login of the application that was sent in this epoch has succeeded and is kept.
    void Resume(Epoch epoch);

private:
    /// The answers of the last ticks' logins, some two minutes of them, are told apart.
    static constexpr size_t kSentKept = 64;

    void Tick();
    void QueryServers();
    void StartReLoginTimer();
    void StopReLoginTimer() { m_timers.PauseTimer(m_timerReConnet); }

    tevo::DTimerMgr& m_timers;
    const std::function<int()> m_reLogin;
    const std::function<int()> m_queryServers;
    PDLLTimerHandler m_handler;
    PDLLTimerHandler m_serverListHandler;

    // Held by a tick while it sends, so that its answer is not looked up before its sequence is kept. Nothing
    // is called under it but the send.
    std::mutex m_mtxSent;
    std::array<int, kSentKept> m_sent{};
    size_t m_nSent = 0; // how many ticks have sent

    tevo::DMutex m_mutex;
    int m_timerReConnet = tevo::INVALID_TIMER_ID;
    std::atomic<int> m_timerServerList{tevo::INVALID_TIMER_ID}; // read by its tick without the mutex
    Epoch m_epoch = 0;
    bool m_bSuspended = false;
    bool m_bRefused = false;              // by the server, which a newer login may have overtaken
    bool m_bClosedWhileSuspended = false; // or refused, and no login was accepted since
};

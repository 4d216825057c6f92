#include "MessageStore/ReLoginTimer.h"

#include <tevo/DPrintLog.h>

#include <algorithm>
#include <utility>

namespace {

constexpr int kReLoginPeriodMs = 2000;
/// From the way back to the query of the server list.
constexpr int kServerListPauseMs = 500;

} // namespace

void ReLoginTimer::OnClosed()
{
    const tevo::DMutexGuard guard(m_mutex);
    if (m_bSuspended || m_bRefused)
        m_bClosedWhileSuspended = true;
    else
        StartReLoginTimer();
}

void ReLoginTimer::OnLoginAccepted()
{
    const tevo::DMutexGuard guard(m_mutex);
    m_bClosedWhileSuspended = false;
}

bool ReLoginTimer::OnLoginRegained()
{
    const tevo::DMutexGuard guard(m_mutex);
    if (!KillReLoginTimer())
        return false;
    if (m_timerServerList == tevo::INVALID_TIMER_ID)
        m_timerServerList = m_timers.CreateTimer(&m_serverListHandler);
    m_timers.StartTimer(m_timerServerList, kServerListPauseMs);
    return true;
}

void ReLoginTimer::Suspend()
{
    const tevo::DMutexGuard guard(m_mutex);
    ++m_epoch;
    m_bSuspended = true;
    KillReLoginTimer();
    m_timers.PauseTimer(m_timerServerList); // the session that it was for has ended
}

void ReLoginTimer::Shutdown()
{
    const tevo::DMutexGuard guard(m_mutex);
    KillReLoginTimer();
    m_timers.DestroyTimer(m_timerServerList);
    m_timerServerList = tevo::INVALID_TIMER_ID;
}

void ReLoginTimer::Tick()
{
    const std::lock_guard lock(m_mtxSent);
    const int nSeq = m_reLogin();
    if (nSeq >= 0)
        m_sent[m_nSent++ % kSentKept] = nSeq;
}

// Once: a way back that comes meanwhile has its query made by this tick.
void ReLoginTimer::QueryServers()
{
    m_timers.PauseTimer(m_timerServerList);
    m_queryServers();
}

bool ReLoginTimer::SentByReLogin(int nSeq)
{
    const std::lock_guard lock(m_mtxSent);
    const auto end = m_sent.begin() + static_cast<std::ptrdiff_t>(std::min(m_nSent, kSentKept));
    return nSeq >= 0 && std::find(m_sent.begin(), end, nSeq) != end;
}

bool ReLoginTimer::Refuse()
{
    const tevo::DMutexGuard guard(m_mutex);
    m_bRefused = true;
    return KillReLoginTimer();
}

ReLoginTimer::Epoch ReLoginTimer::CurrentEpoch()
{
    const tevo::DMutexGuard guard(m_mutex);
    return m_epoch;
}

void ReLoginTimer::Resume(Epoch epoch)
{
    const tevo::DMutexGuard guard(m_mutex);
    // A refusal that came while this login was under way concerned the login kept before it.
    m_bRefused = false;
    if (epoch == m_epoch)
        m_bSuspended = false;
    // The worker may have handled the close of this very login before its caller woke.
    if (!m_bSuspended && std::exchange(m_bClosedWhileSuspended, false))
        StartReLoginTimer();
}

void ReLoginTimer::StartReLoginTimer()
{
    if (m_timerReConnet == tevo::INVALID_TIMER_ID) {
        m_timerReConnet = m_timers.CreateTimer(&m_handler);
        TEVO_LOG_INFO("m_timerReConnet == INVALID_TIMER_ID and m_timerReConnet started first!");
    }
    if (m_timers.StartTimer(m_timerReConnet, kReLoginPeriodMs) == 0)
        TEVO_LOG_INFO("m_timerReConnet != INVALID_TIMER_ID and m_timerReConnet started !");
}

bool ReLoginTimer::KillReLoginTimer()
{
    const tevo::DMutexGuard guard(m_mutex);
    StopReLoginTimer();
    m_timers.DestroyTimer(m_timerReConnet);
    return std::exchange(m_timerReConnet, tevo::INVALID_TIMER_ID) != tevo::INVALID_TIMER_ID;
}

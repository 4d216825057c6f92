#pragma once

#include "Common/ClosesUnderWay.h"
#include "Common/ScopeExit.h"

#include <orvex/ORVEX_Core_Error.h>
#include <tevo/Contain.h>
#include <tevo/DMutex.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

/// An instance's live or playback sessions, found by their stream's sequence. Whoever uses a session holds a
/// reference to it, so the list's mutex is never held across a wait, a callback or a session's end.
template <class Session>
class SessionList
{
public:
    using Ptr = std::shared_ptr<Session>;

    /// Runs `open`, and keeps the session when that returns 0. It is listed meanwhile, because its callbacks
    /// may come, and close it, before the open has returned.
    template <class Start>
    int Open(const Ptr& pSession, Start open)
    {
        Add(pSession);
        bool bOpened = false;
        const ScopeExit settle([&] {
            if (!bOpened)
                Remove(pSession);
        });
        const int nRet = open(*pSession);
        bOpened = nRet == ORVEX_RET_SUCCESS;
        return nRet;
    }

    /// Runs `close` on the stream's session, which others do not find meanwhile, with the time that is left
    /// of `nTimeout`, and drops the session when Session::CountsAsClosed() the result. One close of a stream
    /// at a time: another one waits for it, up to its own time-out (1010), and then closes what is still
    /// open. 1017 when there is none, once no callback of a stream of that sequence runs: one that has closed
    /// its own stream goes on, and its user pointer is in use until it returns. A close that could never end
    /// its wait for another close (see ClosesUnderWay) gives 1017 at once.
    template <class Stop>
    int Close(int nSeq, int nTimeout, Stop close)
    {
        const auto closeClaimed = [&](int nRemainingMs) -> std::optional<int> {
            const Ptr pSession = Claim(nSeq);
            if (!pSession)
                return std::nullopt;
            bool bClosed = false;
            const ScopeExit settle([&] { bClosed ? Remove(pSession) : Unclaim(pSession); });
            const int nRet = close(*pSession, nRemainingMs);
            bClosed = Session::CountsAsClosed(nRet);
            return nRet;
        };
        const auto waitForCallback = [&] {
            if (const Ptr pEnded = Ended(nSeq))
                pEnded->WaitForCallback();
        };
        return m_closes.Run(nSeq, ClosesUnderWay<int>::AfterAnother::CloseWhatIsLeft,
                            {nTimeout, IsInsideACallbackOf(nSeq)}, closeClaimed, waitForCallback);
    }

    /// The session of an open stream, or null.
    Ptr Find(int nSeq)
    {
        const tevo::DMutexGuard guard(m_mutex);
        const auto found = Available(nSeq);
        return found != m_entries.end() && found->pSession->IsOpen() ? found->pSession : nullptr;
    }

    std::vector<Ptr> All()
    {
        const tevo::DMutexGuard guard(m_mutex);
        std::vector<Ptr> all;
        for (const Entry& entry : m_entries)
            all.push_back(entry.pSession);
        return all;
    }

    /// Waits for the callbacks that have closed their own streams and still run.
    void WaitForEndedCallbacks()
    {
        std::vector<Ptr> ended;
        {
            const tevo::DMutexGuard guard(m_mutex);
            ended = m_ended;
        }
        for (const Ptr& pSession : ended)
            pSession->WaitForCallback();
    }

    /// Runs `stop` on every session and drops them all. Only when no other thread uses the list any more.
    template <class Stop>
    void Clear(Stop stop)
    {
        for (const Entry& entry : std::exchange(m_entries, {}))
            tevo::Contain("the tear-down of a stream", [&] { stop(*entry.pSession); });
        m_ended.clear();
    }

private:
    struct Entry
    {
        Ptr pSession;
        bool bClosing = false;
    };

    void Add(const Ptr& pSession)
    {
        const tevo::DMutexGuard guard(m_mutex);
        m_entries.push_back({pSession});
    }

    Ptr Claim(int nSeq)
    {
        const tevo::DMutexGuard guard(m_mutex);
        const auto found = Available(nSeq);
        if (found == m_entries.end())
            return nullptr;
        found->bClosing = true;
        return found->pSession;
    }

    void Unclaim(const Ptr& pSession)
    {
        const tevo::DMutexGuard guard(m_mutex);
        for (Entry& entry : m_entries) {
            if (entry.pSession == pSession)
                entry.bClosing = false;
        }
    }

    void Remove(const Ptr& pSession)
    {
        std::vector<Ptr> idle; // they end after the unlock
        const tevo::DMutexGuard guard(m_mutex);
        const auto isIt = [&](const Entry& entry) { return entry.pSession == pSession; };
        m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(), isIt), m_entries.end());
        idle = TakeIdle();
        if (pSession->MayBeInCallback())
            m_ended.push_back(pSession);
    }

    /// Whether this thread runs a callback of a stream of that sequence, open or ended.
    bool IsInsideACallbackOf(int nSeq)
    {
        std::vector<Ptr> sessions;
        {
            const tevo::DMutexGuard guard(m_mutex);
            for (const Entry& entry : m_entries)
                sessions.push_back(entry.pSession);
            sessions.insert(sessions.end(), m_ended.begin(), m_ended.end());
        }
        return std::any_of(sessions.begin(), sessions.end(), [nSeq](const Ptr& pSession) {
            return pSession->StreamHandle() == nSeq && pSession->IsInsideItsCallback();
        });
    }

    Ptr Ended(int nSeq)
    {
        std::vector<Ptr> idle;
        const tevo::DMutexGuard guard(m_mutex);
        idle = TakeIdle();
        const auto found = std::find_if(m_ended.begin(), m_ended.end(), [&](const Ptr& pSession) {
            return pSession->StreamHandle() == nSeq;
        });
        return found != m_ended.end() ? *found : nullptr;
    }

    /// The ended sessions whose callbacks have all returned.
    std::vector<Ptr> TakeIdle()
    {
        const auto isBusy = [](const Ptr& pSession) { return pSession->MayBeInCallback(); };
        const auto idle = std::stable_partition(m_ended.begin(), m_ended.end(), isBusy);
        std::vector<Ptr> taken(std::make_move_iterator(idle), std::make_move_iterator(m_ended.end()));
        m_ended.erase(idle, m_ended.end());
        return taken;
    }

    typename std::vector<Entry>::iterator Available(int nSeq)
    {
        return std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& entry) {
            return nSeq != Session::kNoSequence && entry.pSession->StreamHandle() == nSeq && !entry.bClosing;
        });
    }

    ClosesUnderWay<int> m_closes; // by sequence
    tevo::DMutex m_mutex;
    std::vector<Entry> m_entries;
    std::vector<Ptr> m_ended; // closed, each with a callback that closed it and may still be running
};

#pragma once

#include "Common/ScopeExit.h"

#include <orvex/ORVEX_Core_Error.h>
#include <tevo/Contain.h>
#include <tevo/DMutex.h>

#include <algorithm>
#include <memory>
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

    /// Runs `close` on the stream's session, which others do not find meanwhile, and drops the session when
    /// Session::CountsAsClosed() the result. 1017 when there is none.
    template <class Stop>
    int Close(int nSeq, Stop close)
    {
        const Ptr pSession = Claim(nSeq);
        if (!pSession)
            return ORVEX_CORE_ERROR_INVALID_SEQ;
        bool bClosed = false;
        const ScopeExit settle([&] { bClosed ? Remove(pSession) : Unclaim(pSession); });
        const int nRet = close(*pSession);
        bClosed = Session::CountsAsClosed(nRet);
        return nRet;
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

    /// Runs `stop` on every session and drops them all. Only when no other thread uses the list any more.
    template <class Stop>
    void Clear(Stop stop)
    {
        for (const Entry& entry : std::exchange(m_entries, {}))
            tevo::Contain("the tear-down of a stream", [&] { stop(*entry.pSession); });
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
        const tevo::DMutexGuard guard(m_mutex);
        const auto isIt = [&](const Entry& entry) { return entry.pSession == pSession; };
        m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(), isIt), m_entries.end());
    }

    typename std::vector<Entry>::iterator Available(int nSeq)
    {
        return std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& entry) {
            return nSeq != Session::kNoSequence && entry.pSession->StreamHandle() == nSeq && !entry.bClosing;
        });
    }

    tevo::DMutex m_mutex;
    std::vector<Entry> m_entries;
};

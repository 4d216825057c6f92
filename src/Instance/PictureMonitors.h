#pragma once

#include "Common/CallbackLock.h"

#include <orvex/define/bay.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

/// The application's picture monitors. Each calls its callback under a lock of its own, so that once its
/// start has failed or its stop has returned the callback is neither running nor called again, but for one
/// that made the stop or waits for the thread that did. Nothing waits for another monitor's callback.
class PictureMonitors
{
public:
    class Monitor
    {
    public:
        Monitor(fPicDataCallback pFun, void* pUser) : m_pFun(pFun), m_pUser(pUser) {}

        /// On the platform's thread: passes a picture on, unless the monitor has ended.
        template <class Deliver>
        void Pass(int nSession, Deliver deliver)
        {
            const CallbackLock::Guard guard(m_lock);
            if (m_bEnded)
                return;
            m_nSession = nSession;
            deliver(m_pFun, m_pUser);
        }

        /// Waits for a running callback, and lets none begin.
        void End()
        {
            const CallbackLock::Guard guard(m_lock);
            m_bEnded = true;
        }

        /// Returns when no callback runs, but for one that waits for this thread.
        void WaitForCallback() { const CallbackLock::Guard guard(m_lock); }

        bool IsSession(int nSession) const { return m_nSession == nSession; }

    private:
        CallbackLock m_lock;
        const fPicDataCallback m_pFun;
        void* const m_pUser;
        bool m_bEnded = false;           // under the lock
        std::atomic<int> m_nSession{-1}; // as the platform names it to the callback
    };
    using Ptr = std::shared_ptr<Monitor>;

    /// Under the sequence of its start, before the answer: a callback that comes sooner may stop it.
    void Add(int nSeq, Ptr pMonitor)
    {
        const std::lock_guard lock(m_mutex);
        m_monitors[nSeq] = std::move(pMonitor);
    }

    /// Takes out the monitor that the platform knows under this session, or that a start with this sequence
    /// made, and ends it. When another stop has taken it, waits for its running callback all the same.
    void End(int nSession)
    {
        const auto isIt = [nSession](int nSeq, const Ptr& pMonitor) {
            return nSeq == nSession || (pMonitor && pMonitor->IsSession(nSession));
        };
        Ptr pMonitor;
        std::vector<Ptr> ended;
        {
            const std::lock_guard lock(m_mutex);
            for (auto entry = m_ended.begin(); entry != m_ended.end();)
                entry = entry->second.expired() ? m_ended.erase(entry) : std::next(entry);
            const auto found = std::find_if(m_monitors.begin(), m_monitors.end(), [&](const auto& entry) {
                return isIt(entry.first, entry.second);
            });
            if (found != m_monitors.end()) {
                pMonitor = std::move(found->second);
                m_ended.emplace(found->first, pMonitor);
                m_monitors.erase(found);
            }
            for (const auto& [nSeq, pWeak] : m_ended) {
                if (Ptr pEnded = pWeak.lock(); pEnded && pEnded != pMonitor && isIt(nSeq, pEnded))
                    ended.push_back(std::move(pEnded));
            }
        }
        if (pMonitor)
            pMonitor->End();
        for (const Ptr& pEnded : ended)
            pEnded->WaitForCallback();
    }

private:
    std::mutex m_mutex; // held to look up and change the map only
    std::map<int, Ptr> m_monitors;
    std::multimap<int, std::weak_ptr<Monitor>> m_ended; // alive while the platform holds its callback
};

#pragma once

#include "Common/CallbackLock.h"
#include "MessageStore/ResultStores.h"

#include <Calyx/FuncBase.h>
#include <orvex/define/talk.h>

#include <deque>

// The ways of the audio of talks and calls: from the platform to the application, and back.

/// An application's media callback with its user pointer.
struct MediaReceiver
{
    fMediaDataCallback pFun = nullptr;
    void* pUser = nullptr;
};

/// A block as the platform delivers it, valid during its callback.
struct MediaBlock
{
    int nSeq;
    Orvex::orvex_media_func_e kind;
    const char* szNodeId;
    int nParamVal;
    char* pData;
    int nLen;
};

/// The receivers of talks and broadcasts, by sequence, and of intercom calls, by session id.
///
/// The lock is held while a receiver runs, so after a change the old one is neither running nor called again.
class MediaRegistry
{
public:
    void Register(uint32_t nSession, MediaReceiver receiver);
    void Remove(uint32_t nSession);
    /// Returns when no receiver runs, but for one that waits for this thread.
    void WaitForCallback() { const CallbackLock::Guard guard(m_mtxMediaDataCB); }

    /// A block of an unknown session is dropped.
    void Forward(int nPDLLHandle, const MediaBlock& block);

private:
    CallbackLock m_mtxMediaDataCB;
    std::map<uint32_t, MediaReceiver> m_mapMediaDataCB;
};

/// The one receiver of all group calls, under a lock that is held in the same way.
///
/// It is set before a call has its sequence, so it is the ended calls that are listed. The list is bounded:
/// by the time a call drops out of it, the platform has long been silent on that call.
class CallMediaSlot
{
public:
    void Set(MediaReceiver receiver);
    void MarkBegun(int nCallSeq) { m_endedCalls.Take(nCallSeq); }
    void MarkEnded(int nCallSeq);

    void Forward(int nPDLLHandle, const MediaBlock& block);

private:
    CallbackLock m_mtxReceiver;
    MediaReceiver m_receiver;
    KeyedStore<int, bool> m_endedCalls;
};

/// A module's audio send function, and the user parameters that were fetched with it.
class AudioSender
{
public:
    struct Fetched
    {
        Orvex::fAudioDataCallback pFun = nullptr;
        AudioUserParam_t* pUser = nullptr;
        int nResult = 0; // of the module's operation
    };

    /// Runs a module's fetch operation with a new user parameter.
    template <class Module>
    Fetched Fetch(Module& module, int (Module::*fetch)(Orvex::fAudioDataCallback&, void*))
    {
        const std::lock_guard lock(m_mutex);
        m_latest.pUser = &m_users.emplace_back();
        m_latest.nResult = (module.*fetch)(m_latest.pFun, m_latest.pUser);
        return m_latest;
    }

    Fetched Latest() const
    {
        const std::lock_guard lock(m_mutex);
        return m_latest;
    }

private:
    mutable std::mutex m_mutex;
    Fetched m_latest;
    // All stay in place: the application may still send with any of them.
    std::deque<AudioUserParam_t> m_users;
};

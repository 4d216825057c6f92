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

/// Which registration wrote an entry, so that a start that fails withdraws its own and never a newer one.
using MediaTicket = uint64_t;

/// The kinds of session whose receivers are registered by number. The platform may number each kind on its
/// own, so one number may stand for a session of each kind at once; each kind has a forwarder of its own.
enum class MediaUse : uint8_t
{
    Talk,      // by talk sequence
    Broadcast, // by broadcast sequence
    Intercom,  // by the audio and the video session id of each call
};

/// The receivers of talks, broadcasts and intercom calls, each kind apart.
///
/// The lock is held while a receiver runs, so after a change the old one is neither running nor called again.
/// It is one lock for all kinds, so that the receivers of an instance run one at a time.
class MediaRegistry
{
public:
    MediaTicket Register(MediaUse use, uint32_t nSession, MediaReceiver receiver);
    void Remove(MediaUse use, uint32_t nSession);
    /// Removes the entry only while it is still the one that this ticket wrote.
    void Withdraw(MediaUse use, uint32_t nSession, MediaTicket ticket);
    /// Returns when no receiver runs, but for one that waits for this thread.
    void WaitForCallback() { const CallbackLock::Guard guard(m_mtxMediaDataCB); }

    /// A block of an unknown session is dropped.
    void Forward(MediaUse use, int nPDLLHandle, const MediaBlock& block);

private:
    struct Entry
    {
        MediaReceiver receiver;
        MediaTicket ticket = 0;
    };

    CallbackLock m_mtxMediaDataCB;
    std::map<std::pair<MediaUse, uint32_t>, Entry> m_mapMediaDataCB;
    MediaTicket m_nLastTicket = 0;
};

/// The one receiver of all group calls, under a lock that is held in the same way.
///
/// It is set before a call has its sequence, so it is the ended calls that are listed. The list is bounded:
/// by the time a call drops out of it, the platform has long been silent on that call.
///
/// The receiver is that of the newest start that has not failed. A start that fails gives the slot back to
/// the one before it, so the callback of a failed start is never called once that start has returned.
class CallMediaSlot
{
public:
    /// For a start that is about to be sent.
    MediaTicket Set(MediaReceiver receiver);
    /// The start has begun its call: the receivers of the starts before it are not needed again.
    void Keep(MediaTicket ticket);
    /// The start has failed, and the call that it may have begun on the platform (-1: none) stays silent.
    void Withdraw(MediaTicket ticket, int nCallSeq);
    void MarkBegun(int nCallSeq) { m_endedCalls.Take(nCallSeq); }
    void MarkEnded(int nCallSeq);

    void Forward(int nPDLLHandle, const MediaBlock& block);

    /// As MediaRegistry's.
    void WaitForCallback() { const CallbackLock::Guard guard(m_mtxReceiver); }

private:
    CallbackLock m_mtxReceiver;
    // The newest last. Bounded by the starts under way, as each begun call drops those before it.
    std::deque<std::pair<MediaTicket, MediaReceiver>> m_receivers;
    MediaTicket m_nLastTicket = 0;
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

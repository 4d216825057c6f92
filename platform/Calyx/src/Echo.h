#pragma once

#include "Module.h"

namespace Orvex::sim {

/// The far end of a module's talks or calls: plays the audio that it is sent back on every open session.
///
/// It has a thread of its own, so that a media callback can wait for the answer to a request.
class Echo
{
public:
    struct Receiver
    {
        fMediaDataCallback pFun = nullptr;
        void* pUser = nullptr;
        orvex_media_func_e kind = ORVEX_MEDIA_INVALID;
        std::string nodeId;
    };

    /// Notes a request's receiver for DeliverVoice(), whatever becomes of the request.
    Receiver Remember(Receiver receiver);

    void Open(int nSession, Receiver receiver);
    void Close(int nSession);
    /// False when no such session is open.
    bool SetPaused(int nSession, bool bPaused);

    /// Gives the audio send function; from now until StopEcho() it leads here when it is called with pUser.
    fAudioDataCallback Connect(const void* pUser);
    /// Returns when no callback runs any more.
    void StopEcho();

    /// Behind the control function of this name.
    void DeliverVoice(int nSession, const std::string& block);

private:
    struct Session
    {
        Receiver receiver;
        bool bPaused = false;
    };

    static void SendAudio(char* pData, int nLength, void* pUser);
    void Queue(std::string_view block);

    std::mutex m_mutex; // never held while a callback runs
    std::map<int, Session> m_sessions;
    Receiver m_lastReceiver;
    std::atomic<int> m_nQueued{0};
    Scheduler m_thread;
};

template <class Base, orvex_func_mdl_e kId>
class EchoModule : public Module<Base, kId>, public Echo
{
public:
    using Module<Base, kId>::Module;

    void Stop() override { StopEcho(); }

protected:
    /// A request that ends a session. Like a real client, the module lets go of it whatever the answer.
    int SendStop(Request request, int nSession)
    {
        Close(nSession);
        return this->Send(std::move(request));
    }

    int GiveSendFunction(const char* szOperation, fAudioDataCallback& pFun, const void* pUser)
    {
        pFun = Connect(pUser);
        return this->m_platform.Record(szOperation, {});
    }
};

} // namespace Orvex::sim

#pragma once

#include <tevo/DRef.h>

#include <memory>

namespace tevo {

using DSocketId = int;
constexpr DSocketId kNoSocket = -1;

enum net_engine_type_e : int
{
    NET_ENGINE_SELECT = 2, ///< one thread waits for all sockets
};

enum net_result_e : int
{
    NET_OK = 0,
    NET_FAILED = -1,
    NET_CLOSED = -2,             ///< the connection had ended before any of the block went out
    NET_WOULD_BLOCK = -16000000, ///< nothing was sent, and a later try may succeed
};

/// Receives the events of a socket, in order, on the engine's thread. The engine holds no lock meanwhile.
class DSocketHandler : public DRefObj
{
public:
    virtual void OnConnect(DSocketId hSocket) = 0;
    /// The data is valid during the call only.
    virtual void OnData(DSocketId hSocket, const char* pData, int nLength) = 0;
    /// The peer closed the connection (nError is 0) or it broke (an errno value). The socket still has to be
    /// closed.
    virtual void OnClose(DSocketId hSocket, int nError) = 0;
};

/// TCP client sockets. Connecting and sending block their caller; receiving is done by the engine's thread.
/// The owner serialises StartEngine() and StopEngine(); any thread, a handler too, may call the rest.
class DNetEngine
{
public:
    DNetEngine();
    ~DNetEngine();

    DNetEngine(const DNetEngine&) = delete;
    DNetEngine& operator=(const DNetEngine&) = delete;

    /// Starts the thread, which hands on at most nBlockKiB at a time. An engine starts only once.
    int StartEngine(net_engine_type_e type, int nMaxSockets, int nBlockKiB);
    /// Closes every socket. No handler runs after it has returned, so a handler must not call it.
    void StopEngine();

    /// kNoSocket when the engine does not run or has no room. Ids are not reused.
    DSocketId CreateTcpSocket(DRef<DSocketHandler> pHandler);
    /// Holds for the connection that the socket makes afterwards.
    int SetSendBufSize(DSocketId hSocket, int nBytes);
    /// Connects to an address or a host name, waiting nTimeoutMs at most, the name lookup included, or until
    /// the socket is closed.
    int StartTcpClient(DSocketId hSocket, const char* szHost, int nPort, int nTimeoutMs);

    /// NET_OK once the system has taken the whole block, NET_WOULD_BLOCK when it has no room for any of it.
    /// A block that was begun has nTimeoutMs to follow; after NET_FAILED the peer may hold a part of it,
    /// after NET_CLOSED none.
    int Send(DSocketId hSocket, const char* pData, int nLength, int nTimeoutMs);

    /// Ends the connection without an OnClose(), and at once a connect or a send on it that is under way on
    /// another thread. An event that is being delivered is not waited for.
    void CloseSocket(DSocketId hSocket);

private:
    struct State;

    const std::unique_ptr<State> m_pState;
};

} // namespace tevo

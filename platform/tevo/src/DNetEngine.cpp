#include <tevo/DNetEngine.h>

#include "Dialer.h"

#include <tevo/Contain.h>

#include <asio/post.hpp>

#include <poll.h>
#include <sys/socket.h>

#include <map>
#include <mutex>
#include <thread>

namespace tevo {

using asio::ip::tcp;

namespace {

bool IsHangUp(int nError)
{
    return nError == EPIPE || nError == ECONNRESET;
}

/// One socket. Once it is connected only the engine's thread touches the Asio object; other threads use the
/// descriptor, which stays open for as long as any of them holds the connection.
class Connection : public std::enable_shared_from_this<Connection>
{
public:
    Connection(asio::io_context& context, DSocketId hSocket, DRef<DSocketHandler> pHandler, size_t nBlockSize)
        : m_hSocket(hSocket), m_pHandler(std::move(pHandler)), m_socket(context), m_block(nBlockSize)
    {}

    void SetSendBufSize(int nBytes) { m_nSendBufSize = nBytes; }

    /// Runs the dialer's attempt, unless or until the socket is closed, and then takes over what it connected
    /// and begins to deliver its events.
    void Dial(Dialer& dialer, Dialer::Attempt& attempt, const Deadline& deadline)
    {
        {
            const std::lock_guard lock(m_mtxDial);
            if (m_bClosed)
                return;
            m_pDialer = &dialer;
        }
        dialer.RunUntil(deadline, [&] { return attempt.progress != Dialer::Progress::Pending; });

        const std::lock_guard lock(m_mtxDial);
        m_pDialer = nullptr;
        if (!m_bClosed && attempt.progress == Dialer::Progress::Connected)
            Adopt(attempt.socket);
    }

    bool IsConnected() const { return m_nDescriptor >= 0; }

    int Send(std::string_view data, const Deadline& deadline)
    {
        const size_t nWhole = data.size();
        while (!data.empty()) {
            const ssize_t nSent =
                ::send(m_nDescriptor, data.data(), data.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
            if (nSent >= 0) {
                data.remove_prefix(nSent);
                continue;
            }
            if (errno != EAGAIN)
                return data.size() == nWhole && IsHangUp(errno) ? NET_CLOSED : NET_FAILED;
            if (data.size() == nWhole)
                return NET_WOULD_BLOCK;
            if (deadline.RemainingMs() == 0)
                return NET_FAILED;
            pollfd writable{m_nDescriptor, POLLOUT, 0};
            ::poll(&writable, 1, deadline.RemainingMs());
        }
        return NET_OK;
    }

    /// Wakes the pending read, a dial and any sender, which then let go of the connection.
    void Close()
    {
        {
            const std::lock_guard lock(m_mtxDial);
            m_bClosed = true;
            if (m_pDialer)
                m_pDialer->Stop();
        }
        if (IsConnected())
            ::shutdown(m_nDescriptor, SHUT_RDWR);
    }

private:
    /// The caller holds m_mtxDial.
    void Adopt(tcp::socket& connected)
    {
        if (m_nSendBufSize > 0)
            connected.set_option(tcp::socket::send_buffer_size(m_nSendBufSize));
        m_socket.assign(connected.local_endpoint().protocol(), connected.native_handle());
        m_nDescriptor = connected.release();
        asio::post(m_socket.get_executor(), [pSelf = shared_from_this()] {
            pSelf->Deliver(&DSocketHandler::OnConnect);
            pSelf->Receive();
        });
    }

    void Receive()
    {
        if (m_bClosed)
            return;
        m_socket.async_read_some(asio::buffer(m_block),
                                 [pSelf = shared_from_this()](asio::error_code error, size_t nLength) {
                                     pSelf->OnReceived(error, static_cast<int>(nLength));
                                 });
    }

    void OnReceived(asio::error_code error, int nLength)
    {
        if (error) {
            Deliver(&DSocketHandler::OnClose, error == asio::error::eof ? 0 : error.value());
            return;
        }
        Deliver(&DSocketHandler::OnData, m_block.data(), nLength);
        Receive();
    }

    template <class Event, class... Args>
    void Deliver(Event pEvent, Args... args)
    {
        if (!m_bClosed)
            Contain("a socket handler", [&] { (*m_pHandler.*pEvent)(m_hSocket, args...); });
    }

    const DSocketId m_hSocket;
    const DRef<DSocketHandler> m_pHandler;
    tcp::socket m_socket;
    std::vector<char> m_block;
    std::atomic<int> m_nSendBufSize{0};
    std::atomic<int> m_nDescriptor{-1};
    std::atomic<bool> m_bClosed{false};

    std::mutex m_mtxDial;        // guards m_pDialer, and orders Close() with the end of Dial()
    Dialer* m_pDialer = nullptr; // while Dial() runs
};

} // namespace

struct DNetEngine::State
{
    std::shared_ptr<Connection> Find(DSocketId hSocket)
    {
        const std::lock_guard lock(mutex);
        const auto it = connections.find(hSocket);
        return it == connections.end() ? nullptr : it->second;
    }

    asio::io_context context;
    std::thread thread;

    std::mutex mutex; // guards the members below
    std::map<DSocketId, std::shared_ptr<Connection>> connections;
    DSocketId hLast = 0;
    size_t nMaxSockets = 0; // 0 while the engine does not run
    size_t nBlockSize = 0;
};

DNetEngine::DNetEngine() : m_pState(std::make_unique<State>()) {}

DNetEngine::~DNetEngine()
{
    StopEngine();
}

int DNetEngine::StartEngine(net_engine_type_e type, int nMaxSockets, int nBlockKiB)
{
    State& state = *m_pState;
    if (type != NET_ENGINE_SELECT || nMaxSockets <= 0 || nBlockKiB <= 0)
        return NET_FAILED;
    if (state.thread.joinable() || state.context.stopped())
        return NET_FAILED;

    const Outcome started = Contain("the start of the network engine", [&] {
        state.thread = std::thread([&state, keepRunning = asio::make_work_guard(state.context)] {
            Contain("the network engine", [&] { state.context.run(); });
        });
    });
    if (started != Outcome::Completed)
        return NET_FAILED;

    const std::lock_guard lock(state.mutex);
    state.nMaxSockets = nMaxSockets;
    state.nBlockSize = static_cast<size_t>(nBlockKiB) * 1024;
    return NET_OK;
}

void DNetEngine::StopEngine()
{
    State& state = *m_pState;
    if (!state.thread.joinable())
        return;
    state.context.stop();
    state.thread.join();

    const std::lock_guard lock(state.mutex);
    state.nMaxSockets = 0;
    for (const auto& [hSocket, pConnection] : state.connections)
        pConnection->Close();
    state.connections.clear();
}

DSocketId DNetEngine::CreateTcpSocket(DRef<DSocketHandler> pHandler)
{
    State& state = *m_pState;
    const std::lock_guard lock(state.mutex);
    if (!pHandler || state.connections.size() >= state.nMaxSockets)
        return kNoSocket;

    const DSocketId hSocket = ++state.hLast;
    const Outcome created = Contain("the creation of a socket", [&] {
        state.connections[hSocket] =
            std::make_shared<Connection>(state.context, hSocket, std::move(pHandler), state.nBlockSize);
    });
    return created == Outcome::Completed ? hSocket : kNoSocket;
}

int DNetEngine::SetSendBufSize(DSocketId hSocket, int nBytes)
{
    const auto pConnection = m_pState->Find(hSocket);
    if (!pConnection || nBytes <= 0)
        return NET_FAILED;
    pConnection->SetSendBufSize(nBytes);
    return NET_OK;
}

int DNetEngine::StartTcpClient(DSocketId hSocket, const char* szHost, int nPort, int nTimeoutMs)
{
    const Deadline deadline(nTimeoutMs);
    const auto pConnection = m_pState->Find(hSocket);
    if (!pConnection || pConnection->IsConnected() || !szHost)
        return NET_FAILED;

    Contain("a TCP connect", [&] {
        Dialer dialer;
        pConnection->Dial(dialer, dialer.Dial(szHost, nPort), deadline);
    });
    return pConnection->IsConnected() ? NET_OK : NET_FAILED;
}

int DNetEngine::Send(DSocketId hSocket, const char* pData, int nLength, int nTimeoutMs)
{
    const auto pConnection = m_pState->Find(hSocket);
    if (!pConnection)
        return NET_CLOSED; // or never was
    if (!pConnection->IsConnected() || !pData || nLength < 0)
        return NET_FAILED;
    return pConnection->Send({pData, static_cast<size_t>(nLength)}, Deadline(nTimeoutMs));
}

void DNetEngine::CloseSocket(DSocketId hSocket)
{
    const auto pConnection = m_pState->Find(hSocket);
    if (!pConnection)
        return;
    pConnection->Close();
    const std::lock_guard lock(m_pState->mutex);
    m_pState->connections.erase(hSocket);
}

} // namespace tevo

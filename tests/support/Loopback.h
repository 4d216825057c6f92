#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <thread>

/// A free TCP port of 127.0.0.1, or of ::1. Connections to it succeed without being accepted. Like every
/// descriptor of this file, its own is closed on exec, so that a child process of a test inherits none.
class LoopbackPort
{
public:
    enum Manner
    {
        Listening,
        Refusing,
        Unanswering, ///< like a host that is switched off: a connect neither succeeds nor fails
    };
    enum Family
    {
        Ipv4,
        Ipv6,
    };

    explicit LoopbackPort(Manner manner = Listening, Family family = Ipv4);
    ~LoopbackPort();

    LoopbackPort(const LoopbackPort&) = delete;
    LoopbackPort& operator=(const LoopbackPort&) = delete;

    int Port() const { return m_nPort; }
    int Descriptor() const { return m_nDescriptor; }

private:
    int m_nDescriptor;
    int m_nFiller = -1;
    int m_nPort = 0;
};

/// The server's end of a connection.
class LoopbackPeer
{
public:
    explicit LoopbackPeer(int nDescriptor) : m_nDescriptor(nDescriptor) {}

    /// The next block; empty once the client has gone.
    std::string Read() const;
    std::string ReadUntilClosed() const;
    /// Sends at once, and ignores a client that has gone.
    void Write(std::string_view bytes) const;

private:
    int m_nDescriptor;
};

/// Runs `serve` for one connection after the other, on a thread of its own, and closes each afterwards.
class LoopbackServer
{
public:
    explicit LoopbackServer(std::function<void(const LoopbackPeer&)> serve,
                            LoopbackPort::Family family = LoopbackPort::Ipv4);
    ~LoopbackServer();

    int Port() const { return m_port.Port(); }

private:
    LoopbackPort m_port;
    std::thread m_thread;
};

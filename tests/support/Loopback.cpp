/*
 * Gives tests real TCP endpoints on the loopback interface. A port binds its socket in the
 * constructor and then listens, refuses or leaves connects hanging. The server runs an accept loop
 * on such a port, lends each accepted descriptor to the serve function as a peer, and closes it
 * when that function returns, so a peer must not be used later.
 */
#include "Loopback.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

LoopbackPort::LoopbackPort(Manner manner, Family family)
    : m_nDescriptor(socket(family == Ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    sockaddr_storage storage{};
    socklen_t nSize = 0;
    if (family == Ipv6) {
        auto& address = reinterpret_cast<sockaddr_in6&>(storage);
        address.sin6_family = AF_INET6;
        address.sin6_addr = in6addr_loopback;
        nSize = sizeof address;
    } else {
        auto& address = reinterpret_cast<sockaddr_in&>(storage);
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        nSize = sizeof address;
    }
    auto* pAddress = reinterpret_cast<sockaddr*>(&storage);
    // Port 0 in the zeroed address makes the system choose a free port, which getsockname() reads
    // back; on failure m_nPort stays 0.
    if (bind(m_nDescriptor, pAddress, nSize) != 0 || getsockname(m_nDescriptor, pAddress, &nSize) != 0)
        return;
    m_nPort = ntohs(family == Ipv6 ? reinterpret_cast<sockaddr_in6&>(storage).sin6_port
                                   : reinterpret_cast<sockaddr_in&>(storage).sin_port);

    // A Refusing port stays bound but never listens, so its number is reserved while connects to
    // it are refused.
    if (manner == Listening)
        listen(m_nDescriptor, SOMAXCONN);
    if (manner == Unanswering) {
        // The system ignores further connects while the queue of this one is full.
        listen(m_nDescriptor, 0);
        // A backlog of 0 still leaves room for one connection on Linux; this one takes it.
        m_nFiller = socket(storage.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (connect(m_nFiller, pAddress, nSize) != 0)
            m_nPort = 0;
    }
}

LoopbackPort::~LoopbackPort()
{
    close(m_nDescriptor);
    if (m_nFiller >= 0)
        close(m_nFiller);
}

std::string LoopbackPeer::Read() const
{
    char block[65536];
    const ssize_t nLength = recv(m_nDescriptor, block, sizeof block, 0);
    return std::string(block, nLength > 0 ? nLength : 0);
}

std::string LoopbackPeer::ReadUntilClosed() const
{
    std::string bytes;
    for (std::string block = Read(); !block.empty(); block = Read())
        bytes += block;
    return bytes;
}

void LoopbackPeer::Write(std::string_view bytes) const
{
    const int nOn = 1;
    setsockopt(m_nDescriptor, IPPROTO_TCP, TCP_NODELAY, &nOn, sizeof nOn);
    send(m_nDescriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

// m_port is declared before m_thread, so the socket exists before the thread accepts on it.
LoopbackServer::LoopbackServer(std::function<void(const LoopbackPeer&)> serve, LoopbackPort::Family family)
    : m_port(LoopbackPort::Listening, family), m_thread([this, serve = std::move(serve)] {
          for (int nPeer; (nPeer = accept4(m_port.Descriptor(), nullptr, nullptr, SOCK_CLOEXEC)) >= 0;
               close(nPeer))
              serve(LoopbackPeer(nPeer));
      })
{}

LoopbackServer::~LoopbackServer()
{
    shutdown(m_port.Descriptor(), SHUT_RDWR); // ends the wait in accept()
    m_thread.join();
}

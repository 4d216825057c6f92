#pragma once

#include <tevo/Deadline.h>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace tevo {

/// Makes TCP connections side by side on the calling thread. Destroying it abandons those still under way and
/// waits for nothing, not even for a name lookup.
class Dialer
{
public:
    enum class Progress
    {
        Pending,
        Connected,
        Failed,
    };

    struct Attempt
    {
        explicit Attempt(asio::io_context& context) : socket(context) {}

        asio::ip::tcp::socket socket;
        Progress progress = Progress::Pending;
        std::vector<asio::ip::tcp::endpoint> endpoints; // tried in turn
    };

    /// Begins a connection. The attempt lives as long as the dialer.
    Attempt& Dial(const std::string& strHost, int nPort);

    /// Lets the attempts go on until `isSettled()`, the deadline or Stop().
    template <class Predicate>
    void RunUntil(const Deadline& deadline, Predicate isSettled)
    {
        const auto keepWaiting = asio::make_work_guard(*m_pContext); // a name lookup is no work of Asio's
        while (!isSettled() && m_pContext->run_one_until(deadline.End()) > 0) {
        }
    }

    /// Ends RunUntil() at once, and any later one; those still pending stay so. Any thread.
    void Stop() { m_pContext->stop(); }

private:
    using Endpoints = std::vector<asio::ip::tcp::endpoint>;

    static void Connect(Attempt& attempt, Endpoints endpoints);
    static void ConnectTo(Attempt& attempt, size_t nEndpoint);
    void LookUpAndConnect(Attempt& attempt, const std::string& strHost, uint16_t nPort);

    const std::shared_ptr<asio::io_context> m_pContext = std::make_shared<asio::io_context>();
    std::deque<Attempt> m_attempts;
};

} // namespace tevo

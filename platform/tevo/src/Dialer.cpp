#include "Dialer.h"

#include <tevo/Contain.h>

#include <asio/connect.hpp>
#include <asio/post.hpp>

#include <limits>
#include <thread>

namespace tevo {

using asio::ip::tcp;

namespace {

/// Blocks for as long as the name service likes. Empty when the name is unknown.
std::vector<tcp::endpoint> LookUp(const std::string& strHost, uint16_t nPort)
{
    asio::io_context context;
    asio::error_code error;
    const auto found =
        tcp::resolver(context).resolve(strHost, std::to_string(nPort), tcp::resolver::numeric_service, error);
    return {found.begin(), found.end()};
}

} // namespace

Dialer::Attempt& Dialer::Dial(const std::string& strHost, int nPort)
{
    Attempt& attempt = m_attempts.emplace_back(*m_pContext);
    if (strHost.empty() || nPort <= 0 || nPort > std::numeric_limits<uint16_t>::max()) {
        attempt.progress = Progress::Failed;
        return attempt;
    }

    asio::error_code notNumeric;
    const asio::ip::address address = asio::ip::make_address(strHost, notNumeric);
    if (notNumeric)
        LookUpAndConnect(attempt, strHost, static_cast<uint16_t>(nPort));
    else
        Connect(attempt, {tcp::endpoint(address, static_cast<uint16_t>(nPort))});
    return attempt;
}

void Dialer::Connect(Attempt& attempt, const Endpoints& endpoints)
{
    asio::async_connect(attempt.socket, endpoints, [&attempt](asio::error_code error, const tcp::endpoint&) {
        attempt.progress = error ? Progress::Failed : Progress::Connected;
    });
}

// A lookup cannot be interrupted, and Asio's own resolver thread is joined by its context, so a slow name
// server would overrun every time-out. This thread is left to end by itself. What it posts is run only by
// RunUntil(), hence only while the attempt exists.
void Dialer::LookUpAndConnect(Attempt& attempt, const std::string& strHost, uint16_t nPort)
{
    std::thread([&attempt, strHost, nPort, wpContext = std::weak_ptr(m_pContext)] {
        Contain("a name lookup", [&] {
            const Endpoints endpoints = LookUp(strHost, nPort);
            if (const auto pContext = wpContext.lock())
                asio::post(*pContext, [&attempt, endpoints] { Connect(attempt, endpoints); });
        });
    }).detach();
}

} // namespace tevo

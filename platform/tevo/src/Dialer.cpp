#include "Dialer.h"

#include <tevo/Contain.h>
#include <tevo/DNetUtil.h>
#include <tevo/Immortal.h>
#include <tevo/NameLookup.h>

#include <asio/post.hpp>

#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>

namespace tevo {

using asio::ip::tcp;

namespace {

using Endpoints = std::vector<tcp::endpoint>;

struct LookupRequest
{
    std::string strHost;
    uint16_t nPort = 0;
    std::weak_ptr<asio::io_context> wpContext; // of the dialer that asked; it has given up once this is gone
    std::function<void(const Endpoints&)> onFound; // on that context's thread
};

/// A lookup cannot be interrupted, and Asio's own resolver thread is joined by its context, so a slow name
/// server would overrun every time-out. The lookups of the process are therefore made by a few threads of
/// their own, which end when nothing is left to look up. A lookup whose dialer has gone is dropped unmade.
class NameLookups
{
public:
    void Ask(LookupRequest request)
    {
        const std::lock_guard lock(m_mutex);
        m_waiting.push_back(std::move(request));
        if (m_nThreads == kMaxNameLookups)
            return;
        ++m_nThreads;
        const Outcome started = Contain("the start of a name lookup", [this] {
            std::thread([this] { Contain("a name lookup", [this] { Serve(); }); }).detach();
        });
        if (started != Outcome::Completed)
            --m_nThreads;
    }

    void Replace(NameLookup lookup)
    {
        std::unique_lock lock(m_mutex);
        m_replacement = std::move(lookup);
        m_replacedDone.wait(lock, [this] { return m_nInReplacement == 0; });
    }

private:
    void Serve()
    {
        while (const std::optional<LookupRequest> request = Next()) {
            const Endpoints endpoints = LookUp(request->strHost, request->nPort);
            if (const auto pContext = request->wpContext.lock())
                asio::post(*pContext, [onFound = request->onFound, endpoints] { onFound(endpoints); });
        }
    }

    /// Ends the calling thread's turn when there is nothing to do.
    std::optional<LookupRequest> Next()
    {
        const std::lock_guard lock(m_mutex);
        while (!m_waiting.empty() && m_waiting.front().wpContext.expired())
            m_waiting.pop_front();
        if (m_waiting.empty()) {
            --m_nThreads;
            return std::nullopt;
        }
        LookupRequest request = std::move(m_waiting.front());
        m_waiting.pop_front();
        return request;
    }

    /// Blocks for as long as the name service likes. Empty when the name is unknown.
    Endpoints LookUp(const std::string& strHost, uint16_t nPort)
    {
        NameLookup replacement;
        {
            const std::lock_guard lock(m_mutex);
            replacement = m_replacement;
            m_nInReplacement += replacement ? 1 : 0;
        }
        if (replacement) {
            std::vector<std::string> addresses;
            Contain("a replaced name lookup", [&] { addresses = replacement(strHost); });
            const std::lock_guard lock(m_mutex);
            --m_nInReplacement;
            m_replacedDone.notify_all();
            return FromTexts(addresses, nPort);
        }

        asio::io_context context;
        asio::error_code error;
        const auto found = tcp::resolver(context).resolve(strHost, std::to_string(nPort),
                                                          tcp::resolver::numeric_service, error);
        return {found.begin(), found.end()};
    }

    static Endpoints FromTexts(const std::vector<std::string>& addresses, uint16_t nPort)
    {
        Endpoints endpoints;
        for (const std::string& strAddress : addresses) {
            asio::error_code error;
            const asio::ip::address address = asio::ip::make_address(strAddress, error);
            if (!error)
                endpoints.emplace_back(address, nPort);
        }
        return endpoints;
    }

    std::mutex m_mutex; // guards the members below
    std::deque<LookupRequest> m_waiting;
    int m_nThreads = 0;
    NameLookup m_replacement;
    int m_nInReplacement = 0; // lookups that run a replacement
    std::condition_variable m_replacedDone;
};

} // namespace

void ReplaceNameLookup(NameLookup lookup)
{
    Immortal<NameLookups>().Replace(std::move(lookup));
}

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

void Dialer::Connect(Attempt& attempt, Endpoints endpoints)
{
    attempt.endpoints = std::move(endpoints);
    ConnectTo(attempt, 0);
}

// Asio opens its sockets without close-on-exec, and a program that the host starts meanwhile would keep the
// connection open. So each socket is opened here, with the flag set from the start.
void Dialer::ConnectTo(Attempt& attempt, size_t nEndpoint)
{
    asio::error_code ignored;
    attempt.socket.close(ignored);
    for (; nEndpoint < attempt.endpoints.size(); ++nEndpoint) {
        const tcp::endpoint& endpoint = attempt.endpoints[nEndpoint];
        const int nDescriptor =
            ::socket(endpoint.protocol().family(), SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
        if (nDescriptor < 0)
            continue;
        asio::error_code error;
        attempt.socket.assign(endpoint.protocol(), nDescriptor, error);
        if (error) {
            ::close(nDescriptor);
            continue;
        }
        attempt.socket.async_connect(endpoint, [&attempt, nEndpoint](asio::error_code failure) {
            if (failure)
                ConnectTo(attempt, nEndpoint + 1);
            else
                attempt.progress = Progress::Connected;
        });
        return;
    }
    attempt.progress = Progress::Failed;
}

// What the lookup posts is run only by RunUntil(), hence only while the attempt exists.
void Dialer::LookUpAndConnect(Attempt& attempt, const std::string& strHost, uint16_t nPort)
{
    const auto onFound = [&attempt](const Endpoints& endpoints) { Connect(attempt, endpoints); };
    Immortal<NameLookups>().Ask({strHost, nPort, m_pContext, onFound});
}

} // namespace tevo

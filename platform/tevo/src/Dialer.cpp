#include "Dialer.h"

#include <tevo/Contain.h>
#include <tevo/DNetUtil.h>
#include <tevo/Immortal.h>
#include <tevo/NameLookup.h>

#include <asio/post.hpp>

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace tevo {

using asio::ip::tcp;

namespace {

using Endpoints = std::vector<tcp::endpoint>;

/// One connect's wish for the addresses of a name.
struct LookupRequest
{
    std::string strHost;
    uint16_t nPort = 0;
    std::weak_ptr<asio::io_context> wpContext; // of the dialer that asked; it has given up once this is gone
    std::function<void(const Endpoints&)> onFound; // on that context's thread
};

/// A lookup cannot be interrupted, and Asio's own resolver thread is joined by its context, so a slow name
/// server would overrun every time-out. The lookups of the process are therefore made by threads of their
/// own, one for each name and at most kMaxNameLookups, which end when nothing is left to look up. One lookup
/// serves every connect that asks for its name meanwhile, so that a name whose server does not answer holds
/// one thread, whoever asks for it again. A lookup of which every asker has gone is dropped unmade.
class NameLookups
{
public:
    void Ask(LookupRequest request)
    {
        const std::lock_guard lock(m_mutex);
        std::vector<LookupRequest>& askers = m_askers[request.strHost];
        if (askers.empty())
            m_waiting.push_back(request.strHost); // else the name is being looked up, or is waiting for it
        askers.push_back(std::move(request));
        if (m_nThreads == kMaxNameLookups)
            return;

        ++m_nThreads;
        const Outcome started =
            m_bRefuseThreads ? Outcome::Failed : Contain("the start of a name lookup", [this] {
                std::thread([this] { Contain("a name lookup", [this] { Serve(); }); }).detach();
            });
        if (started == Outcome::Completed)
            return;
        // Without a thread of its own, a name would wait for one that may never come.
        if (--m_nThreads == 0)
            FailWaiting();
    }

    void RefuseThreads(bool bRefuse)
    {
        const std::lock_guard lock(m_mutex);
        m_bRefuseThreads = bRefuse;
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
        while (const std::optional<std::string> strHost = Next()) {
            const std::vector<asio::ip::address> addresses = LookUp(*strHost);
            std::vector<LookupRequest> askers;
            {
                const std::lock_guard lock(m_mutex);
                askers = std::move(m_askers.at(*strHost));
                m_askers.erase(*strHost);
            }
            Answer(askers, addresses);
        }
    }

    /// The next name that someone still waits for; none ends the calling thread's turn.
    std::optional<std::string> Next()
    {
        const std::lock_guard lock(m_mutex);
        while (!m_waiting.empty()) {
            std::string strHost = std::move(m_waiting.front());
            m_waiting.pop_front();
            std::vector<LookupRequest>& askers = m_askers.at(strHost);
            askers.erase(std::remove_if(askers.begin(), askers.end(),
                                        [](const LookupRequest& asker) { return asker.wpContext.expired(); }),
                         askers.end());
            if (!askers.empty())
                return strHost;
            m_askers.erase(strHost);
        }
        --m_nThreads;
        return std::nullopt;
    }

    /// Tells the askers of the waiting names that none was found. The caller holds m_mutex.
    void FailWaiting()
    {
        for (const std::string& strHost : m_waiting) {
            Answer(m_askers.at(strHost), {});
            m_askers.erase(strHost);
        }
        m_waiting.clear();
    }

    static void Answer(const std::vector<LookupRequest>& askers,
                       const std::vector<asio::ip::address>& addresses)
    {
        for (const LookupRequest& asker : askers) {
            Endpoints endpoints;
            for (const asio::ip::address& address : addresses)
                endpoints.emplace_back(address, asker.nPort);
            if (const auto pContext = asker.wpContext.lock())
                asio::post(*pContext, [onFound = asker.onFound, endpoints] { onFound(endpoints); });
        }
    }

    /// Blocks for as long as the name service likes. Empty when the name is unknown.
    std::vector<asio::ip::address> LookUp(const std::string& strHost)
    {
        NameLookup replacement;
        {
            const std::lock_guard lock(m_mutex);
            replacement = m_replacement;
            m_nInReplacement += replacement ? 1 : 0;
        }
        if (replacement) {
            std::vector<std::string> texts;
            Contain("a replaced name lookup", [&] { texts = replacement(strHost); });
            const std::lock_guard lock(m_mutex);
            --m_nInReplacement;
            m_replacedDone.notify_all();
            return FromTexts(texts);
        }

        asio::io_context context;
        asio::error_code error;
        const auto found =
            tcp::resolver(context).resolve(strHost, "0", tcp::resolver::numeric_service, error);
        std::vector<asio::ip::address> addresses;
        for (const auto& entry : found)
            addresses.push_back(entry.endpoint().address());
        return addresses;
    }

    static std::vector<asio::ip::address> FromTexts(const std::vector<std::string>& texts)
    {
        std::vector<asio::ip::address> addresses;
        for (const std::string& strAddress : texts) {
            asio::error_code error;
            const asio::ip::address address = asio::ip::make_address(strAddress, error);
            if (!error)
                addresses.push_back(address);
        }
        return addresses;
    }

    std::mutex m_mutex;                                         // guards the members below
    std::map<std::string, std::vector<LookupRequest>> m_askers; // of each name waiting or being looked up
    std::deque<std::string> m_waiting; // names in the order they were first asked for
    int m_nThreads = 0;
    bool m_bRefuseThreads = false;
    NameLookup m_replacement;
    int m_nInReplacement = 0; // lookups that run a replacement
    std::condition_variable m_replacedDone;
};

} // namespace

void ReplaceNameLookup(NameLookup lookup)
{
    Immortal<NameLookups>().Replace(std::move(lookup));
}

void RefuseLookupThreads(bool bRefuse)
{
    Immortal<NameLookups>().RefuseThreads(bRefuse);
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

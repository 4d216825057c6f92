#pragma once

#include "fixture/SdkTest.h"
#include "support/Loopback.h"

#include <Calyx/Bay.h>
#include <Pernix/Simulation.h>

namespace pernix = Pernix::sim;

/// The built-in site's checkpoint camera.
constexpr const char* kBarrier = "1000005$1$0$0";

/// The test has the picture service to itself while this lives.
struct ScriptedPictureService
{
    ScriptedPictureService() { pernix::TakeOver(); }
    ~ScriptedPictureService() { pernix::HandBack(); }
};

/// No ids stand for all channels.
template <class Subscription, class Export>
int Subscribe(Export call, int32_t h, Subscription info, const std::vector<std::string>& ids)
{
    std::vector<Enc_Channel_Info_t> channels(ids.size());
    for (size_t i = 0; i < ids.size(); ++i)
        CopyText(channels[i].szId, ids[i]);
    info.nChnlCount = static_cast<int32_t>(channels.size());
    info.pEncChannelnfo = channels.data();
    return call(h, &info, kPatience);
}

inline int SubscribeCars(int32_t h, int nFlag, const std::vector<std::string>& ids = {})
{
    return Subscribe(ORVEX_SubscribeBayCarInfo, h, Subscribe_Bay_Car_Info_t{0, nullptr, nFlag}, ids);
}

inline int SubscribeFlow(int32_t h, int nFlag, const std::vector<std::string>& ids, int nInterval = 15)
{
    return Subscribe(ORVEX_SubscribeTrafficFlow, h,
                     Subscribe_Traffic_Flow_Info_t{0, nInterval, nullptr, nFlag}, ids);
}

inline EAS_CarPass PassAt(const char* szChannelId, const std::string& path = {})
{
    EAS_CarPass pass{};
    CopyText(pass.szChannelId, szChannelId);
    CopyText(pass.szImg0Path, path);
    return pass;
}

inline PtsInfo ServerOn(int nId, const LoopbackPort& first, const LoopbackPort& second)
{
    return {"127.0.0.1", nId, "127.0.0.1", 1, first.Port(), second.Port(), 0};
}

inline std::string OriginOf(const LoopbackPort& port)
{
    return "http://127.0.0.1:" + std::to_string(port.Port());
}

class BayTest : protected ScriptedPictureService, public LoggedInTest
{
protected:
    /// Gives the intake's result once the worker has handled the notice.
    int Deliver(Orvex::ORVEXCBMessage& notice)
    {
        const int nResult = platform->Deliver(Orvex::ORVEX_FUNC_BAY, notice);
        Sync();
        return nResult;
    }

    template <class Record>
    int Deliver(Orvex::orvex_cmd_e command, const Record* pRecord, int nResult = 0)
    {
        const auto pNotice = sim::MakeNotice<Orvex::BayNoticeMsg<Record>>(command);
        pNotice->pInfo = pRecord;
        pNotice->m_retVal = nResult;
        return Deliver(*pNotice);
    }

    /// Makes picture server 7 known, and gives the start of its addresses. Servers are probed side by side,
    /// but the probes of one server take turns: the connection of a second probe, announced once the first
    /// has connected, shows that the first has ended and the store has taken what it found.
    std::string AnnounceServer()
    {
        Inbox<bool> connected;
        const LoopbackServer server([&](const LoopbackPeer&) { connected.Push(true); });
        const PtsInfo info{"127.0.0.1", 7, "", 1, server.Port(), 0, 0}; // one connection for each probe
        pernix::AnnounceServers(EAS_PTS_ADDED, {info});
        connected.Wait(1);
        pernix::AnnounceServers(EAS_PTS_ADDED, {info});
        connected.Wait(2);
        return "http://127.0.0.1:" + std::to_string(server.Port());
    }

    /// Gives what `rewritten` gives once it is `expected`, or when the probes have not made it so in time;
    /// they decide on threads of their own.
    static std::string AwaitRewriting(const std::function<std::string()>& rewritten,
                                      const std::string& expected)
    {
        const tevo::Deadline deadline(kPatience);
        std::string found = rewritten();
        while (found != expected && deadline.RemainingMs() > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            found = rewritten();
        }
        return found;
    }

    template <class Record, class Setter>
    Records<Record>& Listen(Setter set)
    {
        auto& records = Keep<Records<Record>>();
        EXPECT_EQ(set(h, nullptr, nullptr), ORVEX_CORE_ERROR_INVALID_PARAM);
        EXPECT_EQ(set(h, Records<Record>::Record, &records), 0);
        return records;
    }
};

#include "Instance/PDLLOrvex.h"
#include "fixture/Inbox.h"

#include <Calyx/Bay.h>

#include <gmock/gmock.h>

// The exported function takes no period below 15 seconds, so these tests go to the instance, which takes 1.

namespace {

using Orvex::sim::Args;
using testing::ElementsAre;

class FlowReport : public testing::Test
{
protected:
    FlowReport()
    {
        EXPECT_EQ(sdk.Init(nullptr), 0);
        call.emplace(sdk.Waits()); // as an exported function registers
        platform = Orvex::sim::Control::LastCreated();
        // Every request succeeds, and the built-in site sends no samples of its own.
        platform->SetPolicy([](const Orvex::sim::Request&) { return Orvex::sim::Fail(0); });
        sdk.Callbacks().SetORVEXGetTrafficFlowCallback(OnReport, this);
    }

    int Subscribe(int nFlag, const char* szChannelId, int nInterval)
    {
        Enc_Channel_Info_t channel{};
        tevo::CopyText(channel.szId, szChannelId);
        return sdk.SubscribeTrafficFlow({1, nInterval, &channel, nFlag}, kPatience);
    }

    void Send(const Orvex::TrafficFlow& sample)
    {
        const auto pNotice = Orvex::sim::MakeNotice<Orvex::BayNoticeMsg<Orvex::TrafficFlow>>(
            Orvex::ORVEX_CMD_BAY_REPORT_TRAFFIC_FLOW);
        pNotice->pInfo = &sample;
        platform->Deliver(Orvex::ORVEX_FUNC_BAY, *pNotice);
    }

    /// Returns when the worker has counted every sample.
    void Sync() { EXPECT_EQ(sdk.SubscribeAreaSpeedDetectInfo(0, kPatience), 0); }

    static int32_t OnReport(int32_t, TrafficFlow_Info_t* pCount, void* pUser)
    {
        auto& self = *static_cast<FlowReport*>(pUser);
        if (self.insideCallback)
            std::exchange(self.insideCallback, nullptr)();
        self.reports.Push(
            {pCount->szChannelId, pCount->szDirect, pCount->nInterval, pCount->nTrafficFlow, pCount->nTime});
        return 0;
    }

    Inbox<Args> reports;
    std::function<void()> insideCallback; // once
    std::shared_ptr<Orvex::sim::Control> platform;
    CPDLLOrvex sdk;
    std::optional<WaitTable::Call> call;
};

TEST_F(FlowReport, SumsEachSubscribedChannelAndStartsAgainFromZero)
{
    // With a period of 0 nothing is reported while the samples come in.
    ASSERT_EQ(Subscribe(1, "B", 0), 0);
    ASSERT_EQ(Subscribe(1, "A", 0), 0);
    Send({"B", "n", 60, 5, 1000});
    Send({"B", "s", 30, 7, 2000});
    Send({"C", "n", 60, 9, 2000});
    Send({"A", "e", 15, 65535, 3000});
    Send({"A", "e", 15, 3, 4000});
    Sync();
    ASSERT_EQ(Subscribe(0, "A", 0), 0);
    ASSERT_EQ(Subscribe(1, "B", 1), 0);

    std::vector<Args> got = reports.Wait(4);
    got.resize(4);
    EXPECT_THAT(got, ElementsAre(Args{"A", "e", 15, 2, 3000}, Args{"B", "n", 60, 12, 1000},
                                 Args{"A", "e", 15, 0, 3000}, Args{"B", "n", 60, 0, 1000}));
}

TEST_F(FlowReport, ItsCallbackMayUnsubscribeAndSubscribeWhileSamplesArrive)
{
    insideCallback = [this] {
        Send({"A", "n", 60, 4, 2000});
        EXPECT_EQ(Subscribe(0, "A", 1), 0);
        EXPECT_EQ(Subscribe(1, "A", 1), 0);
        Send({"A", "n", 60, 100, 3000});
        Sync();
    };
    ASSERT_EQ(Subscribe(1, "A", 1), 0);
    Send({"A", "n", 60, 5, 1000});

    // The sample that raced with the removal may have been counted or not.
    const std::vector<Args> got = reports.Wait(2);
    EXPECT_EQ(got[0][3], 5);
    EXPECT_THAT(got[1][3].text, testing::AnyOf("100", "104"));
}

} // namespace

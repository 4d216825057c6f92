#include "BayTest.h"
#include "Fields.h"

#include <Calyx/Picture.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kStarted = "EAS_Init(5, 5, '0')";
constexpr const char* kRegistered = "EAS_RegisterPCS(127.0.0.1, 9001, -100)";
constexpr const char* kStopped = "EAS_Clean()";

class CarPasses : public BayTest
{
protected:
    /// What the application is given for a picture path.
    std::string Rewritten(const std::string& path)
    {
        Sync();
        pernix::SendCarPass(PassAt("A", path));
        return cars.Items().back().szImg0Path;
    }

    Records<Bay_Car_Info_t>& cars = Listen<Bay_Car_Info_t>(ORVEX_SetORVEXGetBayCarInfoCallback);
};

TEST_F(CarPasses, BothCallbacksGetEveryField)
{
    auto& calls = Keep<Calls>();
    ASSERT_EQ(ORVEX_SetORVEXGetBayCarInfoCallbackEx(h, Calls::Record, &calls), 0);
    ASSERT_EQ(SubscribeCars(h, 1), 0);
    const std::string origin = AnnounceServer();

    // The texts differ in length too, and the seven paths are rewritten.
    EAS_CarPass sent{};
    Number(CarFields(sent));
    EAS_CarPass expected = sent;
    size_t nLength = 0;
    for (const auto field :
         {&EAS_CarPass::szDeviceName, &EAS_CarPass::szDeviceChnName, &EAS_CarPass::szCaptureOrg,
          &EAS_CarPass::szOptOrg, &EAS_CarPass::szOptUser, &EAS_CarPass::szOptNote}) {
        CopyText(sent.*field, std::string(10 + ++nLength, 't'));
        CopyText(expected.*field, sent.*field);
    }
    for (const auto field : {&EAS_CarPass::szImg0Path, &EAS_CarPass::szImg1Path, &EAS_CarPass::szImg2Path,
                             &EAS_CarPass::szImg3Path, &EAS_CarPass::szImg4Path, &EAS_CarPass::szImg5Path,
                             &EAS_CarPass::szImgPlatePath}) {
        const std::string path = '/' + std::string(++nLength, 'p');
        CopyText(sent.*field, '7' + path);
        CopyText(expected.*field, origin + path);
    }
    CopyText(sent.szChannelId, "channel");
    CopyText(expected.szChannelId, "channel");
    std::memset(sent.szCarNum, 'N', sizeof sent.szCarNum);
    CopyText(expected.szCarNum, sent.szCarNum);
    pernix::SendCarPass(sent);

    const Bay_Car_Info_t got = cars.Wait()[0];
    EXPECT_EQ(ValuesOf(CarFields(got)), ValuesOf(CarFields(expected)));
    Args spread{h};
    fields::VisitAll(CarFields(expected), [&](const auto& field) {
        spread.emplace_back(field);
        if constexpr (std::is_array_v<std::remove_reference_t<decltype(field)>>)
            spread.emplace_back(std::strlen(field));
    });
    EXPECT_EQ(spread.size(), 1U + 50U);
    EXPECT_THAT(calls.Items(), ElementsAre(spread));
}

TEST_F(CarPasses, OnlySubscribedChannelsAndWholeRecordsArrive)
{
    const auto arriving = [&] {
        const size_t nBefore = cars.Items().size();
        for (const char* szChannelId : {"A", "B", "C"})
            pernix::SendCarPass(PassAt(szChannelId));
        pernix::SendCarPass(PassAt("A"), 100);
        std::string ids;
        for (const Bay_Car_Info_t& car : cars.Items())
            ids += car.szChannelId;
        return ids.substr(nBefore);
    };
    EXPECT_EQ(arriving(), "");
    SubscribeCars(h, 5, {"A", "B"});
    EXPECT_EQ(arriving(), "AB");
    SubscribeCars(h, 1);
    EXPECT_EQ(arriving(), "ABC");
    SubscribeCars(h, 0);
    EXPECT_EQ(arriving(), "AB");
    SubscribeCars(h, 0, {"A"});
    EXPECT_EQ(arriving(), "B");
}

TEST_F(CarPasses, TheCentreIsAskedForUntilARegistrationSucceeds)
{
    const auto subscribeAt = [&](const char* szIp, int nPort) {
        platform->Script("GetServerInfo", sim::AnswerWith<Orvex::GetServerInfoMsg>([=](auto& answer) {
                             CopyText(answer.m_ServerInfo.ip, szIp);
                             answer.m_ServerInfo.port = nPort;
                         }));
        return SubscribeCars(h, 1);
    };
    for (const char* szIp :
         {"", "1.2.3", "1.2.3.4.5", "1.2.3.256", "1.2.3.4294967297", "1.2.3.a", "1.2.-3.4"})
        EXPECT_EQ(subscribeAt(szIp, 80), ORVEX_CORE_ERROR_INVALID_PARAM) << szIp;
    for (const int nPort : {-1, 65536})
        EXPECT_EQ(subscribeAt("1.2.3.4", nPort), ORVEX_CORE_ERROR_INVALID_PARAM);
    platform->Script("GetServerInfo", sim::Fail(1000500));
    EXPECT_EQ(SubscribeCars(h, 1), 1000500);
    pernix::FailNextRegistration(-7);
    EXPECT_EQ(subscribeAt("255..0.", 65535), -7);

    EXPECT_EQ(SubscribeCars(h, 1), 0);
    EXPECT_EQ(SubscribeCars(h, 1), 0);
    EXPECT_EQ(LastArgs("GetServerInfo"), Args{12});
    EXPECT_THAT(pernix::TakeCalls(),
                ElementsAre(kStarted, "EAS_RegisterPCS(255..0., 65535, -100)", kRegistered));
}

TEST_F(CarPasses, PathsFollowTheServersThatAnswer)
{
    ASSERT_EQ(SubscribeCars(h, 1), 0);
    pernix::TakeCalls();
    EXPECT_EQ(Rewritten("1/a.jpg"), "1/a.jpg");

    const LoopbackPort first;
    const LoopbackPort second;
    const LoopbackPort dead(LoopbackPort::Refusing);
    pernix::AnnounceServers(EAS_PTS_ADDED, {});
    pernix::AnnounceServers(EAS_PTS_ADDED, {ServerOn(1, first, second), ServerOn(2, dead, second),
                                            ServerOn(3, dead, dead), ServerOn(4, first, dead)});
    const auto rewritten = [&](const char* szPath) { return [this, szPath] { return Rewritten(szPath); }; };
    EXPECT_EQ(AwaitRewriting(rewritten("1/a.jpg"), OriginOf(first) + "/a.jpg"), OriginOf(first) + "/a.jpg");
    EXPECT_EQ(AwaitRewriting(rewritten("2/a.jpg"), OriginOf(second) + "/a.jpg"), OriginOf(second) + "/a.jpg");
    const std::string tail(250, 'x');
    const std::pair<std::string, std::string> cases[] = {
        {"1/a/b.jpg", OriginOf(first) + "/a/b.jpg"},
        {"2/a.jpg", OriginOf(second) + "/a.jpg"},
        {"1/" + tail, (OriginOf(first) + '/' + tail).substr(0, 255)},
        {"3/a.jpg", "3/a.jpg"},
        {"1/http://a", "1/http://a"},
        {"1", "1"},
        {"", ""},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(Rewritten(path), expected);

    pernix::AnnounceServers(EAS_PTS_REMOVED,
                            {ServerOn(2, dead, second), ServerOn(1, first, dead), ServerOn(4, dead, dead)});
    EXPECT_EQ(AwaitRewriting(rewritten("1/a.jpg"), "1/a.jpg"), "1/a.jpg");
    EXPECT_EQ(AwaitRewriting(rewritten("2/a.jpg"), "2/a.jpg"), "2/a.jpg");
    EXPECT_EQ(Rewritten("4/a.jpg"), OriginOf(first) + "/a.jpg");
    EXPECT_THAT(pernix::TakeCalls(), ElementsAre("EAS_AddPTS(1)", "EAS_DeletePTS(2)"));
}

/// An instance that runs `onPass` for every car pass.
struct Subscriber : Sdk
{
    explicit Subscriber(std::function<void()> first = [] {}) : onPass(std::move(first))
    {
        LogIn();
        const auto callback = [](int32_t, Bay_Car_Info_t*, void* pUser) {
            auto& self = *static_cast<Subscriber*>(pUser);
            ++self.nPasses;
            self.onPass();
            return 0;
        };
        ORVEX_SetORVEXGetBayCarInfoCallback(h, callback, this);
        EXPECT_EQ(SubscribeCars(h, 1), 0);
    }
    ~Subscriber() override { ORVEX_Destroy(h); }

    std::atomic<int> nPasses{0};
    std::function<void()> onPass;
};

class SharedPictureService : public testing::Test, ScriptedPictureService
{};

TEST_F(SharedPictureService, RunsFromTheFirstInstanceToTheLastAndServesTheNewest)
{
    const Subscriber oldest;
    const Subscriber middle;
    const Subscriber newest;
    for (const Subscriber* pReceiver : {&newest, &middle, &oldest}) {
        pernix::SendCarPass(PassAt("A"));
        EXPECT_EQ(ORVEX_Destroy(pReceiver->h), 0);
        EXPECT_EQ(pReceiver->nPasses, 1);
    }
    EXPECT_THAT(pernix::TakeCalls(), ElementsAre(kStarted, kRegistered, kStopped));

    const Subscriber later;
    pernix::SendCarPass(PassAt("A"));
    EXPECT_EQ(later.nPasses, 1);
    EXPECT_THAT(pernix::TakeCalls(), ElementsAre(kStarted, kRegistered));
}

TEST_F(SharedPictureService, ACallbackMayCreateAndDestroyOtherInstances)
{
    const Subscriber older;
    Subscriber receiver;
    receiver.onPass = [&] {
        const Subscriber passing;
        EXPECT_EQ(ORVEX_Destroy(older.h), 0);
        EXPECT_EQ(ORVEX_Destroy(receiver.h), ORVEX_CORE_ERROR_UINIT_FAIL);
    };
    pernix::SendCarPass(PassAt("A"));
    receiver.onPass = [] {};
    pernix::SendCarPass(PassAt("A"));
    EXPECT_EQ(receiver.nPasses, 2);
}

TEST_F(SharedPictureService, DestroyWaitsForItsOwnCallbackAndHoldsUpNobodyElse)
{
    Gate gate;
    Subscriber receiver;
    receiver.onPass = [&] {
        gate.Pass();
        const Sdk createdWhileTheReceiverGoes;
    };
    const auto delivery = InBackground([] { pernix::SendCarPass(PassAt("A")); });
    gate.WaitUntilReached();
    pernix::TakeCalls();

    auto destroyed = InBackground([&] { return ORVEX_Destroy(receiver.h); });
    EXPECT_EQ(destroyed.wait_for(std::chrono::milliseconds(kBrief)), std::future_status::timeout);
    EXPECT_EQ(ORVEX_Destroy(Sdk().h), 0);
    EXPECT_THAT(pernix::TakeCalls(), IsEmpty());

    gate.Open();
    EXPECT_EQ(destroyed.get(), 0);
    EXPECT_THAT(pernix::TakeCalls(), ElementsAre(kStopped));
}

TEST(PictureServiceDeathTest, AProcessMayExitDuringACarPass)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto exitDuringAPass = [] {
        Gate gate;
        const Subscriber receiver([&] { gate.Pass(); });
        gate.WaitUntilReached();
        std::exit(0);
    };
    EXPECT_EXIT(exitDuringAPass(), testing::ExitedWithCode(0), "");
}

} // namespace

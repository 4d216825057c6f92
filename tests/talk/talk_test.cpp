#include "talk/Voice.h"

#include <Calyx/Talk.h>

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr const char* kCamera = "1000001$1$0$0";

int StartTalk(int32_t h, int32_t& nSeq, Ear& ear, const char* szCameraId = kCamera, int nTimeout = kPatience)
{
    Get_TalkStream_Info_t info{{},
                               Talk_Coding_G711u,
                               Talk_Type_Channel,
                               Talk_Audio_Bits_16,
                               Talk_Audio_Sam_8K,
                               ORVEX_CORE_TRANSTYPE_TCP};
    CopyText(info.szCameraId, szCameraId);
    return ORVEX_GetTalkStream(h, nSeq, &info, Ear::Hear, &ear, nTimeout);
}

class Talk : public LoggedInTest
{
protected:
    int Start(const char* szCameraId = kCamera)
    {
        int32_t nSeq = -1;
        EXPECT_EQ(StartTalk(h, nSeq, ear, szCameraId), 0);
        return nSeq;
    }

    /// Whether a block that the platform sends now reaches the callback.
    bool IsHeard(int nSeq)
    {
        sim::DeliverVoice(*platform, Orvex::ORVEX_FUNC_TALK, -1, "lets the echoes through");
        const size_t nBefore = ear.Items().size();
        sim::DeliverVoice(*platform, Orvex::ORVEX_FUNC_TALK, nSeq, "late");
        return ear.Items().size() > nBefore;
    }

    Ear& ear = Keep<Ear>();
};

TEST_F(Talk, EchoesTheApplicationsAudioUntilItIsStopped)
{
    const void* pFun = nullptr;
    const AudioUserParam_t* pUser = nullptr;
    EXPECT_EQ(ORVEX_GetSdkAudioCallbackInfo(h, pFun, pUser), ORVEX_CORE_ERROR_WITHOUT_INIT);

    const int nSeq = Start();
    EXPECT_EQ(LastArgs("StartTalk"), (Args{kCamera, 2, 4, 16, 8000, 1, false, false}));
    const std::string audio("a\0b", 3);
    Microphone::OfTalks(h).Say(audio);
    EXPECT_THAT(ear.Wait(), ElementsAre(Args{h, nSeq, 3, kCamera, audio}));

    EXPECT_EQ(ORVEX_CloseTalkStreamBySeq(h, nSeq, kPatience), 0);
    EXPECT_EQ(LastArgs("StopTalk"), (Args{kCamera, 2, nSeq}));
    EXPECT_FALSE(IsHeard(nSeq));
    EXPECT_EQ(ORVEX_CloseTalkStreamBySeq(h, nSeq, kPatience), ORVEX_CORE_ERROR_INVALID_SEQ);
    EXPECT_EQ(Count("StopTalk"), 1u);
}

TEST_F(Talk, ARefusedFormatIsStoppedAndAnsweredWithAProposal)
{
    auto& proposals = Keep<Calls>();
    ASSERT_EQ(ORVEX_SetORVEXTalkParamCallback(h, Calls::Record, &proposals), 0);
    platform->Script("StartTalk", sim::Fail(ORVEX_RET_TALK_NOT_SUPPORT));
    platform->Script("StartTalk", sim::AnswerWith<Orvex::StartTalkMsg>([](auto& answer) {
                         answer.m_retVal = ORVEX_RET_TALK_INNVALIDPARAM;
                         answer.cmsaudioType = Talk_Coding_G726;
                         answer.cmsaudioBit = 8;
                         answer.cmssampleRate = 48000;
                     }));

    int32_t nSeq = -7;
    EXPECT_EQ(StartTalk(h, nSeq, ear), ORVEX_RET_TALK_NOT_SUPPORT);
    EXPECT_EQ(StartTalk(h, nSeq, ear), ORVEX_RET_TALK_INNVALIDPARAM);
    EXPECT_EQ(nSeq, -7);
    EXPECT_THAT(proposals.Wait(), ElementsAre(Args{h, 2, 5, 8, 48000, 1}));

    const int nFailed = platform->Requests("StartTalk").back().sequence;
    EXPECT_EQ(LastArgs("StopTalk"), (Args{kCamera, 2, nFailed}));
    EXPECT_EQ(ORVEX_CloseTalkStreamBySeq(h, nFailed, kPatience), ORVEX_CORE_ERROR_INVALID_SEQ);
    EXPECT_FALSE(IsHeard(nFailed));

    platform->Script("StartTalk", sim::Refuse());
    EXPECT_EQ(StartTalk(h, nSeq, ear), ORVEX_CORE_ERROR_SYNCFUN_ERROR);
    EXPECT_EQ(Count("StopTalk"), 2u);
}

// Also when the platform answers after the start has given up: the answer must not bring the callback back.
TEST_F(Talk, AFailedStartForgetsItsCallback)
{
    const struct
    {
        const char* szOperation;
        std::function<int(int32_t& nSeq, int nTimeout)> start;
    } starts[] = {
        {"StartTalk",
         [&](int32_t& nSeq, int nTimeout) { return StartTalk(h, nSeq, ear, kCamera, nTimeout); }},
        {"StartBroadcast",
         [&](int32_t& nSeq, int nTimeout) {
             return ORVEX_StartBroadcast(h, &nSeq, "{}", Ear::Hear, &ear, nTimeout);
         }},
    };
    for (const auto& start : starts) {
        SCOPED_TRACE(start.szOperation);
        int32_t nSeq = 0;
        platform->Script(start.szOperation, sim::Fail(16));
        EXPECT_EQ(start.start(nSeq, kPatience), 16);
        EXPECT_FALSE(IsHeard(platform->Requests(start.szOperation).back().sequence));

        platform->Script(start.szOperation, sim::Hold());
        EXPECT_EQ(start.start(nSeq, kBrief), ORVEX_CORE_ERROR_TIMEOUT);
        platform->ReleaseHeld();
        platform->Flush();
        EXPECT_FALSE(IsHeard(platform->Requests(start.szOperation).back().sequence));
    }
    EXPECT_THAT(ear.Items(), testing::IsEmpty());
}

TEST_F(Talk, AFailedStartReturnsOnlyOnceItsCallbackHasReturned)
{
    Gate gate;
    std::atomic<bool> bHeard{false};
    ear.onBlock = [&](int) {
        bHeard = true;
        gate.Pass();
    };
    sim::Reaction failLater = sim::Fail(16);
    failLater.timing = sim::Reaction::Timing::Held;
    platform->Script("StartTalk", failLater);
    auto start = InBackground([&] {
        int32_t nSeq = 0;
        return StartTalk(h, nSeq, ear);
    });
    const int nSeq = platform->WaitForRequests("StartTalk").back().sequence;
    // Until the start has registered its callback, the block is dropped.
    auto early = InBackground([&] {
        while (!bHeard)
            sim::DeliverVoice(*platform, Orvex::ORVEX_FUNC_TALK, nSeq, "early");
    });
    gate.WaitUntilReached();
    platform->ReleaseHeld();
    EXPECT_EQ(start.wait_for(50ms), std::future_status::timeout);
    gate.Open();
    EXPECT_EQ(start.get(), 16);
    early.get();
    EXPECT_FALSE(IsHeard(nSeq));
    EXPECT_EQ(ear.Items().size(), 1u);
}

TEST_F(Talk, EndsWhateverBecomesOfItsStop)
{
    const struct
    {
        sim::Reaction reaction;
        int nTimeout;
        int nResult;
    } cases[] = {{sim::Refuse(), kPatience, ORVEX_RET_SYNC_FAIL},
                 {sim::StaySilent(), kBrief, ORVEX_CORE_ERROR_TIMEOUT},
                 {sim::Fail(16), kPatience, 16},
                 {sim::AnswerEarly(), kPatience, 0}};
    for (const auto& stop : cases) {
        SCOPED_TRACE(stop.nResult);
        const int nSeq = Start();
        platform->Script("StopTalk", stop.reaction);
        EXPECT_EQ(ORVEX_CloseTalkStreamBySeq(h, nSeq, stop.nTimeout), stop.nResult);
        EXPECT_FALSE(IsHeard(nSeq));
        EXPECT_EQ(ORVEX_CloseTalkStreamBySeq(h, nSeq, kPatience), ORVEX_CORE_ERROR_INVALID_SEQ);
        // A wait record that was left behind could be cancelled.
        EXPECT_EQ(ORVEX_CancelOperationBySeq(h, platform->Requests("StopTalk").back().sequence),
                  ORVEX_CORE_ERROR_INVALID_SEQ);
    }
}

TEST_F(Talk, StopsAllTalksOfACameraAndNoOther)
{
    constexpr size_t kTalks = 70; // more than the store keeps records for
    const int nOther = Start("1000002$1$0$0");
    const int nFirst = Start();
    for (size_t i = 1; i < kTalks; ++i)
        Start();
    ASSERT_EQ(ORVEX_CloseTalkStreamBySeq(h, nFirst, kPatience), 0);

    platform->Script("StopTalk", {}, kTalks - 2);
    platform->Script("StopTalk", sim::Fail(16));
    EXPECT_EQ(ORVEX_CloseTalkStreamByCameralId(h, kCamera, kPatience), 16);
    EXPECT_EQ(Count("StopTalk"), kTalks);
    EXPECT_EQ(ORVEX_CloseTalkStreamByCameralId(h, kCamera, kPatience), ORVEX_CORE_ERROR_SYNCFUN_ERROR);
    EXPECT_TRUE(IsHeard(nOther));
}

// A stopped talk's record is kept for the next start while there are 64 or fewer; the order of the stops by
// camera shows where the next talk went.
TEST_F(Talk, KeepsUpTo64StoppedRecordsForReuse)
{
    for (const auto& [nOpen, bReused] : {std::pair(64, true), {65, false}}) {
        SCOPED_TRACE(nOpen);
        std::vector<int> vecSeq;
        vecSeq.reserve(nOpen + 1);
        for (int n = 0; n < nOpen; ++n)
            vecSeq.push_back(Start());
        ASSERT_EQ(ORVEX_CloseTalkStreamBySeq(h, vecSeq.front(), kPatience), 0);
        const int nNewest = Start();

        const size_t nBefore = Count("StopTalk");
        ASSERT_EQ(ORVEX_CloseTalkStreamByCameralId(h, kCamera, kPatience), 0);
        const std::vector<sim::Request> stops = platform->Requests("StopTalk");
        ASSERT_EQ(stops.size(), nBefore + static_cast<size_t>(nOpen));
        EXPECT_EQ(stops[nBefore].args, (Args{kCamera, 2, bReused ? nNewest : vecSeq[1]}));
        EXPECT_EQ(stops.back().args, (Args{kCamera, 2, bReused ? vecSeq.back() : nNewest}));
    }
}

TEST_F(Talk, MayBeStoppedButNotDestroyedFromItsCallback)
{
    auto& results = Keep<Inbox<int>>();
    ear.onBlock = [&](int nSeq) {
        results.Push(ORVEX_CloseTalkStreamBySeq(h, nSeq, kPatience));
        results.Push(ORVEX_Destroy(h));
        throw std::runtime_error("stays inside the library");
    };
    const int nSeq = Start();
    sim::DeliverVoice(*platform, Orvex::ORVEX_FUNC_TALK, nSeq, "first");
    sim::DeliverVoice(*platform, Orvex::ORVEX_FUNC_TALK, nSeq, "second");
    EXPECT_THAT(results.Items(), ElementsAre(0, ORVEX_CORE_ERROR_UINIT_FAIL));
}

// The callback has stopped its own talk and runs on. A stop from another thread must wait for it to return,
// as the application frees the user pointer once the stop has returned, and then say that nothing was open.
TEST_F(Talk, AnotherStopWaitsForACallbackThatHasStoppedItsOwnTalk)
{
    const struct
    {
        std::function<int(int nSeq)> stop;
        int nNothingOpen;
    } cases[] = {
        {[this](int nSeq) { return ORVEX_CloseTalkStreamBySeq(h, nSeq, kPatience); },
         ORVEX_CORE_ERROR_INVALID_SEQ},
        {[this](int) { return ORVEX_CloseTalkStreamByCameralId(h, kCamera, kPatience); },
         ORVEX_CORE_ERROR_SYNCFUN_ERROR},
    };
    for (const auto& test : cases) {
        auto& results = Keep<Inbox<int>>();
        auto& gate = Keep<Gate>();
        auto& bReturned = Keep<std::atomic<bool>>();
        ear.onBlock = [&](int nSeq) {
            results.Push(test.stop(nSeq));
            gate.Pass();
            bReturned = true;
        };
        const int nSeq = Start();
        auto delivering =
            InBackground([&] { sim::DeliverVoice(*platform, Orvex::ORVEX_FUNC_TALK, nSeq, "a"); });
        gate.WaitUntilReached();

        auto stopping = InBackground([&] {
            const int nRet = test.stop(nSeq);
            return std::pair<int, bool>(nRet, bReturned.load());
        });
        EXPECT_EQ(stopping.wait_for(100ms), std::future_status::timeout) << &test - cases;
        gate.Open();
        EXPECT_EQ(stopping.get(), (std::pair<int, bool>(test.nNothingOpen, true))) << &test - cases;
        EXPECT_THAT(results.Items(), ElementsAre(0));
        delivering.get();
        ear.onBlock = nullptr;
    }
}

TEST(TalkCallbacks, OfTwoInstancesMayStopEachOther)
{
    Gate gates[2];
    Ear ears[2];
    int32_t sequences[2] = {};
    Sdk sdks[2];
    for (int i : {0, 1}) {
        sdks[i].LogIn();
        ears[i].onBlock = [&, i](int) {
            gates[i].Pass();
            EXPECT_EQ(ORVEX_CloseTalkStreamBySeq(sdks[1 - i].h, sequences[1 - i], kPatience), 0);
        };
        ASSERT_EQ(StartTalk(sdks[i].h, sequences[i], ears[i]), 0);
        Microphone::OfTalks(sdks[i].h).Say("a");
        gates[i].WaitUntilReached();
    }
    for (Gate& gate : gates)
        gate.Open();
    for (Ear& ear : ears)
        ear.Wait();
}

TEST(TalkCallbacks, AreWaitedForByAStopAndByDestroy)
{
    for (const bool bDestroy : {false, true}) {
        Gate gate;
        Ear ear;
        ear.onBlock = [&](int) { gate.Pass(); };
        Sdk sdk;
        sdk.LogIn();
        int32_t nSeq = 0;
        ASSERT_EQ(StartTalk(sdk.h, nSeq, ear), 0);
        Microphone::OfTalks(sdk.h).Say("a");
        gate.WaitUntilReached();

        auto end = InBackground([&] {
            return bDestroy ? ORVEX_Destroy(sdk.h) : ORVEX_CloseTalkStreamBySeq(sdk.h, nSeq, kPatience);
        });
        EXPECT_EQ(end.wait_for(50ms), std::future_status::timeout);
        gate.Open();
        EXPECT_EQ(end.get(), 0);
        EXPECT_EQ(ear.Items().size(), 1u);
    }
}

// The media callbacks of different sessions run apart, and no start or stop waits for the callback of another
// session: each returns within its own time-out.
TEST_F(Talk, NoStartOrStopWaitsForTheCallbackOfAnotherSession)
{
    constexpr int kShortMs = 200;
    Gate gate;
    auto& held = Keep<Ear>();
    held.onBlock = [&](int) { gate.Pass(); };
    int32_t nHeld = -1;
    ASSERT_EQ(StartTalk(h, nHeld, held), 0);
    const int nOther = Start();
    auto holding = InBackground([&] { sim::DeliverVoice(*platform, Orvex::ORVEX_FUNC_TALK, nHeld, "held"); });
    gate.WaitUntilReached();

    const std::function<int()> calls[] = {
        [&] {
            int32_t nSeq = -1;
            return StartTalk(h, nSeq, ear, kCamera, kShortMs);
        },
        [&] {
            int32_t nSeq = -1;
            return ORVEX_StartBroadcast(h, &nSeq, "{}", Ear::Hear, &ear, kShortMs);
        },
        [&] {
            uint32_t nAudio = 0;
            uint32_t nVideo = 0;
            StartVtCallParam_t started{};
            return ORVEX_StartVtCall(h, nAudio, nVideo, &started, CALL_TYPE_VT_CALL, "8001", Ear::Hear, &ear,
                                     kShortMs);
        },
        [&] { return ORVEX_CloseTalkStreamBySeq(h, nOther, kShortMs); },
    };
    std::vector<std::future<int>> callers;
    for (const auto& call : calls) {
        callers.push_back(InBackground(call));
        EXPECT_EQ(callers.back().wait_for(std::chrono::milliseconds(kShortMs) + 1500ms),
                  std::future_status::ready)
            << callers.size();
    }
    gate.Open();
    for (auto& caller : callers)
        EXPECT_EQ(caller.get(), 0);
}

TEST_F(Talk, ASendFunctionOutlivesItsTalkAndItsInstance)
{
    const int nFirst = Start();
    const Microphone microphone = Microphone::OfTalks(h);
    ASSERT_EQ(ORVEX_CloseTalkStreamBySeq(h, nFirst, kPatience), 0);
    microphone.Say("to nobody");
    const int nSecond = Start();
    microphone.Say("again");
    EXPECT_THAT(ear.Wait(), ElementsAre(Args{h, nSecond, 3, kCamera, "again"}));

    std::atomic<bool> bDone{false};
    auto speaker = InBackground([&] {
        while (!bDone)
            microphone.Say("more");
    });
    ear.Wait(2);
    EXPECT_EQ(ORVEX_Destroy(h), 0);
    const size_t nHeard = ear.Items().size();
    microphone.Say("too late");
    bDone = true;
    speaker.wait();
    EXPECT_EQ(ear.Items().size(), nHeard);
}

// The first stop has taken the broadcast out; a second one, from another thread, finds nothing left to end,
// and still returns only once the callback that made the first stop has returned.
TEST_F(Talk, AnotherStopWaitsForACallbackThatHasStoppedItsOwnBroadcast)
{
    auto& results = Keep<Inbox<int>>();
    auto& gate = Keep<Gate>();
    auto& bReturned = Keep<std::atomic<bool>>();
    int32_t nSeq = 0;
    ear.onBlock = [&](int nBlockSeq) {
        results.Push(ORVEX_CloseBroadcastStream(h, "from inside", nBlockSeq, kPatience));
        gate.Pass();
        bReturned = true;
    };
    ASSERT_EQ(ORVEX_StartBroadcast(h, &nSeq, "targets", Ear::Hear, &ear, kPatience), 0);
    auto delivering = InBackground([&] { sim::DeliverVoice(*platform, Orvex::ORVEX_FUNC_TALK, nSeq, "a"); });
    gate.WaitUntilReached();

    auto stopping = InBackground([&] {
        const int nRet = ORVEX_CloseBroadcastStream(h, "from outside", nSeq, kPatience);
        return std::pair<int, bool>(nRet, bReturned.load());
    });
    EXPECT_EQ(stopping.wait_for(100ms), std::future_status::timeout);
    gate.Open();
    EXPECT_TRUE(stopping.get().second);
    EXPECT_THAT(results.Items(), ElementsAre(0));
    delivering.get();
    ear.onBlock = nullptr;
}

TEST_F(Talk, BroadcastsAndReportsTheStatus)
{
    int32_t nSeq = 0;
    ASSERT_EQ(ORVEX_StartBroadcast(h, &nSeq, "targets", Ear::Hear, &ear, kPatience), 0);
    EXPECT_EQ(LastArgs("StartBroadcast"), Args{"targets"});
    Microphone::OfTalks(h).Say("attention");
    EXPECT_THAT(ear.Wait(), ElementsAre(Args{h, nSeq, 6, "", "attention"}));

    auto& reports = Keep<Calls>();
    ASSERT_EQ(ORVEX_SetBroadcastReportStatusCallback(h, Calls::Record, &reports), 0);
    const auto pReport = sim::MakeNotice<Orvex::BroadCastReportMsg>(Orvex::ORVEX_CMD_PEC_BROADCAST_REPORT);
    std::memset(pReport->szCameraId, 'c', sizeof pReport->szCameraId);
    pReport->rType = BROADCAST_TYPE_PLAY_STATUS;
    pReport->time = 5000000000;
    pReport->status = 3;
    platform->Notify(Orvex::ORVEX_FUNC_PEC, pReport);
    EXPECT_THAT(reports.Wait(), ElementsAre(Args{h, std::string(63, 'c'), 1501, 5000000000, 3}));

    EXPECT_EQ(ORVEX_CloseBroadcastStream(h, "the end", nSeq, kPatience), 0);
    EXPECT_EQ(LastArgs("StopBroadcast"), (Args{"the end", nSeq}));
    EXPECT_FALSE(IsHeard(nSeq));
}

TEST_F(Talk, ABroadcastThatTimesOutStillGivesItsSequenceAndSendFunction)
{
    int32_t nSeq = -7;
    platform->Script("StartBroadcast", sim::Refuse());
    EXPECT_EQ(ORVEX_StartBroadcast(h, &nSeq, "{}", nullptr, nullptr, kPatience),
              ORVEX_CORE_ERROR_SYNCFUN_ERROR);
    EXPECT_EQ(nSeq, -7);

    platform->Script("StartBroadcast", sim::Hold());
    EXPECT_EQ(ORVEX_StartBroadcast(h, &nSeq, "{}", nullptr, nullptr, kBrief), ORVEX_CORE_ERROR_TIMEOUT);
    EXPECT_EQ(nSeq, platform->Requests("StartBroadcast").back().sequence);
    Microphone::OfTalks(h).Say("without a callback");
    EXPECT_FALSE(IsHeard(nSeq));
}

TEST_F(Talk, RefusesNullPointers)
{
    const size_t nRequests = platform->Requests().size();
    int32_t nSeq = 0;
    Microphone microphone;
    EXPECT_THAT((std::vector{ORVEX_GetTalkStream(h, nSeq, nullptr, Ear::Hear, &ear, kBrief),
                             ORVEX_CloseTalkStreamByCameralId(h, nullptr, kBrief),
                             ORVEX_GetAudioSendFunCallBack(h, nullptr, &microphone.pUser),
                             ORVEX_GetAudioSendFunCallBack(h, &microphone.pFun, nullptr),
                             ORVEX_StartBroadcast(h, nullptr, "{}", Ear::Hear, &ear, kBrief),
                             ORVEX_StartBroadcast(h, &nSeq, nullptr, Ear::Hear, &ear, kBrief),
                             ORVEX_CloseBroadcastStream(h, nullptr, 1, kBrief),
                             ORVEX_SetORVEXTalkParamCallback(h, nullptr, nullptr)}),
                testing::Each(ORVEX_CORE_ERROR_INVALID_PARAM));
    EXPECT_EQ(platform->Requests().size(), nRequests);
}

} // namespace

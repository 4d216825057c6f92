// A close that finds another close of its stream or call under way, every kind and every close function.

#include "media/MediaTest.h"
#include "talk/Voice.h"

#include <thread>

namespace {

using namespace std::chrono_literals;
using Orvex::ORVEX_FUNC_CALL;
using Orvex::ORVEX_FUNC_TALK;

/// A media or save-finished callback whose first call runs `inside` and then marks that it returns.
struct Held
{
    static int32_t OnMedia(int32_t, int32_t nSeq, int32_t, const char*, int32_t, char*, int32_t, void* pUser)
    {
        static_cast<Held*>(pUser)->Run(nSeq);
        return 0;
    }

    static int32_t OnSaved(int32_t, int32_t nSeq, void* pUser)
    {
        static_cast<Held*>(pUser)->Run(nSeq);
        return 0;
    }

    void Run(int nKey)
    {
        if (bEntered.exchange(true))
            return;
        inside(nKey);
        bReturned = true;
    }

    std::function<void(int nKey)> inside;
    std::atomic<bool> bEntered{false};
    std::atomic<bool> bReturned{false};
};

constexpr int kShortMs = 200;

class SecondClose : public MediaTest
{
protected:
    struct Member
    {
        const char* szName;
        std::function<int(Held&)> open; ///< gives the key that the closes take
        std::function<void(int nKey)> feed;
        const char* szFirstStop; ///< the request of the first close
        std::function<int(int nKey, int nTimeout)> first;
        std::function<int(int nKey, int nTimeout)> second;
        int nNothingOpen = ORVEX_CORE_ERROR_INVALID_SEQ;
        bool bHoldsInCallback = true; ///< whether a callback's own first close can be held at the platform
    };

    std::vector<Member> Members();

    /// The first close is made by the callback, and its answer is held.
    void FromItsOwnCallback(const Member& member)
    {
        Held& held = Keep<Held>();
        auto& results = Keep<Inbox<int>>();
        held.inside = [&](int nKey) { results.Push(member.first(nKey, kPatience)); };
        platform->Script(member.szFirstStop, sim::Hold());
        const size_t nStops = Count(member.szFirstStop);
        const int nKey = member.open(held);
        auto feeding = InBackground([&] { member.feed(nKey); });
        platform->WaitForRequests(member.szFirstStop, nStops + 1);

        auto closing = InBackground([&] {
            const int nRet = member.second(nKey, kPatience);
            return std::pair(nRet, held.bReturned.load());
        });
        EXPECT_EQ(closing.wait_for(100ms), std::future_status::timeout);
        platform->ReleaseHeld();
        EXPECT_EQ(closing.get(), std::pair(member.nNothingOpen, true));
        EXPECT_THAT(results.Wait(), testing::ElementsAre(0));
    }

    /// The first close is made by another thread while the callback runs, and waits for it.
    void FromAnotherThread(const Member& member)
    {
        Held& held = Keep<Held>();
        Gate& gate = Keep<Gate>();
        held.inside = [&](int) { gate.Pass(); };
        const size_t nStops = Count(member.szFirstStop);
        const int nKey = member.open(held);
        auto feeding = InBackground([&] { member.feed(nKey); });
        gate.WaitUntilReached();
        auto first = InBackground([&] { return member.first(nKey, kPatience); });
        platform->WaitForRequests(member.szFirstStop, nStops + 1);

        auto closing = InBackground([&] {
            const int nRet = member.second(nKey, kPatience);
            return std::pair(nRet, held.bReturned.load());
        });
        EXPECT_EQ(closing.wait_for(100ms), std::future_status::timeout);
        gate.Open();
        EXPECT_EQ(first.get(), 0);
        EXPECT_EQ(closing.get(), std::pair(member.nNothingOpen, true));
    }

    /// The first close is made by another thread while the callback runs, and the second by the callback of
    /// another stream. Nothing waits for that callback, so the second close waits like any other.
    void FromAnotherStreamsCallback(const Member& member)
    {
        Held& held = Keep<Held>();
        Gate& gate = Keep<Gate>();
        held.inside = [&](int) { gate.Pass(); };
        const size_t nStops = Count(member.szFirstStop);
        const int nKey = member.open(held);
        auto feeding = InBackground([&] { member.feed(nKey); });
        gate.WaitUntilReached();
        auto first = InBackground([&] { return member.first(nKey, kPatience); });
        platform->WaitForRequests(member.szFirstStop, nStops + 1);

        auto& seconds = Keep<Inbox<std::pair<int, bool>>>();
        auto& other = Keep<Viewer>();
        other.once = [&](int) { seconds.Push({member.second(nKey, kPatience), held.bReturned.load()}); };
        auto otherFeeding = InBackground([this, feed = Feed(MediaTest::OpenLive(other))] { feed.Send("b"); });
        std::this_thread::sleep_for(100ms);
        EXPECT_THAT(seconds.Items(), testing::IsEmpty());
        gate.Open();
        EXPECT_EQ(first.get(), 0);
        EXPECT_THAT(seconds.Wait(), testing::ElementsAre(std::pair(member.nNothingOpen, true)));
    }

    /// The callback's own close runs into its time-out, and the callback goes on. A second close from another
    /// thread, which has waited for the first, must not return before the callback.
    void FromItsOwnCallbackTimingOut(const Member& member)
    {
        Held& held = Keep<Held>();
        Gate& gate = Keep<Gate>();
        auto& results = Keep<Inbox<int>>();
        held.inside = [&](int nKey) {
            results.Push(member.first(nKey, kShortMs));
            gate.Pass();
        };
        // The first reaches the platform, but its answer does not: the platform then knows nothing of the
        // second.
        platform->Script(member.szFirstStop, sim::StaySilent());
        platform->Script(member.szFirstStop, sim::Fail(ORVEX_RET_UNKNOWN_SESSION));
        const size_t nStops = Count(member.szFirstStop);
        const int nKey = member.open(held);
        auto feeding = InBackground([&] { member.feed(nKey); });
        platform->WaitForRequests(member.szFirstStop, nStops + 1);

        auto closing = InBackground([&] {
            const int nRet = member.second(nKey, kPatience);
            return std::pair(nRet, held.bReturned.load());
        });
        EXPECT_THAT(results.Wait(), testing::ElementsAre(ORVEX_CORE_ERROR_TIMEOUT));
        gate.WaitUntilReached();
        EXPECT_EQ(closing.wait_for(100ms), std::future_status::timeout);
        gate.Open();
        EXPECT_TRUE(closing.get().second);
        platform->ClearScripts();
    }

    /// The first close is held at the platform: the second waits for it no longer than its own time-out,
    /// sends nothing, and leaves the stream to the first.
    void SecondWithAShortTimeout(const Member& member)
    {
        platform->Script(member.szFirstStop, sim::Hold());
        const size_t nStops = Count(member.szFirstStop);
        const int nKey = member.open(Keep<Held>());
        auto first = InBackground([&] { return member.first(nKey, kPatience); });
        platform->WaitForRequests(member.szFirstStop, nStops + 1);

        const auto begun = std::chrono::steady_clock::now();
        EXPECT_EQ(member.second(nKey, kShortMs), ORVEX_CORE_ERROR_TIMEOUT);
        EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::milliseconds(kShortMs) + 1500ms);
        EXPECT_EQ(Count(member.szFirstStop), nStops + 1);
        platform->ReleaseHeld();
        EXPECT_EQ(first.get(), 0);
    }

    int OpenLive(Held& held, std::optional<orvex_stream_convertor_type_e> scType = {})
    {
        int32_t nSeq = -1;
        EXPECT_EQ(scType ? ORVEX_GetRealStreamEx(h, nSeq, &live, *scType, Held::OnMedia, &held, kPatience)
                         : ORVEX_GetRealStream(h, nSeq, &live, Held::OnMedia, &held, kPatience),
                  0);
        return nSeq;
    }

    int Play(Held& held)
    {
        int32_t nSeq = -1;
        EXPECT_EQ(ORVEX_GetRecordStreamByTime(h, nSeq, &past, Held::OnMedia, &held, kPatience), 0);
        return nSeq;
    }

    int SaveUntilTheEnd(Held& held)
    {
        EXPECT_EQ(ORVEX_SetORVEXSaveRecordFinishedCallback(h, Held::OnSaved, &held), 0);
        return Save(dir.Path(std::to_string(++nSaves) + ".mp4"));
    }

    void FeedBlocks(int nSeq, bool bWithEndMark = false) const
    {
        const sim::MediaFeed feed = Feed(nSeq);
        for (const std::string& block : blocks)
            feed.Send(block);
        if (bWithEndMark)
            feed.Send("");
    }

    int Talk(Held& held)
    {
        Get_TalkStream_Info_t info{{},
                                   Talk_Coding_G711u,
                                   Talk_Type_Channel,
                                   Talk_Audio_Bits_16,
                                   Talk_Audio_Sam_8K,
                                   ORVEX_CORE_TRANSTYPE_TCP};
        CopyText(info.szCameraId, kCamera);
        int32_t nSeq = -1;
        EXPECT_EQ(ORVEX_GetTalkStream(h, nSeq, &info, Held::OnMedia, &held, kPatience), 0);
        return nSeq;
    }

    int Broadcast(Held& held)
    {
        int32_t nSeq = -1;
        EXPECT_EQ(ORVEX_StartBroadcast(h, &nSeq, "{}", Held::OnMedia, &held, kPatience), 0);
        return nSeq;
    }

    int Intercom(Held& held)
    {
        StartVtCallParam_t started{};
        EXPECT_EQ(ORVEX_StartVtCall(h, nAudio, nVideo, &started, CALL_TYPE_VT_CALL, "8001", Held::OnMedia,
                                    &held, kPatience),
                  0);
        return static_cast<int>(nAudio);
    }

    int GroupCall(Held& held)
    {
        int32_t nCall = -1;
        EXPECT_EQ(ORVEX_StartCall(h, nCall, CALL_TYPE_GROUP_CALL, "guards", Held::OnMedia, &held, kPatience),
                  0);
        return nCall;
    }

    void Voice(Orvex::orvex_func_mdl_e module, int nSession) const
    {
        sim::DeliverVoice(*platform, module, nSession, "a");
    }

    const std::vector<std::string> blocks = RecordThenMute(1); // that a converter makes something of
    int nSaves = 0;
    uint32_t nAudio = 0;
    uint32_t nVideo = 0;
};

std::vector<SecondClose::Member> SecondClose::Members()
{
    const auto openLive = [this](Held& held) { return OpenLive(held); };
    const auto feed = [this](int nSeq) { FeedBlocks(nSeq); };
    const auto bySeq = [this](int32_t (*close)(int32_t, int32_t, int32_t)) {
        return [this, close](int nSeq, int nTimeout) { return close(h, nSeq, nTimeout); };
    };
    const auto byCamera = [this](int32_t (*close)(int32_t, const char*, int32_t)) {
        return [this, close](int, int nTimeout) { return close(h, kCamera, nTimeout); };
    };
    const auto play = [this](Held& held) { return Play(held); };
    const auto talk = [this](Held& held) { return Talk(held); };
    const auto talkVoice = [this](int nSeq) { Voice(ORVEX_FUNC_TALK, nSeq); };
    const auto intercom = [this](Held& held) { return Intercom(held); };
    const auto callVoice = [this](int nSession) { Voice(ORVEX_FUNC_CALL, nSession); };
    const auto stopVt = [this](int, int nTimeout) {
        return ORVEX_StopVtCall(h, "8001", nAudio, nVideo, 1, 2, nTimeout);
    };
    const auto byeVt = [this](int, int nTimeout) {
        return ORVEX_ByeVtCall(h, "8001", nAudio, nVideo, 3, nTimeout);
    };
    const auto cancelVt = [this](int, int nTimeout) {
        return ORVEX_SendCancelVtCall(h, "8001", nAudio, nVideo, 1, 2, nTimeout);
    };
    const auto group = [this](Held& held) { return GroupCall(held); };
    const auto stopCall = [this](int nCall, int nTimeout) {
        return ORVEX_StopCall(h, nCall, "guards", nTimeout);
    };
    const auto byeCall = [this](int nCall, int nTimeout) {
        return ORVEX_ByeCall(h, nCall, "guards", 1, nTimeout);
    };
    const auto closeBroadcast = [this](int nSeq, int nTimeout) {
        return ORVEX_CloseBroadcastStream(h, "{}", nSeq, nTimeout);
    };

    return {
        {"live", openLive, feed, "CloseVideo", bySeq(ORVEX_CloseRealStreamBySeq),
         bySeq(ORVEX_CloseRealStreamBySeq)},
        {"converted", [this](Held& held) { return OpenLive(held, ORVEX_CORE_FX_RTP); }, feed, "CloseVideo",
         bySeq(ORVEX_CloseRealStreamBySeq), bySeq(ORVEX_CloseRealStreamBySeq)},
        {"playback", play, feed, "StopPlayback", bySeq(ORVEX_CloseRecordStreamBySeq),
         bySeq(ORVEX_CloseRecordStreamBySeq)},
        {"playback, synchronous stop", play, feed, "StopPlayback", bySeq(ORVEX_SynchroCloseRecordStreamBySeq),
         bySeq(ORVEX_SynchroCloseRecordStreamBySeq)},
        {"playback by camera", play, feed, "StopPlayback", byCamera(ORVEX_CloseRecordStreamByCameraId),
         byCamera(ORVEX_CloseRecordStreamByCameraId), ORVEX_RET_SUCCESS},
        {"playback by camera, synchronous stop", play, feed, "StopPlayback",
         byCamera(ORVEX_SynchroCloseRecordStreamByCameraId),
         byCamera(ORVEX_SynchroCloseRecordStreamByCameraId), ORVEX_RET_SUCCESS},
        {"download", [this](Held& held) { return SaveUntilTheEnd(held); },
         [this](int nSeq) { FeedBlocks(nSeq, true); }, "StopPlayback", bySeq(ORVEX_CloseRecordStreamBySeq),
         bySeq(ORVEX_CloseRecordStreamBySeq)},
        {"talk", talk, talkVoice, "StopTalk", bySeq(ORVEX_CloseTalkStreamBySeq),
         bySeq(ORVEX_CloseTalkStreamBySeq)},
        {"talk by camera", talk, talkVoice, "StopTalk", byCamera(ORVEX_CloseTalkStreamByCameralId),
         byCamera(ORVEX_CloseTalkStreamByCameralId), ORVEX_CORE_ERROR_SYNCFUN_ERROR},
        {"broadcast", [this](Held& held) { return Broadcast(held); }, talkVoice, "StopBroadcast",
         closeBroadcast, closeBroadcast},
        {"intercom stop", intercom, callVoice, "StopVtCall", stopVt, stopVt},
        {"intercom bye", intercom, callVoice, "ByeVtCall", byeVt, byeVt},
        {"intercom cancel after a stop", intercom, callVoice, "StopVtCall", stopVt, cancelVt},
        // A cancel waits for no answer, so that one made by the callback is never under way.
        {"intercom stop after a cancel", intercom, callVoice, "sendCancelVtCall", cancelVt, stopVt,
         ORVEX_CORE_ERROR_INVALID_SEQ, false},
        {"group call stop", group, callVoice, "StopCall", stopCall, stopCall},
        {"group call bye", group, callVoice, "ByeCall", byeCall, byeCall},
    };
}

TEST_F(SecondClose, WaitsForTheCloseUnderWayAndForTheCallbackAndThenFindsNothingOpen)
{
    for (const Member& member : Members()) {
        if (member.bHoldsInCallback) {
            SCOPED_TRACE(std::string(member.szName) + ", first closed by its own callback");
            FromItsOwnCallback(member);
        }
        SCOPED_TRACE(std::string(member.szName) + ", first closed by another thread");
        FromAnotherThread(member);
    }
}

TEST_F(SecondClose, FromInsideAnotherStreamsCallbackWaitsAsWell)
{
    for (const Member& member : Members()) {
        SCOPED_TRACE(member.szName);
        FromAnotherStreamsCallback(member);
    }
}

TEST_F(SecondClose, WaitsForTheCallbackWhoseOwnCloseTimedOut)
{
    for (const Member& member : Members()) {
        if (member.bHoldsInCallback) {
            SCOPED_TRACE(member.szName);
            FromItsOwnCallbackTimingOut(member);
        }
    }
}

TEST_F(SecondClose, WaitsForTheFirstNoLongerThanItsOwnTimeout)
{
    for (const Member& member : Members()) {
        if (member.bHoldsInCallback) {
            SCOPED_TRACE(member.szName);
            SecondWithAShortTimeout(member);
        }
    }
}

} // namespace

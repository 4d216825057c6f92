// A close that finds another close of its stream or call under way, every kind and every close function.

#include "media/MediaTest.h"
#include "talk/Voice.h"

#include <dlfcn.h>

#include <filesystem>
#include <regex>
#include <set>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Orvex::ORVEX_FUNC_CALL;
using Orvex::ORVEX_FUNC_TALK;

/// A media or save-finished callback whose first call runs `inside` and then marks that it returns.
struct Held
{
    // The library takes plain function pointers, so the callbacks are static and find their Held
    // again through the user pointer. That pointer has to stay valid for as long as the library
    // may still call, which is why the scenarios take their Held from Keep instead of making it a
    // local.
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

    // For a picture the key is the session that the callback is given. It goes to `inside` in the
    // same way as a stream's sequence does, so one Held serves streams, calls and the picture
    // monitor.
    static int OnPicture(int nSession, const char*, char*, int, void* pUser, orvex_picdata_notify_e)
    {
        static_cast<Held*>(pUser)->Run(nSession);
        return 0;
    }

    // Completions go to Report and not to Run: the tests want to know what result arrived and how
    // often, which the single pass through Run would hide.
    static void OnLogin(int32_t, int32_t nRet, void* pUser) { static_cast<Held*>(pUser)->Report(nRet); }

    static void OnTree(int32_t, int32_t nRet, int32_t, void* pUser)
    {
        static_cast<Held*>(pUser)->Report(nRet);
    }

    /// A completion, which comes once; `inside` is not run.
    void Report(int nRet)
    {
        bEntered = true; // before the report that a test may be waiting for
        reports.Push(nRet);
    }

    void Run(int nKey)
    {
        // The exchange lets exactly one delivery through, even if two threads arrive together.
        // FeedBlocks sends several blocks for one stream, and a call has two sessions, so without
        // this `inside` would close or wait at the gate again. Later deliveries return at once,
        // even while the first is still inside.
        if (bEntered.exchange(true))
            return;
        inside(nKey);
        // Set after `inside` has come back, so a test that reads false right after a close
        // returned knows that the close did not wait for the callback.
        bReturned = true;
    }

    // The default does nothing, which is enough where a test asks merely whether the callback
    // came, as in StartFails, or needs just a stream to close, as in SecondWithAShortTimeout.
    std::function<void(int nKey)> inside = [](int) {};
    // Filled by Report alone. For a media or save-finished callback it stays empty, so the limit
    // of one report in StartFails holds there trivially.
    Inbox<int> reports;
    // Both flags are written on the thread that delivers and read on the test's own threads, hence
    // atomic.
    std::atomic<bool> bEntered{false};
    std::atomic<bool> bReturned{false};
};

// The time-out for calls that are meant to run out of time. It is twice the 100 ms for which the
// scenarios watch that a close is still waiting.
constexpr int kShortMs = 200;

// Members() and Starts() are tables of what can be opened or started, and each scenario method
// below takes one row through one order of events. The scenarios fix that order with gates,
// scripted answers and counted requests; a pause of 100 ms serves just to show that something has
// not happened yet.
class SecondClose : public MediaTest
{
protected:
    // One row of the closing table. `first` and `second` may be different functions for the same
    // stream or call: in "intercom cancel after a stop" the first is a stop and the second a
    // cancel.
    struct Member
    {
        const char* szName;
        std::function<int(Held&)> open; ///< gives the key that the closes take
        // Makes the platform deliver something, so that the callback is entered. It is empty for
        // the picture monitor, whose pictures come without being asked for.
        std::function<void(int nKey)> feed;
        const char* szFirstStop; ///< the request of the first close
        // Both closes get the key from `open`, but some rows ignore it and name the camera or the
        // call's sessions instead. The time-out is in milliseconds.
        std::function<int(int nKey, int nTimeout)> first;
        std::function<int(int nKey, int nTimeout)> second;
        /// What a later close gives; none where that is the platform's answer to a request of its own.
        std::optional<int> nNothingOpen = ORVEX_CORE_ERROR_INVALID_SEQ;
        bool bHoldsInCallback = true;   ///< whether a callback's own first close can be held at the platform
        bool bTakesTimeout = true;      ///< whether the close has a time-out of its own
        bool bHoldsThePlatform = false; ///< whether its callback runs on the thread that brings the answers
    };

    std::vector<Member> Members();

    /// A later close's result, and whether the callback had returned by then.
    static void ExpectNothingOpen(const Member& member, std::pair<int, bool> closed)
    {
        // This holds for every row: whatever a later close returns, it must not return before the
        // callback has. The result is compared just where the row names one.
        EXPECT_TRUE(closed.second);
        if (member.nNothingOpen) {
            EXPECT_EQ(closed.first, *member.nNothingOpen);
        }
    }

    /// A start of what delivers to a callback with a user pointer.
    struct Start
    {
        const char* szName;
        const char* szRequest;                         ///< the operation of its request
        std::function<int(Held&, int nTimeout)> start; ///< gives its result
        std::function<void(int nSeq)> feed; ///< what the platform sends under the request's sequence
        bool bReports = false;              ///< its callback is a completion, which comes once
    };

    std::vector<Start> Starts();

    /// The start's answer comes as `reaction` says, after the start has given up when it is late.
    void StartFails(const Start& member, sim::Reaction reaction, bool bLate)
    {
        Held& held = Keep<Held>();
        // Counted before the start, because a request that could not be sent has no sequence.
        // Taking the last recorded request without this comparison could pick one from an earlier
        // start.
        const size_t nRequests = Count(member.szRequest);
        platform->Script(member.szRequest, std::move(reaction));
        const int nRet = member.start(held, kShortMs);
        const bool bSent = Count(member.szRequest) > nRequests;
        // A start with a completion may fail in two ways. Either it returns the failure itself, or
        // it returns success and the callback then brings exactly one result that is not success.
        // A start with a media or save-finished callback has to return the failure.
        if (member.bReports) {
            if (nRet == ORVEX_RET_SUCCESS) {
                EXPECT_THAT(held.reports.Wait(), testing::ElementsAre(testing::Ne(ORVEX_RET_SUCCESS)));
            }
        } else {
            EXPECT_NE(nRet, ORVEX_RET_SUCCESS);
        }
        // Releasing the answer at this point, after the start has returned, is what makes it late.
        // Released earlier, it would simply be a successful start.
        if (bLate)
            platform->ReleaseHeld();
        // The platform now sends under the sequence of the failed request. If the start had left
        // its callback registered, this delivery would reach `held`.
        if (bSent)
            member.feed(platform->Requests(member.szRequest).back().sequence);
        // What follows checks that something did not happen, so the platform's pending work is
        // flushed first.
        platform->Flush();
        // The callback may have been entered in one case alone: a completion whose start was
        // accepted. A completion whose start failed at once must stay silent as well, since the
        // caller already has the result.
        EXPECT_EQ(held.bEntered.load(), member.bReports && nRet == ORVEX_RET_SUCCESS);
        // A time-out followed by the late answer could report twice; two entries here would show
        // it.
        EXPECT_LE(held.reports.Items().size(), 1U);
        // A script that the start did not use up would otherwise meet the next start that sends
        // the same operation.
        platform->ClearScripts();
    }

    /// The close of a stream whose callback runs meets a destroy: the close returns once the callback has.
    void AgainstDestroy(const Member& member)
    {
        // The callback stands at the gate while a destroy and a close run on two other threads.
        // Nothing orders those two, so the result of the close is not checked but just printed on
        // failure; what counts is that the callback had returned.
        Held& held = Keep<Held>();
        Gate& gate = Keep<Gate>();
        held.inside = [&](int) { gate.Pass(); };
        const int nKey = member.open(held);
        auto feeding = InBackground([&] { member.feed(nKey); });
        gate.WaitUntilReached();
        auto destroying = InBackground([this] { return ORVEX_Destroy(h); });
        // The flag is read on the closing thread straight after the close. Read later by the test,
        // it might have become true in the meantime and hide a close that returned too early.
        auto closing = InBackground([&] {
            const int nRet = member.first(nKey, kPatience);
            return std::pair(nRet, held.bReturned.load());
        });
        // With the callback still at the gate, the close must not be done after 100 ms. Opening
        // the gate is what lets it go on.
        EXPECT_EQ(closing.wait_for(100ms), std::future_status::timeout);
        gate.Open();
        const auto [nRet, bReturned] = closing.get();
        EXPECT_TRUE(bReturned) << nRet;
        EXPECT_EQ(destroying.get(), 0);
        feeding.wait(); // before its platform goes
        // The loop over the members goes on with the same fixture, and `h` no longer names a
        // living instance.
        Renew();
    }

    /// A new instance in place of the destroyed one, logged in, with its cameras muted.
    void Renew()
    {
        ORVEX_Destroy(h);
        ASSERT_EQ(ORVEX_Create(ORVEX_CORE_SDK_SERVER, h), 0);
        // The control belongs to the instance created just before, so it is fetched right after
        // the create. Until then `platform` still refers to the old instance, and requests would
        // be counted and scripted on the wrong one.
        platform = sim::Control::LastCreated();
        platform->StartRecording();
        LogIn();
        sim::MuteCameras(*platform);
    }

    /// The name of an export, which the table of members notes.
    template <class Function>
    const char* Named(Function* pFunction)
    {
        // Uses enters the function in `used` and leaves its name in `szLastUsed`. The name points
        // into the symbol table of the loaded library, so a row can keep the bare pointer.
        Uses(pFunction);
        return szLastUsed;
    }

    /// The first close is made by the callback, and its answer is held.
    void FromItsOwnCallback(const Member& member)
    {
        // The callback closes its own stream. That first close cannot wait for the callback it
        // runs in, so it waits for the platform's answer alone, while a second close from outside
        // has both to wait for.
        Held& held = Keep<Held>();
        auto& results = Keep<Inbox<int>>();
        held.inside = [&](int nKey) { results.Push(member.first(nKey, kPatience)); };
        // Scripted before the stream is opened and fed, since the callback sends the stop as soon
        // as it is entered.
        platform->Script(member.szFirstStop, sim::Hold());
        // Earlier rows and scenarios have sent the same operation, so the wait below is for one
        // more than were there. With 3 stops recorded so far, it waits for the fourth.
        const size_t nStops = Count(member.szFirstStop);
        const int nKey = member.open(held);
        auto feeding = InBackground([&] { member.feed(nKey); });
        // Once the stop has reached the platform, the first close is surely under way. A second
        // close begun earlier might itself become the first.
        platform->WaitForRequests(member.szFirstStop, nStops + 1);

        auto closing = InBackground([&] {
            const int nRet = member.second(nKey, kPatience);
            return std::pair(nRet, held.bReturned.load());
        });
        EXPECT_EQ(closing.wait_for(100ms), std::future_status::timeout);
        // The answer ends the first close, the callback then returns, and after that the second
        // close may return. The second must find the stream gone, and the first must have
        // succeeded, once.
        platform->ReleaseHeld();
        ExpectNothingOpen(member, closing.get());
        EXPECT_THAT(results.Wait(), testing::ElementsAre(0));
    }

    /// The first close is made by another thread while the callback runs, and waits for it.
    void FromAnotherThread(const Member& member)
    {
        // Here the platform answers the stop in its usual way, so it is the callback at the gate
        // that keeps both closes waiting, not a held answer.
        Held& held = Keep<Held>();
        Gate& gate = Keep<Gate>();
        held.inside = [&](int) { gate.Pass(); };
        const size_t nStops = Count(member.szFirstStop);
        const int nKey = member.open(held);
        auto feeding = InBackground([&] { member.feed(nKey); });
        gate.WaitUntilReached();
        auto first = InBackground([&] { return member.first(nKey, kPatience); });
        // The first close sends its request while the callback still runs. Waiting for that
        // request settles which of the two closes is the first.
        platform->WaitForRequests(member.szFirstStop, nStops + 1);

        auto closing = InBackground([&] {
            const int nRet = member.second(nKey, kPatience);
            return std::pair(nRet, held.bReturned.load());
        });
        // Only the second close is watched here. If it returned now, its caller might free what
        // the callback still uses.
        EXPECT_EQ(closing.wait_for(100ms), std::future_status::timeout);
        gate.Open();
        EXPECT_EQ(first.get(), 0);
        ExpectNothingOpen(member, closing.get());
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
        // In a braced list the values are computed from left to right, so the flag is read after
        // the close has returned. As plain function arguments they would have no such order.
        other.once = [&](int) { seconds.Push({member.second(nKey, kPatience), held.bReturned.load()}); };
        // The other stream is opened in the capture, so on this thread and before the background
        // thread starts; just the sending runs there, because the callback it leads to will be
        // blocked. OpenLive is qualified because this class has one of its own that hides it.
        auto otherFeeding = InBackground([this, feed = Feed(MediaTest::OpenLive(other))] { feed.Send("b"); });
        std::this_thread::sleep_for(100ms);
        // The result comes through an inbox and not a future, so the pause and an empty inbox
        // stand in for the `wait_for` of the other scenarios.
        EXPECT_THAT(seconds.Items(), testing::IsEmpty());
        gate.Open();
        EXPECT_EQ(first.get(), 0);
        ExpectNothingOpen(member, seconds.Wait().at(0));
    }

    /// The callback's own close runs into its time-out, and the callback goes on. A second close from another
    /// thread, which has waited for the first, must not return before the callback.
    void FromItsOwnCallbackTimingOut(const Member& member)
    {
        Held& held = Keep<Held>();
        Gate& gate = Keep<Gate>();
        auto& results = Keep<Inbox<int>>();
        // The callback first lets its own close run out after 200 ms and then stays at the gate.
        // This separates the end of the first close from the return of the callback, which the
        // second close must not confuse.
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
        // At this point the first close has given up, and the gate shows that the callback has
        // gone on. The second close has lost what it first waited for and must now wait for the
        // callback itself.
        EXPECT_THAT(results.Wait(), testing::ElementsAre(ORVEX_CORE_ERROR_TIMEOUT));
        gate.WaitUntilReached();
        EXPECT_EQ(closing.wait_for(100ms), std::future_status::timeout);
        gate.Open();
        // The result of the second close is left open, as the first one never got an answer; that
        // the callback had returned is what counts.
        EXPECT_TRUE(closing.get().second);
        // Where the second close sends another operation, as a cancel after a stop does, the
        // second script is left over and would answer a stop of a later row.
        platform->ClearScripts();
    }

    /// The first close is held at the platform: the second waits for it no longer than its own time-out,
    /// sends nothing, and leaves the stream to the first.
    void SecondWithAShortTimeout(const Member& member)
    {
        // The stream is not fed here, so no media callback is in the way: the held answer is what
        // the second close waits for.
        platform->Script(member.szFirstStop, sim::Hold());
        const size_t nStops = Count(member.szFirstStop);
        const int nKey = member.open(Keep<Held>());
        auto first = InBackground([&] { return member.first(nKey, kPatience); });
        platform->WaitForRequests(member.szFirstStop, nStops + 1);

        const auto begun = std::chrono::steady_clock::now();
        EXPECT_EQ(member.second(nKey, kShortMs), ORVEX_CORE_ERROR_TIMEOUT);
        // The second close may take its own 200 ms and 1500 ms of slack for a busy machine, 1700
        // ms in all. Had it used the first close's longer patience, it would still be waiting for
        // an answer that is released further down.
        EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::milliseconds(kShortMs) + 1500ms);
        // One stop beyond the earlier count is the first close's own. After the release that close
        // must still succeed, which it could not do if the second had taken the stream away.
        EXPECT_EQ(Count(member.szFirstStop), nStops + 1);
        platform->ReleaseHeld();
        EXPECT_EQ(first.get(), 0);
    }

    int OpenLive(Held& held, std::optional<orvex_stream_convertor_type_e> scType = {})
    {
        // Without a type the plain export is used, with one the converting export. Both deliver to
        // the same callback, so the scenarios need not tell them apart.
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
        // This callback belongs to the instance and not to one stream, so each opening points it
        // at its own Held, before the save that will end in it.
        EXPECT_EQ(ORVEX_SetORVEXSaveRecordFinishedCallback(h, Held::OnSaved, &held), 0);
        // The counter gives each save a file of its own, 1.mp4, then 2.mp4 and so on. It is shared
        // with the saves in Starts(), so the two never use the same name within a test.
        return Save(dir.Path(std::to_string(++nSaves) + ".mp4"));
    }

    void FeedBlocks(int nSeq, bool bWithEndMark = false) const
    {
        const sim::MediaFeed feed = Feed(nSeq);
        for (const std::string& block : blocks)
            feed.Send(block);
        // An empty block is the end mark of a recording. A download needs it, as its callback
        // comes when the save is finished and not with each block.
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
        // The two session numbers go into members of the fixture, where the stop, bye and cancel
        // of the call read them. The returned key is the audio session, which is enough to feed
        // the call; a later call overwrites both numbers.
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

    /// Its pictures come every half second of their own accord.
    int MonitorPictures(Held& held)
    {
        EXPECT_EQ(ORVEX_StartPicMonitor(h, kCamera, Held::OnPicture, &held, BAY_MONITOR_CAR, 0), 0);
        // The start hands back no session, so it is read from the request that the platform
        // recorded last. That is this monitor's request as long as no other monitor is started in
        // between.
        return platform->Requests("StartPicMonitor").back().sequence;
    }

    void Voice(Orvex::orvex_func_mdl_e module, int nSession) const
    {
        sim::DeliverVoice(*platform, module, nSession, "a");
    }

    /// Notes the exports that a table's member calls.
    template <class... Function>
    void Uses(Function*... pFunctions)
    {
        for (void* pFunction : {reinterpret_cast<void*>(pFunctions)...}) {
            // dladdr turns the address of a function into the name under which the library exports
            // it, and gives zero if it fails. The names are thus taken from the functions that the
            // tables really refer to, with no second list of strings to keep in step.
            Dl_info info{};
            ASSERT_NE(dladdr(pFunction, &info), 0);
            used.insert(info.dli_sname);
            szLastUsed = info.dli_sname;
        }
    }

    // Filled as a side effect of building the two tables, whether or not a row is ever run. The
    // table test compares it with what the headers declare.
    std::set<std::string> used;
    const char* szLastUsed = nullptr;
    const std::vector<std::string> blocks = RecordThenMute(1); // that a converter makes something of
    int nSaves = 0;
    // The sessions of the latest intercom call, written by its start and read by its closes and by
    // the voice sent to it.
    uint32_t nAudio = 0;
    uint32_t nVideo = 0;
};

// The functions in the rows capture `this` and read `h` when they are called. A table built once
// therefore goes on working after Renew has put another instance into `h`, as happens between the
// rows of AgainstDestroy.
std::vector<SecondClose::Member> SecondClose::Members()
{
    const auto openLive = [this](Held& held) { return OpenLive(held); };
    const auto feed = [this](int nSeq) { FeedBlocks(nSeq); };
    // Notes the export while the table is built and returns a close for it. An export passed
    // through here or through `byCamera` needs no separate Uses.
    const auto bySeq = [this](int32_t (*close)(int32_t, int32_t, int32_t)) {
        Uses(close);
        return [this, close](int nSeq, int nTimeout) { return close(h, nSeq, nTimeout); };
    };
    // The key is ignored, as these exports close by camera. Once the stream is gone they may still
    // have an answer other than an invalid sequence, which the rows below state.
    const auto byCamera = [this](int32_t (*close)(int32_t, const char*, int32_t)) {
        Uses(close);
        return [this, close](int, int nTimeout) { return close(h, kCamera, nTimeout); };
    };
    // These exports are called by name inside the functions below, where nothing would note them,
    // so they are listed here by hand.
    Uses(ORVEX_StopVtCall, ORVEX_ByeVtCall, ORVEX_SendCancelVtCall, ORVEX_StopCall, ORVEX_ByeCall,
         ORVEX_CloseBroadcastStream);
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
    // The export has no time-out to pass on, hence `bTakesTimeout` is false in its row.
    const auto stopMonitor = [this](int nSession, int) { return ORVEX_StopPicMonitor(h, nSession); };
    Uses(ORVEX_StopPicMonitor);
    const auto closeBroadcast = [this](int nSeq, int nTimeout) {
        return ORVEX_CloseBroadcastStream(h, "{}", nSeq, nTimeout);
    };

    // The values after the two closes are, in order, the result once nothing is open,
    // `bHoldsInCallback`, `bTakesTimeout` and `bHoldsThePlatform`; left out, they keep their
    // defaults. The picture monitor sets all four: no fixed result, not held in its callback, no
    // time-out, and a callback on the platform's thread.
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
        {"picture monitor", [this](Held& held) { return MonitorPictures(held); }, [](int) {},
         "StopPicMonitor", stopMonitor, stopMonitor, std::nullopt, false, false, true},
    };
}

std::vector<SecondClose::Start> SecondClose::Starts()
{
    // Where the site has not begun the stream, as after a refusal or silence, there is nothing to send.
    const auto feed = [this](int nSeq) {
        try {
            // The end mark is sent too, because the saves among the starts have a callback that
            // comes at the end of a recording and would not show itself on media alone.
            FeedBlocks(nSeq, true);
        } catch (const std::runtime_error&) {
        }
    };
    const auto talkVoice = [this](int nSeq) { Voice(ORVEX_FUNC_TALK, nSeq); };
    // A call has an audio and a video session, and a callback left behind could be reached through
    // either, so both get voice. The request's sequence is not used.
    const auto callVoice = [this](int) {
        Voice(ORVEX_FUNC_CALL, static_cast<int>(nAudio));
        Voice(ORVEX_FUNC_CALL, static_cast<int>(nVideo));
    };
    const auto groupVoice = [this](int nSeq) { Voice(ORVEX_FUNC_CALL, nSeq); };
    const auto nothing = [](int) {}; // the platform sends of its own accord, or cannot name the session
    // Runs while the arguments of the save are being put together, so the callback is in place
    // before the save begins. The returned path is a temporary that lives until the end of that
    // whole expression, which keeps its `c_str()` valid during the call.
    const auto saving = [this](Held& held) {
        EXPECT_EQ(ORVEX_SetORVEXSaveRecordFinishedCallback(h, Held::OnSaved, &held), 0);
        return dir.Path(std::to_string(++nSaves) + ".mp4");
    };
    // The query has to come before a playback or save by file, as it fills the instance's list of
    // recordings. It runs when the row is started, not when the table is built, and the failure
    // scripted for "StartPlaybackByFile" leaves it alone.
    const auto cached = [this] {
        Query_Record_Info_t query{};
        CopyText(query.szCameraId, kCamera);
        int32_t nCount = 0;
        EXPECT_EQ(ORVEX_QueryRecord(h, &query, nCount, kPatience), 0);
        Get_RecordStream_File_Info_t file{
            "", {}, ORVEX_CORE_PB_MODE_DOWNLOAD, 0, past.uBeginTime, past.uBeginTime + 1};
        CopyText(file.szCameraId, kCamera);
        return file;
    };
    // This and `nSeq` are locals of Starts(), which has returned by the time a row runs. The rows
    // therefore capture them by value; a reference would dangle.
    Get_TalkStream_Info_t talk{{},
                               Talk_Coding_G711u,
                               Talk_Type_Channel,
                               Talk_Audio_Bits_16,
                               Talk_Audio_Sam_8K,
                               ORVEX_CORE_TRANSTYPE_TCP};
    CopyText(talk.szCameraId, kCamera);
    int32_t nSeq = -1;

    // The functions are `mutable` because the exports write into the captured `nSeq`. Each row
    // writes to its own copy, which `feed` cannot see, so StartFails passes on the sequence from
    // the recorded request.
    return {
        {Named(ORVEX_GetRealStream), "OpenVideo",
         [=](Held& held, int nTimeout) mutable {
             return ORVEX_GetRealStream(h, nSeq, &live, Held::OnMedia, &held, nTimeout);
         },
         feed},
        {Named(ORVEX_GetRealStreamEx), "OpenVideo",
         [=](Held& held, int nTimeout) mutable {
             return ORVEX_GetRealStreamEx(h, nSeq, &live, ORVEX_CORE_FX_RTP, Held::OnMedia, &held, nTimeout);
         },
         feed},
        {Named(ORVEX_GetRealStreamPreview), "OpenVideoPreview",
         [=](Held& held, int nTimeout) mutable {
             return ORVEX_GetRealStreamPreview(h, nSeq, &live, 0, Held::OnMedia, &held, nTimeout);
         },
         feed},
        {Named(ORVEX_GetRecordStreamByTime), "StartPlaybackByTime",
         [=](Held& held, int nTimeout) mutable {
             return ORVEX_GetRecordStreamByTime(h, nSeq, &past, Held::OnMedia, &held, nTimeout);
         },
         feed},
        {Named(ORVEX_GetRecordStreamByStreamType), "StartPlaybackByTime",
         [=](Held& held, int nTimeout) mutable {
             return ORVEX_GetRecordStreamByStreamType(h, nSeq, &past, ORVEX_CORE_STREAMTYPE_MAIN,
                                                      Held::OnMedia, &held, nTimeout,
                                                      ORVEX_CORE_TRANSTYPE_TCP, false);
         },
         feed},
        {Named(ORVEX_GetRecordStreamByFile), "StartPlaybackByFile",
         [=](Held& held, int nTimeout) mutable {
             Get_RecordStream_File_Info_t file = cached();
             return ORVEX_GetRecordStreamByFile(h, nSeq, &file, Held::OnMedia, &held, nTimeout);
         },
         feed},
        {Named(ORVEX_SaveRecordStreamByTime), "StartPlaybackByTime",
         [=](Held& held, int nTimeout) mutable {
             return ORVEX_SaveRecordStreamByTime(h, nSeq, &past, ORVEX_CORE_FX_TS, saving(held).c_str(),
                                                 nTimeout);
         },
         feed},
        {Named(ORVEX_SaveRecordStreamByFile), "StartPlaybackByFile",
         [=](Held& held, int nTimeout) mutable {
             Get_RecordStream_File_Info_t file = cached();
             return ORVEX_SaveRecordStreamByFile(h, nSeq, &file, ORVEX_CORE_FX_TS, saving(held).c_str(),
                                                 nTimeout);
         },
         feed},
        {Named(ORVEX_GetTalkStream), "StartTalk",
         [=](Held& held, int nTimeout) mutable {
             return ORVEX_GetTalkStream(h, nSeq, &talk, Held::OnMedia, &held, nTimeout);
         },
         talkVoice},
        {Named(ORVEX_StartBroadcast), "StartBroadcast",
         [=](Held& held, int nTimeout) mutable {
             return ORVEX_StartBroadcast(h, &nSeq, "{}", Held::OnMedia, &held, nTimeout);
         },
         talkVoice},
        {Named(ORVEX_StartVtCall), "StartVtCall",
         [this](Held& held, int nTimeout) {
             StartVtCallParam_t started{};
             return ORVEX_StartVtCall(h, nAudio, nVideo, &started, CALL_TYPE_VT_CALL, "8001", Held::OnMedia,
                                      &held, nTimeout);
         },
         callVoice},
        {Named(ORVEX_InviteVtCall), "InviteVtCall",
         [this](Held& held, int nTimeout) {
             InviteVtCallParam_t invitation{};
             CopyText(invitation.szUserId, "8001");
             return ORVEX_InviteVtCall(h, nAudio, nVideo, &invitation, CALL_TYPE_VT_CALL, Held::OnMedia,
                                       &held, nTimeout);
         },
         nothing},
        {Named(ORVEX_StartCall), "StartCall",
         [=](Held& held, int nTimeout) mutable {
             return ORVEX_StartCall(h, nSeq, CALL_TYPE_GROUP_CALL, "guards", Held::OnMedia, &held, nTimeout);
         },
         groupVoice},
        {Named(ORVEX_InviteCall), "InviteCall",
         [=](Held& held, int nTimeout) mutable {
             Get_InviteCall_Info_t invitation{};
             invitation.nCallType = CALL_TYPE_GROUP_CALL;
             return ORVEX_InviteCall(h, nSeq, &invitation, Held::OnMedia, &held, nTimeout);
         },
         groupVoice},
        {Named(ORVEX_StartPicMonitor), "StartPicMonitor",
         [this](Held& held, int) {
             // The export takes no time-out, so `nTimeout` is unused and the call runs on another
             // thread, where this one can end it.
             auto starting = InBackground([&] {
                 return ORVEX_StartPicMonitor(h, kCamera, Held::OnPicture, &held, BAY_MONITOR_CAR, 0);
             });
             // It waits ten seconds of its own; a cancel ends it sooner, in the same way, once it waits.
             const int nRequest = platform->WaitForRequests("StartPicMonitor").back().sequence;
             // The request may be seen before the start has begun to wait, and a cancel then finds
             // nothing to cancel. It is tried again about every millisecond until it succeeds or
             // the start has ended by itself.
             while (ORVEX_CancelOperationBySeq(h, nRequest) != 0 &&
                    starting.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
             }
             // Waiting here also keeps the references that the background thread holds valid until
             // it is done.
             return starting.get();
         },
         nothing},
        {Named(ORVEX_AsyncLogin), "Login",
         [this](Held& held, int nTimeout) {
             Login_Info_t login = DemoLogin();
             return ORVEX_AsyncLogin(h, &login, Held::OnLogin, &held, nTimeout);
         },
         nothing, true},
        {Named(ORVEX_AsyncLoadDGroupInfo), "GetGroup",
         [this](Held& held, int nTimeout) {
             return ORVEX_AsyncLoadDGroupInfo(h, Held::OnTree, &held, nTimeout);
         },
         nothing, true},
        {Named(ORVEX_AsyncLoadDGroupInfoWithSeq), "GetGroup",
         [=](Held& held, int nTimeout) mutable {
             return ORVEX_AsyncLoadDGroupInfoWithSeq(h, nSeq, Held::OnTree, &held, nTimeout);
         },
         nothing, true},
    };
}

/// The exports that the header declares with a callback and its user pointer, but for the setters, which the
/// table of callbacks covers; and those that end what they start, or save it: the closes, stops, byes and
/// cancels of their headers, and the saves that end in a callback.
std::set<std::string> StartersAndEnders()
{
    // The parameters may run over several lines, as `[^;]` matches a line break too. The leading
    // line break takes declarations at the start of a line and passes over mentions in comments.
    const std::regex declaration(R"(\nORVEX_API [^;(]*\b(ORVEX_\w+)\(([^;]*)\);)");
    // Matches a parameter whose type begins with `f` and a capital letter, followed directly by a
    // `void*` parameter.
    const std::regex callback(R"(\bf[A-Z]\w*\s+\w+\s*,\s*void\*)");
    // Accepts both spellings, Callback and CallBack. ORVEX_SetORVEXSaveRecordFinishedCallback is
    // one that it takes out.
    const std::regex setter(R"(^ORVEX_Set\w*Call[Bb]ack\w*$)");
    // The optional part lets ORVEX_SynchroCloseRecordStreamBySeq count as a close just like
    // ORVEX_CloseRecordStreamBySeq.
    const std::regex ender(R"(^ORVEX_(Synchro)?(Close|Stop|Bye|SendCancel)\w*$)");
    std::set<std::string> members;
    for (const auto& header : std::filesystem::directory_iterator(ORVEX_API_HEADERS)) {
        const std::string text = ReadFile(header.path());
        // Kept apart for each header, because an ender counts only where the same header also
        // declares a start with a callback.
        std::set<std::string> starts;
        std::set<std::string> others;
        for (auto found = std::sregex_iterator(text.begin(), text.end(), declaration);
             found != std::sregex_iterator(); ++found) {
            const std::string strName = (*found)[1];
            const std::string strParameters = (*found)[2];
            if (std::regex_search(strParameters, callback) && !std::regex_match(strName, setter))
                starts.insert(strName);
            else if (std::regex_match(strName, ender))
                others.insert(strName);
        }
        if (starts.empty())
            continue;
        members.insert(starts.begin(), starts.end());
        members.insert(others.begin(), others.end());
        // A save ends in the save-finished callback where the header says so.
        for (size_t nAt = 0; (nAt = text.find("\nORVEX_API int32_t ORVEX_Save", nAt)) != std::string::npos;
             ++nAt) {
            // The text from the last blank line up to the declaration is its comment. A save
            // belongs to the set if that comment speaks of the save-finished callback or refers to
            // ORVEX_SaveRecordStreamByTime().
            const size_t nComment = text.rfind("\n\n", nAt);
            const size_t nBegin = text.find("ORVEX_Save", nAt);
            const std::string strName = text.substr(nBegin, text.find('(', nBegin) - nBegin);
            if (text.substr(nComment, nAt - nComment).find("save-finished callback") != std::string::npos ||
                text.substr(nComment, nAt - nComment).find("ORVEX_SaveRecordStreamByTime()") !=
                    std::string::npos)
                members.insert(strName);
        }
    }
    return members;
}

TEST_F(SecondClose, TheTableHasAMemberForEachExportThatStartsOrEndsACallback)
{
    // Both tables are built just to fill `used`; none of their rows is run.
    Members();
    Starts();
    const std::set<std::string> members = StartersAndEnders();
    // Were the expressions to match nothing, the set would be empty and so would the difference
    // below. One name known to be declared keeps the test from passing in that way.
    EXPECT_THAT(members, testing::Contains("ORVEX_StopPicMonitor"));
    std::set<std::string> missing;
    // Both sets are sorted, as the algorithm requires. The difference goes one way: a declared
    // export that no table uses is reported, a used one that the search did not find is not.
    std::set_difference(members.begin(), members.end(), used.begin(), used.end(),
                        std::inserter(missing, missing.end()));
    EXPECT_THAT(missing, testing::IsEmpty());
}

TEST_F(SecondClose, AFailedStartHasForgottenItsCallbackEvenWhenTheAnswerComesLate)
{
    for (const Start& member : Starts()) {
        SCOPED_TRACE(member.szName);
        // Three ways to fail, each with a fresh Held: the request is not sent, it is never
        // answered, and it is answered after the start has given up.
        StartFails(member, sim::Refuse(), false);
        StartFails(member, sim::StaySilent(), false);
        StartFails(member, sim::Hold(), true);
    }
}

TEST_F(SecondClose, ACloseMetByADestroyReturnsOnlyOnceTheCallbackHasReturned)
{
    for (const Member& member : Members()) {
        SCOPED_TRACE(member.szName);
        AgainstDestroy(member);
    }
}

TEST_F(SecondClose, WaitsForTheCloseUnderWayAndForTheCallbackAndThenFindsNothingOpen)
{
    for (const Member& member : Members()) {
        // Left out are the rows whose callback cannot be caught in the middle of its own close,
        // the stop after a cancel and the picture monitor. They still go through the scenario with
        // another thread.
        if (member.bHoldsInCallback) {
            SCOPED_TRACE(std::string(member.szName) + ", first closed by its own callback");
            FromItsOwnCallback(member);
        }
        SCOPED_TRACE(std::string(member.szName) + ", first closed by another thread");
        FromAnotherThread(member);
    }
}

// Not for a callback that holds up the platform's thread, as the other stream could not even be opened.
TEST_F(SecondClose, FromInsideAnotherStreamsCallbackWaitsAsWell)
{
    for (const Member& member : Members()) {
        if (!member.bHoldsThePlatform) {
            SCOPED_TRACE(member.szName);
            FromAnotherStreamsCallback(member);
        }
    }
}

TEST_F(SecondClose, WaitsForTheCallbackWhoseOwnCloseTimedOut)
{
    for (const Member& member : Members()) {
        // The callback's own close must wait for an answer before it can time out, so the same
        // rows are left out here.
        if (member.bHoldsInCallback) {
            SCOPED_TRACE(member.szName);
            FromItsOwnCallbackTimingOut(member);
        }
    }
}

TEST_F(SecondClose, WaitsForTheFirstNoLongerThanItsOwnTimeout)
{
    for (const Member& member : Members()) {
        // The second close must also accept the short time-out, or there would be no limit of its
        // own to measure.
        if (member.bHoldsInCallback && member.bTakesTimeout) {
            SCOPED_TRACE(member.szName);
            SecondWithAShortTimeout(member);
        }
    }
}

} // namespace

// Closes and tear-downs that meet running callbacks.

#include "media/MediaTest.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class ClosingTest : public MediaTest
{
protected:
    int Close(int nSeq) const { return ORVEX_CloseRealStreamBySeq(h, nSeq, kPatience); }

    Inbox<int> results;
    Gate gate;
};

TEST_F(ClosingTest, ACallbackClosesItsOwnStream)
{
    size_t nClosed = 0;
    for (const auto scType : {std::optional<orvex_stream_convertor_type_e>(), {ORVEX_CORE_FX_RTP}}) {
        auto& viewer = Keep<Viewer>();
        viewer.then = [this](int nSeq) { results.Push(Close(nSeq)); };
        scType ? OpenConverted(viewer, *scType) : OpenLive(viewer); // RTP makes many packets of one block
        results.Wait(++nClosed);
    }
    ORVEX_Destroy(h);
    EXPECT_THAT(results.Items(), ElementsAre(0, 0));
}

TEST_F(ClosingTest, ACallbackClosesItsStreamBeforeTheOpenHasReturned)
{
    auto& viewer = Keep<Viewer>();
    viewer.then = [this](int nSeq) { results.Push(Close(nSeq)); };
    sim::MuteCameras(*platform);
    SendDuringRequest("OpenVideo", {"first", "second"});
    EXPECT_EQ(Close(OpenLive(viewer)), ORVEX_CORE_ERROR_INVALID_SEQ);
    EXPECT_THAT(results.Items(), ElementsAre(0));
}

TEST_F(ClosingTest, AnOpenDoesNotWaitForAnEarlyCallback)
{
    auto& viewer = Keep<Viewer>();
    viewer.then = [this](int) { gate.Pass(); };
    sim::MuteCameras(*platform);
    std::future<int> feeding;
    platform->Script("OpenVideo", sim::AnswerWith<Orvex::ORVEXCBMessage>([&](auto& answer) {
                         feeding =
                             InBackground([feed = Feed(answer.m_sequence)] { return feed.Send("early"); });
                         gate.WaitUntilReached();
                     }));
    OpenLive(viewer);
    gate.Open();
}

// The callback has closed its stream and runs on, and then the open fails: it must not return before the
// callback, whose user pointer the application may free once it has.
TEST_F(ClosingTest, AFailedOpenWaitsForACallbackThatHasClosedItsStream)
{
    sim::MuteCameras(*platform);
    auto& viewer = Keep<Viewer>();
    viewer.once = [this](int nSeq) {
        results.Push(Close(nSeq));
        gate.Pass();
    };
    sim::Reaction failure = sim::Hold();
    failure.edit = [](Orvex::ORVEXCBMessage& answer) { answer.m_retVal = ORVEX_RET_DEVICE_OFFLINE; };
    platform->Script("OpenVideo", failure);
    auto opening = InBackground([&] {
        int32_t nSeq = -1;
        return ORVEX_GetRealStream(h, nSeq, &live, Viewer::OnMedia, &viewer, kPatience);
    });
    auto feeding = InBackground(
        [feed = Feed(platform->WaitForRequests("OpenVideo").back().sequence)] { return feed.Send("early"); });
    gate.WaitUntilReached();
    platform->ReleaseHeld();
    EXPECT_EQ(opening.wait_for(100ms), std::future_status::timeout);
    gate.Open();
    EXPECT_EQ(opening.get(), ORVEX_RET_DEVICE_OFFLINE);
    EXPECT_THAT(results.Items(), ElementsAre(0));
}

// A playback's callback tries to close it, but the stop is refused; the stream has ended all the same. A
// later close that goes through must still wait for that callback.
TEST_F(ClosingTest, AnotherCloseWaitsForACallbackWhoseCloseWasRefused)
{
    sim::MuteCameras(*platform);
    auto& viewer = Keep<Viewer>();
    viewer.once = [this](int nSeq) {
        results.Push(ORVEX_CloseRecordStreamBySeq(h, nSeq, kPatience));
        gate.Pass();
    };
    const int nSeq = Play(viewer);
    platform->Script("StopPlayback", sim::Refuse());
    auto feeding = InBackground([feed = Feed(nSeq)] { return feed.Send("block"); });
    gate.WaitUntilReached();

    auto closing = InBackground([&] { return ORVEX_CloseRecordStreamBySeq(h, nSeq, kPatience); });
    platform->WaitForRequests("StopPlayback", 2);
    EXPECT_EQ(closing.wait_for(100ms), std::future_status::timeout);
    gate.Open();
    EXPECT_EQ(closing.get(), 0);
    EXPECT_THAT(results.Items(), ElementsAre(ORVEX_CORE_ERROR_SYNCFUN_ERROR));
}

TEST_F(ClosingTest, ACloseWaitsForTheRunningCallback)
{
    sim::MuteCameras(*platform); // so that it is the library that waits, and not the platform
    auto& viewer = Keep<Viewer>();
    viewer.then = [this](int nSeq) {
        gate.Pass();
        results.Push(Close(nSeq));
    };
    const int nSeq = OpenLive(viewer);
    auto feeding = InBackground([feed = Feed(nSeq)] { return feed.Send("block"); });
    gate.WaitUntilReached();

    auto closing = InBackground([&] { return Close(nSeq); });
    platform->WaitForRequests("CloseVideo");
    EXPECT_EQ(closing.wait_for(50ms), std::future_status::timeout);
    gate.Open();
    EXPECT_EQ(closing.get(), 0);
    EXPECT_THAT(results.Items(), ElementsAre(ORVEX_CORE_ERROR_INVALID_SEQ));
}

// A callback has closed its own stream and runs on. A close from another thread must wait for it to return,
// as the application frees the user pointer once the close has returned, and then say that nothing is open.
TEST_F(ClosingTest, AnotherCloseWaitsForACallbackThatHasClosedItsOwnStream)
{
    const struct
    {
        const char* szCase;
        std::function<int(Viewer&)> open;
        int32_t (*close)(int32_t, int32_t, int32_t);
    } cases[] = {
        {"live", [this](Viewer& viewer) { return OpenLive(viewer); }, ORVEX_CloseRealStreamBySeq},
        {"converted", [this](Viewer& viewer) { return OpenConverted(viewer, ORVEX_CORE_FX_RTP); },
         ORVEX_CloseRealStreamBySeq},
        {"playback", [this](Viewer& viewer) { return Play(viewer); }, ORVEX_CloseRecordStreamBySeq},
    };
    const std::vector<std::string> blocks = RecordThenMute(1); // that a converter makes something of
    for (const auto& test : cases) {
        auto& viewer = Keep<Viewer>();
        auto& bReturned = Keep<std::atomic<bool>>();
        auto& open = Keep<Gate>();
        viewer.once = [&](int nSeq) {
            results.Push(test.close(h, nSeq, kPatience));
            open.Pass();
            bReturned = true;
        };
        const int nSeq = test.open(viewer);
        auto feeding = InBackground([&, feed = Feed(nSeq)] {
            for (const std::string& block : blocks)
                feed.Send(block);
        });
        open.WaitUntilReached();

        auto closing = InBackground([&] {
            const int nRet = test.close(h, nSeq, kPatience);
            return std::pair(nRet, bReturned.load());
        });
        EXPECT_EQ(closing.wait_for(100ms), std::future_status::timeout) << test.szCase;
        open.Open();
        EXPECT_EQ(closing.get(), (std::pair<int, bool>(ORVEX_CORE_ERROR_INVALID_SEQ, true))) << test.szCase;
    }
    EXPECT_THAT(results.Items(), ElementsAre(0, 0, 0));
}

TEST_F(ClosingTest, ACallbackClosesWhileTheInstanceIsDestroyed)
{
    auto& viewer = Keep<Viewer>();
    viewer.once = [this](int nSeq) {
        results.Push(ORVEX_Destroy(h));
        gate.Pass();
        results.Push(Close(nSeq));
    };
    OpenLive(viewer);
    gate.WaitUntilReached();
    auto destroying = InBackground([this] { return ORVEX_Destroy(h); });
    platform->WaitForRequests("CloseVideo");
    gate.Open();
    EXPECT_EQ(destroying.get(), 0);
    EXPECT_THAT(results.Items(), ElementsAre(ORVEX_CORE_ERROR_UINIT_FAIL, ORVEX_CORE_ERROR_INVALID_HANDLE));
}

// The application frees the user pointer once a close has returned, whatever its result: also when that is
// 1008, as the destroy has taken the handle, or 1035, as it has ended the close's wait.
TEST_F(ClosingTest, ACloseThatADestroyEndsReturnsOnlyOnceTheCallbackHasReturned)
{
    for (const bool bCloseFirst : {false, true}) {
        auto& viewer = Keep<Viewer>();
        auto& bReturned = Keep<std::atomic<bool>>();
        auto& held = Keep<Gate>();
        viewer.once = [&](int) {
            held.Pass();
            bReturned = true;
        };
        Sdk sdk;
        sdk.LogIn();
        int32_t nSeq = -1;
        ASSERT_EQ(ORVEX_GetRealStream(sdk.h, nSeq, &live, Viewer::OnMedia, &viewer, kPatience), 0);
        held.WaitUntilReached();
        const auto close = [&] {
            const int nRet = ORVEX_CloseRealStreamBySeq(sdk.h, nSeq, kPatience);
            return std::pair(nRet, bReturned.load());
        };

        std::future<std::pair<int, bool>> closing;
        if (bCloseFirst) {
            sdk.platform->Script("CloseVideo", sim::StaySilent());
            closing = InBackground(close);
            sdk.platform->WaitForRequests("CloseVideo");
        }
        auto destroying = InBackground([&] { return ORVEX_Destroy(sdk.h); });
        sdk.platform->WaitForRequests("CloseVideo", bCloseFirst ? 2 : 1); // the tear-down's
        if (!bCloseFirst)
            closing = InBackground(close);
        EXPECT_EQ(closing.wait_for(100ms), std::future_status::timeout) << bCloseFirst;
        held.Open();
        const int nExpected = bCloseFirst ? ORVEX_CORE_ERROR_CANCELED : ORVEX_CORE_ERROR_INVALID_HANDLE;
        EXPECT_EQ(closing.get(), std::pair(nExpected, true));
        EXPECT_EQ(destroying.get(), 0);
    }
}

TEST_F(ClosingTest, TheTearDownWaitsForACallbackThatHasClosedItsStream)
{
    auto& viewer = Keep<Viewer>();
    viewer.then = [this](int nSeq) {
        const int nRet = Close(nSeq);
        gate.Pass();
        results.Push(nRet);
    };
    OpenConverted(viewer, ORVEX_CORE_FX_FLV_STREAM);
    gate.WaitUntilReached();
    auto destroying = InBackground([this] { return ORVEX_Destroy(h); });
    EXPECT_EQ(destroying.wait_for(50ms), std::future_status::timeout);
    gate.Open();
    EXPECT_EQ(destroying.get(), 0);
    EXPECT_THAT(results.Items(), ElementsAre(0));
}

TEST_F(ClosingTest, CallbacksCloseEachOthersStreamsInARing)
{
    for (const size_t nStreams : {2, 3, 5, 2, 3, 5}) {
        auto& arrived = Keep<Inbox<int>>();
        auto& closed = Keep<Inbox<int>>();
        for (size_t n = 0; n < nStreams; ++n) {
            auto& viewer = Keep<Viewer>();
            viewer.once = [&, nStreams](int nSeq) {
                arrived.Push(nSeq);
                const std::vector<int> all = arrived.Wait(nStreams);
                const size_t nOwn = std::find(all.begin(), all.end(), nSeq) - all.begin();
                closed.Push(Close(all[(nOwn + 1) % nStreams]));
            };
            n % 2 ? OpenConverted(viewer, ORVEX_CORE_FX_NONE) : OpenLive(viewer);
        }
        EXPECT_THAT(closed.Wait(nStreams), testing::Each(0));
    }
}

TEST_F(ClosingTest, ACallbackDestroysTheInstanceWhoseCallbackClosesItsStream)
{
    Sdk other;
    other.LogIn();
    auto& destroyer = Keep<Viewer>();
    destroyer.once = [&](int) {
        gate.Pass();
        results.Push(ORVEX_Destroy(other.h));
    };
    const int nSeq = OpenLive(destroyer);
    gate.WaitUntilReached();

    auto& closer = Keep<Viewer>();
    closer.once = [this, nSeq](int) { results.Push(Close(nSeq)); };
    int32_t nOtherSeq = -1;
    ASSERT_EQ(ORVEX_GetRealStream(other.h, nOtherSeq, &live, Viewer::OnMedia, &closer, kPatience), 0);
    platform->WaitForRequests("CloseVideo");
    gate.Open();
    // Whichever of the two comes to wait last gives way: the close by not waiting, the destroy with 1006.
    EXPECT_THAT(results.Wait(2), testing::Contains(0));
    ORVEX_Destroy(h);
}

TEST_F(ClosingTest, ALateBlockDoesNotWaitForTheCallbackOfALaterStream)
{
    sim::MuteCameras(*platform);
    const int nClosed = OpenLive(Keep<Viewer>());
    const sim::MediaFeed stale = Feed(nClosed);
    ASSERT_EQ(Close(nClosed), 0);

    auto& later = Keep<Viewer>();
    later.then = [this](int) { gate.Pass(); };
    auto feeding = InBackground([feed = Feed(OpenLive(later))] { return feed.Send("block"); });
    gate.WaitUntilReached();
    stale.Send("late");
    gate.Open();
    EXPECT_THAT(later.Items(), ElementsAre("block"));
}

TEST_F(ClosingTest, ThreadsOpenAndCloseWhileDownloadsRace)
{
    Download(3000);
    std::vector<std::future<void>> threads;
    for (int nThread = 0; nThread < 4; ++nThread) {
        threads.push_back(InBackground([this] {
            for (int n = 0; n < 40; ++n) {
                const auto pViewer = std::make_unique<Viewer>(); // freed right after the close
                const int nSeq = Play(*pViewer);
                auto steering =
                    InBackground([&] { ORVEX_SetRecordStreamSpeed(h, nSeq, ORVEX_CORE_PB_FAST2, 0); });
                pViewer->Wait(n % 3);
                EXPECT_EQ(ORVEX_CloseRecordStreamBySeq(h, nSeq, kPatience), 0);
            }
        }));
    }
}

TEST_F(ClosingTest, TheTearDownStopsEverythingAndFinishesTheFiles)
{
    const std::vector<std::string> blocks = RecordThenMute(1);
    int32_t nLive = -1;
    ASSERT_EQ(ORVEX_SaveRealStream(h, nLive, &live, ORVEX_CORE_FX_MP4_FILE, dir.Path("live.mp4").c_str(),
                                   kPatience),
              0);
    const int nPast = Save(dir.Path("past.mp4"));
    for (const std::string& block : blocks) {
        Feed(nLive).Send(block);
        Feed(nPast).Send(block);
    }

    platform->Script("CloseVideo", sim::Fail(68));
    platform->Script("StopPlayback", sim::StaySilent());
    ASSERT_EQ(ORVEX_Destroy(h), 0);
    EXPECT_EQ(LastArgs("CloseVideo"), Args{nLive});
    EXPECT_EQ(LastArgs("StopPlayback"), (Args{nPast, false}));
    EXPECT_EQ(FramesIn(dir.Path("live.mp4")), kFramesPerSecond);
    EXPECT_EQ(FramesIn(dir.Path("past.mp4")), kFramesPerSecond);
}

} // namespace

#include "media/MediaTest.h"

#include <Calyx/Playback.h>

#include <thread>

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class PlaybackTest : public MediaTest
{
protected:
    void OnFinished(std::function<void(int)> then)
    {
        auto& kept = Keep<std::function<void(int)>>() = std::move(then);
        const auto call = [](int32_t, int32_t nSeq, void* pUser) {
            (*static_cast<std::function<void(int)>*>(pUser))(nSeq);
            return 0;
        };
        EXPECT_EQ(ORVEX_SetORVEXSaveRecordFinishedCallback(h, call, &kept), 0);
    }

    int Close(int nSeq) const { return ORVEX_CloseRecordStreamBySeq(h, nSeq, kPatience); }

    Inbox<int> results;
    Gate gate;
};

TEST_F(PlaybackTest, ADownloadDeliversItsStretchAndThenTheEndMark)
{
    Download(120);
    past.nTrackID = ORVEX_CORE_TRACKIDTYPE_TS;
    auto& viewer = Keep<Viewer>();
    const int nSeq = Play(viewer);
    EXPECT_EQ(LastArgs("StartPlaybackByTime"),
              (Args{kCamera, 3, past.uBeginTime, past.uEndTime, 2, 0, "901", 1, false}));
    EXPECT_EQ(viewer.Wait(120 * kFramesPerSecond + 1).back(), "");
    EXPECT_EQ(ORVEX_SynchroCloseRecordStreamBySeq(h, nSeq, kPatience), 0);
    EXPECT_EQ(LastArgs("StopPlayback"), (Args{nSeq, true}));
    EXPECT_EQ(viewer.Items().size(), 120U * kFramesPerSecond + 1);
}

TEST_F(PlaybackTest, AFailedStartIsStoppedAndLeavesNothing)
{
    int32_t nSeq = -1;
    const auto start = [&](fMediaDataCallback pFun) {
        return ORVEX_GetRecordStreamByStreamType(h, nSeq, &past, ORVEX_CORE_STREAMTYPE_SUB, pFun,
                                                 &Keep<Viewer>(), kBrief, ORVEX_CORE_TRANSTYPE_UDP, true);
    };
    EXPECT_EQ(start(nullptr), ORVEX_CORE_ERROR_INVALID_PARAM);
    platform->Script("StartPlaybackByTime", sim::StaySilent());
    EXPECT_EQ(start(Viewer::OnMedia), ORVEX_CORE_ERROR_TIMEOUT);
    EXPECT_EQ(LastArgs("StartPlaybackByTime"),
              (Args{kCamera, 3, past.uBeginTime, past.uEndTime, 1, 2, "", 0, true}));
    EXPECT_EQ(LastArgs("StopPlayback"), (Args{nSeq, false}));
    EXPECT_EQ(Close(nSeq), ORVEX_CORE_ERROR_INVALID_SEQ);

    EXPECT_EQ(ORVEX_SaveRecordStreamByTime(h, nSeq, &past, ORVEX_CORE_FX_MP4_FILE,
                                           dir.Path("no/such").c_str(), kPatience),
              ORVEX_CORE_ERROR_FLUVIA_FAIL);
    EXPECT_EQ(ORVEX_CloseRecordStreamByCameraId(h, kCamera, kPatience), 0);
    EXPECT_EQ(Count("StopPlayback"), 2U);
}

TEST_F(PlaybackTest, PlayingByFileNamesTheCachedRecord)
{
    Get_RecordStream_File_Info_t file{
        "", {}, ORVEX_CORE_PB_MODE_DOWNLOAD, 0, past.uBeginTime, past.uBeginTime + 2};
    CopyText(file.szCameraId, kCamera);
    int32_t nSeq = -1;
    auto& viewer = Keep<Viewer>();
    const auto play = [&](uint32_t nIndex) {
        file.nFileIndex = nIndex;
        return ORVEX_GetRecordStreamByFile(h, nSeq, &file, Viewer::OnMedia, &viewer, kPatience);
    };
    EXPECT_EQ(play(0), ORVEX_CORE_ERROR_SIZE_ZERO);

    platform->Script("QueryRecord", sim::AnswerWith<Orvex::QueryRecordMsg>([](auto& answer) {
                         answer.records = {{}, {2, 1, 5, 6, "b.rec", 7, 8, 9, "disk", 0xFFFFFFFF, "dev", {}}};
                     }));
    Query_Record_Info_t query{};
    CopyText(query.szCameraId, kCamera);
    int32_t nCount = 0;
    ASSERT_EQ(ORVEX_QueryRecord(h, &query, nCount, kPatience), 0);
    EXPECT_EQ(play(2), ORVEX_CORE_ERROR_FOUND_FAIL);
    EXPECT_EQ(play(UINT32_MAX), ORVEX_CORE_ERROR_INVALID_PARAM);
    EXPECT_EQ(Count("StartPlaybackByFile"), 0U);

    ASSERT_EQ(play(1), 0);
    EXPECT_EQ(LastArgs("StartPlaybackByFile"),
              (Args{kCamera, 2, 2, "b.rec", 9, "disk", 0xFFFFFFFF, file.uBeginTime, file.uEndTime, 1}));
    viewer.Wait();

    OnFinished([this](int nFinished) { results.Push(nFinished); });
    ASSERT_EQ(ORVEX_SaveRecordStreamByFile(h, nSeq, &file, ORVEX_CORE_FX_AVI_FILE, dir.Path("a.avi").c_str(),
                                           kPatience),
              0);
    EXPECT_THAT(results.Wait(), ElementsAre(nSeq));
    EXPECT_EQ(FramesIn(dir.Path("a.avi")), 2 * kFramesPerSecond);
}

TEST_F(PlaybackTest, TheControlsSendTheirFactorsAndResumeKeepsTheSpeed)
{
    const int nSeq = Play(Keep<Viewer>());
    for (const auto& [nSpeed, factor] : {std::pair(ORVEX_CORE_PB_SLOW16, 0.0625),
                                         {ORVEX_CORE_PB_SLOW8, 0.125},
                                         {ORVEX_CORE_PB_FAST4, 4.0}}) {
        EXPECT_EQ(ORVEX_SetRecordStreamSpeed(h, nSeq, nSpeed, 0), 0);
        EXPECT_EQ(LastArgs("SetPlaybackSpeed"), (Args{nSeq, factor}));
    }
    platform->Script("SetPlaybackSpeed", sim::Refuse());
    EXPECT_EQ(ORVEX_SetRecordStreamSpeed(h, nSeq, ORVEX_CORE_PB_FAST16, 0), ORVEX_CORE_ERROR_SYNCFUN_ERROR);
    EXPECT_EQ(ORVEX_ResumeRecordStreamBySeq(h, nSeq, 0), 0);
    EXPECT_EQ(LastArgs("SetPlaybackSpeed"), (Args{nSeq, 4.0}));

    platform->Script("PausePlayback", sim::Refuse());
    EXPECT_EQ(ORVEX_SeekRecordStreamBySeq(h, nSeq, 1, 2, 0), ORVEX_CORE_ERROR_SYNCFUN_ERROR);
    EXPECT_EQ(Count("SeekPlayabck"), 0U);

    ASSERT_EQ(Close(nSeq), 0);
    EXPECT_EQ(ORVEX_PauseRecordStreamBySeq(h, nSeq, 0), ORVEX_CORE_ERROR_INVALID_SEQ);
    EXPECT_EQ(ORVEX_SetRecordStreamSpeed(h, nSeq, ORVEX_CORE_PB_NORMAL, 0), ORVEX_CORE_ERROR_INVALID_SEQ);
    EXPECT_EQ(ORVEX_ResumeRecordStreamBySeq(h, nSeq, 0), ORVEX_CORE_ERROR_SYNCFUN_ERROR);
    EXPECT_EQ(ORVEX_SeekRecordStreamBySeq(h, nSeq, 1, 2, 0), ORVEX_CORE_ERROR_SYNCFUN_ERROR);
}

TEST_F(PlaybackTest, ThePlaybackObeysPauseSeekAndSpeed)
{
    auto& viewer = Keep<Viewer>();
    viewer.once = [this](int nSeq) { results.Push(ORVEX_PauseRecordStreamBySeq(h, nSeq, 0)); };
    const int nSeq = Play(viewer);
    EXPECT_THAT(results.Wait(), ElementsAre(0));
    std::this_thread::sleep_for(120ms); // three blocks' time
    EXPECT_EQ(viewer.Items().size(), 1U);

    constexpr int kSeconds = kPatience / 1000 + 2; // at normal speed the wait would fail
    EXPECT_EQ(ORVEX_SeekRecordStreamBySeq(h, nSeq, now - 100, now - 100 + kSeconds, 0), 0);
    EXPECT_EQ(LastArgs("ResumePlayback"), (Args{nSeq, 1.0}));
    EXPECT_EQ(ORVEX_SetRecordStreamSpeed(h, nSeq, ORVEX_CORE_PB_FAST16, 0), 0);
    EXPECT_EQ(viewer.Wait(1 + kSeconds * kFramesPerSecond + 1).back(), "");
}

TEST_F(PlaybackTest, WhatCountsAsClosed)
{
    const int nSeq = Play(Keep<Viewer>());
    platform->Script("StopPlayback", sim::Fail(24));
    EXPECT_EQ(Close(nSeq), 24);
    EXPECT_EQ(ORVEX_PauseRecordStreamBySeq(h, nSeq, 0), 0);

    platform->Script("StopPlayback", sim::Refuse());
    EXPECT_EQ(Close(nSeq), ORVEX_CORE_ERROR_SYNCFUN_ERROR);
    EXPECT_EQ(ORVEX_CloseRecordStreamByCameraId(h, kCamera, kPatience), 0);
    EXPECT_EQ(Count("StopPlayback"), 2U);

    platform->Script("StopPlayback", sim::Fail(ORVEX_RET_UNKNOWN_SESSION));
    EXPECT_EQ(Close(nSeq), ORVEX_RET_UNKNOWN_SESSION);
    EXPECT_EQ(LastArgs("StopPlayback"), (Args{nSeq, false}));
    EXPECT_EQ(Close(nSeq), ORVEX_CORE_ERROR_INVALID_SEQ);
}

TEST_F(PlaybackTest, ClosingByCameraTriesAllAndReportsTheFirstFailure)
{
    sim::MuteCameras(*platform);
    auto& viewer = Keep<Viewer>();
    constexpr size_t kMany = 70; // more than the slots that are kept
    for (size_t n = 0; n < kMany; ++n)
        Play(viewer);
    CopyText(past.szCameraId, "1000002$1$0$0");
    const int nOther = Play(viewer);

    for (const int nAnswer : {16, 24, 25})
        platform->Script("StopPlayback", sim::Fail(nAnswer));
    EXPECT_EQ(ORVEX_CloseRecordStreamByCameraId(h, kCamera, kPatience), 24);
    EXPECT_EQ(Count("StopPlayback"), kMany);
    EXPECT_EQ(ORVEX_SynchroCloseRecordStreamByCameraId(h, kCamera, kPatience), 0);
    EXPECT_EQ(Count("StopPlayback"), kMany + 2);
    EXPECT_EQ(LastArgs("StopPlayback")[1], true);
    EXPECT_EQ(Close(nOther), 0);
    EXPECT_EQ(ORVEX_CloseRecordStreamByCameraId(h, nullptr, kPatience), ORVEX_CORE_ERROR_INVALID_PARAM);
}

// The closes share the caller's time-out: those that it has no time left for give 1010 and stay open.
TEST_F(PlaybackTest, ClosingByCameraEndsByItsOwnTimeOutHoweverManyPlaybacksAreSilent)
{
    sim::MuteCameras(*platform);
    auto& viewer = Keep<Viewer>();
    std::vector<int> playbacks;
    for (int n = 0; n < 4; ++n)
        playbacks.push_back(Play(viewer));
    platform->Script("StopPlayback", sim::StaySilent(), 4);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ORVEX_CloseRecordStreamByCameraId(h, kCamera, 200), ORVEX_CORE_ERROR_TIMEOUT);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 700ms) << "four silent closes of 200 ms each";
    for (const int nSeq : playbacks)
        EXPECT_EQ(Close(nSeq), 0) << "still open";
}

// A closed playback's slot is kept for the next start while there are 64 or fewer; the order of the stops by
// camera shows where the next playback went.
TEST_F(PlaybackTest, KeepsUpTo64FreeSlotsForReuse)
{
    sim::MuteCameras(*platform);
    auto& viewer = Keep<Viewer>();
    for (const auto& [nOpen, bReused] : {std::pair(64, true), {65, false}}) {
        SCOPED_TRACE(nOpen);
        std::vector<int> vecSeq;
        vecSeq.reserve(nOpen + 1);
        for (int n = 0; n < nOpen; ++n)
            vecSeq.push_back(Play(viewer));
        ASSERT_EQ(Close(vecSeq.front()), 0);
        const int nNewest = Play(viewer);

        const size_t nBefore = Count("StopPlayback");
        ASSERT_EQ(ORVEX_CloseRecordStreamByCameraId(h, kCamera, kPatience), 0);
        const std::vector<sim::Request> stops = platform->Requests("StopPlayback");
        ASSERT_EQ(stops.size(), nBefore + static_cast<size_t>(nOpen));
        EXPECT_EQ(stops[nBefore].args, (Args{bReused ? nNewest : vecSeq[1], false}));
        EXPECT_EQ(stops.back().args, (Args{bReused ? vecSeq.back() : nNewest, false}));
    }
}

TEST_F(PlaybackTest, TheFinishedCallbackFindsAWholeFileAndClosesWith0)
{
    Download(4);
    OnFinished([this](int nSeq) {
        results.Push(FramesIn(dir.Path("a.mp4")));
        results.Push(Close(nSeq));
    });
    Save(dir.Path("a.mp4"));
    EXPECT_THAT(results.Wait(2), ElementsAre(4 * kFramesPerSecond, 0));
    EXPECT_EQ(LastArgs("StartPlaybackByTime")[5], ORVEX_CORE_STREAMTYPE_MAIN);
}

TEST_F(PlaybackTest, ASaveCanFinishAndBeClosedBeforeItsCallHasReturned)
{
    sim::MuteCameras(*platform);
    OnFinished([this](int) { results.Push(ORVEX_CloseRecordStreamByCameraId(h, kCamera, kPatience)); });
    SendDuringRequest("StartPlaybackByTime", {"all of it", "", ""});
    EXPECT_EQ(Close(Save(dir.Path("a"), ORVEX_CORE_FX_NONE)), ORVEX_CORE_ERROR_INVALID_SEQ);
    EXPECT_THAT(results.Items(), ElementsAre(0));
    EXPECT_EQ(ReadFile(dir.Path("a")), "all of it");
}

TEST_F(PlaybackTest, OnlyTheFirstEndMarkOfAPlaybackFinishesASave)
{
    sim::MuteCameras(*platform);
    sim::MediaFeed feed = Feed(Save(dir.Path("a"), ORVEX_CORE_FX_NONE));
    OnFinished([this](int nSeq) { results.Push(nSeq); }); // reaches a save that is under way

    feed.Send(nullptr, -1);
    feed.kind = Orvex::ORVEX_MEDIA_REAL;
    feed.Send("");
    feed.kind = Orvex::ORVEX_MEDIA_PLAYBACK;
    for (const char* szBlock : {"kept", "", "too late", ""})
        feed.Send(szBlock);
    EXPECT_THAT(results.Items(), ElementsAre(feed.nSequence));
    EXPECT_EQ(ReadFile(dir.Path("a")), "kept");
}

TEST_F(PlaybackTest, TheSetterWaitsForTheOldCallbackWhichMayStartTheNextSave)
{
    Download(1);
    OnFinished([this](int) {
        gate.Pass();
        results.Push(Save(dir.Path("next.mp4")) > 0);
    });
    Save(dir.Path("a.mp4"));
    gate.WaitUntilReached();

    auto setting =
        InBackground([this] { return ORVEX_SetORVEXSaveRecordFinishedCallback(h, nullptr, nullptr); });
    EXPECT_EQ(setting.wait_for(50ms), std::future_status::timeout);
    gate.Open();
    EXPECT_EQ(setting.get(), 0);
    EXPECT_THAT(results.Items(), testing::Contains(1));
}

TEST_F(PlaybackTest, TheAddressIsHandedOutOnSuccessOnly)
{
    Get_RecordStreamUrl_Time_Info_t info{"", ORVEX_CORE_RECSOURCE_DEVICE, 5, 6, "old", 0, 0};
    CopyText(info.szCameraId, kCamera);
    platform->Script("GetPlaybackByTimeUrl", sim::Fail(9));
    EXPECT_EQ(ORVEX_GetPlaybackByTimeUrl(h, &info, kPatience), 9);
    EXPECT_STREQ(info.szUrl, "old");

    platform->Script("GetPlaybackByTimeUrl", sim::AnswerWith<Orvex::GetPbByTimeUrlMsg>([](auto& answer) {
                         std::fill(std::begin(answer.szUrl), std::end(answer.szUrl), 'u');
                         answer.nSessionId = 3;
                         answer.nToken = 4;
                     }));
    EXPECT_EQ(ORVEX_GetPlaybackByTimeUrl(h, &info, kPatience), 0);
    EXPECT_EQ(LastArgs("GetPlaybackByTimeUrl"), (Args{kCamera, 2, 5, 6}));
    EXPECT_EQ((Args{info.szUrl, info.nSessionId, info.nToken}), (Args{std::string(1023, 'u'), 3, 4}));
}

} // namespace

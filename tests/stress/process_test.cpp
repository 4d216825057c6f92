// What the library leaves behind in the application's process.
#include "fixture/SdkTest.h"
#include "support/TempDir.h"
#include "talk/Voice.h"

#include <tevo/Deadline.h>

#include <malloc.h>
#include <unistd.h>

#include <ctime>
#include <thread>

// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizers' allocator, where there is one
extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();

namespace {

/// An instance with work on every kind of thread that the library and the platform have.
class BusyInstance
{
public:
    explicit BusyInstance(const std::string& strSavePath)
    {
        m_sdk.LogIn();
        m_sdk.LoadOrganisation();
        OpenVideo(strSavePath);
        OpenTalk();
        WatchCheckpoints();

        uint32_t nScreens = 0;
        int32_t nTasks = 0;
        EXPECT_EQ(ORVEX_GetTvWallLayoutCount(m_sdk.h, 1, &nScreens, kPatience), 0);
        EXPECT_EQ(ORVEX_QuerySwitchListEx(m_sdk.h, nTasks, kPatience), 0);
        EXPECT_EQ(ORVEX_QueryCruise(m_sdk.h, kCamera, 0, kPatience), 0);
        EXPECT_EQ(ORVEX_AsyncLoadDGroupInfo(m_sdk.h, nullptr, nullptr, kPatience), 0);
        for (tevo::DEvent* pEvent : {&m_live, &m_playback, &m_voice, &m_picture})
            EXPECT_TRUE(pEvent->TimedWait(kPatience));
    }

    void Speak() const { m_microphone.Say("hello"); }
    void CloseLive() const { EXPECT_EQ(ORVEX_CloseRealStreamBySeq(m_sdk.h, m_nLive, kPatience), 0); }
    /// Starts the timer of the re-login.
    void DropLogin() const { m_sdk.platform->DropLogin(); }

    /// Keeps the thread of the background load waiting.
    void LoadUnanswered() const
    {
        m_sdk.platform->Script("GetGroup", sim::StaySilent());
        EXPECT_EQ(ORVEX_AsyncLoadDGroupInfo(m_sdk.h, nullptr, nullptr, 10 * kPatience), 0);
    }

    /// Keeps a converter and its file at work without a pause, for hours of video.
    void Download(const std::string& strPath) const
    {
        Get_RecordStream_Time_Info_t past = Past(ORVEX_CORE_PB_MODE_DOWNLOAD);
        int32_t nSeq = 0;
        EXPECT_EQ(
            ORVEX_SaveRecordStreamByTime(m_sdk.h, nSeq, &past, ORVEX_CORE_FX_TS, strPath.c_str(), kPatience),
            0);
    }

    int32_t Handle() const { return m_sdk.h; }

private:
    static constexpr const char* kCamera = "1000001$1$0$0";

    static int32_t OnMedia(int32_t, int32_t, int32_t, const char*, int32_t, char*, int32_t, void* pEvent)
    {
        static_cast<tevo::DEvent*>(pEvent)->Set();
        return 0;
    }

    static int OnPicture(int, const char*, char*, int, void* pEvent, orvex_picdata_notify_e)
    {
        static_cast<tevo::DEvent*>(pEvent)->Set();
        return 0;
    }

    static Get_RecordStream_Time_Info_t Past(orvex_pb_mode_e mode)
    {
        Get_RecordStream_Time_Info_t past{};
        CopyText(past.szCameraId, kCamera);
        past.nMode = mode;
        past.nSource = ORVEX_CORE_RECSOURCE_PLATFORM;
        past.uEndTime = std::time(nullptr) - 3600;
        past.uBeginTime = past.uEndTime - 7200;
        return past;
    }

    void OpenVideo(const std::string& strSavePath)
    {
        const int32_t h = m_sdk.h;
        Get_RealStream_Info_t live{};
        CopyText(live.szCameraId, kCamera);
        live.nMediaType = ORVEX_CORE_MEDIATYPE_VIDEO;
        Get_RecordStream_Time_Info_t past = Past(ORVEX_CORE_PB_MODE_NORMAL);
        int32_t nSeq = 0;
        EXPECT_EQ(
            ORVEX_SaveRealStream(h, nSeq, &live, ORVEX_CORE_FX_MP4_FILE, strSavePath.c_str(), kPatience), 0);
        EXPECT_EQ(ORVEX_GetRealStreamEx(h, nSeq, &live, ORVEX_CORE_FX_TS, OnMedia, &m_live, kPatience), 0);
        EXPECT_EQ(ORVEX_GetRealStream(h, m_nLive, &live, OnMedia, &m_live, kPatience), 0);
        EXPECT_EQ(ORVEX_GetRecordStreamByTime(h, nSeq, &past, OnMedia, &m_playback, kPatience), 0);
    }

    void OpenTalk()
    {
        Get_TalkStream_Info_t talk{};
        CopyText(talk.szCameraId, kCamera);
        int32_t nSeq = 0;
        ASSERT_EQ(ORVEX_GetTalkStream(m_sdk.h, nSeq, &talk, OnMedia, &m_voice, kPatience), 0);
        m_microphone = Microphone::OfTalks(m_sdk.h);
        Speak();
    }

    void WatchCheckpoints()
    {
        Subscribe_Bay_Car_Info_t cars{0, nullptr, 1};
        Subscribe_Traffic_Flow_Info_t flow{0, 15, nullptr, 1};
        EXPECT_EQ(ORVEX_SubscribeBayCarInfo(m_sdk.h, &cars, kPatience), 0);
        EXPECT_EQ(ORVEX_SubscribeTrafficFlow(m_sdk.h, &flow, kPatience), 0);
        EXPECT_EQ(ORVEX_StartPicMonitor(m_sdk.h, "1000005$1$0$0", OnPicture, &m_picture, BAY_MONITOR_CAR, 0),
                  0);
    }

    tevo::DEvent m_live, m_playback, m_voice, m_picture;
    int32_t m_nLive = 0;
    Microphone m_microphone;
    Sdk m_sdk; // last, so that the callbacks end before their events go
};

size_t EntriesIn(const char* szFolder)
{
    return std::distance(std::filesystem::directory_iterator(szFolder), {});
}

size_t Threads()
{
    return EntriesIn("/proc/self/task");
}

size_t HeapInUse()
{
    if (__sanitizer_get_current_allocated_bytes)
        return __sanitizer_get_current_allocated_bytes();
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void CreateUseAndDestroy(const std::string& strSavePath, bool bLoseLogin)
{
    const BusyInstance instance(strSavePath);
    if (bLoseLogin) {
        instance.CloseLive();
        instance.DropLogin();
    }
}

TEST(Process, AThousandInstancesLeaveNothingBehind)
{
    constexpr size_t kRounds = 1000;
    constexpr size_t kLanes = 8; // a round is mostly waiting for other threads
    const TempDir dir;
    // On threads that end, and so give back the blocks that malloc has set aside for them.
    const auto run = [&](size_t nRounds) {
        std::vector<std::future<void>> lanes;
        for (size_t nLane = 0; nLane < kLanes; ++nLane) {
            lanes.push_back(InBackground([&, nLane] {
                for (size_t nRound = nLane; nRound < nRounds && !HasFailure(); nRound += kLanes)
                    CreateUseAndDestroy(dir.Path(std::to_string(nLane)), nRound % 3 == 0);
            }));
        }
        for (std::future<void>& lane : lanes)
            lane.get();
    };

    if (!__sanitizer_get_current_allocated_bytes)
        mallopt(M_ARENA_MAX, 1); // each further arena would count as memory in use
    run(kLanes);                 // fills the pools, and whatever the libraries set up once
    const size_t nThreads = Threads();
    const size_t nDescriptors = EntriesIn("/proc/self/fd");
    const size_t nHeap = HeapInUse();

    run(kRounds);

    // The kernel still lists a thread for a moment after it was joined.
    for (const tevo::Deadline deadline(kPatience); Threads() > nThreads && deadline.RemainingMs() > 0;)
        std::this_thread::yield();
    EXPECT_LE(Threads(), nThreads);
    EXPECT_EQ(EntriesIn("/proc/self/fd"), nDescriptors);
    // Less than a small block in each round. Malloc rounds blocks up, and counts cached stacks' tables too.
    const size_t nSlack = (__sanitizer_get_current_allocated_bytes ? 1 : 16) * kRounds;
    EXPECT_LT(HeapInUse(), nHeap + nSlack);
}

useconds_t g_nLingerMicroseconds = 0;

// Static objects are destroyed in reverse order, the libraries' after this program's. A handler that the C
// library was given before any of them runs last, and lets the threads meet whatever has gone by then.
void Linger(int, char**, char**)
{
    on_exit([](int, void*) { usleep(g_nLingerMicroseconds); }, nullptr);
}
[[gnu::used, gnu::section(".preinit_array")]] constexpr auto kLinger = Linger;

void ExitWithoutDestroy()
{
    alarm(2 * kPatience / 1000);     // a hang ends in a signal
    g_nLingerMicroseconds = 1200000; // longer than the period of the feeds
    static auto* const pInstance = new BusyInstance("/dev/null");
    // The log takes a regular file only. Removed at once, this one is written on and leaves nothing behind.
    const std::string strLog = testing::TempDir() + "orvex_exit_log_" + std::to_string(getpid());
    ORVEX_SetLog(pInstance->Handle(), ORVEX_LOG_LEVEL_DEBUG, strLog.c_str(), false, false);
    unlink(strLog.c_str());
    pInstance->Download("/dev/null");
    pInstance->LoadUnanswered();
    pInstance->DropLogin();
    std::thread([] {
        for (;; usleep(1000))
            pInstance->Speak();
    }).detach();
    std::exit(testing::Test::HasFailure() ? 1 : 0);
}

TEST(ProcessDeathTest, ExitsCleanlyWithStreamsFeedsAndTimersRunning)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ExitWithoutDestroy(), testing::ExitedWithCode(0), "");
}

} // namespace

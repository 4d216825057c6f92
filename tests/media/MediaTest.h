#pragma once

#include "fixture/SdkTest.h"
#include "support/TempDir.h"

#include <Calyx/SimulatedMedia.h>

#include <ctime>
#include <functional>

constexpr const char* kCamera = "1000001$1$0$0";
constexpr int kFramesPerSecond = 25;

/// An application's media callback: keeps each block, and then runs `then`, which is set before the open.
struct Viewer : Inbox<std::string>
{
    static int32_t OnMedia(int32_t, int32_t nSeq, int32_t, const char*, int32_t, char* pData, int32_t nLen,
                           void* pUser)
    {
        auto& viewer = *static_cast<Viewer*>(pUser);
        viewer.Push(std::string(pData, nLen));
        if (viewer.then)
            viewer.then(nSeq);
        if (viewer.once)
            std::exchange(viewer.once, nullptr)(nSeq);
        return 0;
    }

    std::string Bytes() const
    {
        std::string bytes;
        for (const std::string& block : Items())
            bytes += block;
        return bytes;
    }

    std::function<void(int)> then;
    std::function<void(int)> once; ///< likewise, after the first block only
};

class MediaTest : public LoggedInTest
{
protected:
    MediaTest()
    {
        CopyText(live.szCameraId, kCamera);
        live.nStreamType = ORVEX_CORE_STREAMTYPE_SUB;
        live.nMediaType = ORVEX_CORE_MEDIATYPE_ALL;
        live.nTransType = ORVEX_CORE_TRANSTYPE_TCP;

        CopyText(past.szCameraId, kCamera);
        past.nMode = ORVEX_CORE_PB_MODE_NORMAL;
        past.nSource = ORVEX_CORE_RECSOURCE_PLATFORM;
        past.uBeginTime = now - 7200;
        past.uEndTime = now - 3600;
    }

    // Before the members go, which callbacks may use.
    void TearDown() override { ORVEX_Destroy(h); }

    int OpenLive(Viewer& viewer)
    {
        int32_t nSeq = -1;
        EXPECT_EQ(ORVEX_GetRealStream(h, nSeq, &live, Viewer::OnMedia, &viewer, kPatience), 0);
        return nSeq;
    }

    int OpenConverted(Viewer& viewer, orvex_stream_convertor_type_e scType)
    {
        int32_t nSeq = -1;
        EXPECT_EQ(ORVEX_GetRealStreamEx(h, nSeq, &live, scType, Viewer::OnMedia, &viewer, kPatience), 0);
        return nSeq;
    }

    int Play(Viewer& viewer)
    {
        int32_t nSeq = -1;
        EXPECT_EQ(ORVEX_GetRecordStreamByTime(h, nSeq, &past, Viewer::OnMedia, &viewer, kPatience), 0);
        return nSeq;
    }

    int Save(const std::string& strPath, orvex_stream_convertor_type_e scType = ORVEX_CORE_FX_MP4_FILE)
    {
        int32_t nSeq = -1;
        EXPECT_EQ(ORVEX_SaveRecordStreamByTime(h, nSeq, &past, scType, strPath.c_str(), kPatience), 0);
        return nSeq;
    }

    /// Makes `past` a download of that many seconds.
    void Download(int nSeconds)
    {
        past.nMode = ORVEX_CORE_PB_MODE_DOWNLOAD;
        past.uEndTime = past.uBeginTime + nSeconds;
    }

    /// The blocks of a recording, without its end mark, for tests that feed a stream themselves. Mutes the
    /// cameras.
    std::vector<std::string> RecordThenMute(int nSeconds)
    {
        Download(nSeconds);
        auto& viewer = Keep<Viewer>();
        const int nSeq = Play(viewer);
        std::vector<std::string> blocks = viewer.Wait(nSeconds * kFramesPerSecond + 1);
        EXPECT_EQ(ORVEX_CloseRecordStreamBySeq(h, nSeq, kPatience), 0);
        sim::MuteCameras(*platform);
        blocks.pop_back();
        return blocks;
    }

    sim::MediaFeed Feed(int nSeq) const { return sim::FeedOf(*platform, nSeq); }

    /// The next request of this operation gets these blocks before it has returned its sequence.
    void SendDuringRequest(const char* szOperation, const std::vector<std::string>& blocks)
    {
        platform->Script(szOperation, sim::AnswerWith<Orvex::ORVEXCBMessage>([this, blocks](auto& answer) {
                             const sim::MediaFeed feed = Feed(answer.m_sequence);
                             for (const std::string& block : blocks)
                                 feed.Send(block);
                         }));
    }

    /// How many pictures ffprobe decodes from a file.
    static int FramesIn(const std::string& strPath)
    {
        return std::stoi(RunTool("ffprobe -v error -count_frames -select_streams v -show_entries "
                                 "stream=nb_read_frames -of csv=p=0 " +
                                 strPath));
    }

    const uint64_t now = std::time(nullptr);
    Get_RealStream_Info_t live{};
    Get_RecordStream_Time_Info_t past{};
    TempDir dir;
};

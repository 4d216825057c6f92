#include "Streams.h"

#include <gmock/gmock.h>

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;
using Tracks = ClipReader::Tracks;

// More than one round of the clip.
constexpr int kVideoFrames = 60;
constexpr int kAudioFrames = 75;
constexpr const char* kMp4Family = "mov,mp4,m4a,3gp,3g2,mj2";

void ExpectSteps(const std::vector<double>& times, double step)
{
    for (size_t i = 1; i < times.size(); ++i)
        ASSERT_NEAR(times[i] - times[i - 1], step, 0.001) << "at frame " << i;
}

TEST(Clip, LoopsWithContinuousTimesFromTheKeyFrameBeforeItsStart)
{
    for (const Tracks tracks : {Tracks::Video, Tracks::Audio, Tracks::Both}) {
        ClipReader reader(tracks, 1h + 500ms);
        EXPECT_EQ(reader.Position(), 1h);
        const Blocks blocks = Read(reader, kVideoFrames);
        EXPECT_THAT(blocks, testing::Each(Not(testing::IsEmpty())));

        const Probe probe(Joined(blocks));
        EXPECT_EQ(probe.strFormat, "mpegts");
        EXPECT_EQ(probe.strComplaints, "");
        EXPECT_EQ(probe.nVideoFrames, tracks == Tracks::Audio ? 0 : kVideoFrames);
        ASSERT_EQ(probe.nAudioFrames, tracks == Tracks::Video ? 0 : kAudioFrames);
        EXPECT_NEAR((tracks == Tracks::Audio ? probe.audioTimes : probe.videoTimes).at(0), 3600, 0.2);
        ExpectSteps(probe.videoTimes, 0.040);
        ExpectSteps(probe.audioTimes, 0.032);
    }
}

struct Kind
{
    const char* szName;
    std::vector<int> types; ///< all of them give the same bytes
    const char* szFormat;
    const char* szBrand;
    int nVideoFrames;
    int nAudioFrames;
};

class EveryContainer : public testing::TestWithParam<Kind>
{};

TEST_P(EveryContainer, DecodesToTheFramesThatWentIn)
{
    const Kind& kind = GetParam();
    const Blocks input = CameraBlocks(kVideoFrames);
    const std::string saved = Saved(kind.types[0], input);
    for (const std::string& output : {saved, Joined(Streamed(kind.types[0], input))}) {
        SCOPED_TRACE(output == saved ? "file" : "callback");
        const Probe probe(output);
        EXPECT_EQ(probe.strFormat, kind.szFormat);
        EXPECT_THAT(probe.strBrand, testing::StartsWith(kind.szBrand));
        EXPECT_EQ(probe.nVideoFrames, kind.nVideoFrames);
        EXPECT_EQ(probe.nAudioFrames, kind.nAudioFrames);
        EXPECT_EQ(probe.strComplaints, "");
    }
    for (const int nType : kind.types)
        EXPECT_TRUE(Saved(nType, input) == saved) << nType;
}

TEST_P(EveryContainer, FlowsWhileTheBlocksCome)
{
    Blocks output;
    FXHANDLE hConverter = nullptr;
    ASSERT_EQ(FX_Open(GetParam().types[0], Collect, &output, &hConverter), FX_OK);
    ClipReader reader(Tracks::Both);
    for (int nSecond = 0; nSecond < 3; ++nSecond) {
        output.clear();
        Feed(hConverter, Joined(Read(reader, 25)));
        EXPECT_FALSE(output.empty());
    }
    FX_Close(hConverter);
}

const Kind kKinds[] = {
    {"Unchanged", {-1, 11, 12}, "mpegts", "", kVideoFrames, kAudioFrames},
    {"Ts", {0, 15, 24}, "mpegts", "", kVideoFrames, kAudioFrames},
    {"Ps", {1, 4, 5, 16, 21, 22, 23}, "mpeg", "", kVideoFrames, 0},
    {"Mp4", {3, 18}, kMp4Family, "iso", kVideoFrames, kAudioFrames},
    {"FragmentedMp4", {10}, kMp4Family, "iso", kVideoFrames, kAudioFrames},
    {"Mov", {17, 19}, kMp4Family, "qt", kVideoFrames, kAudioFrames},
    {"Flv", {6, 9}, "flv", "", kVideoFrames, kAudioFrames},
    {"Asf", {7, 8}, "asf", "", kVideoFrames, kAudioFrames},
    {"Avi", {13, 14}, "avi", "", kVideoFrames, kAudioFrames},
    {"Wav", {20}, "wav", "", 0, kAudioFrames},
};

INSTANTIATE_TEST_SUITE_P(Fluvia, EveryContainer, testing::ValuesIn(kKinds),
                         [](const auto& test) { return test.param.szName; });

TEST(Containers, OnlyTheTypeThatNeverSeeksIsFragmentedInAFile)
{
    EXPECT_THAT(Saved(FX_MP4_NOSEEK, CameraBlocks(10)), HasSubstr("moof"));
    EXPECT_THAT(Saved(FX_MP4_FILE, CameraBlocks(10)), Not(HasSubstr("moof")));
}

TEST(Containers, ThePlatformsOwnFormPassesBlockForBlock)
{
    const Blocks input{"not even", "a stream"};
    EXPECT_EQ(Streamed(FX_VXF_STREAM, input), input);
}

TEST(Containers, RtpCarriesATransportStreamInNumberedPackets)
{
    const Blocks input = CameraBlocks(kVideoFrames);
    const std::string saved = Saved(FX_RTP, input);
    std::string payloads;
    size_t nAt = 0;
    uint8_t nSequence = 0;
    for (const std::string& packet : Streamed(FX_RTP, input)) {
        ASSERT_EQ(packet.substr(0, 2), "\x80\x21");
        ASSERT_EQ(static_cast<uint8_t>(packet[3]), nSequence++);
        ASSERT_EQ((packet.size() - 12) % 188, 0U);
        ASSERT_LE(packet.size(), 1400U);
        payloads += packet.substr(12);

        ASSERT_EQ(static_cast<uint8_t>(saved.at(nAt)) * 256U + static_cast<uint8_t>(saved.at(nAt + 1)),
                  packet.size());
        nAt += 2 + packet.size();
    }
    EXPECT_EQ(nAt, saved.size());
    const Probe probe(payloads);
    EXPECT_EQ(probe.nVideoFrames, kVideoFrames);
    EXPECT_EQ(probe.nAudioFrames, kAudioFrames);
}

TEST(Containers, RawFramesComeAtOnceWithTheirDescription)
{
    struct Seen
    {
        std::vector<FX_RAW_FRAME_INFO> frames;
        std::string video;
    } seen;
    const auto onFrame = [](FX_RAW_FRAME_INFO* pInfo, unsigned char* pData, int nLen, void* pUser) {
        static_cast<Seen*>(pUser)->frames.push_back(*pInfo);
        if (pInfo->nFrameType != FX_FRAME_AUDIO)
            static_cast<Seen*>(pUser)->video.append(pData, pData + nLen);
    };
    FXHANDLE hConverter = nullptr;
    ASSERT_EQ(FX_OpenProc(0, FX_RAW, 0, onFrame, &seen, &hConverter), FX_OK);
    Feed(hConverter, Joined(CameraBlocks(kVideoFrames)));
    FX_Close(hConverter);

    ASSERT_EQ(seen.frames.size(), size_t{kVideoFrames + kAudioFrames});
    EXPECT_EQ(seen.frames[0].nFrameType, FX_FRAME_VIDEO_KEY);
    EXPECT_THAT(seen.frames[0].Info.video, testing::FieldsAre(FX_ENCODE_H264, 176, 144, 25, testing::_));
    EXPECT_EQ(seen.frames[1].nFrameType, FX_FRAME_AUDIO);
    EXPECT_THAT(seen.frames[1].Info.audio, testing::FieldsAre(FX_ENCODE_AAC, 1, 32000, 16, testing::_));
    EXPECT_EQ(seen.frames[3].nFrameType, FX_FRAME_VIDEO);
    EXPECT_EQ(Probe(seen.video).nVideoFrames, kVideoFrames);
    EXPECT_TRUE(Saved(FX_RAW, CameraBlocks(kVideoFrames)) == seen.video);
}

TEST(Containers, AStreamOfOneTrackIsSavedWhereThatTrackFits)
{
    EXPECT_EQ(Probe(Saved(FX_MP4_FILE, CameraBlocks(kVideoFrames, Tracks::Video))).nVideoFrames,
              kVideoFrames);
    EXPECT_EQ(Probe(Saved(FX_MP4_FILE, CameraBlocks(kVideoFrames, Tracks::Audio))).nAudioFrames,
              kAudioFrames);

    Blocks output;
    FXHANDLE hConverter = nullptr;
    ASSERT_EQ(FX_Open(FX_WAV_FILE, Collect, &output, &hConverter), FX_OK);
    EXPECT_EQ(Feed(hConverter, CameraBlocks(1, Tracks::Video)[0]), FX_ERROR_FAILED);
    FX_Close(hConverter);
}

// High profile, cropping, B-frames, packets without a length and several audio frames in a packet.
TEST(Containers, TakeTheStreamOfAnotherEncoder)
{
    const std::string stream =
        RunTool("ffmpeg -v error -f lavfi -i testsrc=size=200x100:rate=30:d=1 -f lavfi "
                "-i sine=d=1 -pix_fmt yuv420p -c:v libx264 -c:a aac -f mpegts -");
    const std::string mp4 = Saved(FX_MP4_FILE, {stream});
    const Probe probe(mp4);
    EXPECT_EQ(probe.nVideoFrames, 30);
    EXPECT_EQ(probe.audioTimes.size(), Probe(stream).audioTimes.size());
    EXPECT_EQ(probe.strComplaints, "");
    ExpectSteps(probe.videoTimes, 1.0 / 30);
    EXPECT_EQ(mp4.substr(mp4.find("avc1", mp4.find("stsd")) + 28, 4), std::string({0, '\xC8', 0, 100}))
        << "size";
}

TEST(Containers, SeeksAndTheWrapOfTheClockLeaveNoGap)
{
    ClipReader reader(Tracks::Both);
    Blocks input;
    for (const auto position : {100s, 5000s, 10s, 10s, 95443s}) { // the stamps wrap at 95443.7 s
        reader.Seek(position);
        input.push_back(Joined(Read(reader, 25)));
    }
    const Probe probe(Saved(FX_MP4_FILE, input));
    ASSERT_EQ(probe.nVideoFrames, 125);
    EXPECT_NEAR(probe.videoTimes.back(), 5, 0.15);
    EXPECT_NEAR(probe.audioTimes.back(), probe.videoTimes.back(), 0.05);
}

} // namespace

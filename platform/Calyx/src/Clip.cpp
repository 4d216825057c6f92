#include "Clip.h"

#include <tevo/Immortal.h>

#include <algorithm>
#include <vector>

// The assembler puts the clip's two files into the library, each between a pair of local labels.
asm(".pushsection .rodata\n"
    "kClipVideo: .incbin \"" CALYX_CLIP_DIR "/video.h264\"\n"
    "kClipVideoEnd:\n"
    "kClipAudio: .incbin \"" CALYX_CLIP_DIR "/audio.aac\"\n"
    "kClipAudioEnd:\n"
    ".popsection");

extern "C" [[gnu::visibility("hidden")]] const char kClipVideo[], kClipVideoEnd[], kClipAudio[],
    kClipAudioEnd[];

namespace Orvex::sim {
namespace {

using namespace std::string_view_literals;

constexpr int64_t kFramesPerKeyFrame = 25;

// Times are in ticks of the transport stream's 90 kHz clock.
constexpr int64_t kVideoFrameTicks = 3600;
constexpr int64_t kAudioFrameTicks = 2880; // shorter than a video frame, so every block has sound
constexpr int64_t kDecoderDelayTicks = 9000;

constexpr size_t kPacketBodySize = 184;
constexpr uint8_t kVideoStreamId = 0xE0;
constexpr uint8_t kAudioStreamId = 0xC0;
constexpr uint8_t kStreamTypeH264 = 0x1B;
constexpr uint8_t kStreamTypeAac = 0x0F;

struct Clip
{
    Clip()
    {
        constexpr std::string_view kDelimiter = "\0\0\0\1\x09"sv;
        for (std::string_view rest(kClipVideo, kClipVideoEnd - kClipVideo); !rest.empty();) {
            video.push_back(rest.substr(0, rest.find(kDelimiter, 1)));
            rest.remove_prefix(video.back().size());
        }
        for (std::string_view rest(kClipAudio, kClipAudioEnd - kClipAudio); !rest.empty();) {
            const auto* pHeader = reinterpret_cast<const uint8_t*>(rest.data());
            audio.push_back(rest.substr(0, (pHeader[3] & 3) << 11 | pHeader[4] << 3 | pHeader[5] >> 5));
            rest.remove_prefix(audio.back().size());
        }
    }

    std::vector<std::string_view> video;
    std::vector<std::string_view> audio;
};

/// Appends the low `nBytes` bytes of the value, the most significant first.
void Put(std::string& out, uint64_t nValue, int nBytes)
{
    while (nBytes-- > 0)
        out.push_back(static_cast<char>(nValue >> (8 * nBytes)));
}

uint32_t SectionChecksum(std::string_view bytes)
{
    uint32_t nCrc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        nCrc ^= uint32_t{static_cast<uint8_t>(byte)} << 24;
        for (int i = 0; i < 8; ++i)
            nCrc = nCrc << 1 ^ (nCrc >> 31 ? 0x04C11DB7 : 0);
    }
    return nCrc;
}

/// A table in one section, for program 1 of transport stream 1.
std::string Section(uint8_t nTableId, const std::string& body)
{
    std::string section;
    Put(section, nTableId, 1);
    Put(section, 0xB000 | (body.size() + 9), 2);
    section += "\x00\x01\xC1\x00\x00"sv;
    section += body;
    Put(section, SectionChecksum(section), 4);
    return section;
}

void PutTrack(std::string& programMap, uint8_t nStreamType, uint16_t nPid)
{
    Put(programMap, nStreamType, 1);
    Put(programMap, 0xE000 | nPid, 2);
    Put(programMap, 0xF000, 2); // no descriptors
}

/// The number of the first audio frame that starts at or after this time.
int64_t AudioFrameFrom(int64_t nTime)
{
    return (nTime + kAudioFrameTicks - 1) / kAudioFrameTicks;
}

} // namespace

ClipReader::ClipReader(Tracks tracks, std::chrono::milliseconds start)
    : m_bVideo(tracks != Tracks::Audio), m_bAudio(tracks == Tracks::Audio || tracks == Tracks::Both)
{
    Seek(start);
}

void ClipReader::Seek(std::chrono::milliseconds position)
{
    m_nFrame = std::max<int64_t>(position / kBlockTime, 0) / kFramesPerKeyFrame * kFramesPerKeyFrame;
}

std::string& ClipReader::Next()
{
    const Clip& clip = tevo::Immortal<Clip>();
    const int64_t nTime = m_nFrame * kVideoFrameTicks;
    const bool bKey = m_nFrame % kFramesPerKeyFrame == 0;

    m_block.clear();
    if (bKey)
        PutTables();
    if (m_bVideo)
        PutFrame(m_video, kVideoStreamId, clip.video[m_nFrame % clip.video.size()], nTime, bKey);
    if (m_bAudio) {
        for (int64_t n = AudioFrameFrom(nTime); n < AudioFrameFrom(nTime + kVideoFrameTicks); ++n)
            PutFrame(m_audio, kAudioStreamId, clip.audio[n % clip.audio.size()], n * kAudioFrameTicks, true);
    }
    ++m_nFrame;
    return m_block;
}

void ClipReader::PutTables()
{
    std::string programs;
    Put(programs, 1, 2);
    Put(programs, 0xE000 | m_programMap.nPid, 2);
    PutSection(m_programs, Section(0, programs));

    std::string programMap;
    Put(programMap, 0xE000 | ClockChannel().nPid, 2);
    Put(programMap, 0xF000, 2); // no descriptors
    if (m_bVideo)
        PutTrack(programMap, kStreamTypeH264, m_video.nPid);
    if (m_bAudio)
        PutTrack(programMap, kStreamTypeAac, m_audio.nPid);
    PutSection(m_programMap, Section(2, programMap));
}

void ClipReader::PutSection(Channel& channel, std::string section)
{
    section.insert(0, 1, '\0'); // the section starts right away
    section.resize(kPacketBodySize, '\xFF');
    PutPackets(channel, section, {});
}

void ClipReader::PutFrame(Channel& channel, uint8_t nStreamId, std::string_view frame, int64_t nTime,
                          bool bKey)
{
    const uint64_t nShowTime = nTime + kDecoderDelayTicks;
    std::string pes;
    Put(pes, 0x100 | nStreamId, 4);
    Put(pes, frame.size() + 8, 2);
    Put(pes, 0x848005, 3); // starts with a frame; five bytes of presentation time follow
    Put(pes, 0x21 | (nShowTime >> 29 & 0x0E), 1);
    Put(pes, nShowTime >> 14 | 1, 2);
    Put(pes, nShowTime << 1 | 1, 2);
    pes += frame;

    std::string adaptation;
    if (&channel == &ClockChannel()) {
        Put(adaptation, bKey ? 0x50 : 0x10, 1); // a clock reference, and whether a player can start here
        Put(adaptation, static_cast<uint64_t>(nTime) << 15 | 0x7E00, 6);
    }
    PutPackets(channel, pes, std::move(adaptation));
}

/// `adaptation` is the first packet's adaptation field without its length; stuffing fills up the last packet.
void ClipReader::PutPackets(Channel& channel, std::string_view payload, std::string adaptation)
{
    for (bool bFirst = true; !payload.empty(); bFirst = false) {
        const size_t nRoom = kPacketBodySize - (adaptation.empty() ? 0 : adaptation.size() + 1);
        const std::string_view piece = payload.substr(0, nRoom);
        const size_t nFieldSize = kPacketBodySize - piece.size();

        Put(m_block, 0x470000 | (bFirst ? 0x4000 : 0) | channel.nPid, 3);
        Put(m_block, (nFieldSize > 0 ? 0x30 : 0x10) | (channel.nCounter++ & 0x0F), 1);
        if (nFieldSize > 0) {
            if (adaptation.empty())
                adaptation.push_back('\0'); // no flags
            adaptation.resize(nFieldSize - 1, '\xFF');
            Put(m_block, adaptation.size(), 1);
            m_block += adaptation;
            adaptation.clear();
        }
        m_block += piece;
        payload.remove_prefix(piece.size());
    }
}

} // namespace Orvex::sim

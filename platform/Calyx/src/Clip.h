#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace Orvex::sim {

/// The stream of a simulated camera: the clip of scripts/make-clip (H.264 and AAC), looped for ever as an
/// MPEG transport stream with continuous time stamps. One thread at a time uses a reader.
class ClipReader
{
public:
    /// The values are those of the platform's media type.
    enum class Tracks
    {
        Video = 1,
        Audio = 2,
        Both = 3,
    };

    /// The play time of one block.
    static constexpr std::chrono::milliseconds kBlockTime{40};

    explicit ClipReader(Tracks tracks, std::chrono::milliseconds start = {});

    /// Goes on from the last key frame at or before `position`; there is one each second.
    void Seek(std::chrono::milliseconds position);

    /// The time of the block that Next() gives next.
    std::chrono::milliseconds Position() const { return m_nFrame * kBlockTime; }

    /// One video frame and the sound that goes with it; never empty. The block is the reader's own, may be
    /// written to, and is valid until the next call.
    std::string& Next();

private:
    struct Channel
    {
        uint16_t nPid;
        uint8_t nCounter = 0;
    };

    void PutTables();
    void PutSection(Channel& channel, std::string section);
    void PutFrame(Channel& channel, uint8_t nStreamId, std::string_view frame, int64_t nTime, bool bKey);
    void PutPackets(Channel& channel, std::string_view payload, std::string adaptation);
    const Channel& ClockChannel() const { return m_bVideo ? m_video : m_audio; }

    bool m_bVideo;
    bool m_bAudio;
    int64_t m_nFrame = 0;
    Channel m_programs{0x0000};
    Channel m_programMap{0x1000};
    Channel m_video{0x0100};
    Channel m_audio{0x0101};
    std::string m_block;
};

} // namespace Orvex::sim

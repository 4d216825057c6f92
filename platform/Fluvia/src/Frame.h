#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace fluvia {

/// Bytes that someone else owns.
class Bytes
{
public:
    Bytes() = default;
    Bytes(const uint8_t* pData, size_t nSize) : m_pData(pData), m_nSize(nSize) {}
    Bytes(const std::vector<uint8_t>& bytes) : Bytes(bytes.data(), bytes.size()) {}

    const uint8_t* begin() const { return m_pData; }
    const uint8_t* end() const { return m_pData + m_nSize; }
    size_t size() const { return m_nSize; }
    bool empty() const { return m_nSize == 0; }
    uint8_t operator[](size_t i) const { return m_pData[i]; }

    /// The first `n` bytes and what follows them; both stop at the end.
    Bytes First(size_t n) const { return {m_pData, std::min(n, m_nSize)}; }
    Bytes After(size_t n) const { return n < m_nSize ? Bytes(m_pData + n, m_nSize - n) : Bytes(end(), 0); }

private:
    const uint8_t* m_pData = nullptr;
    size_t m_nSize = 0;
};

inline void Append(std::vector<uint8_t>& to, Bytes bytes)
{
    to.insert(to.end(), bytes.begin(), bytes.end());
}

/// All times are in ticks of the transport stream's clock.
constexpr int kTicksPerSecond = 90000;

enum Track : uint8_t
{
    kVideo,
    kAudio,
};

template <class T>
using PerTrack = std::array<T, 2>;

struct VideoFormat
{
    int nWidth = 0;
    int nHeight = 0;
    int nFrameRate = 0;                 ///< 0 when the stream does not tell
    std::vector<uint8_t> parameterSets; ///< SPS and PPS, with start codes
};

struct AudioFormat
{
    int nSampleRate = 0;
    int nChannels = 0;
    std::array<uint8_t, 2> config{}; ///< AudioSpecificConfig
};

/// What is known of a stream so far. A track has its format by the time its first frame is passed on.
struct StreamInfo
{
    PerTrack<bool> announced{};
    std::optional<VideoFormat> video;
    std::optional<AudioFormat> audio;
};

/// An H.264 access unit with start codes, or an AAC frame with its ADTS header.
struct Frame
{
    Track track;
    Bytes data;
    bool bKey;
    int64_t nDecodeTime; ///< counts from 0 and rises with each frame of a track
    int64_t nShowTime;
    int64_t nDuration;
};

/// Takes a stream's frames. Like every stage of a converter, it throws when it cannot go on.
class FrameWriter
{
public:
    virtual ~FrameWriter() = default;
    virtual void Write(const StreamInfo& info, const Frame& frame) = 0;
    virtual void Finish(const StreamInfo& /*info*/) {}
};

} // namespace fluvia

#pragma once

namespace fluvia {

enum class Packing
{
    Unchanged, ///< the input as it came
    Frames,    ///< bare frames
    Muxed,     ///< what the muxer writes
    Rtp,       ///< what the muxer writes, in RTP packets
};

/// How a container takes H.264.
enum class VideoForm
{
    None,
    Timed,     ///< each frame with its time stamp
    FixedRate, ///< a frame's time is its place in the sequence
};

/// How a container takes AAC.
enum class AudioForm
{
    None,
    Adts, ///< each frame with its header
    Bare, ///< the configuration once, then frames without headers
};

struct Container
{
    Packing packing;
    const char* szMuxer = nullptr; ///< libavformat's name for it
    VideoForm video = VideoForm::None;
    AudioForm audio = AudioForm::None;
    const char* szFileOptions = "";   ///< the muxer's options where it can go back in its output
    const char* szStreamOptions = ""; ///< and where it cannot
};

/// The container of a conversion type; null for an unknown type.
const Container* FindContainer(int nType);

} // namespace fluvia

/*
 * Hands out elementary frames without a container: one writer pairs every frame with a description
 * built from the stream info, the other passes on the bare bytes of a single track.
 */
#include "RawWriters.h"

#include "Adts.h"

namespace fluvia {

void RawFrameWriter::Write(const StreamInfo& info, const Frame& frame)
{
    FX_RAW_FRAME_INFO description{};
    if (frame.track == kVideo && info.video) {
        description.nFrameType = frame.bKey ? FX_FRAME_VIDEO_KEY : FX_FRAME_VIDEO;
        description.Info.video.nEncodeType = FX_ENCODE_H264;
        description.Info.video.nWidth = info.video->nWidth;
        description.Info.video.nHeight = info.video->nHeight;
        description.Info.video.nFrameRate = info.video->nFrameRate;
    } else if (info.audio) {
        description.nFrameType = FX_FRAME_AUDIO;
        description.Info.audio = {FX_ENCODE_AAC,
                                  static_cast<uint32_t>(info.audio->nChannels),
                                  static_cast<uint32_t>(info.audio->nSampleRate),
                                  kBitsPerSample,
                                  {}};
    }
    m_output.Write(frame.data, description);
}

void RawTrackWriter::Write(const StreamInfo& info, const Frame& frame)
{
    // The test asks whether video is announced, not whether info.video is filled, so sound stays
    // out even while the video's format is still unknown.
    if (frame.track == kVideo || !info.announced[kVideo])
        m_output.Write(frame.data);
}

} // namespace fluvia

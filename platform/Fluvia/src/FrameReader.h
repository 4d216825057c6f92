#pragma once

#include "Timeline.h"
#include "TsDemuxer.h"

#include <memory>

namespace fluvia {

/// Finds the frames in the platform's stream and gives them to a writer. Video starts at the first key frame
/// that tells its format.
class FrameReader final : private TsDemuxer::Listener
{
public:
    explicit FrameReader(std::unique_ptr<FrameWriter> pWriter) : m_pWriter(std::move(pWriter)) {}

    void Feed(Bytes bytes) { m_demuxer.Feed(bytes); }
    void Finish();

private:
    void OnTracks(PerTrack<bool> present) override { m_info.announced = present; }
    void OnPayload(const Payload& payload) override;
    void ReadVideo(const Payload& payload);
    void ReadAudio(const Payload& payload);

    const std::unique_ptr<FrameWriter> m_pWriter;
    TsDemuxer m_demuxer{*this};
    Timeline m_timeline;
    StreamInfo m_info;
};

} // namespace fluvia

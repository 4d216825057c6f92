#pragma once

#include "Output.h"

namespace fluvia {

/// Queues each frame with its description.
class RawFrameWriter final : public FrameWriter
{
public:
    explicit RawFrameWriter(QueuedOutput& output) : m_output(output) {}
    void Write(const StreamInfo& info, const Frame& frame) override;

private:
    QueuedOutput& m_output;
};

/// Writes the frames of one track back to back, because no player reads a mix of the two: the video, or the
/// sound of a stream without video.
class RawTrackWriter final : public FrameWriter
{
public:
    explicit RawTrackWriter(Output& output) : m_output(output) {}
    void Write(const StreamInfo& info, const Frame& frame) override;

private:
    Output& m_output;
};

} // namespace fluvia

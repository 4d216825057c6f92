#pragma once

#include "Muxer.h"
#include "RtpOutput.h"

namespace fluvia {

/// Writes frames into a container. Its header has to describe every track, so the first frames are held back
/// until each track that the stream announces has shown its format, or has been waited for long enough.
class ContainerWriter final : public FrameWriter
{
public:
    ContainerWriter(const Container& container, Output& output);

    void Write(const StreamInfo& info, const Frame& frame) override;
    void Finish(const StreamInfo& info) override;

private:
    struct HeldFrame
    {
        Frame frame;
        std::vector<uint8_t> data;
    };

    bool ShouldWait(const StreamInfo& info, int64_t nNow) const;
    void Start(const StreamInfo& info);
    void Mux(const Frame& frame);

    const Container& m_container;
    Output& m_output;
    std::optional<RtpOutput> m_rtp;
    std::unique_ptr<Muxer> m_pMuxer;
    std::vector<HeldFrame> m_held;
    size_t m_nHeldBytes = 0;
};

} // namespace fluvia

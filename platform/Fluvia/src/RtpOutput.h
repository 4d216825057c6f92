#pragma once

#include "Output.h"

namespace fluvia {

/// Puts a transport stream into RTP packets as in RFC 2250. Its static payload type needs no session
/// description, for which the converter's interface has no place. libavformat's own packer holds data back
/// until a packet is full, and loses the last one.
class RtpOutput final : public Output
{
public:
    /// Seven transport packets, the most that an Ethernet frame takes.
    static constexpr size_t kMaxPayloadSize = 7 * 188;

    explicit RtpOutput(Output& next);

    /// The stream time of what is written next.
    void SetTime(int64_t nTime) { m_nTime = nTime; }

    /// Makes one packet of at most kMaxPayloadSize bytes.
    void Write(Bytes bytes) override;

private:
    Output& m_next;
    const uint32_t m_nSource;
    uint16_t m_nSequence = 0;
    int64_t m_nTime = 0;
    std::vector<uint8_t> m_packet;
};

} // namespace fluvia

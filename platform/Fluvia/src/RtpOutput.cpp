/*
 * Puts a 12-byte RTP header before each block and passes both on in one write, so one call makes
 * one packet.
 */
#include "RtpOutput.h"

#include <random>

namespace fluvia {

RtpOutput::RtpOutput(Output& next) : m_next(next), m_nSource(std::random_device()()) {}

void RtpOutput::Write(Bytes bytes)
{
    constexpr size_t kHeaderSize = 12;
    constexpr uint8_t kVersion2 = 0x80;
    constexpr uint8_t kPayloadTypeTs = 33;
    const auto put = [this](uint64_t nValue, int nBytes) {
        // Highest byte first: 1328 in two bytes gives 0x05, 0x30. Wider values lose their upper
        // bits, so the time wraps at 32 bits.
        while (nBytes-- > 0)
            m_packet.push_back(static_cast<uint8_t>(nValue >> (8 * nBytes)));
    };

    m_packet.clear();
    if (m_next.IsFile())
        put(kHeaderSize + bytes.size(), 2); // nothing else in a file shows where a packet ends
    put(kVersion2, 1);
    put(kPayloadTypeTs, 1);
    put(m_nSequence++, 2);
    put(m_nTime, 4);
    put(m_nSource, 4);
    Append(m_packet, bytes);
    m_next.Write(m_packet);
}

} // namespace fluvia

#include "Adts.h"

namespace fluvia {

std::optional<AdtsFrame> ReadAdtsFrame(Bytes bytes)
{
    constexpr std::array kSampleRates{96000, 88200, 64000, 48000, 44100, 32000, 24000,
                                      22050, 16000, 12000, 11025, 8000,  7350};
    constexpr size_t kPlainHeaderSize = 7;
    if (bytes.size() < kPlainHeaderSize || bytes[0] != 0xFF || (bytes[1] & 0xF6) != 0xF0)
        return std::nullopt;

    const size_t nHeaderSize = kPlainHeaderSize + (bytes[1] & 1 ? 0 : 2); // a checksum may follow
    const int nObjectType = (bytes[2] >> 6) + 1;
    const size_t nRateIndex = bytes[2] >> 2 & 0x0F;
    const int nLayout = (bytes[2] & 1) << 2 | bytes[3] >> 6;
    const size_t nSize = (bytes[3] & 3) << 11 | bytes[4] << 3 | bytes[5] >> 5;
    if (nRateIndex >= kSampleRates.size() || nLayout == 0 || nSize <= nHeaderSize || nSize > bytes.size())
        return std::nullopt;

    const AudioFormat format{kSampleRates[nRateIndex],
                             nLayout == 7 ? 8 : nLayout,
                             {static_cast<uint8_t>(nObjectType << 3 | nRateIndex >> 1),
                              static_cast<uint8_t>(nRateIndex << 7 | nLayout << 3)}};
    return AdtsFrame{bytes.First(nSize), bytes.First(nSize).After(nHeaderSize), format};
}

} // namespace fluvia

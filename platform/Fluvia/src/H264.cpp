#include "H264.h"

namespace fluvia {
namespace {

enum UnitType
{
    kSlice = 1,
    kKeySlice = 5,
    kSequenceParameters = 7,
    kPictureParameters = 8,
};

constexpr std::array<uint8_t, 3> kStartCode{0, 0, 1};
constexpr size_t kMaxParameterSetSize = 1024;
constexpr int64_t kMaxPictureSide = 16384;
constexpr int64_t kMaxFrameRate = 300;

/// Reads a unit's bits, leaving out the bytes that only keep it from looking like a start code. Past the end
/// it gives zeros and is no longer Good().
class BitReader
{
public:
    explicit BitReader(Bytes bytes) : m_bytes(bytes) {}

    bool Good() const { return m_bGood; }

    bool Flag()
    {
        size_t nByte = m_nBit / 8;
        if (m_nBit % 8 == 0 && nByte >= 2 && nByte < m_bytes.size() && m_bytes[nByte] == 3 &&
            m_bytes[nByte - 1] == 0 && m_bytes[nByte - 2] == 0) {
            m_nBit += 8;
            ++nByte;
        }
        m_bGood = m_bGood && nByte < m_bytes.size();
        return m_bGood && (m_bytes[nByte] >> (7 - m_nBit++ % 8) & 1);
    }

    int64_t Bits(int nCount)
    {
        int64_t nValue = 0;
        while (nCount-- > 0)
            nValue = nValue * 2 + Flag();
        return nValue;
    }

    /// An Exp-Golomb number.
    int64_t Number()
    {
        int nZeros = 0;
        while (m_bGood && !Flag())
            m_bGood = m_bGood && ++nZeros < 32;
        return (int64_t{1} << nZeros) - 1 + Bits(nZeros);
    }

    int64_t SignedNumber()
    {
        const int64_t nCode = Number();
        return nCode % 2 != 0 ? (nCode + 1) / 2 : -nCode / 2;
    }

    void SkipNumbers(int64_t nCount)
    {
        while (m_bGood && nCount-- > 0)
            Number();
    }

private:
    Bytes m_bytes;
    size_t m_nBit = 0;
    bool m_bGood = true;
};

void SkipScalingList(BitReader& bits, int nSize)
{
    for (int64_t nScale = 8; nSize > 0 && nScale != 0; --nSize)
        nScale = (nScale + bits.SignedNumber()) & 0xFF;
}

/// Reads the fields that only the high profiles have, and gives chroma_format_idc.
int64_t ReadChromaFormat(BitReader& bits, int64_t nProfile)
{
    if (nProfile == 66 || nProfile == 77 || nProfile == 88) // baseline, main, extended
        return 1;
    const int64_t nChromaFormat = bits.Number();
    if (nChromaFormat == 3)
        bits.Flag();     // separate_colour_plane_flag
    bits.SkipNumbers(2); // bit depths
    bits.Flag();         // qpprime_y_zero_transform_bypass_flag
    const int nLists = !bits.Flag() ? 0 : nChromaFormat == 3 ? 12 : 8;
    for (int i = 0; i < nLists; ++i) {
        if (bits.Flag())
            SkipScalingList(bits, i < 6 ? 16 : 64);
    }
    return nChromaFormat;
}

void SkipPictureOrder(BitReader& bits)
{
    const int64_t nType = bits.Number();
    if (nType == 0) {
        bits.Number();
    } else if (nType == 1) {
        bits.Flag();
        bits.SkipNumbers(2);
        bits.SkipNumbers(bits.Number());
    }
}

/// Reads the usability information as far as its timing.
int ReadFrameRate(BitReader& bits)
{
    if (bits.Flag() && bits.Bits(8) == 255)
        bits.Bits(32); // aspect ratio
    if (bits.Flag())
        bits.Flag(); // overscan
    if (bits.Flag() && (bits.Bits(5) & 1))
        bits.Bits(24); // colours
    if (bits.Flag())
        bits.SkipNumbers(2); // chroma location
    if (!bits.Flag())
        return 0;
    const int64_t nFrameTicks = 2 * bits.Bits(32);
    const int64_t nClockRate = bits.Bits(32);
    const int64_t nRate = bits.Good() && nFrameTicks > 0 ? (nClockRate + nFrameTicks / 2) / nFrameTicks : 0;
    return nRate <= kMaxFrameRate ? static_cast<int>(nRate) : 0;
}

std::optional<VideoFormat> ReadSequenceParameters(Bytes unit)
{
    BitReader bits(unit.After(1));
    const int64_t nProfile = bits.Bits(8);
    bits.Bits(16); // constraints, level
    bits.Number(); // seq_parameter_set_id
    const int64_t nChromaFormat = ReadChromaFormat(bits, nProfile);
    bits.Number(); // log2_max_frame_num_minus4
    SkipPictureOrder(bits);
    bits.Number(); // max_num_ref_frames
    bits.Flag();   // gaps_in_frame_num_value_allowed_flag

    int64_t nWidth = 16 * (bits.Number() + 1);
    int64_t nHeight = 16 * (bits.Number() + 1);
    const int nFields = bits.Flag() ? 1 : 2;
    nHeight *= nFields;
    bits.Bits(nFields); // mb_adaptive_frame_field_flag if there are two, direct_8x8_inference_flag
    if (bits.Flag()) {  // cropping
        nWidth -= (bits.Number() + bits.Number()) * (nChromaFormat == 1 || nChromaFormat == 2 ? 2 : 1);
        nHeight -= (bits.Number() + bits.Number()) * (nChromaFormat == 1 ? 2 : 1) * nFields;
    }
    if (!bits.Good() || std::min(nWidth, nHeight) <= 0 || std::max(nWidth, nHeight) > kMaxPictureSide)
        return std::nullopt;
    return VideoFormat{
        static_cast<int>(nWidth), static_cast<int>(nHeight), bits.Flag() ? ReadFrameRate(bits) : 0, {}};
}

size_t FindStartCode(Bytes bytes)
{
    return std::search(bytes.begin(), bytes.end(), kStartCode.begin(), kStartCode.end()) - bytes.begin();
}

std::optional<VideoFormat> ReadFormat(Bytes sequenceParameters, Bytes pictureParameters)
{
    if (sequenceParameters.empty())
        return std::nullopt;
    std::optional<VideoFormat> format = ReadSequenceParameters(sequenceParameters);
    if (!format)
        return std::nullopt;
    for (const Bytes unit : {sequenceParameters, pictureParameters}) {
        if (unit.empty() || unit.size() > kMaxParameterSetSize)
            return std::nullopt;
        format->parameterSets.insert(format->parameterSets.end(), {0, 0, 0, 1});
        Append(format->parameterSets, unit);
    }
    return format;
}

} // namespace

std::optional<Picture> ReadPicture(Bytes accessUnit)
{
    const size_t nLead = FindStartCode(accessUnit);
    if (nLead > 1 || accessUnit.empty() || accessUnit[0] != 0)
        return std::nullopt;

    Bytes sequenceParameters;
    Bytes pictureParameters;
    for (Bytes rest = accessUnit.After(nLead + kStartCode.size()); rest.size() > 1;) {
        const int nType = rest[0] & 0x1F;
        if (nType == kSlice || nType == kKeySlice)
            return Picture{nType == kKeySlice, ReadFormat(sequenceParameters, pictureParameters)};

        Bytes unit = rest.First(FindStartCode(rest));
        rest = rest.After(unit.size() + kStartCode.size());
        while (!unit.empty() && unit[unit.size() - 1] == 0) // these belong to the next start code
            unit = unit.First(unit.size() - 1);
        if (nType == kSequenceParameters)
            sequenceParameters = unit;
        else if (nType == kPictureParameters)
            pictureParameters = unit;
    }
    return std::nullopt;
}

} // namespace fluvia

/*
 * Cuts a byte stream into 188-byte transport packets, finds an H.264 and an AAC track through the
 * program tables, and joins the tracks' packets into payloads with time stamps for the listener.
 * Feed() takes pieces of any length and keeps a cut packet for the next call. The programs table
 * leads to the program map, which names the tracks' PIDs. Finish() belongs after the last Feed(),
 * to hand out what is still open.
 */
#include "TsDemuxer.h"

extern "C" {
#include <libavutil/crc.h>
}

namespace fluvia {
namespace {

constexpr size_t kPacketSize = 188;
constexpr uint8_t kSyncByte = 0x47;
constexpr int kProgramsPid = 0;
constexpr uint8_t kProgramsTableId = 0;
constexpr uint8_t kProgramMapTableId = 2;
constexpr PerTrack<uint8_t> kStreamTypes{0x1B, 0x0F}; // H.264, AAC in ADTS
constexpr size_t kPesPrefixSize = 6;
constexpr size_t kMaxPesSize = 16 << 20;

// The low nBits of two big-endian bytes: 0x41 0x00 with 13 bits gives 256. Callers make sure that
// both bytes exist.
int Field(Bytes bytes, size_t nAt, int nBits)
{
    return (bytes[nAt] << 8 | bytes[nAt + 1]) & ((1 << nBits) - 1);
}

// The 33 bits lie in pieces of 3, 15 and 15, each followed by a marker bit that the shifts drop.
// 21 00 05 BF 21 gives 2 << 15 plus 24464, which is 90000.
int64_t TimeStamp(Bytes bytes)
{
    return int64_t{bytes[0] & 0x0E} << 29 | (Field(bytes, 1, 16) >> 1) << 15 | Field(bytes, 3, 16) >> 1;
}

/// The size that a PES packet states for itself; 0 when it has none, or has not got that far.
size_t StatedSize(Bytes pes)
{
    return pes.size() >= kPesPrefixSize && Field(pes, 4, 16) != 0 ? kPesPrefixSize + Field(pes, 4, 16) : 0;
}

/// What lies between header and checksum of the table in this packet; empty unless it is whole and sound.
Bytes TableIn(Bytes body, uint8_t nTableId)
{
    constexpr size_t kHeaderSize = 8;
    constexpr size_t kChecksumSize = 4;
    const Bytes section = body.After(1 + body[0]);
    if (section.size() < kHeaderSize || section[0] != nTableId)
        return {};
    // The length field counts what follows it, hence the 3. A length of 13 makes 16 bytes, of
    // which 4 remain without header and checksum: one program.
    const size_t nSize = 3 + Field(section, 1, 12);
    // A checksum run over the data and its own stored value comes out as 0.
    if (nSize < kHeaderSize + kChecksumSize || nSize > section.size() ||
        av_crc(av_crc_get_table(AV_CRC_32_IEEE), UINT32_MAX, section.begin(), nSize) != 0)
        return {};
    return section.First(nSize - kChecksumSize).After(kHeaderSize);
}

} // namespace

void TsDemuxer::Feed(Bytes bytes)
{
    if (!m_cutPacket.empty()) {
        const size_t nMissing = kPacketSize - m_cutPacket.size();
        Append(m_cutPacket, bytes.First(nMissing));
        if (m_cutPacket.size() < kPacketSize)
            return;
        // When no packet follows, the rest of this one was lost and the new bytes are something else.
        if (bytes.size() == nMissing || bytes[nMissing] == kSyncByte) {
            ReadPacket(m_cutPacket);
            bytes = bytes.After(nMissing);
        }
    }
    for (;;) {
        bytes = bytes.After(std::find(bytes.begin(), bytes.end(), kSyncByte) - bytes.begin());
        if (bytes.size() < kPacketSize)
            break;
        // A sync byte can also occur inside a packet, so the next packet must start with one too.
        // At the end of the input there is nothing to compare, and a full packet is taken as it
        // is.
        const bool bInStep = bytes.size() == kPacketSize || bytes[kPacketSize] == kSyncByte;
        if (bInStep)
            ReadPacket(bytes.First(kPacketSize));
        bytes = bytes.After(bInStep ? kPacketSize : 1);
    }
    // Either empty, or a sync byte with fewer than 188 bytes in all, so the next call has at least
    // one byte missing.
    m_cutPacket.assign(bytes.begin(), bytes.end());
}

// A PES packet without a stated size ends only where the next one starts, and the last has no
// successor.
void TsDemuxer::Finish()
{
    EndUnboundedPes(kVideo);
    EndUnboundedPes(kAudio);
}

void TsDemuxer::ReadPacket(Bytes packet)
{
    const bool bDamaged = packet[1] & 0x80;
    const bool bStart = packet[1] & 0x40;
    const bool bHasAdaptation = packet[3] & 0x20;
    const bool bHasBody = packet[3] & 0x10;
    // The adaptation field's length byte does not count itself: with a value of 7 the body starts
    // at 12.
    const Bytes body = packet.After(bHasAdaptation ? 5 + packet[4] : 4);
    if (bDamaged || !bHasBody || body.empty())
        return;

    const int nPid = Field(packet, 1, 13);
    if (nPid == kProgramsPid && bStart)
        ReadPrograms(TableIn(body, kProgramsTableId));
    else if (nPid == m_nProgramMapPid && bStart)
        ReadProgramMap(TableIn(body, kProgramMapTableId));
    else if (nPid == m_channels[kVideo].nPid)
        Gather(kVideo, body, bStart, packet[3] & 0x0F);
    else if (nPid == m_channels[kAudio].nPid)
        Gather(kAudio, body, bStart, packet[3] & 0x0F);
}

void TsDemuxer::ReadPrograms(Bytes table)
{
    for (; table.size() >= 4; table = table.After(4)) {
        if (Field(table, 0, 16) != 0) { // number 0 is not a program
            m_nProgramMapPid = Field(table, 2, 13);
            return;
        }
    }
}

void TsDemuxer::ReadProgramMap(Bytes table)
{
    if (table.size() < 4)
        return;
    PerTrack<int> pids{kNoPid, kNoPid};
    for (Bytes row = table.After(4 + Field(table, 2, 12)); row.size() >= 5;
         row = row.After(5 + Field(row, 3, 12))) {
        for (const Track track : {kVideo, kAudio}) {
            if (row[0] == kStreamTypes[track] && pids[track] == kNoPid)
                pids[track] = Field(row, 1, 13);
        }
    }
    for (const Track track : {kVideo, kAudio}) {
        // The map is repeated throughout a stream; a channel whose PID stays the same keeps its
        // half-gathered packet.
        if (m_channels[track].nPid != pids[track])
            m_channels[track] = {pids[track], 0, {}};
    }
    m_listener.OnTracks({pids[kVideo] != kNoPid, pids[kAudio] != kNoPid});
}

void TsDemuxer::Gather(Track track, Bytes body, bool bStart, uint8_t nCounter)
{
    Channel& channel = m_channels[track];
    // The counter has 4 bits, so 0 follows 15.
    const bool bNoneLost = nCounter == ((channel.nCounter + 1) & 0x0F);
    channel.nCounter = nCounter;
    // A packet with a hole is dropped whole. Being empty, the channel then ignores everything up
    // to the next start.
    if (!bNoneLost || channel.pes.size() > kMaxPesSize)
        channel.pes.clear();

    if (bStart)
        EndUnboundedPes(track);
    else if (channel.pes.empty())
        return;
    Append(channel.pes, body);

    if (const size_t nSize = StatedSize(channel.pes); nSize != 0 && channel.pes.size() >= nSize) {
        PassOn(track, Bytes(channel.pes).First(nSize));
        channel.pes.clear();
    }
}

void TsDemuxer::EndUnboundedPes(Track track)
{
    std::vector<uint8_t>& pes = m_channels[track].pes;
    // A packet that states a size but is still here was cut short, and is dropped rather than
    // passed on.
    if (StatedSize(pes) == 0)
        PassOn(track, pes);
    pes.clear();
}

void TsDemuxer::PassOn(Track track, Bytes pes)
{
    constexpr size_t kHeaderSize = 9;
    constexpr size_t kTimeStampSize = 5;
    if (pes.size() < kHeaderSize || pes[0] != 0 || pes[1] != 0 || pes[2] != 1)
        return;
    const Bytes fields = pes.After(kHeaderSize).First(pes[8]);
    Payload payload{track, pes.After(kHeaderSize + fields.size()), std::nullopt};
    if ((pes[7] & 0x80) && fields.size() >= kTimeStampSize) {
        // The show time comes first and the decode time second. With only one stamp, it serves as
        // both and the delay is 0.
        const bool bHasDecodeTime = (pes[7] & 0x40) && fields.size() >= 2 * kTimeStampSize;
        payload.decodeTime = TimeStamp(fields.After(bHasDecodeTime ? kTimeStampSize : 0));
        payload.nShowDelay = TimeStamp(fields) - *payload.decodeTime;
    }
    m_listener.OnPayload(payload);
}

} // namespace fluvia

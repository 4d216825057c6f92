#pragma once

#include "Frame.h"

namespace fluvia {

/// The content of one PES packet.
struct Payload
{
    Track track;
    Bytes data;
    std::optional<int64_t> decodeTime; ///< 33 bits, as in the stream
    int64_t nShowDelay = 0;            ///< from decoding to showing, modulo 33 bits
};

/// Takes apart a transport stream that is pushed in pieces of any size; libavformat's demuxer can only pull,
/// and would need a thread for each stream. It follows the first H.264 and the first AAC track of the first
/// program.
class TsDemuxer
{
public:
    class Listener
    {
    public:
        virtual void OnTracks(PerTrack<bool> present) = 0;
        virtual void OnPayload(const Payload& payload) = 0;

    protected:
        ~Listener() = default;
    };

    explicit TsDemuxer(Listener& listener) : m_listener(listener) {}

    void Feed(Bytes bytes);

    /// Passes on the packets that have no length of their own and end only where the next begins.
    void Finish();

private:
    static constexpr int kNoPid = -1;

    struct Channel
    {
        int nPid = kNoPid;
        uint8_t nCounter = 0;
        std::vector<uint8_t> pes; ///< the packet being gathered; empty while waiting for one to start
    };

    void ReadPacket(Bytes packet);
    void ReadPrograms(Bytes table);
    void ReadProgramMap(Bytes table);
    void Gather(Track track, Bytes body, bool bStart, uint8_t nCounter);
    void EndUnboundedPes(Track track);
    void PassOn(Track track, Bytes pes);

    Listener& m_listener;
    std::vector<uint8_t> m_cutPacket;
    int m_nProgramMapPid = kNoPid;
    PerTrack<Channel> m_channels;
};

} // namespace fluvia

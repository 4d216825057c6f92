#pragma once

#include "Containers.h"
#include "Output.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <memory>

namespace fluvia {

/// One run of a libavformat muxer, from header to trailer.
class Muxer
{
public:
    /// Writes the header, with the tracks of `info` that the container takes; throws when there is none.
    Muxer(const Container& container, const StreamInfo& info, Output& output);

    Muxer(const Muxer&) = delete;
    Muxer& operator=(const Muxer&) = delete;

    /// Leaves out a frame of a track that the header does not have.
    void Write(const Frame& frame);
    void Finish();

private:
    struct Free
    {
        void operator()(AVIOContext* pIo) const;
        void operator()(AVFormatContext* pContext) const { avformat_free_context(pContext); }
        void operator()(AVPacket* pPacket) const { av_packet_free(&pPacket); }
    };

    struct Lane
    {
        AVStream* pStream = nullptr;
        int64_t nLastTime = -1; ///< in the stream's time base
    };

    void OpenContext();
    void Silence();
    AVCodecParameters& AddTrack(Track track, AVRational timeBase, Bytes extraData);
    void AddVideo(const VideoFormat& format);
    void AddAudio(const AudioFormat& format);
    void WriteHeader();
    Bytes PacketData(const Frame& frame) const;
    void Check(int nResult) const;

    const Container& m_container;
    Output& m_output;
    AVClass m_quietClass{};
    std::unique_ptr<AVIOContext, Free> m_pIo;
    std::unique_ptr<AVFormatContext, Free> m_pContext;
    std::unique_ptr<AVPacket, Free> m_pPacket;
    PerTrack<Lane> m_lanes;
    std::vector<uint8_t> m_padded;
};

} // namespace fluvia

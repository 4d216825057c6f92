#include "Muxer.h"

#include "Adts.h"
#include "RtpOutput.h"

#include <tevo/Contain.h>

#include <cstddef>
#include <stdexcept>

namespace fluvia {
namespace {

constexpr AVRational kTick{1, kTicksPerSecond};
constexpr size_t kBufferSize = 64 << 10;

/// A fixed-rate container of video with an unknown rate gets this one; its muxer fills the places left empty.
constexpr int kFallbackFrameRate = 100;

template <class T>
T* Allocated(T* pObject)
{
    if (!pObject)
        throw std::bad_alloc();
    return pObject;
}

int WriteToOutput(void* pOutput, uint8_t* pData, int nSize)
{
    const auto write = [&] { static_cast<Output*>(pOutput)->Write({pData, static_cast<size_t>(nSize)}); };
    return tevo::Contain("stream conversion", write) == tevo::Outcome::Completed ? nSize : AVERROR(EIO);
}

int64_t SeekInOutput(void* pOutput, int64_t nOffset, int nWhence)
{
    return nWhence & AVSEEK_SIZE ? AVERROR(ENOSYS) : static_cast<Output*>(pOutput)->Seek(nOffset, nWhence);
}

} // namespace

void Muxer::Free::operator()(AVIOContext* pIo) const
{
    av_free(pIo->buffer);
    avio_context_free(&pIo);
}

Muxer::Muxer(const Container& container, const StreamInfo& info, Output& output)
    : m_container(container), m_output(output), m_pPacket(Allocated(av_packet_alloc()))
{
    OpenContext();
    if (info.video && container.video != VideoForm::None)
        AddVideo(*info.video);
    if (info.audio && container.audio != AudioForm::None)
        AddAudio(*info.audio);
    if (m_pContext->nb_streams == 0)
        throw std::runtime_error(std::string("the stream has no track that fits into ") + container.szMuxer);
    WriteHeader();
}

/// All bytes go through the Output: libavformat never sees a path that it could take for a URL.
void Muxer::OpenContext()
{
    const size_t nSize = m_container.packing == Packing::Rtp ? RtpOutput::kMaxPayloadSize : kBufferSize;
    std::unique_ptr<void, decltype(&av_free)> pBuffer(Allocated(av_malloc(nSize)), av_free);
    m_pIo.reset(Allocated(avio_alloc_context(static_cast<uint8_t*>(pBuffer.get()), static_cast<int>(nSize), 1,
                                             &m_output, nullptr, WriteToOutput,
                                             m_output.IsFile() ? SeekInOutput : nullptr)));
    m_pIo->buffer = static_cast<uint8_t*>(pBuffer.release());

    AVFormatContext* pContext = nullptr;
    Check(avformat_alloc_output_context2(&pContext, nullptr, m_container.szMuxer, nullptr));
    m_pContext.reset(pContext);
    pContext->pb = m_pIo.get();
    pContext->flags = AVFMT_FLAG_CUSTOM_IO; // and no automatic filters: frames come in the right form
    pContext->flush_packets = !m_output.IsFile();
    Silence();
}

/// libav logs to stderr, and its log level and log callback are the application's to set. But a class may
/// name an int in its objects that is added to the level of their messages. A format context has none for
/// that, so this one gets a class of its own that names a field which only demuxers use.
void Muxer::Silence()
{
    m_quietClass = *m_pContext->av_class;
    m_quietClass.log_level_offset_offset = offsetof(AVFormatContext, format_probesize);
    m_pContext->format_probesize = AV_LOG_MAX_OFFSET;
    m_pContext->av_class = &m_quietClass;
}

AVCodecParameters& Muxer::AddTrack(Track track, AVRational timeBase, Bytes extraData)
{
    AVStream* pStream = Allocated(avformat_new_stream(m_pContext.get(), nullptr));
    m_lanes[track].pStream = pStream;
    pStream->time_base = timeBase;
    AVCodecParameters& codec = *pStream->codecpar;
    codec.extradata =
        static_cast<uint8_t*>(Allocated(av_mallocz(extraData.size() + AV_INPUT_BUFFER_PADDING_SIZE)));
    codec.extradata_size = static_cast<int>(extraData.size());
    std::copy(extraData.begin(), extraData.end(), codec.extradata);
    return codec;
}

void Muxer::AddVideo(const VideoFormat& format)
{
    const AVRational frameTime{1, format.nFrameRate > 0 ? format.nFrameRate : kFallbackFrameRate};
    AVCodecParameters& codec =
        AddTrack(kVideo, m_container.video == VideoForm::FixedRate ? frameTime : kTick, format.parameterSets);
    codec.codec_type = AVMEDIA_TYPE_VIDEO;
    codec.codec_id = AV_CODEC_ID_H264;
    codec.width = format.nWidth;
    codec.height = format.nHeight;
    m_lanes[kVideo].pStream->avg_frame_rate = {format.nFrameRate, 1};
}

void Muxer::AddAudio(const AudioFormat& format)
{
    const Bytes config(format.config.data(), m_container.audio == AudioForm::Bare ? format.config.size() : 0);
    AVCodecParameters& codec = AddTrack(kAudio, {1, format.nSampleRate}, config);
    codec.codec_type = AVMEDIA_TYPE_AUDIO;
    codec.codec_id = AV_CODEC_ID_AAC;
    codec.sample_rate = format.nSampleRate;
    codec.frame_size = kSamplesPerAudioFrame;
    av_channel_layout_default(&codec.ch_layout, format.nChannels);
}

void Muxer::WriteHeader()
{
    const char* szOptions = m_output.IsFile() ? m_container.szFileOptions : m_container.szStreamOptions;
    AVDictionary* pOptions = nullptr;
    int nResult = av_dict_parse_string(&pOptions, szOptions, "=", ":", 0);
    if (nResult >= 0)
        nResult = avformat_write_header(m_pContext.get(), &pOptions);
    av_dict_free(&pOptions);
    Check(nResult);
}

Bytes Muxer::PacketData(const Frame& frame) const
{
    if (frame.track == kVideo || m_container.audio != AudioForm::Bare)
        return frame.data;
    const std::optional<AdtsFrame> adts = ReadAdtsFrame(frame.data);
    return adts ? adts->body : Bytes();
}

void Muxer::Write(const Frame& frame)
{
    Lane& lane = m_lanes[frame.track];
    if (!lane.pStream)
        return;

    const Bytes data = PacketData(frame);
    m_padded.assign(data.begin(), data.end());
    m_padded.resize(data.size() + AV_INPUT_BUFFER_PADDING_SIZE); // libav may read past a packet's end

    const auto rescaled = [&](int64_t nTicks) {
        return av_rescale_q(nTicks, kTick, lane.pStream->time_base);
    };
    AVPacket& packet = *m_pPacket;
    packet.data = m_padded.data();
    packet.size = static_cast<int>(data.size());
    packet.stream_index = lane.pStream->index;
    packet.flags = frame.bKey ? AV_PKT_FLAG_KEY : 0;
    // A coarse time base can give two frames the same time.
    packet.dts = std::max(rescaled(frame.nDecodeTime), lane.nLastTime + 1);
    packet.pts = std::max(rescaled(frame.nShowTime), packet.dts);
    packet.duration = std::max<int64_t>(rescaled(frame.nDuration), 1);
    lane.nLastTime = packet.dts;

    // A frame that the muxer refuses as damaged costs only that frame.
    if (av_write_frame(m_pContext.get(), &packet) == AVERROR(ENOMEM))
        throw std::bad_alloc();

    // A file is brought up to date at each key frame, so that a full disk shows soon.
    if (frame.track == kVideo && frame.bKey)
        avio_flush(m_pIo.get());
    Check(m_pIo->error);
}

void Muxer::Finish()
{
    Check(av_write_trailer(m_pContext.get()));
}

void Muxer::Check(int nResult) const
{
    if (nResult >= 0)
        return;
    char szReason[AV_ERROR_MAX_STRING_SIZE];
    av_strerror(nResult, szReason, sizeof szReason);
    throw std::runtime_error(std::string("cannot write ") + m_container.szMuxer + ": " + szReason);
}

} // namespace fluvia

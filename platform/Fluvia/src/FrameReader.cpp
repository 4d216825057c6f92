#include "FrameReader.h"

#include "Adts.h"
#include "H264.h"

namespace fluvia {

void FrameReader::Finish()
{
    m_demuxer.Finish();
    m_pWriter->Finish(m_info);
}

void FrameReader::OnPayload(const Payload& payload)
{
    if (payload.track == kVideo)
        ReadVideo(payload);
    else
        ReadAudio(payload);
}

void FrameReader::ReadVideo(const Payload& payload)
{
    std::optional<Picture> picture = ReadPicture(payload.data);
    if (!picture)
        return;
    if (picture->bKey && picture->format)
        m_info.video = std::move(picture->format);
    if (!m_info.video)
        return;
    const Timeline::Slot slot = m_timeline.Place(kVideo, payload.decodeTime, payload.nShowDelay);
    m_pWriter->Write(m_info,
                     {kVideo, payload.data, picture->bKey, slot.nDecodeTime, slot.nShowTime, slot.nDuration});
}

void FrameReader::ReadAudio(const Payload& payload)
{
    Bytes rest = payload.data;
    std::optional<int64_t> stamp = payload.decodeTime; // that of the first of possibly several frames
    while (const std::optional<AdtsFrame> frame = ReadAdtsFrame(rest)) {
        m_info.audio = frame->format;
        const int64_t nDuration = kSamplesPerAudioFrame * kTicksPerSecond / frame->format.nSampleRate;
        const int64_t nTime = m_timeline.Place(kAudio, stamp, 0).nDecodeTime;
        m_pWriter->Write(m_info, {kAudio, frame->whole, true, nTime, nTime, nDuration});
        rest = rest.After(frame->whole.size());
        if (stamp)
            *stamp += nDuration;
    }
}

} // namespace fluvia

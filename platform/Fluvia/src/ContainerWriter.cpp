#include "ContainerWriter.h"

#include <utility>

namespace fluvia {
namespace {

constexpr int64_t kWaitForKeyFrame = 10 * kTicksPerSecond;
constexpr int64_t kWaitForAudio = kTicksPerSecond;
constexpr size_t kMaxHeldBytes = 16 << 20;

} // namespace

ContainerWriter::ContainerWriter(const Container& container, Output& output)
    : m_container(container), m_output(output)
{
    if (container.packing == Packing::Rtp)
        m_rtp.emplace(output);
}

void ContainerWriter::Write(const StreamInfo& info, const Frame& frame)
{
    if (m_pMuxer)
        return Mux(frame);
    m_held.push_back({frame, {frame.data.begin(), frame.data.end()}});
    m_nHeldBytes += sizeof(HeldFrame) + frame.data.size();
    if (!ShouldWait(info, frame.nDecodeTime))
        Start(info);
}

void ContainerWriter::Finish(const StreamInfo& info)
{
    if (!m_held.empty())
        Start(info);
    if (m_pMuxer)
        m_pMuxer->Finish();
}

bool ContainerWriter::ShouldWait(const StreamInfo& info, int64_t nNow) const
{
    const bool bVideoDue = info.announced[kVideo] && !info.video && m_container.video != VideoForm::None;
    const bool bAudioDue = info.announced[kAudio] && !info.audio && m_container.audio != AudioForm::None;
    return m_nHeldBytes < kMaxHeldBytes &&
           ((bVideoDue && nNow < kWaitForKeyFrame) || (bAudioDue && nNow < kWaitForAudio));
}

void ContainerWriter::Start(const StreamInfo& info)
{
    m_pMuxer = std::make_unique<Muxer>(m_container, info, m_rtp ? *m_rtp : m_output);
    for (HeldFrame& held : std::exchange(m_held, {})) {
        held.frame.data = held.data;
        Mux(held.frame);
    }
}

void ContainerWriter::Mux(const Frame& frame)
{
    if (m_rtp)
        m_rtp->SetTime(frame.nDecodeTime);
    m_pMuxer->Write(frame);
}

} // namespace fluvia

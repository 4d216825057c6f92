#include "MediaStreams.h"

#include <algorithm>

namespace Orvex::sim {

void MediaStreams::Open(Platform& platform, MediaFeed feed, const Programme& programme)
{
    const int nSequence = feed.nSequence;
    m_open[nSequence] = std::make_shared<MediaStream>(std::move(feed), programme);
    if (m_bMuted)
        return;
    platform.AfterAnswer([this, &platform, nSequence] {
        const auto lock = platform.Lock();
        if (const Ptr pStream = Find(nSequence))
            pStream->Start();
    });
}

MediaStreams::Ptr MediaStreams::Find(int nSequence) const
{
    const auto found = m_open.find(nSequence);
    return found == m_open.end() ? nullptr : found->second;
}

bool MediaStreams::Close(int nSequence)
{
    const auto hasEnded = [](const Ptr& pStream) { return pStream->HasEnded(); };
    m_closed.erase(std::remove_if(m_closed.begin(), m_closed.end(), hasEnded), m_closed.end());

    const Ptr pStream = Find(nSequence);
    if (pStream) {
        m_closed.push_back(pStream);
        m_open.erase(nSequence);
    }
    return pStream != nullptr;
}

std::vector<MediaStreams::Ptr> MediaStreams::TakeAll()
{
    while (!m_open.empty())
        Close(m_open.begin()->first);
    return std::exchange(m_closed, {});
}

void MuteCameras(Control& control)
{
    Platform& platform = Platform::Of(control);
    const auto lock = platform.Lock();
    platform.State<MediaStreams>().Mute();
}

MediaFeed FeedOf(Control& control, int nSequence)
{
    Platform& platform = Platform::Of(control);
    const auto lock = platform.Lock();
    const MediaStreams::Ptr pStream = platform.State<MediaStreams>().Find(nSequence);
    if (!pStream)
        throw std::runtime_error("the site has no stream " + std::to_string(nSequence));
    return pStream->Feed();
}

} // namespace Orvex::sim

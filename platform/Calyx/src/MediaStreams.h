#pragma once

#include "MediaStream.h"
#include "Module.h"

#include <map>
#include <memory>
#include <vector>

namespace Orvex::sim {

/// The site's live streams and playbacks, by the sequence that opened them. All of it is under the site's
/// lock.
class MediaStreams
{
public:
    using Ptr = std::shared_ptr<MediaStream>;

    /// From a site function. The stream begins to play when the answer has been delivered.
    void Open(Platform& platform, MediaFeed feed, const Programme& programme);
    /// Null when the stream is not open.
    Ptr Find(int nSequence) const;
    /// False when it was not open.
    bool Close(int nSequence);
    void Mute() { m_bMuted = true; }

    /// Every stream that may still have a thread.
    std::vector<Ptr> TakeAll();

private:
    std::map<int, Ptr> m_open;
    std::vector<Ptr> m_closed; // until their threads have ended: a stream may be closed by its own
    bool m_bMuted = false;
};

/// What the modules that deliver media share.
template <class Base, orvex_func_mdl_e kId>
class MediaModule : public Module<Base, kId>
{
public:
    explicit MediaModule(Platform& platform)
        : Module<Base, kId>(platform), m_streams(platform.State<MediaStreams>())
    {}

    void Stop() override
    {
        auto lock = this->m_platform.Lock();
        const std::vector<MediaStreams::Ptr> all = m_streams.TakeAll();
        lock.unlock(); // before they go, and wait for their callbacks
    }

protected:
    /// The media ends with every request that goes out, even if its answer is lost or reports a failure.
    int SendClose(Request request, int nStream)
    {
        MediaStream::ConfirmCallback();
        auto lock = this->m_platform.Lock();
        const MediaStreams::Ptr pStream = m_streams.Find(nStream);
        lock.unlock();

        const int nSequence =
            this->template Send<ORVEXCBMessage>(std::move(request), [&](ORVEXCBMessage& answer) {
                if (!m_streams.Close(nStream))
                    answer.m_retVal = kUnknownSession;
            });
        if (pStream && nSequence >= 0)
            pStream->Halt();
        return nSequence;
    }

    MediaStreams& m_streams;
};

} // namespace Orvex::sim

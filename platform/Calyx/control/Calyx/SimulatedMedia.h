#pragma once

#include <Calyx/Simulation.h>

#include <string>

/// Scripting of the simulated live streams and playbacks.
namespace Orvex::sim {

/// The way into a stream's media callback. It stays usable after the stream was closed, so that a test can
/// play a platform that does not stop.
struct MediaFeed
{
    /// Delivers a block on the calling thread, which thereby acts as a media thread of the platform.
    int Send(char* pData, int nLength) const
    {
        return pFun(nSequence, kind, strNodeId.c_str(), nParam, pData, nLength, pUser);
    }

    /// An empty block is the end mark of a playback.
    int Send(std::string block) const { return Send(block.data(), static_cast<int>(block.size())); }

    fMediaDataCallback pFun;
    void* pUser;
    int nSequence;
    orvex_media_func_e kind;
    std::string strNodeId;
    int nParam = 0;
};

/// Streams that are opened from now on deliver nothing by themselves.
void MuteCameras(Control& control);

/// Of a stream that the site has opened and not closed, also before its answer is out. Throws for any other.
MediaFeed FeedOf(Control& control, int nSequence);

} // namespace Orvex::sim

#pragma once

#include "Frame.h"

namespace fluvia {

/// Turns a stream's time stamps, which wrap and which jump at a seek, into times that start at 0 and only
/// rise. Both tracks are moved by the same amount, so they stay together.
class Timeline
{
public:
    struct Slot
    {
        int64_t nDecodeTime;
        int64_t nShowTime;
        int64_t nDuration; ///< taken to be that of the frame before
    };

    /// A frame without a time stamp follows on from the track's last.
    Slot Place(Track track, std::optional<int64_t> stamp, int64_t nShowDelay);

private:
    struct Progress
    {
        int64_t nLast = -1;
        int64_t nStep = kTicksPerSecond / 25;

        int64_t End() const { return nLast < 0 ? 0 : nLast + nStep; }
    };

    int64_t TimeOf(Track track, int64_t nStamp);

    PerTrack<Progress> m_tracks;
    std::optional<int64_t> m_offset; ///< from stamp to time, modulo the stamps' range
};

} // namespace fluvia

#include "Timeline.h"

namespace fluvia {
namespace {

/// A longer pause between frames is taken for a seek and closed up.
constexpr int64_t kMaxGap = 3 * kTicksPerSecond;

/// The difference of two 33-bit stamps that lies nearest to 0.
int64_t Unwrapped(int64_t nDifference)
{
    constexpr int64_t kRange = int64_t{1} << 33;
    return ((nDifference + kRange / 2) & (kRange - 1)) - kRange / 2;
}

} // namespace

Timeline::Slot Timeline::Place(Track track, std::optional<int64_t> stamp, int64_t nShowDelay)
{
    Progress& progress = m_tracks[track];
    const int64_t nTime = stamp ? TimeOf(track, *stamp) : progress.End();
    progress.nLast = nTime;
    nShowDelay = Unwrapped(nShowDelay);
    return {nTime, nTime + (nShowDelay >= 0 && nShowDelay <= kMaxGap ? nShowDelay : 0), progress.nStep};
}

int64_t Timeline::TimeOf(Track track, int64_t nStamp)
{
    Progress& progress = m_tracks[track];
    const int64_t nEnd = std::max(m_tracks[kVideo].End(), m_tracks[kAudio].End());
    if (m_offset) {
        const int64_t nTime = nEnd + Unwrapped(nStamp + *m_offset - nEnd);
        if (nTime > progress.nLast && nTime - nEnd <= kMaxGap) {
            // The step across a gap says nothing about the length of a frame.
            if (progress.nLast >= 0 && nTime - progress.nLast <= kTicksPerSecond)
                progress.nStep = nTime - progress.nLast;
            return nTime;
        }
    }
    m_offset = nEnd - nStamp;
    return nEnd;
}

} // namespace fluvia

#pragma once

#include "Common/Cursor.h"
#include "Common/OwnedList.h"
#include "TVWallScheme/TVWallChannel.h"

/// The video sources that a pane or a window cycles through, in the order they were added. A camera may be
/// in the list more than once.
class TVWallChannelList
{
public:
    /// Appends a new channel and returns it. A null text is an empty one.
    TVWallChannel* addChannel(const char* id, const char* devID, int nChanlNo, int subStream,
                              uint32_t timeSpan, uint32_t presetPos, int manufacturerType, int trackID,
                              int alarmType, int devType, const char* osdText, bool bEnableOsd, int connType,
                              int patrolMode, const char* groupId, const char* cameraIdentifier,
                              int nEncodeType, int64_t nBeginTime, int64_t nEndTime, int ntimeOffset,
                              int osdSwitch, float osdLeft, float osdTop, int osdRed, int osdGreen,
                              int osdBlue, int corridorMode, const char* osdBackgroundRect,
                              const char* osdFont, const char* osdFrontColor, int uniqueChannel);
    TVWallChannel* addChannel(const TVWallAddChannelInfo& info);
    /// -1 for null.
    int addChannel(std::unique_ptr<TVWallChannel> pChannel);

    /// Deletes the first channel with this id, cut as the stored ones are; -1 when there is none.
    int delChannel(const char* id);
    void clearChannels() { _channels.Clear(); }

    int getChannelNum() const { return _channels.Count(); }
    const OwnedList<TVWallChannel>& channels() const { return _channels; }

    TVWallChannel* firstChannel() { return _channels.First(); }
    TVWallChannel* nextChannel() { return _channels.Next(); }
    /// The next channel of the tour. An empty currId restarts the tour; what else it says does not matter.
    TVWallChannel* cycleNextChannel(const char* currId);

protected:
    void copyChannels(const TVWallChannelList& source) { _channels = source._channels.Clones(); }

private:
    OwnedList<TVWallChannel> _channels;
    Cursor<> _cycle_chnl_entry;
};

#pragma once

#include "TVWallScheme/TVWallChannelList.h"

/// A window inside a pane.
class TVWallSubWindow : public TVWallChannelList
{
public:
    explicit TVWallSubWindow(int id = 0) : _id(id) {}

    void setSubWinID(int id) { _id = id; }
    int getSubWinID() const { return _id; }

    /// As for a pane, but a window's new channel has no corridor mode.
    TVWallChannel* addChannel(const char* id, const char* devID, int nChanlNo, int subStream,
                              uint32_t timeSpan, uint32_t presetPos, int manufacturerType, int trackID,
                              int alarmType, int devType, const char* osdText, bool bEnableOsd, int connType,
                              int patrolMode, const char* groupId, const char* cameraIdentifier,
                              int nEncodeType, int64_t nBeginTime, int64_t nEndTime, int ntimeOffset,
                              int osdSwitch, float osdLeft, float osdTop, int osdRed, int osdGreen,
                              int osdBlue, const char* osdBackgroundRect, const char* osdFont,
                              const char* osdFrontColor, int uniqueChannel);
    TVWallChannel* addChannel(const TVWallAddChannelInfo& info);
    int addChannel(std::unique_ptr<TVWallChannel> pChannel);

    /// Takes the source's channels and keeps its own id; -1 for null.
    int copy(const TVWallSubWindow* pSource);
    std::unique_ptr<TVWallSubWindow> clone() const;

private:
    int _id;
};

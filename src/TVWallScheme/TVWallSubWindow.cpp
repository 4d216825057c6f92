/*
 * Adapts the inherited channel list to a window: channels created here from arguments or from an
 * info get corridor mode 0, and the rest is passed on to the base.
 */
#include "TVWallScheme/TVWallSubWindow.h"

TVWallChannel* TVWallSubWindow::addChannel(const char* id, const char* devID, int nChanlNo, int subStream,
                                           uint32_t timeSpan, uint32_t presetPos, int manufacturerType,
                                           int trackID, int alarmType, int devType, const char* osdText,
                                           bool bEnableOsd, int connType, int patrolMode, const char* groupId,
                                           const char* cameraIdentifier, int nEncodeType, int64_t nBeginTime,
                                           int64_t nEndTime, int ntimeOffset, int osdSwitch, float osdLeft,
                                           float osdTop, int osdRed, int osdGreen, int osdBlue,
                                           const char* osdBackgroundRect, const char* osdFont,
                                           const char* osdFrontColor, int uniqueChannel)
{
    // The base takes the corridor mode between osdBlue and osdBackgroundRect. This signature has
    // no such parameter, so the arguments must be kept in step with both lists.
    return TVWallChannelList::addChannel(
        id, devID, nChanlNo, subStream, timeSpan, presetPos, manufacturerType, trackID, alarmType, devType,
        osdText, bEnableOsd, connType, patrolMode, groupId, cameraIdentifier, nEncodeType, nBeginTime,
        nEndTime, ntimeOffset, osdSwitch, osdLeft, osdTop, osdRed, osdGreen, osdBlue, /*corridorMode=*/0,
        osdBackgroundRect, osdFont, osdFrontColor, uniqueChannel);
}

TVWallChannel* TVWallSubWindow::addChannel(const TVWallAddChannelInfo& info)
{
    TVWallChannel* pChannel = TVWallChannelList::addChannel(info);
    // The info is const and may carry another mode, so the mode is reset on the new channel after
    // the base has filled it.
    pChannel->_corridorMode = 0;
    return pChannel;
}

// The overloads declared in this class hide those of the base, so this one has to be repeated to
// stay callable on a window. The channel is handed over with the corridor mode it has.
int TVWallSubWindow::addChannel(std::unique_ptr<TVWallChannel> pChannel)
{
    return TVWallChannelList::addChannel(std::move(pChannel));
}

int TVWallSubWindow::copy(const TVWallSubWindow* pSource)
{
    if (!pSource)
        return -1;
    copyChannels(*pSource);
    return 0;
}

std::unique_ptr<TVWallSubWindow> TVWallSubWindow::clone() const
{
    auto pClone = std::make_unique<TVWallSubWindow>(_id);
    // The result needs no check, since copy() fails only for null.
    pClone->copy(this);
    return pClone;
}

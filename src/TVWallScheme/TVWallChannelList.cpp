#include "TVWallScheme/TVWallChannelList.h"

#include "Common/Text.h"

TVWallChannel* TVWallChannelList::addChannel(
    const char* id, const char* devID, int nChanlNo, int subStream, uint32_t timeSpan, uint32_t presetPos,
    int manufacturerType, int trackID, int alarmType, int devType, const char* osdText, bool bEnableOsd,
    int connType, int patrolMode, const char* groupId, const char* cameraIdentifier, int nEncodeType,
    int64_t nBeginTime, int64_t nEndTime, int ntimeOffset, int osdSwitch, float osdLeft, float osdTop,
    int osdRed, int osdGreen, int osdBlue, int corridorMode, const char* osdBackgroundRect,
    const char* osdFont, const char* osdFrontColor, int uniqueChannel)
{
    TVWallAddChannelInfo info;
    info.strId = ViewOf(id);
    info.strDevId = ViewOf(devID);
    info.nChanlNo = nChanlNo;
    info.nSubStream = subStream;
    info.nTimeSpan = timeSpan;
    info.nPresetPos = presetPos;
    info.nManufacturerType = manufacturerType;
    info.nTrackID = trackID;
    info.nAlarmType = alarmType;
    info.nDevType = devType;
    info.strOsdText = ViewOf(osdText);
    info.strOsdBackgroundRect = ViewOf(osdBackgroundRect);
    info.strOsdFont = ViewOf(osdFont);
    info.strOsdFrontColor = ViewOf(osdFrontColor);
    info.bEnableOsd = bEnableOsd;
    info.nConnType = connType;
    info.nPatrolMode = patrolMode;
    info.nOsdSwitch = osdSwitch;
    info.dOsdLeft = osdLeft;
    info.dOsdTop = osdTop;
    info.nOsdRed = osdRed;
    info.nOsdGreen = osdGreen;
    info.nOsdBlue = osdBlue;
    info.nCorridorMode = corridorMode;
    info.strGroupId = ViewOf(groupId);
    info.strCameraIdentifier = ViewOf(cameraIdentifier);
    info.nEncodeType = nEncodeType;
    info.nBeginTime = nBeginTime;
    info.nEndTime = nEndTime;
    info.ntimeOffset = ntimeOffset;
    info.uniqueChannel = uniqueChannel;
    return addChannel(info);
}

TVWallChannel* TVWallChannelList::addChannel(const TVWallAddChannelInfo& info)
{
    return _channels.Emplace(info);
}

int TVWallChannelList::addChannel(std::unique_ptr<TVWallChannel> pChannel)
{
    return _channels.Add(std::move(pChannel));
}

int TVWallChannelList::delChannel(const char* id)
{
    if (!id)
        return -1;
    const std::string_view key = ViewOf(id).substr(0, sizeof(TVWallChannel::_id) - 1);
    const auto hasId = [key](const TVWallChannel& channel) { return ViewOf(channel._id) == key; };
    return _channels.Erase(_channels.Find(hasId));
}

TVWallChannel* TVWallChannelList::cycleNextChannel(const char* currId)
{
    return ViewOf(currId).empty() ? _cycle_chnl_entry.First(_channels.items())
                                  : _cycle_chnl_entry.CycleNext(_channels.items());
}

#pragma once

/// The attributes of the scheme's elements in the order they are written, for the writers and the readers
/// alike. The number that opens a "Task", "Screen" or "SubTv" is not in its settings record, and not listed.
namespace tvwall_scheme {

enum class ChannelOwner
{
    Pane,
    Window,
};

template <class Info, class Visit>
void TaskAttributes(Info& task, Visit&& attribute)
{
    attribute("name", task.name);
    attribute("screen", task.screenNum);
    attribute("tvWallCfgId", task.tvWallCfgId);
    attribute("desc", task.desc);
    attribute("isOnlineSend", task.isOnlineSend);
    attribute("isAlarmTime", task.isAlarmTime);
    attribute("prefTime", task.prefTime);
    attribute("recordType", task.recordType);
    attribute("taskType", task.taskType);
    attribute("isDevAutoCycle", task.bIsDevAutoCycle);
    attribute("planType", task.planType);
}

template <class Area, class Visit>
void RectangleAttributes(Area& area, Visit&& attribute)
{
    attribute("left", area.left);
    attribute("top", area.top);
    attribute("width", area.width);
    attribute("height", area.height);
}

template <class Info, class Visit>
void ScreenAttributes(Info& screen, Visit&& attribute)
{
    attribute("decodeId", screen.decodeId);
    attribute("tvIdx", screen.tvIdx);
    attribute("splitNum", screen.splitNum);
    attribute("visitorMode", screen.visitorMode);
    attribute("screenId", screen.screenId);
    attribute("screenMode", screen.screenMode);
    attribute("isCombined", screen.isCombined);
    attribute("name", screen.name);
    RectangleAttributes(screen, attribute);
    attribute("screenAlarmWall", screen.screenAlarmWall);
    attribute("screenSeq", screen.screenSeq);
}

/// Two more follow that are written but never read.
template <class Screen, class Visit>
void CombinedScreenAttributes(Screen& screen, Visit&& attribute)
{
    attribute("tvIdx", screen.tvIdx);
    attribute("screenId", screen.screenId);
    RectangleAttributes(screen, attribute);
}

template <class Info, class Visit>
void PaneAttributes(Info& pane, Visit&& attribute)
{
    RectangleAttributes(pane, attribute);
    attribute("parLeft", pane.parLeft);
    attribute("parTop", pane.parTop);
    attribute("parWidth", pane.parWidth);
    attribute("parHeight", pane.parHeight);
    attribute("name", pane.name);
    attribute("zorder", pane.zorder);
    attribute("isAlarm", pane.isAlarm);
    attribute("isHighLight", pane.isHighLight);
    attribute("isOpenAudio", pane.isOpenAudio);
    attribute("subWinNum", pane.subWinNum);
}

template <class Channel, class Visit>
void ChannelAttributes(Channel& channel, ChannelOwner owner, Visit&& attribute)
{
    attribute("id", channel._id);
    attribute("subStream", channel._subStream);
    attribute("timeSpan", channel._timeSpan);
    attribute("presetPos", channel._presetPos);
    attribute("deviceId", channel._devId);
    attribute("no", channel._channelNo);
    attribute("devType", channel._devType);
    attribute("alarmType", channel._alarmType);
    attribute("manufacturerType", channel._manufacturerType);
    attribute("trackID", channel._trackID);
    attribute("OsdText", channel._osdText);
    attribute("osdBackgroundRect", channel._osdBackgroundRect);
    attribute("osdFont", channel._osdFont);
    attribute("osdFrontColor", channel._osdFrontColor);
    attribute("enableOsd", channel._bEnableOsd);
    attribute("connType", channel._connType);
    attribute("patrolMode", channel._patrolMode);
    attribute("OsdSwitch", channel._osdSwitch);
    attribute("OsdLeft", channel._osdLeft);
    attribute("OsdTop", channel._osdTop);
    attribute("OsdRed", channel._osdRed);
    attribute("OsdGreen", channel._osdGreen);
    attribute("OsdBlue", channel._osdBlue);
    attribute("fishFitMode", channel._fishFitMode);
    attribute("fishShowMode", channel._fishShowMode);
    if (owner == ChannelOwner::Pane)
        attribute("corridorMode", channel._corridorMode);
    attribute("groupId", channel._groupId);
    attribute("cameraIdentifier", channel._cameraIdentifier);
    attribute("encodeType", channel._encodeType);
    attribute("beginTime", channel._beginTime);
    attribute("endTime", channel._endTime);
    attribute("timeOffset", channel._timeOffset);
    attribute("uniqueChannel", channel._uniqueChannel);
}

template <class Item, class Visit>
void ItemAttributes(Item& item, Visit&& attribute)
{
    attribute("id", item._id);
    attribute("beginTime", item._beginTime);
    attribute("endTime", item._endTime);
    attribute("span", item.m_span);
}

template <class Entry, class Visit>
void ExternalChannelAttributes(Entry& entry, Visit&& attribute)
{
    attribute("id", entry._id);
    attribute("ip", entry._ip);
    attribute("port", entry._port);
    attribute("username", entry._userName);
    attribute("password", entry._password);
    attribute("no", entry._chnlNo);
    attribute("type", entry._type);
    attribute("channelNum", entry._videoChannelNum);
    attribute("channelName", entry._chnlName);
}

} // namespace tvwall_scheme

#include "TVWallScheme/TVWallChannel.h"

#include "Common/Text.h"

TVWallChannel::TVWallChannel(const TVWallAddChannelInfo& info)
    : _subStream(info.nSubStream), _timeSpan(info.nTimeSpan), _presetPos(static_cast<int>(info.nPresetPos)),
      _channelNo(info.nChanlNo), _devType(info.nDevType), _alarmType(info.nAlarmType),
      _osdText(info.strOsdText), _osdBackgroundRect(info.strOsdBackgroundRect),
      _manufacturerType(info.nManufacturerType), _trackID(info.nTrackID), _bEnableOsd(info.bEnableOsd),
      _connType(info.nConnType), _patrolMode(info.nPatrolMode), _osdSwitch(info.nOsdSwitch),
      _osdLeft(info.dOsdLeft), _osdTop(info.dOsdTop), _osdRed(info.nOsdRed), _osdGreen(info.nOsdGreen),
      _osdBlue(info.nOsdBlue), _fishFitMode(info.nFishFitMode), _fishShowMode(info.nFishShowMode),
      _corridorMode(info.nCorridorMode), _encodeType(info.nEncodeType), _beginTime(info.nBeginTime),
      _endTime(info.nEndTime), _timeOffset(info.ntimeOffset), _uniqueChannel(info.uniqueChannel)
{
    CopyText(_id, info.strId);
    CopyText(_devId, info.strDevId);
    CopyText(_osdFont, info.strOsdFont);
    CopyText(_osdFrontColor, info.strOsdFrontColor);
    CopyText(_groupId, info.strGroupId);
    CopyText(_cameraIdentifier, info.strCameraIdentifier);
    cutOsdTexts();
}

void TVWallChannel::cutOsdTexts()
{
    constexpr size_t kMaxLength = 2111;
    for (std::string* pText : {&_osdText, &_osdBackgroundRect}) {
        if (pText->size() > kMaxLength)
            pText->resize(kMaxLength);
    }
}

/*
 * Builds a channel from a filled-in record: plain values and display texts are copied in the
 * initialiser list, the four identifiers go through CopyText, and the display texts are then cut
 * to fixed lengths.
 */
#include "TVWallScheme/TVWallChannel.h"

#include "Common/Text.h"

TVWallChannel::TVWallChannel(const TVWallAddChannelInfo& info)
    : _subStream(info.nSubStream), _timeSpan(info.nTimeSpan), _presetPos(static_cast<int>(info.nPresetPos)),
      _channelNo(info.nChanlNo), _devType(info.nDevType), _alarmType(info.nAlarmType),
      _osdText(info.strOsdText), _osdBackgroundRect(info.strOsdBackgroundRect), _osdFont(info.strOsdFont),
      _osdFrontColor(info.strOsdFrontColor), _manufacturerType(info.nManufacturerType),
      _trackID(info.nTrackID), _bEnableOsd(info.bEnableOsd), _connType(info.nConnType),
      _patrolMode(info.nPatrolMode), _osdSwitch(info.nOsdSwitch), _osdLeft(info.dOsdLeft),
      _osdTop(info.dOsdTop), _osdRed(info.nOsdRed), _osdGreen(info.nOsdGreen), _osdBlue(info.nOsdBlue),
      _fishFitMode(info.nFishFitMode), _fishShowMode(info.nFishShowMode), _corridorMode(info.nCorridorMode),
      _encodeType(info.nEncodeType), _beginTime(info.nBeginTime), _endTime(info.nEndTime),
      _timeOffset(info.ntimeOffset), _uniqueChannel(info.uniqueChannel)
{
    CopyText(_id, info.strId);
    CopyText(_devId, info.strDevId);
    CopyText(_groupId, info.strGroupId);
    CopyText(_cameraIdentifier, info.strCameraIdentifier);
    // Works on the members filled above, so the caller's record keeps its full texts.
    cutOsdTexts();
}

void TVWallChannel::cutOsdTexts()
{
    // The limits count bytes: a text of 3000 is cut to 2111, and one of exactly 2111 stays whole.
    constexpr size_t kMaxText = 2111;
    constexpr size_t kMaxStyle = 127;
    const auto cut = [](std::string& text, size_t nMax) {
        // Without this test resize would lengthen a shorter text with zero characters.
        if (text.size() > nMax)
            text.resize(nMax);
    };
    cut(_osdText, kMaxText);
    cut(_osdBackgroundRect, kMaxText);
    cut(_osdFont, kMaxStyle);
    cut(_osdFrontColor, kMaxStyle);
}

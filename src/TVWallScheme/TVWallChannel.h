#pragma once

#include <cstdint>
#include <memory>
#include <string>

/// What a new channel is made from. The defaults of channel number, preset and time offset are not those of a
/// blank TVWallChannel.
struct TVWallAddChannelInfo
{
    std::string strId;
    std::string strDevId;
    int nChanlNo = 0;
    int nSubStream = 0;
    uint32_t nTimeSpan = 0;
    uint32_t nPresetPos = 0;
    int nManufacturerType = 0;
    int nTrackID = 701;
    int nAlarmType = 0;
    int nDevType = 1;
    std::string strOsdText;
    std::string strOsdBackgroundRect;
    std::string strOsdFont;
    std::string strOsdFrontColor;
    bool bEnableOsd = false;
    int nConnType = 0;
    int nPatrolMode = 0;
    int nOsdSwitch = 0;
    float dOsdLeft = 0;
    float dOsdTop = 0;
    int nOsdRed = 0;
    int nOsdGreen = 0;
    int nOsdBlue = 0;
    int nFishFitMode = 0;
    int nFishShowMode = 0;
    int nCorridorMode = 0;
    std::string strGroupId;
    std::string strCameraIdentifier;
    int nEncodeType = 0;
    int64_t nBeginTime = 0;
    int64_t nEndTime = 0;
    int ntimeOffset = -1;
    int uniqueChannel = -1;
};

/// One video source of a pane or a window.
struct TVWallChannel
{
    TVWallChannel() = default;
    /// Texts are cut to their fields.
    explicit TVWallChannel(const TVWallAddChannelInfo& info);

    /// Cuts _osdText and _osdBackgroundRect to 2111 characters, and font and colour to 127.
    void cutOsdTexts();

    std::unique_ptr<TVWallChannel> clone() const { return std::make_unique<TVWallChannel>(*this); }

    char _id[128] = {};     ///< camera id
    int _subStream = 0;     ///< stream type
    uint32_t _timeSpan = 0; ///< dwell time in a tour
    int _presetPos = -1;    ///< preset to call, -1 for none
    char _devId[128] = {};
    int _channelNo = -1;
    int _devType = 1;
    int _alarmType = 0;
    // These five are nearly always empty, and as arrays would make a channel many times as large.
    std::string _osdText;
    std::string _osdBackgroundRect;
    std::string _osdFont;
    std::string _osdFrontColor;
    std::string _devInfo; ///< not part of the XML
    int _manufacturerType = 0;
    int _trackID = 701;
    bool _bEnableOsd = false;
    int _connType = 0; ///< 2: the decoder connects to the device directly
    int _patrolMode = 0;
    int _osdSwitch = 0;
    float _osdLeft = 0;
    float _osdTop = 0;
    int _osdRed = 0;
    int _osdGreen = 0;
    int _osdBlue = 0;
    int _fishFitMode = 0;
    int _fishShowMode = 0;
    int _corridorMode = 0; ///< of a pane's channel only
    char _groupId[128] = {};
    char _cameraIdentifier[64] = {};
    int _encodeType = 0;
    int64_t _beginTime = 0;
    int64_t _endTime = 0;
    int _timeOffset = 0;
    int _uniqueChannel = -1;
};

#pragma once

#include <cstdint>
#include <memory>

/// One camera that a window shows.
struct XMLChannel
{
    std::unique_ptr<XMLChannel> clone() const { return std::make_unique<XMLChannel>(*this); }

    char _id[64] = {};
    int _subStream = 0;
    uint32_t _timeSpan = 0;
    int _presetPos = -1;
    char _devId[64] = {};
    int _channelNo = -1;
    int _devType = 0;
    char _osdText[256] = {}; ///< switch tasks keep the camera's name here
    char _devInfo[256] = {};
    int _rotateDegree = 0;
    int _nodeType = 0;
};

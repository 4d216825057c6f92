#pragma once

#include <Calyx/Message.h>

#include <cstdint>
#include <string>

namespace Orvex {

/// Of a camera's cruise document, with its terminator.
constexpr int kCruiseXmlSize = 7168;

struct tagSetPtzParamInfo
{
    int nPositionX;
    int nPositionY;
    int nPositionZoom;
    double fSpeedPositionX;
    double fSpeedPositionY;
    double fSpeedZoom;
};

struct OSDInfo
{
    std::string strDevId;
    int channelID = 0;
    std::string strOSDText;
    int nForeground = 0;
    int nBackground = 0;
    int nLeft = 0;
    int nTop = 0;
    int nRight = 0;
    int nBottom = 0;
    int nRemainTime = 0;
};

struct tagQueryPoint
{
    uint8_t code;
    char name[32];
};

struct tagQueryTimePoint
{
    uint8_t code;
    char name[32];
    char beginTime[32];
    char endTime[32];
};

template <class Point>
struct PointListMsg : ORVEXCBMessage
{
    char cameraId[64] = {};
    uint8_t icount = 0;
    Point pPoint_t[128] = {};
};

struct PtzPointQueryMsg : PointListMsg<tagQueryPoint>
{};

struct TimePtzPointQueryMsg : PointListMsg<tagQueryTimePoint>
{};

struct PtzTimeTaskQueryMsg : ORVEXCBMessage
{
    char szBuf[1048576] = {};
};

struct PtzCruiseQueryMsg : ORVEXCBMessage
{
    char cameraId[64] = {};
    char _xml[kCruiseXmlSize] = {};
};

struct QueryPtzSitInfoMsg : ORVEXCBMessage
{
    char cameraId[64] = {};
    int nX = 0;
    int nY = 0;
    int nZoom = 0;
};

struct SubPtzSitInfoMsg : ORVEXCBMessage
{
    int nResult = 0;
};

/// The device's own verdict, where m_retVal is the server's.
struct SetPtzParamMsg : ORVEXCBMessage
{
    bool bResult = false;
    int nErrCode = 0;
};

struct tagPtzSitAlarm
{
    char szDevId[64];
    int nChannelID;
    int nPTZPan;
    int nPTZTilt;
    int nPTZZoom;
    int bState;
    int bAction;
    int bFocusState;
    int bEffectiveInTimeSection;
    int nPtzActionID;
    uint32_t dwPresetID;
    double fFocusPosition;
    int bZoomState;
};

struct PtzSitAlarmInfoMsg : ORVEXCBMessage
{
    tagPtzSitAlarm ptzSitAlarInfo = {};
};

struct ChannelViewMsg : ORVEXCBMessage
{
    char cameraId[64] = {};
    int nDistance = 0;
    int nViewAngle = 0;
    int nViewAzimuth = 0;
    int nViewInclination = 0;
};

struct QueryChannelViewInfoMsg : ChannelViewMsg
{};

struct ChannelViewInfoReport : ChannelViewMsg
{};

} // namespace Orvex

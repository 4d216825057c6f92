#pragma once

#include <Calyx/Message.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Orvex {

constexpr size_t kBayPictures = 6;

struct tagTrafficViolation
{
    char szRecordId[128], szDeviceId[64];
    int nChannel;
    char szChannelId[64];
    int nType;
    char szDeviceName[256], szDeviceChnName[256], szCarNum[32];
    int nCarNumType, nCarNumColor, nCarColor, nCarType, nCarLogo, nWay;
    int nCarSpeed, nCarLen, nCardirect, nMaxSpeed, nMinSpeed;
    char szCapturedate[128], szOptNote[255];
    int nPicNum;
    char szPicName[kBayPictures][256];
    int nRtPlate[4];
    int nDataSource;
};

struct QueryTrafficViolationMsg : ORVEXCBMessage
{
    tagTrafficViolation violation{};
};

struct WriteTrafficViolationMsg : ORVEXCBMessage
{
    char szRecordId[128] = {};
    char szPicName[kBayPictures][256] = {};
};

/// A notice of a checkpoint. A failed one may lack its record.
template <class Record>
struct BayNoticeMsg : ORVEXCBMessage
{
    const Record* pInfo = nullptr;
};

/// ORVEX_CMD_BAY_DPALARM_NOTIFY
struct TrafficAlarm
{
    int64_t nTime;
    int type, nAlarmLevel, nChannel;
    std::string szDeviceId, szDeviceName, szDeviceChnName, szCarNum, szMessage;
    int nLicentype, nCarColor, nCarLogo, nCarType, nCarLen, nCardirect, nWay;
    int nCarSpeed, nMaxSpeed, nMinSpeed;
    std::string nPtsIp, nPtsIpy, szPicUrl[kBayPictures];
    int nPicPort, nPicPorty, bNeedStore, bStored, nRtPlate[4];
    uint32_t nPicGroupStoreID;
};

/// ORVEX_CMD_BAY_WANTED_NOTIFY
struct WantedAlarm
{
    uint32_t ulAlarmTime;
    std::string szDeviceId;
    int nChannel, nAlarmLevel, nLightColor;
    // The search
    std::string szSurveryOrg, szArrestOrg, szUserName, szDescirbe, szOrderlyPhone, szLinkMan, szLinkManPhone;
    int nAlart, nSurlevel, nState, nSurType;
    uint64_t nBegindate, nEnddate;
    // The vehicle and its owner
    std::string szCarNum, szCartypeName, szCarlicenName, szCarnotypeName, szCarpower, szFrameno;
    int nCartype, nLicentype, nCarnotype, nCarcolor, nCarlen, nBckcolor, nCarLogo;
    std::string szIdentify, szOwnName, szOwnAddr, szOwnPhone;
    // The pictures
    std::string szPtsIp, szPtsIpy, szOriUrl, szPicUrl[kBayPictures];
    int ulPicPort, ulPicPorty, bNeedStore, bStored;
    uint32_t ulPicGroupStoreID;
};

/// ORVEX_CMD_BAY_REPORT_TRAFFIC_FLOW
struct TrafficFlow
{
    std::string szChannelId, szDirect;
    uint16_t nInterval, nTrafficFlow;
    uint64_t nTime;
};

struct LaneFlow
{
    uint64_t nDateTime;
    uint32_t nDetectorID, nVolume, nFlowRate;
    float nAverageSpeed, fTimeOccupancy, nTimeHeadway, nLength, nBackOfQueue, nTravelTime, nDelay;
    uint32_t nMotoVehicles, nSmallVehicles, nMediumVehicles, nLargeVehicles, nLongVehicles;
    uint32_t nState, nFlow, nPeriod, nDrivingDir;
    int nDirection, nPeriodBySeconds;
};

/// ORVEX_CMD_BAY_REPORT_DEV_TRAFFIC_FLOW
struct DevTrafficFlow
{
    std::string szChannelId, szDirect;
    std::vector<LaneFlow> LaneState;
};

/// ORVEX_CMD_BAY_REPORT_SPAN_TEST
struct AreaSpeed
{
    std::string szAreaId, szAreaName;
    uint32_t nAreaRange, nMinSpeed, nMaxSpeed;
    std::string szStartDevId, szStartChnId, szStartDevName, szStartDevChnName, szStartPosId, szStartPosName;
    std::string szEndDevId, szEndChnId, szEndDevName, szEndDevChnName, szEndPosId, szEndPosName;
    uint32_t nStartChnNum, nStartCarSpeed, nEndChnNum, nEndCarSpeed;
    uint64_t nStartCapTime, nEndCapTime;
    std::string szCarNum;
    uint32_t nCarNumType, nCarNumColor, nCarColor, nCarType, nCarLogo, nCarAvgSpeed, nIsIllegalSpeed;
    uint32_t nPicNum, nRtPlate[4];
    std::string szPicName[kBayPictures], szCarPlatePicURL;
};

/// ORVEX_CMD_BAY_FACEALARM_NOTIFY
struct FaceAlarm
{
    char szCameraId[64], szPtsIp[64], szPtsIpy[64];
    int nPicPort, nPicPorty;
    const char* pJson;
};

struct ParkingSpace
{
    char chnlNo[64], laneID[32], carnum[32], mapId[32], carUrl[1024];
    int nlicentype, nCarnotype, carcolor, nCartype, nParkingStatus, nCarLogo, nParkingAlarmStatus, nParkTime;
};

struct ParkingStatusMsg : ORVEXCBMessage
{
    char szDeviceId[64] = {};
    int nCount = 0;
    const ParkingSpace* pParkStatus = nullptr;
};

struct ADSPeccancyAlarmMsg : ORVEXCBMessage
{
    std::string alarmID, message, driverId, deviceId, deviceName, areaCode, dbLongitude, dbLatitude;
    int alarmType = 0, alarmStat = 0, channelSeq = 0, areaId = 0, areatype = 0;
    int currrentSpeed = 0, maxSpeed = 0, diffSpeed = 0, diffAlarmTime = 0;
    int64_t alarmTime = 0;
};

} // namespace Orvex

#include "DataMgr/BayRecords.h"

#include "Common/Text.h"

namespace {

template <class To, class From, size_t N>
void CopyTexts(To (&to)[N], const From (&from)[N])
{
    for (size_t i = 0; i < N; ++i)
        CopyText(to[i], from[i]);
}

/// In either direction, but for the type, whose name differs.
template <class To, class From>
void CopyViolation(To& to, const From& from)
{
    CopyText(to.szRecordId, from.szRecordId);
    CopyText(to.szDeviceId, from.szDeviceId);
    to.nChannel = from.nChannel;
    CopyText(to.szChannelId, from.szChannelId);
    CopyText(to.szDeviceName, from.szDeviceName);
    CopyText(to.szDeviceChnName, from.szDeviceChnName);
    CopyText(to.szCarNum, from.szCarNum);
    to.nCarNumType = from.nCarNumType;
    to.nCarNumColor = from.nCarNumColor;
    to.nCarColor = from.nCarColor;
    to.nCarType = from.nCarType;
    to.nCarLogo = from.nCarLogo;
    to.nWay = from.nWay;
    to.nCarSpeed = from.nCarSpeed;
    to.nCarLen = from.nCarLen;
    to.nCardirect = from.nCardirect;
    to.nMaxSpeed = from.nMaxSpeed;
    to.nMinSpeed = from.nMinSpeed;
    CopyText(to.szCapturedate, from.szCapturedate);
    CopyText(to.szOptNote, from.szOptNote);
    to.nPicNum = static_cast<int>(CountIn(to.szPicName, from.nPicNum));
    CopyTexts(to.szPicName, from.szPicName);
    std::copy(std::begin(from.nRtPlate), std::end(from.nRtPlate), to.nRtPlate);
    to.nDataSource = from.nDataSource;
}

void CopyLane(TrafficFlow_Lane_State& to, const Orvex::LaneFlow& from)
{
    to.nDateTime = from.nDateTime;
    to.nDetectorID = from.nDetectorID;
    to.nVolume = from.nVolume;
    to.nFlowRate = from.nFlowRate;
    to.nAverageSpeed = from.nAverageSpeed;
    to.fTimeOccupancy = from.fTimeOccupancy;
    to.nTimeHeadway = from.nTimeHeadway;
    to.nLength = from.nLength;
    to.nBackOfQueue = from.nBackOfQueue;
    to.nTravelTime = from.nTravelTime;
    to.nDelay = from.nDelay;
    to.nMotoVehicles = from.nMotoVehicles;
    to.nSmallVehicles = from.nSmallVehicles;
    to.nMediumVehicles = from.nMediumVehicles;
    to.nLargeVehicles = from.nLargeVehicles;
    to.nLongVehicles = from.nLongVehicles;
    to.nState = from.nState;
    to.nFlow = from.nFlow;
    to.nPeriod = from.nPeriod;
    to.nDrivingDir = from.nDrivingDir;
    to.nDirection = from.nDirection;
    to.nPeriodBySeconds = from.nPeriodBySeconds;
}

} // namespace

void CopyRecord(Orvex::tagTrafficViolation& to, const Traffic_Violation_Info_t& from)
{
    CopyViolation(to, from);
    to.nType = from.ntype;
}

void CopyRecord(Traffic_Violation_Info_t& to, const Orvex::tagTrafficViolation& from)
{
    CopyViolation(to, from);
    to.ntype = from.nType;
}

void CopyRecord(Traffic_Violation_Info_t& to, const Orvex::WriteTrafficViolationMsg& from)
{
    CopyText(to.szRecordId, from.szRecordId);
    CopyTexts(to.szPicName, from.szPicName);
}

void CopyRecord(Bay_Car_Info_t& to, const EAS_CarPass& from)
{
    CopyText(to.szDeviceId, from.szDeviceId);
    to.nDevChnId = from.nDevChnId;
    CopyText(to.szChannelId, from.szChannelId);
    CopyText(to.szDeviceName, from.szDeviceName);
    CopyText(to.szDeviceChnName, from.szDeviceChnName);
    CopyText(to.szCarNum, from.szCarNum);
    to.nCarNumType = from.nCarNumType;
    to.nCarNumColor = from.nCarNumColor;
    to.nCarSpeed = from.nCarSpeed;
    to.nCarType = from.nCarType;
    to.nCarColor = from.nCarColor;
    to.nCarLen = from.nCarLen;
    to.nCarDirect = from.nCarDirect;
    to.nWayId = from.nWayId;
    to.lCaptureTime = from.lCaptureTime;
    to.lPicGroupStoreID = from.lPicGroupStoreID;
    to.nIsNeedStore = from.nIsNeedStore;
    to.nIsStoraged = from.nIsStoraged;
    CopyText(to.szCaptureOrg, from.szCaptureOrg);
    CopyText(to.szOptOrg, from.szOptOrg);
    CopyText(to.szOptUser, from.szOptUser);
    CopyText(to.szOptNote, from.szOptNote);
    CopyText(to.szImg0Path, from.szImg0Path);
    CopyText(to.szImg1Path, from.szImg1Path);
    CopyText(to.szImg2Path, from.szImg2Path);
    CopyText(to.szImg3Path, from.szImg3Path);
    CopyText(to.szImg4Path, from.szImg4Path);
    CopyText(to.szImg5Path, from.szImg5Path);
    CopyText(to.szImgPlatePath, from.szImgPlatePath);
    to.icarLog = from.icarLog;
    to.iPlateLeft = from.iPlateLeft;
    to.iPlateRight = from.iPlateRight;
    to.iPlateTop = from.iPlateTop;
    to.iPlateBottom = from.iPlateBottom;
}

void CopyRecord(TrafficFlow_Info_t& to, const Orvex::TrafficFlow& from)
{
    CopyText(to.szChannelId, from.szChannelId);
    CopyText(to.szDirect, from.szDirect);
    to.nInterval = from.nInterval;
    to.nTrafficFlow = from.nTrafficFlow;
    to.nTime = from.nTime;
}

void CopyRecord(DevTrafficFlow_Info_t& to, const Orvex::DevTrafficFlow& from)
{
    CopyText(to.szChannelId, from.szChannelId);
    CopyText(to.szDirect, from.szDirect);
    to.nTrafficLaneNum = static_cast<uint16_t>(CountIn(to.LaneState, from.LaneState.size()));
    for (size_t i = 0; i < to.nTrafficLaneNum; ++i)
        CopyLane(to.LaneState[i], from.LaneState[i]);
}

void CopyRecord(Area_Detect_Info_t& to, const Orvex::AreaSpeed& from)
{
    CopyText(to.szAreaId, from.szAreaId);
    CopyText(to.szAreaName, from.szAreaName);
    CopyText(to.szStartDevId, from.szStartDevId);
    to.nStartChnNum = from.nStartChnNum;
    CopyText(to.szStartChnId, from.szStartChnId);
    CopyText(to.szStartDevName, from.szStartDevName);
    CopyText(to.szStartDevChnName, from.szStartDevChnName);
    to.nStartCapTime = from.nStartCapTime;
    to.nStartCarSpeed = from.nStartCarSpeed;
    CopyText(to.szStartPosId, from.szStartPosId);
    CopyText(to.szStartPosName, from.szStartPosName);
    CopyText(to.szEndDevId, from.szEndDevId);
    to.nEndChnNum = from.nEndChnNum;
    CopyText(to.szEndChnId, from.szEndChnId);
    CopyText(to.szEndDevName, from.szEndDevName);
    CopyText(to.szEndDevChnName, from.szEndDevChnName);
    to.nEndCapTime = from.nEndCapTime;
    to.nEndCarSpeed = from.nEndCarSpeed;
    CopyText(to.szEndPosId, from.szEndPosId);
    CopyText(to.szEndPosName, from.szEndPosName);
    to.nAreaRange = from.nAreaRange;
    to.nMinSpeed = from.nMinSpeed;
    to.nMaxSpeed = from.nMaxSpeed;
    CopyText(to.szCarNum, from.szCarNum);
    to.nCarNumType = from.nCarNumType;
    to.nCarNumColor = from.nCarNumColor;
    to.nCarColor = from.nCarColor;
    to.nCarType = from.nCarType;
    to.nCarLogo = from.nCarLogo;
    to.nCarAvgSpeed = from.nCarAvgSpeed;
    to.nIsIllegalSpeed = from.nIsIllegalSpeed;
    to.nPicNum = static_cast<uint32_t>(CountIn(to.szPicName, from.nPicNum));
    CopyTexts(to.szPicName, from.szPicName);
    std::copy(std::begin(from.nRtPlate), std::end(from.nRtPlate), to.nRtPlate);
    CopyText(to.szCarPlatePicURL, from.szCarPlatePicURL);
}

void CopyRecord(Traffic_Alarm_Info_t& to, const Orvex::TrafficAlarm& from)
{
    CopyText(to.nPtsIp, from.nPtsIp);
    CopyText(to.nPtsIpy, from.nPtsIpy);
    to.nPicPort = from.nPicPort;
    to.nPicPorty = from.nPicPorty;
    to.type = static_cast<orvex_alarm_type_e>(from.type);
    CopyText(to.szCarNum, from.szCarNum);
    to.nLicentype = from.nLicentype;
    to.nCarColor = from.nCarColor;
    to.nCarLogo = from.nCarLogo;
    to.nWay = from.nWay;
    CopyTexts(to.szPicUrl, from.szPicUrl);
    to.nPicGroupStoreID = from.nPicGroupStoreID;
    to.bNeedStore = from.bNeedStore;
    to.bStored = from.bStored;
    to.nAlarmLevel = from.nAlarmLevel;
    to.nAlarmTime = static_cast<int32_t>(from.nTime);
    to.nChannel = from.nChannel;
    CopyText(to.szDeviceId, from.szDeviceId);
    CopyText(to.szDeviceName, from.szDeviceName);
    CopyText(to.szDeviceChnName, from.szDeviceChnName);
    to.nCarType = from.nCarType;
    to.nCarSpeed = from.nCarSpeed;
    to.nCarLen = from.nCarLen;
    to.nCardirect = from.nCardirect;
    to.nMaxSpeed = from.nMaxSpeed;
    to.nMinSpeed = from.nMinSpeed;
    std::copy(std::begin(from.nRtPlate), std::end(from.nRtPlate), to.nRtPlate);
    CopyText(to.szMessage, from.szMessage);
}

void CopyRecord(Bay_WantedAlarm_Info_t& to, const Orvex::WantedAlarm& from)
{
    to.nChannel = from.nChannel;
    CopyText(to.szDeviceId, from.szDeviceId);
    CopyText(to.szPtsIp, from.szPtsIp);
    CopyText(to.szPtsIpy, from.szPtsIpy);
    to.ulPicPort = from.ulPicPort;
    to.ulPicPorty = from.ulPicPorty;
    CopyText(to.szSurveryOrg, from.szSurveryOrg);
    CopyText(to.szArrestOrg, from.szArrestOrg);
    CopyText(to.szUserName, from.szUserName);
    to.nAlart = from.nAlart;
    to.nSurlevel = from.nSurlevel;
    to.nState = from.nState;
    to.nCartype = from.nCartype;
    CopyText(to.szCartypeName, from.szCartypeName);
    CopyText(to.szCarNum, from.szCarNum);
    to.nLicentype = from.nLicentype;
    CopyText(to.szCarlicenName, from.szCarlicenName);
    to.nCarnotype = from.nCarnotype;
    CopyText(to.szCarnotypeName, from.szCarnotypeName);
    to.nCarcolor = from.nCarcolor;
    CopyText(to.szCarpower, from.szCarpower);
    to.nCarlen = from.nCarlen;
    CopyText(to.szFrameno, from.szFrameno);
    to.nBckcolor = from.nBckcolor;
    to.nSurType = from.nSurType;
    to.nBegindate = from.nBegindate;
    to.nEnddate = from.nEnddate;
    CopyText(to.szIdentify, from.szIdentify);
    CopyText(to.szOwnName, from.szOwnName);
    CopyText(to.szOwnAddr, from.szOwnAddr);
    CopyText(to.szOwnPhone, from.szOwnPhone);
    CopyText(to.szDescirbe, from.szDescirbe);
    CopyText(to.szOrderlyPhone, from.szOrderlyPhone);
    CopyText(to.szLinkMan, from.szLinkMan);
    CopyText(to.szLinkManPhone, from.szLinkManPhone);
    CopyText(to.szOriUrl, from.szOriUrl);
    CopyTexts(to.szPicUrl, from.szPicUrl);
    to.ulPicGroupStoreID = from.ulPicGroupStoreID;
    to.bNeedStore = from.bNeedStore;
    to.bStored = from.bStored;
    to.nCarLogo = from.nCarLogo;
    to.nAlarmLevel = from.nAlarmLevel;
    to.ulAlarmTime = from.ulAlarmTime;
    to.nLightColor = from.nLightColor;
}

void CopyRecord(Peccancy_Alarm_t& to, const Orvex::ADSPeccancyAlarmMsg& from)
{
    to.areaId = from.areaId;
    to.areatype = from.areatype;
    to.currrentSpeed = from.currrentSpeed;
    to.maxSpeed = from.maxSpeed;
    CopyText(to.driverId, from.driverId);
    CopyText(to.deviceId, from.deviceId);
    to.alarmType = from.alarmType;
    to.alarmTime = from.alarmTime;
    CopyText(to.message, from.message);
    to.diffSpeed = from.diffSpeed;
    to.diffAlarmTime = from.diffAlarmTime;
    CopyText(to.areaCode, from.areaCode);
    CopyText(to.dbLongitude, from.dbLongitude);
    CopyText(to.dbLatitude, from.dbLatitude);
    to.alarmStat = from.alarmStat;
    to.channelSeq = from.channelSeq;
    CopyText(to.deviceName, from.deviceName);
    CopyText(to.alarmID, from.alarmID);
}

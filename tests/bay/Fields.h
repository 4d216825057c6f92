#pragma once

#include "fixture/SdkTest.h"

#include <tuple>

// The fields that a public record and the platform's have under the same name. A test numbers those of the
// one and compares them with those of the other, so that a field left out or swapped shows.

namespace fields {

template <class T>
constexpr bool kIsList =
    std::is_array_v<T> && !std::is_same_v<std::remove_extent_t<std::remove_cv_t<T>>, char>;

template <class Field, class Visitor>
void Visit(Field& field, Visitor& visit)
{
    if constexpr (kIsList<Field>) {
        for (auto& entry : field)
            Visit(entry, visit);
    } else {
        visit(field);
    }
}

template <class Tuple, class Visitor>
void VisitAll(const Tuple& tied, Visitor visit)
{
    std::apply([&](auto&... field) { (Visit(field, visit), ...); }, tied);
}

} // namespace fields

/// Gives each field a value of its own.
template <class Tuple>
void Number(const Tuple& tied, int nNext = 100)
{
    fields::VisitAll(tied, [&](auto& field) {
        using Field = std::remove_reference_t<decltype(field)>;
        if constexpr (std::is_array_v<Field>)
            CopyText(field, std::to_string(nNext++));
        else if constexpr (std::is_same_v<Field, std::string>)
            field = std::to_string(nNext++);
        else
            field = static_cast<Field>(nNext++);
    });
}

template <class Tuple>
Args ValuesOf(const Tuple& tied)
{
    Args values;
    fields::VisitAll(tied, [&](const auto& field) { values.emplace_back(field); });
    return values;
}

template <class Record>
auto ViolationFields(Record& r)
{
    return std::tie(r.szRecordId, r.szDeviceId, r.nChannel, r.szChannelId, r.szDeviceName, r.szDeviceChnName,
                    r.szCarNum, r.nCarNumType, r.nCarNumColor, r.nCarColor, r.nCarType, r.nCarLogo, r.nWay,
                    r.nCarSpeed, r.nCarLen, r.nCardirect, r.nMaxSpeed, r.nMinSpeed, r.szCapturedate,
                    r.szOptNote, r.szPicName, r.nRtPlate, r.nDataSource);
}

template <class Record>
auto CarFields(Record& r)
{
    return std::tie(r.szDeviceId, r.nDevChnId, r.szChannelId, r.szDeviceName, r.szDeviceChnName, r.szCarNum,
                    r.nCarNumType, r.nCarNumColor, r.nCarSpeed, r.nCarType, r.nCarColor, r.nCarLen,
                    r.nCarDirect, r.nWayId, r.lCaptureTime, r.lPicGroupStoreID, r.nIsNeedStore, r.nIsStoraged,
                    r.szCaptureOrg, r.szOptOrg, r.szOptUser, r.szOptNote, r.szImg0Path, r.szImg1Path,
                    r.szImg2Path, r.szImg3Path, r.szImg4Path, r.szImg5Path, r.szImgPlatePath, r.icarLog,
                    r.iPlateLeft, r.iPlateRight, r.iPlateTop, r.iPlateBottom);
}

template <class Record>
auto LaneFields(Record& r)
{
    return std::tie(r.nDateTime, r.nDetectorID, r.nVolume, r.nFlowRate, r.nAverageSpeed, r.fTimeOccupancy,
                    r.nTimeHeadway, r.nLength, r.nBackOfQueue, r.nTravelTime, r.nDelay, r.nMotoVehicles,
                    r.nSmallVehicles, r.nMediumVehicles, r.nLargeVehicles, r.nLongVehicles, r.nState, r.nFlow,
                    r.nPeriod, r.nDrivingDir, r.nDirection, r.nPeriodBySeconds);
}

template <class Record>
auto AreaFields(Record& r)
{
    return std::tie(r.szAreaId, r.szAreaName, r.szStartDevId, r.nStartChnNum, r.szStartChnId,
                    r.szStartDevName, r.szStartDevChnName, r.nStartCapTime, r.nStartCarSpeed, r.szStartPosId,
                    r.szStartPosName, r.szEndDevId, r.nEndChnNum, r.szEndChnId, r.szEndDevName,
                    r.szEndDevChnName, r.nEndCapTime, r.nEndCarSpeed, r.szEndPosId, r.szEndPosName,
                    r.nAreaRange, r.nMinSpeed, r.nMaxSpeed, r.szCarNum, r.nCarNumType, r.nCarNumColor,
                    r.nCarColor, r.nCarType, r.nCarLogo, r.nCarAvgSpeed, r.nIsIllegalSpeed, r.szPicName,
                    r.nRtPlate, r.szCarPlatePicURL);
}

template <class Record>
auto TrafficAlarmFields(Record& r)
{
    return std::tie(r.nPtsIp, r.nPtsIpy, r.nPicPort, r.nPicPorty, r.type, r.szCarNum, r.nLicentype,
                    r.nCarColor, r.nCarLogo, r.nWay, r.szPicUrl, r.nPicGroupStoreID, r.bNeedStore, r.bStored,
                    r.nAlarmLevel, r.nChannel, r.szDeviceId, r.szDeviceName, r.szDeviceChnName, r.nCarType,
                    r.nCarSpeed, r.nCarLen, r.nCardirect, r.nMaxSpeed, r.nMinSpeed, r.nRtPlate, r.szMessage);
}

template <class Record>
auto WantedFields(Record& r)
{
    return std::tie(r.nChannel, r.szDeviceId, r.szPtsIp, r.szPtsIpy, r.ulPicPort, r.ulPicPorty,
                    r.szSurveryOrg, r.szArrestOrg, r.szUserName, r.nAlart, r.nSurlevel, r.nState, r.nCartype,
                    r.szCartypeName, r.szCarNum, r.nLicentype, r.szCarlicenName, r.nCarnotype,
                    r.szCarnotypeName, r.nCarcolor, r.szCarpower, r.nCarlen, r.szFrameno, r.nBckcolor,
                    r.nSurType, r.nBegindate, r.nEnddate, r.szIdentify, r.szOwnName, r.szOwnAddr,
                    r.szOwnPhone, r.szDescirbe, r.szOrderlyPhone, r.szLinkMan, r.szLinkManPhone, r.szOriUrl,
                    r.szPicUrl, r.ulPicGroupStoreID, r.bNeedStore, r.bStored, r.nCarLogo, r.nAlarmLevel,
                    r.ulAlarmTime, r.nLightColor);
}

template <class Record>
auto PeccancyFields(Record& r)
{
    return std::tie(r.areaId, r.areatype, r.currrentSpeed, r.maxSpeed, r.driverId, r.deviceId, r.alarmType,
                    r.alarmTime, r.message, r.diffSpeed, r.diffAlarmTime, r.areaCode, r.dbLongitude,
                    r.dbLatitude, r.alarmStat, r.channelSeq, r.deviceName, r.alarmID);
}

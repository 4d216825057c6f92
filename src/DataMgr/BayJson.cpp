#include "DataMgr/BayJson.h"

#include "Common/Json.h"
#include "Common/Text.h"

namespace {

Json::Value ToJson(const Orvex::ParkingSpace& space)
{
    Json::Value entry;
    entry["chnlNo"] = TextOf(space.chnlNo);
    entry["laneID"] = TextOf(space.laneID);
    entry["carnum"] = TextOf(space.carnum);
    entry["mapId"] = TextOf(space.mapId);
    entry["carUrl"] = TextOf(space.carUrl);
    entry["nlicentype"] = space.nlicentype;
    entry["nCarnotype"] = space.nCarnotype;
    entry["carcolor"] = space.carcolor;
    entry["nCartype"] = space.nCartype;
    entry["nParkingStatus"] = space.nParkingStatus;
    entry["nCarLogo"] = space.nCarLogo;
    entry["nParkingAlarmStatus"] = space.nParkingAlarmStatus;
    entry["nParkTime"] = space.nParkTime;
    return entry;
}

} // namespace

std::string ParkingStatusJson(const Orvex::ParkingStatusMsg& msg)
{
    const int nCount = msg.pParkStatus ? std::max(msg.nCount, 0) : 0;

    Json::Value notice;
    notice["method"] = "ParkingStatusNotify";
    Json::Value& params = notice["params"];
    params["deviceId"] = TextOf(msg.szDeviceId);
    params["nCount"] = nCount;
    for (int i = 0; i < nCount; ++i)
        params["pParkStatus"].append(ToJson(msg.pParkStatus[i]));
    return json::WriteStyled(notice);
}

std::optional<std::string> FaceAlarmJson(const Orvex::FaceAlarm& alarm)
{
    std::optional<Json::Value> notice = json::Parse(ViewOf(alarm.pJson));
    if (!notice || !notice->isObject())
        return std::nullopt;
    Json::Value& params = (*notice)["params"];
    if (!params.isObject() && !params.isNull())
        return std::nullopt;

    params["cameraId"] = TextOf(alarm.szCameraId);
    params["ptsIp"] = TextOf(alarm.szPtsIp);
    params["ptsIpy"] = TextOf(alarm.szPtsIpy);
    params["picPort"] = alarm.nPicPort;
    params["picPorty"] = alarm.nPicPorty;
    return json::WriteStyled(*notice);
}

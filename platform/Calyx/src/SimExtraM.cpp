#include "Module.h"

#include <Calyx/ExtraM.h>
#include <Calyx/ExtraMessages.h>

#include <ctime>

namespace Orvex::sim {
namespace {

// The site's one bus line, and the vehicle that serves it.
constexpr int kLineId = 1;
constexpr const char* kVehicle = "1000001";

struct Areas
{
    int nLastId = 0;
};

/// The point and period counts stand before their entries.
void Append(Args& args, const OrvexToolKit::tagAreaInfo& area)
{
    args.insert(args.end(), {area.strAreaId, area.nAreaType, area.strAreaAttr, area.strAreaName,
                             area.nSpeedLimit, area.nNumMax, area.vecAreaPoint.size()});
    for (const auto& point : area.vecAreaPoint)
        args.insert(args.end(), {point.dwLongitude, point.dwLatidude});
    args.emplace_back(area.stuAlarmTime.enable);
    for (const auto& day : area.stuAlarmTime.areatimeWeekdays) {
        args.insert(args.end(), {day.days, day.vecAlarmtime_Period.size()});
        for (const auto& period : day.vecAlarmtime_Period)
            args.insert(args.end(), {period.beginTime, period.endTime});
    }
}

class SimExtraM : public Module<IORVEXExtra_M, ORVEX_FUNC_EXTRA_M>
{
public:
    using Module::Module;

    int AskForAreaInfo() override { return Send({"AskForAreaInfo", ORVEX_CMD_EXTRA_M_ASKFOR_AREA_INFO}); }

    int AskForDevAreaRelation() override
    {
        return Send({"AskForDevAreaRelation", ORVEX_CMD_EXTRA_M_ASKFOR_RELATION});
    }

    int UploadRelationChange() override
    {
        return Send({"UploadRelationChange", ORVEX_CMD_EXTRA_M_UPLOAD_RELATION});
    }

    int AddAreaInfo(const OrvexToolKit::tagAreaInfo& area, const std::string* pDeviceIds, int nCount) override
    {
        Args args;
        Append(args, area);
        args.insert(args.end(), pDeviceIds, pDeviceIds + nCount);
        return Send<AddAreaMsg>({"AddAreaInfo", ORVEX_CMD_EXTRA_M_ADD_AREA, args}, [&](AddAreaMsg& answer) {
            answer.areaId = "area-" + std::to_string(++m_platform.State<Areas>().nLastId);
        });
    }

    int ModAreaInfo(const char* szAreaId, const OrvexToolKit::tagAreaInfo& area) override
    {
        Args args{szAreaId};
        Append(args, area);
        return Send({"ModAreaInfo", ORVEX_CMD_EXTRA_M_MOD_AREA, args});
    }

    int DelAreaInfo(const char* szAreaId) override
    {
        return Send({"DelAreaInfo", ORVEX_CMD_EXTRA_M_DEL_AREA, {szAreaId}});
    }

    int AddAreaInDev(const char* szDevId, const char* szAreaId, int nAreaType) override
    {
        return Send({"AddAreaInDev", ORVEX_CMD_UNKNOWN, {szDevId, szAreaId, nAreaType}});
    }

    int DelAreaInDev(const char* szDevId, const char* szAreaId) override
    {
        return Send({"DelAreaInDev", ORVEX_CMD_UNKNOWN, {szDevId, szAreaId}});
    }

    int StartRecord(const char* szCameraId, int nStream) override
    {
        return SendRecordOperation(szCameraId,
                                   {"StartRecord", ORVEX_CMD_EXTRA_M_START_RECORD, {szCameraId, nStream}});
    }

    int StopRecord(const char* szCameraId, int nStream) override
    {
        return SendRecordOperation(szCameraId,
                                   {"StopRecord", ORVEX_CMD_EXTRA_M_STOP_RECORD, {szCameraId, nStream}});
    }

    // No picture is written.
    int RemoteDeviceSnap(const char* szCameraId, const char* szLocalPath) override
    {
        const std::string_view cameraId = szCameraId;
        return Send<DeviceSnapNotifyMsg>(
            {"RemoteDeviceSnap", ORVEX_CMD_EXTRA_M_NOTIFY_DEVICESNAP, {szCameraId, szLocalPath}},
            [&](DeviceSnapNotifyMsg& notice) {
                notice.m_msgType = ORVEX_MSG_NOTIFY;
                notice.deviceId = cameraId.substr(0, cameraId.find('$'));
                notice.nChannelNo = tevo::ToInt(cameraId.substr(cameraId.rfind('$') + 1));
                notice.path = szLocalPath;
            });
    }

    int ClearDevAlarm(const std::string& devId, int nChannelNo, int nAlarmType) override
    {
        // The request names the camera by its device and its number there.
        const std::string cameraId = devId + "$1$0$" + std::to_string(nChannelNo);
        return SendFor(
            cameraId, {"ClearDevAlarm", ORVEX_CMD_EXTRA_M_CLEARDEVICEALARM, {devId, nChannelNo, nAlarmType}});
    }

    int SetDeviceSMSInfo(int nUserId, const std::string& devId, const std::string& devName,
                         const std::string& message, const std::string& smsNo, int64_t nTime) override
    {
        return Send({"SetDeviceSMSInfo",
                     ORVEX_CMD_EXTRA_M_SEND_SMS,
                     {nUserId, devId, devName, message, smsNo, nTime}});
    }

    int SetDeviceOsdInfo(const std::string& devId, const std::string& message) override
    {
        return Send({"SetDeviceOsdInfo", ORVEX_CMD_UNKNOWN, {devId, message}});
    }

    int SetDeviceCfgInfo(const std::string& devId, const std::string& message) override
    {
        return Send({"SetDeviceCfgInfo", ORVEX_CMD_EXTRA_M_SET_CFGINFO, {devId, message}});
    }

    int GetHistoryOSDInfo(uint32_t nBeginTime, uint32_t nEndTime, uint32_t nMsgType, const std::string& devId,
                          int nMaxCount) override
    {
        return Send({"GetHistoryOSDInfo",
                     ORVEX_CMD_EXTRA_M_GET_HISTORY_OSD,
                     {nBeginTime, nEndTime, nMsgType, devId, nMaxCount}});
    }

    int OperateOSDTemplet(uint32_t nTemplateId, uint32_t nOpeType, uint32_t nMsgType,
                          const std::string& message, const std::string& name,
                          const std::string& memo) override
    {
        return Send({"OperateOSDTemplet",
                     ORVEX_CMD_EXTRA_M_OPERATE_OSD_TEMPLATE,
                     {nTemplateId, nOpeType, nMsgType, message, name, memo}});
    }

    int GetOSDTemplatInfo() override
    {
        return Send({"GetOSDTemplatInfo", ORVEX_CMD_EXTRA_M_GET_OSD_TEMPLATE});
    }

    int AskForLastGpsStatus() override
    {
        return Send<AskForLastGpsStatusMsg>(
            {"AskForLastGpsStatus", ORVEX_CMD_EXTRA_M_ASKFOR_LAST_GPS_STATUS},
            [](AskForLastGpsStatusMsg& answer) {
                answer.status = tevo::Format(
                    R"(<GpsStatus><Device id="%s" longitude="8.54" latitude="47.37" speed="32"/></GpsStatus>)",
                    kVehicle);
            });
    }

    int GetLastStationsInfo(int nLineId) override
    {
        return Send<GetLastStationsMsg>({"GetLastStationsInfo", ORVEX_CMD_EXTRA_M_GETLASTSTATIONS, {nLineId}},
                                        [&](GetLastStationsMsg& answer) {
                                            Json::Value& entry = answer.rdata["stations"][0];
                                            entry["lineId"] = nLineId;
                                            entry["devId"] = kVehicle;
                                            entry["station"] = "Town hall";
                                        });
    }

    int GetOwnLineInfo() override
    {
        return Send<GetOwnLineInfoMsg>({"GetOwnLineInfo", ORVEX_CMD_EXTRA_M_GETOWNLINEINFO},
                                       [](GetOwnLineInfoMsg& answer) {
                                           Json::Value& line = answer.rdata["lines"][0];
                                           line["lineId"] = kLineId;
                                           line["name"] = "Ring line";
                                       });
    }

    int GetBusScheduleInfo(int64_t nBeginTime, int64_t nEndTime, const std::vector<int>& lineIds) override
    {
        Args args{nBeginTime, nEndTime};
        args.insert(args.end(), lineIds.begin(), lineIds.end());
        const auto site = [&](GetBusScheduleMsg& answer) {
            Json::Value& trips = answer.rdata["schedules"] = Json::arrayValue;
            for (const int nLineId : lineIds) {
                Json::Value& trip = trips.append(Json::objectValue);
                trip["lineId"] = nLineId;
                trip["devId"] = kVehicle;
                trip["departTime"] = Json::Int64{nBeginTime};
            }
        };
        return Send<GetBusScheduleMsg>({"GetBusScheduleInfo", ORVEX_CMD_EXTRA_M_GETBUSSCHEDULESINFO, args},
                                       site);
    }

private:
    int SendRecordOperation(const char* szCameraId, Request request)
    {
        return SendFor<RecordOperateMsg>(szCameraId, std::move(request), [](RecordOperateMsg& answer) {
            answer.nPlanId = 1;
            answer.stCurTime = std::time(nullptr);
        });
    }
};

} // namespace

std::unique_ptr<ModuleCore> MakeExtraM(Platform& platform)
{
    return std::make_unique<SimExtraM>(platform);
}

} // namespace Orvex::sim

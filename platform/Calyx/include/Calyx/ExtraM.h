#pragma once

#include <Calyx/FuncBase.h>

#include <cstdint>
#include <string>
#include <vector>

namespace OrvexToolKit {

struct tagAreaPoint
{
    double dwLongitude = 0;
    double dwLatidude = 0;
};

struct tagAreatimePeriod
{
    std::string beginTime;
    std::string endTime;
};

struct tagAreatimeWeekdays
{
    int days = 0;
    std::vector<tagAreatimePeriod> vecAlarmtime_Period;
};

struct tagAreaTime
{
    int enable = 0;
    tagAreatimeWeekdays areatimeWeekdays[7];
};

struct tagAreaInfo
{
    char strAreaId[32] = {};
    int nAreaType = 0;
    char strAreaAttr[32] = {};
    char strAreaName[64] = {};
    int nSpeedLimit = 0;
    int nNumMax = 0;
    std::vector<tagAreaPoint> vecAreaPoint;
    tagAreaTime stuAlarmTime;
};

} // namespace OrvexToolKit

namespace Orvex {

/// Mobile devices, map areas and bus lines. The messages are in ExtraMessages.h.
class IORVEXExtra_M : public IORVEXFuncBase
{
public:
    // Map areas

    virtual int AskForAreaInfo() = 0;
    virtual int AskForDevAreaRelation() = 0;
    virtual int UploadRelationChange() = 0;
    virtual int AddAreaInfo(const OrvexToolKit::tagAreaInfo& area, const std::string* pDeviceIds,
                            int nCount) = 0;
    virtual int ModAreaInfo(const char* szAreaId, const OrvexToolKit::tagAreaInfo& area) = 0;
    virtual int DelAreaInfo(const char* szAreaId) = 0;
    virtual int AddAreaInDev(const char* szDevId, const char* szAreaId, int nAreaType) = 0;
    virtual int DelAreaInDev(const char* szDevId, const char* szAreaId) = 0;

    // Recording on the platform

    virtual int StartRecord(const char* szCameraId, int nStream) = 0;
    virtual int StopRecord(const char* szCameraId, int nStream) = 0;

    // Commands and texts for devices

    /// A DeviceSnapNotifyMsg follows.
    virtual int RemoteDeviceSnap(const char* szCameraId, const char* szLocalPath) = 0;
    virtual int ClearDevAlarm(const std::string& devId, int nChannelNo, int nAlarmType) = 0;
    virtual int SetDeviceSMSInfo(int nUserId, const std::string& devId, const std::string& devName,
                                 const std::string& message, const std::string& smsNo, int64_t nTime) = 0;
    virtual int SetDeviceOsdInfo(const std::string& devId, const std::string& message) = 0;
    virtual int SetDeviceCfgInfo(const std::string& devId, const std::string& message) = 0;
    virtual int GetHistoryOSDInfo(uint32_t nBeginTime, uint32_t nEndTime, uint32_t nMsgType,
                                  const std::string& devId, int nMaxCount) = 0;
    virtual int OperateOSDTemplet(uint32_t nTemplateId, uint32_t nOpeType, uint32_t nMsgType,
                                  const std::string& message, const std::string& name,
                                  const std::string& memo) = 0;
    virtual int GetOSDTemplatInfo() = 0;

    // Vehicles and bus lines

    virtual int AskForLastGpsStatus() = 0;
    virtual int GetLastStationsInfo(int nLineId) = 0;
    virtual int GetOwnLineInfo() = 0;
    virtual int GetBusScheduleInfo(int64_t nBeginTime, int64_t nEndTime, const std::vector<int>& lineIds) = 0;
};

} // namespace Orvex

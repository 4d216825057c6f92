#pragma once

#include <Calyx/BayRecords.h>
#include <Calyx/FuncBase.h>

#include <functional>

namespace Orvex {

enum bay_monitor_e : int
{
    BAY_MONITOR_TYPE_CAR = 1,
    BAY_MONITOR_TYPE_FACE = 2,
};

enum picdata_notify_e : int
{
    PICDATA_NOTIFY_INFO = 0,
    PICDATA_NOTIFY_DATA = 1,
    PICDATA_NOTIFY_OVER = 2,
};

/// The module keeps it until the monitor ends. The text and the data are valid during the call only.
using PicDataCallback = std::function<void(int nSession, const char* szCameraId, char* pData, int nLength,
                                           void* pUser, picdata_notify_e notify)>;

/// Traffic checkpoints.
class IORVEXBay : public IORVEXFuncBase
{
public:
    /// A monitor is a stream of pictures: these two are answered with ORVEX_CMD_OPEN_VIDEO and
    /// ORVEX_CMD_CLOSE_VIDEO. No picture follows the second answer.
    virtual int StartPicMonitor(const char* szCameraId, PicDataCallback callback, void* pUser,
                                bay_monitor_e type) = 0;
    virtual int StopPicMonitor(int nSession) = 0;

    /// For all checkpoints at once; 0 unsubscribes.
    virtual int SubscribeTrafficFlow(int nFlag) = 0;
    virtual int SubscribeAreaSpeedDetect(int nFlag) = 0;

    virtual int QueryTrafficViolation(const char* szRecordId) = 0;
    virtual int WriteTrafficViolation(const tagTrafficViolation& violation) = 0;
};

} // namespace Orvex

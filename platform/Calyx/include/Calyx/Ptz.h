#pragma once

#include <Calyx/FuncBase.h>
#include <Calyx/PtzRecords.h>

namespace Orvex {

/// Camera control, and what else goes to a device management server.
class IORVEXPtz : public IORVEXFuncBase
{
public:
    // Moves and switches

    virtual int PtzDirection(int nDirect, const char* szCameraId, uint32_t nStep, bool bStop,
                             const char* szExtension) = 0;
    virtual int PtzCameraOperation(int nOperation, const char* szCameraId, uint32_t nStep, bool bStop,
                                   const char* szExtension) = 0;
    virtual int PtzSit(const char* szCameraId, int nX, int nY, int nZoom, int nType,
                       const char* szExtension) = 0;
    virtual int SetPtzParam(const char* szCameraId, tagSetPtzParamInfo param) = 0;
    virtual int PtzLockCamera(const char* szCameraId, int nLock, int nParam, const char* szExtension) = 0;
    virtual int PtzLightControl(const char* szCameraId, bool bOpen) = 0;
    virtual int PtzRainBrushControl(const char* szCameraId, bool bOpen) = 0;
    virtual int PtzInfraredControl(const char* szCameraId, bool bOpen) = 0;
    virtual int PtzCtrlOut(const char* szCameraId, bool bOpen, int nCmd, int nType) = 0;
    virtual int PtzExtendCommand(int nCmd, const char* szCameraId, int nParam) = 0;

    // Presets and the timed task

    virtual int PtzPrePointOperation(int nCmd, const char* szCameraId, uint32_t nCode, const char* szName,
                                     const char* szExtension) = 0;
    virtual int PtzTimePrePointOperation(int nCmd, const char* szCameraId, uint32_t nCode, const char* szName,
                                         const char* szBegin, const char* szEnd) = 0;
    virtual int SetPrePointTime(const char* szCameraId, uint32_t nCode, const char* szName,
                                const char* szBegin, const char* szEnd) = 0;
    virtual int QueryPrePoint(const char* szCameraId) = 0;
    virtual int QueryTimePrePoint(const char* szCameraId) = 0;
    virtual int SetPtzTimeTask(const char* szCameraId, const char* szTask) = 0;
    virtual int QueryPtzTimeTask(const char* szCameraId) = 0;

    // Cruises

    virtual int QueryCruise(const char* szCameraId, int nClientId) = 0;
    /// Replaces all of the camera's cruises.
    virtual int SaveCruiseToDevice(const char* szCameraId, const char* szXml, int nLength) = 0;
    virtual int PtzCruiseOperation(const char* szCameraId, int nCruiseId, int nCmd) = 0;

    // Position and field of view

    virtual int QueryPtzSitInfo(const char* szCameraId) = 0;
    virtual int QueryDevPTZStatusInfo(const char* szCameraId) = 0;
    /// The positions come as ORVEX_CMD_PTZ_SITALARMINFO.
    virtual int SubscribePtzSitAlarm(const char* szCameraId, int nSubscribe) = 0;
    virtual int QueryChannelViewInfo(const char* szCameraId) = 0;
    /// The views come as ORVEX_CMD_REPORT_CHANNELVIEW.
    virtual int QueryDeviceViewInfo(const char* szDeviceId) = 0;

    // Devices

    virtual int ConnectDmsByChnlId(const char* szChannelId) = 0;
    virtual int SetOSDInfo(const char* szChannelId, const OSDInfo& osd, int nAlign) = 0;
    /// The statuses of the recorder's channels 0 to nCount - 1 come as ORVEX_CMD_CHNL_STATUS_NOTIFY.
    virtual int QueryNVRChnlStatus(const char* szDeviceId, int nCount, bool bForce) = 0;
    /// Answered with a GeneralJsonTransportMsg.
    virtual int GeneralJsonSendToDMS(const char* szJson, const char* szDeviceId) = 0;
};

} // namespace Orvex

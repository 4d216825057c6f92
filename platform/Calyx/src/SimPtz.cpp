#include "Camera.h"
#include "JsonServer.h"
#include "Module.h"
#include "Organisation.h"

#include <Calyx/Ptz.h>

namespace Orvex::sim {
namespace {

using tevo::CopyText;

class SimPtz : public Module<IORVEXPtz, ORVEX_FUNC_PTZ>
{
public:
    using Module::Module;

    // Moves and switches

    int PtzDirection(int nDirect, const char* szCameraId, uint32_t nStep, bool bStop,
                     const char* szExtension) override
    {
        return SendMove(
            {"PtzDirection", ORVEX_CMD_PTZ_DIRECTION, {nDirect, szCameraId, nStep, bStop, szExtension}},
            szCameraId, [&](Camera& camera) {
                if (!bStop)
                    camera.Turn(nDirect, nStep);
                return 0;
            });
    }

    int PtzCameraOperation(int nOperation, const char* szCameraId, uint32_t nStep, bool bStop,
                           const char* szExtension) override
    {
        return SendMove({"PtzCameraOperation",
                         ORVEX_CMD_PTZ_CAMERAOPERATER,
                         {nOperation, szCameraId, nStep, bStop, szExtension}},
                        szCameraId, [&](Camera& camera) {
                            if (!bStop)
                                camera.MoveLens(nOperation, nStep);
                            return 0;
                        });
    }

    int PtzSit(const char* szCameraId, int nX, int nY, int nZoom, int nType, const char* szExtension) override
    {
        return SendMove({"PtzSit", ORVEX_CMD_PTZ_SIT, {szCameraId, nX, nY, nZoom, nType, szExtension}},
                        szCameraId, [&](Camera& camera) {
                            camera.MoveTo(nX, nY, nZoom);
                            return 0;
                        });
    }

    int SetPtzParam(const char* szCameraId, tagSetPtzParamInfo param) override
    {
        return SendFor<SetPtzParamMsg>(
            szCameraId,
            {"SetPtzParam",
             ORVEX_CMD_PTZ_SETPTZPARAM,
             {szCameraId, param.nPositionX, param.nPositionY, param.nPositionZoom, param.fSpeedPositionX,
              param.fSpeedPositionY, param.fSpeedZoom}},
            [&](SetPtzParamMsg& answer) {
                CameraOf(szCameraId).MoveTo(param.nPositionX, param.nPositionY, param.nPositionZoom);
                ReportPosition(szCameraId);
                answer.bResult = true;
            });
    }

    int PtzLockCamera(const char* szCameraId, int nLock, int nParam, const char* szExtension) override
    {
        return SendFor(szCameraId,
                       {"PtzLockCamera", ORVEX_CMD_PTZ_ARRANGE, {szCameraId, nLock, nParam, szExtension}});
    }

    int PtzLightControl(const char* szCameraId, bool bOpen) override
    {
        return SendFor(szCameraId, {"PtzLightControl", ORVEX_CMD_PTZ_OPENOPER, {szCameraId, bOpen}});
    }

    int PtzRainBrushControl(const char* szCameraId, bool bOpen) override
    {
        return SendFor(szCameraId, {"PtzRainBrushControl", ORVEX_CMD_PTZ_OPENOPER, {szCameraId, bOpen}});
    }

    int PtzInfraredControl(const char* szCameraId, bool bOpen) override
    {
        return SendFor(szCameraId, {"PtzInfraredControl", ORVEX_CMD_PTZ_OPENOPER, {szCameraId, bOpen}});
    }

    int PtzCtrlOut(const char* szCameraId, bool bOpen, int nCmd, int nType) override
    {
        return SendFor(szCameraId, {"PtzCtrlOut", ORVEX_CMD_PTZ_CTRLOUT, {szCameraId, bOpen, nCmd, nType}});
    }

    int PtzExtendCommand(int nCmd, const char* szCameraId, int nParam) override
    {
        return SendFor(szCameraId,
                       {"PtzExtendCommand", ORVEX_CMD_PTZ_CAMERAOPERATER, {nCmd, szCameraId, nParam}});
    }

    // Presets and the timed task

    int PtzPrePointOperation(int nCmd, const char* szCameraId, uint32_t nCode, const char* szName,
                             const char* szExtension) override
    {
        return SendMove({"PtzPrePointOperation",
                         ORVEX_CMD_PTZ_PREPOINT_OPER,
                         {nCmd, szCameraId, nCode, szName, szExtension}},
                        szCameraId,
                        [&](Camera& camera) { return camera.OperatePreset(nCmd, nCode, szName); });
    }

    int PtzTimePrePointOperation(int nCmd, const char* szCameraId, uint32_t nCode, const char* szName,
                                 const char* szBegin, const char* szEnd) override
    {
        return SendMove({"PtzTimePrePointOperation",
                         ORVEX_CMD_PTZ_TIME_PREPOINT_OPER,
                         {nCmd, szCameraId, nCode, szName, szBegin, szEnd}},
                        szCameraId, [&](Camera& camera) {
                            return camera.OperateTimePreset(nCmd, nCode, szName, szBegin, szEnd);
                        });
    }

    int SetPrePointTime(const char* szCameraId, uint32_t nCode, const char* szName, const char* szBegin,
                        const char* szEnd) override
    {
        return SendFor<ORVEXCBMessage>(
            szCameraId,
            {"SetPrePointTime", ORVEX_CMD_PTZ_SET_PREPOINT_TIME, {szCameraId, nCode, szName, szBegin, szEnd}},
            [&](ORVEXCBMessage&) {
                CameraOf(szCameraId).OperateTimePreset(kAddPreset, nCode, szName, szBegin, szEnd);
            });
    }

    int QueryPrePoint(const char* szCameraId) override
    {
        return SendFor<PtzPointQueryMsg>(szCameraId,
                                         {"QueryPrePoint", ORVEX_CMD_PTZ_QUERYPOINT, {szCameraId}},
                                         [&](PtzPointQueryMsg& answer) {
                                             CopyText(answer.cameraId, szCameraId);
                                             CameraOf(szCameraId).List(answer);
                                         });
    }

    int QueryTimePrePoint(const char* szCameraId) override
    {
        return SendFor<TimePtzPointQueryMsg>(
            szCameraId, {"QueryTimePrePoint", ORVEX_CMD_PTZ_QUERYTIMEPOINT, {szCameraId}},
            [&](TimePtzPointQueryMsg& answer) {
                CopyText(answer.cameraId, szCameraId);
                CameraOf(szCameraId).List(answer);
            });
    }

    int SetPtzTimeTask(const char* szCameraId, const char* szTask) override
    {
        return SendFor<ORVEXCBMessage>(szCameraId,
                                       {"SetPtzTimeTask", ORVEX_CMD_PTZ_SETPTZTASK, {szCameraId, szTask}},
                                       [&](ORVEXCBMessage&) { CameraOf(szCameraId).task = szTask; });
    }

    int QueryPtzTimeTask(const char* szCameraId) override
    {
        return SendFor<PtzTimeTaskQueryMsg>(
            szCameraId, {"QueryPtzTimeTask", ORVEX_CMD_PTZ_QUERYPTZTASK, {szCameraId}},
            [&](PtzTimeTaskQueryMsg& answer) { CopyText(answer.szBuf, CameraOf(szCameraId).task); });
    }

    // Cruises

    int QueryCruise(const char* szCameraId, int nClientId) override
    {
        return SendFor<PtzCruiseQueryMsg>(szCameraId,
                                          {"QueryCruise", ORVEX_CMD_PTZ_QUERYCRUISE, {szCameraId, nClientId}},
                                          [&](PtzCruiseQueryMsg& answer) {
                                              CopyText(answer.cameraId, szCameraId);
                                              CopyText(answer._xml, CameraOf(szCameraId).cruises);
                                          });
    }

    int SaveCruiseToDevice(const char* szCameraId, const char* szXml, int nLength) override
    {
        return SendFor<ORVEXCBMessage>(
            szCameraId,
            {"SaveCruiseToDevice", ORVEX_CMD_PTZ_SAVECRUISETODEVICE, {szCameraId, szXml, nLength}},
            [&](ORVEXCBMessage&) { CameraOf(szCameraId).cruises.assign(szXml, nLength); });
    }

    int PtzCruiseOperation(const char* szCameraId, int nCruiseId, int nCmd) override
    {
        return SendFor(szCameraId,
                       {"PtzCruiseOperation", ORVEX_CMD_PTZ_CAMERAOPERATER, {szCameraId, nCruiseId, nCmd}});
    }

    // Position and field of view

    int QueryPtzSitInfo(const char* szCameraId) override
    {
        return SendFor<QueryPtzSitInfoMsg>(
            szCameraId, {"QueryPtzSitInfo", ORVEX_CMD_PTZ_QUERYSITINFO, {szCameraId}},
            [&](QueryPtzSitInfoMsg& answer) {
                const Camera::Position& position = CameraOf(szCameraId).position;
                CopyText(answer.cameraId, szCameraId);
                answer.nX = position.nPan;
                answer.nY = position.nTilt;
                answer.nZoom = position.nZoom;
            });
    }

    int QueryDevPTZStatusInfo(const char* szCameraId) override
    {
        return SendFor(szCameraId, {"QueryDevPTZStatusInfo", ORVEX_CMD_PTZ_QUERYSTATUS, {szCameraId}});
    }

    int SubscribePtzSitAlarm(const char* szCameraId, int nSubscribe) override
    {
        return SendFor<SubPtzSitInfoMsg>(
            szCameraId, {"SubscribePtzSitAlarm", ORVEX_CMD_PTZ_SUBPTZALARM, {szCameraId, nSubscribe}},
            [&](SubPtzSitInfoMsg&) { CameraOf(szCameraId).bSubscribed = nSubscribe != 0; });
    }

    int QueryChannelViewInfo(const char* szCameraId) override
    {
        return SendFor<QueryChannelViewInfoMsg>(
            szCameraId, {"QueryChannelViewInfo", ORVEX_CMD_CHNLVIEW_STATUS, {szCameraId}},
            [&](QueryChannelViewInfoMsg& answer) {
                CopyText(answer.cameraId, szCameraId);
                CameraOf(szCameraId).Describe(answer);
            });
    }

    int QueryDeviceViewInfo(const char* szDeviceId) override
    {
        return Send<ORVEXCBMessage>(
            {"QueryDeviceViewInfo", ORVEX_CMD_UNKNOWN, {szDeviceId}}, [&](ORVEXCBMessage&) {
                const std::string cameraId = std::string(szDeviceId) + "$1$0$0";
                const auto pReport = MakeNotice<ChannelViewInfoReport>(ORVEX_CMD_REPORT_CHANNELVIEW);
                CopyText(pReport->cameraId, cameraId);
                CameraOf(cameraId).Describe(*pReport);
                m_platform.AfterAnswer([this, pReport] { Deliver(*pReport); });
            });
    }

    // Devices

    int ConnectDmsByChnlId(const char* szChannelId) override
    {
        return SendFor(szChannelId, {"ConnectDmsByChnlId", ORVEX_CMD_CONNECT_DMS_BY_CHNLID, {szChannelId}});
    }

    int SetOSDInfo(const char* szChannelId, const OSDInfo& osd, int nAlign) override
    {
        return SendFor(szChannelId, {"SetOSDInfo",
                                     ORVEX_CMD_SET_OSDINFO,
                                     {szChannelId, osd.strDevId, osd.channelID, osd.strOSDText,
                                      osd.nForeground, osd.nBackground, osd.nLeft, osd.nTop, osd.nRight,
                                      osd.nBottom, osd.nRemainTime, nAlign}});
    }

    int QueryNVRChnlStatus(const char* szDeviceId, int nCount, bool bForce) override
    {
        return Send<ChnlStatusNotifyMsg>(
            {"QueryNVRChnlStatus", ORVEX_CMD_CHNL_STATUS_NOTIFY, {szDeviceId, nCount, bForce}},
            [&](ChnlStatusNotifyMsg& answer) {
                answer.vecChnlStatus = CameraStatuses(m_platform, szDeviceId);
            });
    }

    int GeneralJsonSendToDMS(const char* szJson, const char* szDeviceId) override
    {
        return Send<GeneralJsonTransportMsg>(
            {"GeneralJsonSendToDMS", ORVEX_CMD_JSON_SEND_TO_DMS, {szJson, szDeviceId}},
            [&](GeneralJsonTransportMsg& answer) { AnswerJsonText(szJson, answer); });
    }

private:
    /// Under the site's lock, for a camera of the site: what it remembers comes into being at its first
    /// request.
    Camera& CameraOf(const std::string& cameraId)
    {
        return m_platform.State<std::map<std::string, Camera>>()[cameraId];
    }

    /// A request that may move the camera; `move` gives its result.
    int SendMove(Request request, const char* szCameraId, const std::function<int(Camera&)>& move)
    {
        return SendFor<ORVEXCBMessage>(szCameraId, std::move(request), [&](ORVEXCBMessage& answer) {
            answer.m_retVal = move(CameraOf(szCameraId));
            ReportPosition(szCameraId);
        });
    }

    /// From a site function: tells a subscriber where the camera now points.
    void ReportPosition(const std::string& cameraId)
    {
        const Camera& camera = CameraOf(cameraId);
        if (!camera.bSubscribed)
            return;
        const auto pReport = MakeNotice<PtzSitAlarmInfoMsg>(ORVEX_CMD_PTZ_SITALARMINFO);
        tagPtzSitAlarm& info = pReport->ptzSitAlarInfo;
        CopyText(info.szDevId, cameraId.substr(0, cameraId.find('$')));
        info.nChannelID = tevo::ToInt(cameraId.substr(cameraId.rfind('$') + 1));
        info.nPTZPan = camera.position.nPan;
        info.nPTZTilt = camera.position.nTilt;
        info.nPTZZoom = camera.position.nZoom;
        m_platform.AfterAnswer([this, pReport] { Deliver(*pReport); });
    }
};

} // namespace

std::unique_ptr<ModuleCore> MakePtz(Platform& platform)
{
    return std::make_unique<SimPtz>(platform);
}

} // namespace Orvex::sim

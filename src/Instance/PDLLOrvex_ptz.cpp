#include "Instance/PDLLOrvex.h"

#include "Common/Text.h"
#include "DataMgr/CommonFun.h"

#include <Calyx/Convert.h>
#include <Calyx/Ptz.h>

namespace {

constexpr const char* kNoExtension = "";

/// The module takes terminated texts, which the application's arrays need not be.
template <class Record>
std::string CameraOf(const Record& record)
{
    return TextOf(record.szCameraId);
}

} // namespace

int CPDLLOrvex::PtzDirection(const Ptz_Direct_Info_t& info, int nTimeout)
{
    const int nSeq =
        m_pSDKPtz->PtzDirection(info.nDirect, CameraOf(info).c_str(), info.nStep, info.bStop, kNoExtension);
    if (nSeq >= 0)
        TEVO_LOG_INFO("PtzDirection nSeq = [%d]", nSeq);
    return Await(nSeq, nTimeout);
}

int CPDLLOrvex::PtzCameraOperation(const Ptz_Operation_Info_t& info, int nTimeout)
{
    const int nSeq = m_pSDKPtz->PtzCameraOperation(info.nOperation, CameraOf(info).c_str(), info.nStep,
                                                   info.bStop, kNoExtension);
    return AwaitUnchecked(nSeq, nTimeout);
}

int CPDLLOrvex::PtzSit(const Ptz_Sit_Info_t& info, int nTimeout)
{
    const int nType = info.type == 2 ? 2 : 1;
    const int nSeq =
        m_pSDKPtz->PtzSit(CameraOf(info).c_str(), info.pointX, info.pointY, info.pointZ, nType, kNoExtension);
    return AwaitUnchecked(nSeq, nTimeout);
}

int CPDLLOrvex::SetPtzParam(const char* szCameraId, const Ptz_Param_t& param, int nTimeout)
{
    const Orvex::tagSetPtzParamInfo target{param.nPositionX,      param.nPositionY,      param.nPositionZoom,
                                           param.fSpeedPositionX, param.fSpeedPositionY, param.fSpeedZoom};
    return Await(m_pSDKPtz->SetPtzParam(szCameraId, target), nTimeout);
}

int CPDLLOrvex::PtzLockCamera(const Ptz_Lock_Info_t& info, int nTimeout)
{
    return AwaitUnchecked(m_pSDKPtz->PtzLockCamera(CameraOf(info).c_str(), info.nLock, 1, kNoExtension),
                          nTimeout);
}

int CPDLLOrvex::PtzLightControl(const Ptz_Open_Command_Info_t& info, int nTimeout)
{
    return AwaitUnchecked(m_pSDKPtz->PtzLightControl(CameraOf(info).c_str(), info.bOpen), nTimeout);
}

int CPDLLOrvex::PtzRainBrushControl(const Ptz_Open_Command_Info_t& info, int nTimeout)
{
    return AwaitUnchecked(m_pSDKPtz->PtzRainBrushControl(CameraOf(info).c_str(), info.bOpen), nTimeout);
}

int CPDLLOrvex::PtzInfraredControl(const Ptz_Open_Command_Info_t& info, int nTimeout)
{
    return AwaitUnchecked(m_pSDKPtz->PtzInfraredControl(CameraOf(info).c_str(), info.bOpen), nTimeout);
}

int CPDLLOrvex::PtzCtrlOut(const Ptz_Ctrl_Out_Info_t& info, int nTimeout)
{
    return AwaitUnchecked(m_pSDKPtz->PtzCtrlOut(CameraOf(info).c_str(), info.bOpen, info.nCmd, info.nType),
                          nTimeout);
}

int CPDLLOrvex::PtzCtrlOut(const char* szCameraId, bool bOpen, int nTimeout)
{
    return AwaitUnchecked(m_pSDKPtz->PtzCtrlOut(szCameraId, bOpen, 0, 0), nTimeout);
}

int CPDLLOrvex::PtzExtendCommand(const Ptz_Extend_Command_Info_t& info, int nTimeout)
{
    return AwaitUnchecked(m_pSDKPtz->PtzExtendCommand(info.nCmd, CameraOf(info).c_str(), info.nParam),
                          nTimeout);
}

int CPDLLOrvex::PtzPrePointOperation(const Ptz_Prepoint_Operation_Info_t& info, int nTimeout)
{
    const Ptz_Single_Prepoint_Info_t& point = info.pPoints;
    if (!IsPresetNumber(point.nCode))
        return ORVEX_CORE_ERROR_RANGE_OVER;
    const int nSeq = m_pSDKPtz->PtzPrePointOperation(info.nCmd, CameraOf(info).c_str(), point.nCode,
                                                     TextOf(point.szName).c_str(), kNoExtension);
    return AwaitUnchecked(nSeq, nTimeout);
}

int CPDLLOrvex::PtzTimePrePointOperation(orvex_ptz_prepoint_cmd_e nCmd, const char* szCameraId,
                                         uint32_t nCode, const char* szName, const char* szBeginTime,
                                         const char* szEndTime, int nTimeout)
{
    if (!IsPresetNumber(nCode))
        return ORVEX_CORE_ERROR_RANGE_OVER;
    const int nSeq =
        m_pSDKPtz->PtzTimePrePointOperation(nCmd, szCameraId, nCode, szName, szBeginTime, szEndTime);
    return AwaitUnchecked(nSeq, nTimeout);
}

int CPDLLOrvex::SetPrePointTime(const Ptz_Prepoint_Time_t& info, int nTimeout)
{
    const Ptz_Single_Time_Prepoint_Info_t& point = info.pPoints;
    if (!IsPresetNumber(point.nCode))
        return ORVEX_CORE_ERROR_RANGE_OVER;
    const int nSeq =
        m_pSDKPtz->SetPrePointTime(CameraOf(info).c_str(), point.nCode, TextOf(point.szName).c_str(),
                                   TextOf(point.szBeginTime).c_str(), TextOf(point.szEndTime).c_str());
    return AwaitUnchecked(nSeq, nTimeout);
}

int CPDLLOrvex::QueryPrePoint(Ptz_Prepoint_Info_t& info, int nTimeout)
{
    return AwaitUnchecked(m_pSDKPtz->QueryPrePoint(CameraOf(info).c_str()), nTimeout,
                          [&](int nSeq) { return m_pMessageQueue->GetPrepointInfoByCameraId(nSeq, info); });
}

int CPDLLOrvex::QueryTimePrePoint(Ptz_Time_Prepoint_Info_t& info, int nTimeout)
{
    return AwaitUnchecked(m_pSDKPtz->QueryTimePrePoint(CameraOf(info).c_str()), nTimeout, [&](int nSeq) {
        return m_pMessageQueue->GetTimePrepointInfoByCameraId(nSeq, info);
    });
}

int CPDLLOrvex::SetPtzTimeTask(const Ptz_Time_Task_Info_t& task, int nTimeout)
{
    const int nSeq = m_pSDKPtz->SetPtzTimeTask(CameraOf(task).c_str(), TextOf(task.szBuf).c_str());
    return AwaitUnchecked(nSeq, nTimeout);
}

int CPDLLOrvex::QueryPtzTimeTask(Ptz_Time_Task_Info_t& task, int nTimeout)
{
    return AwaitUnchecked(m_pSDKPtz->QueryPtzTimeTask(CameraOf(task).c_str()), nTimeout,
                          [&](int nSeq) { return m_pMessageQueue->GetPtzTask(nSeq, task); });
}

int CPDLLOrvex::QueryPtzLocationInfo(const char* szCameraId, int& nX, int& nY, int& nZ, int nTimeout)
{
    Ptz_Sit_Info_t position{};
    const int nRet = AwaitUnchecked(m_pSDKPtz->QueryPtzSitInfo(szCameraId), nTimeout, [&](int nSeq) {
        position = m_pMessageQueue->GetPtzSitInfo(nSeq, szCameraId);
    });
    nX = position.pointX;
    nY = position.pointY;
    nZ = position.pointZ;
    return nRet;
}

int CPDLLOrvex::QueryDevPTZStatusInfo(const char* szCameraId, int nTimeout)
{
    return AwaitUnchecked(m_pSDKPtz->QueryDevPTZStatusInfo(szCameraId), nTimeout);
}

int CPDLLOrvex::SubscribePtzSitAlarm(const char* szCameraId, int nSubscribeFlag, int& nResult, int nTimeout)
{
    const int nSeq = m_pSDKPtz->SubscribePtzSitAlarm(szCameraId, nSubscribeFlag);
    const int nRet = AwaitUnchecked(nSeq, nTimeout);
    nResult = nRet == ORVEX_RET_SUCCESS ? m_pMessageQueue->GetPtzResult(nSeq) : nRet;
    return nRet;
}

int CPDLLOrvex::QueryChannelViewInfo(const char* szCameraId, Channel_View_Info_t& view, int nTimeout)
{
    return Await(m_pSDKPtz->QueryChannelViewInfo(szCameraId), nTimeout,
                 [&](int nSeq) { return m_pMessageQueue->GetChannelViewInfo(nSeq, view); });
}

int CPDLLOrvex::QueryDeviceViewInfo(const char* szDeviceId)
{
    return Sent(m_pSDKPtz->QueryDeviceViewInfo(szDeviceId));
}

int CPDLLOrvex::ConnectDmsByChnlId(const char* szChannelId, int nTimeout)
{
    return Await(m_pSDKPtz->ConnectDmsByChnlId(szChannelId), nTimeout);
}

int CPDLLOrvex::SetOSDInfo(const OSD_Info_t& info, int nTimeout)
{
    const std::string strChannelId = TextOf(info.szChannelId);
    const size_t nDollar = strChannelId.find('$');
    if (nDollar == std::string::npos)
        return ORVEX_CORE_ERROR_INVALID_PARAM;

    Orvex::OSDInfo osd;
    osd.strDevId = strChannelId.substr(0, nDollar);
    osd.channelID = GetChnlNoByChnlId(strChannelId);
    osd.strOSDText = TextOf(info.strOSDText);
    osd.nForeground = info.nForeground;
    osd.nBackground = info.nBackground;
    osd.nLeft = info.nLeft;
    osd.nTop = info.nTop;
    osd.nRight = info.nRight;
    osd.nBottom = info.nBottom;
    osd.nRemainTime = info.nRemainTime;
    return Await(m_pSDKPtz->SetOSDInfo(strChannelId.c_str(), osd, info.enumAlign), nTimeout);
}

int CPDLLOrvex::ConvertPicStrToBinary(const char* pInputPic, char* pOutPic)
{
    const std::string bytes = CConvert::deBase64(pInputPic);
    bytes.copy(pOutPic, bytes.size());
    return ORVEX_RET_SUCCESS;
}

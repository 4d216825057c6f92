#include "Api/Guard.h"
#include "Common/Text.h"

int32_t ORVEX_PtzDirection(int32_t nPDLLHandle, Ptz_Direct_Info_t* pDirectInfo, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pDirectInfo,
                        [&](CPDLLOrvex& sdk) { return sdk.PtzDirection(*pDirectInfo, nTimeout); });
}

int32_t ORVEX_PtzCameraOperation(int32_t nPDLLHandle, Ptz_Operation_Info_t* pOperationInfo, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pOperationInfo,
                        [&](CPDLLOrvex& sdk) { return sdk.PtzCameraOperation(*pOperationInfo, nTimeout); });
}

int32_t ORVEX_PtzSit(int32_t nPDLLHandle, Ptz_Sit_Info_t* pSitInfo, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pSitInfo,
                        [&](CPDLLOrvex& sdk) { return sdk.PtzSit(*pSitInfo, nTimeout); });
}

int32_t ORVEX_SetPtzParam(int32_t nPDLLHandle, const char* szCameraId, Ptz_Param_t* pOperation,
                          int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, szCameraId && pOperation,
                        [&](CPDLLOrvex& sdk) { return sdk.SetPtzParam(szCameraId, *pOperation, nTimeout); });
}

int32_t ORVEX_PtzLockCamera(int32_t nPDLLHandle, Ptz_Lock_Info_t* pLockInfo, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pLockInfo,
                        [&](CPDLLOrvex& sdk) { return sdk.PtzLockCamera(*pLockInfo, nTimeout); });
}

int32_t ORVEX_PtzLightControl(int32_t nPDLLHandle, Ptz_Open_Command_Info_t* pOpenInfo, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pOpenInfo,
                        [&](CPDLLOrvex& sdk) { return sdk.PtzLightControl(*pOpenInfo, nTimeout); });
}

int32_t ORVEX_PtzRainBrushControl(int32_t nPDLLHandle, Ptz_Open_Command_Info_t* pOpenInfo, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pOpenInfo,
                        [&](CPDLLOrvex& sdk) { return sdk.PtzRainBrushControl(*pOpenInfo, nTimeout); });
}

int32_t ORVEX_PtzInfraredControl(int32_t nPDLLHandle, Ptz_Open_Command_Info_t* pOpenInfo, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pOpenInfo,
                        [&](CPDLLOrvex& sdk) { return sdk.PtzInfraredControl(*pOpenInfo, nTimeout); });
}

int32_t ORVEX_PtzCtrlOut(int32_t nPDLLHandle, Ptz_Ctrl_Out_Info_t* pCtrlOutInfo, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pCtrlOutInfo,
                        [&](CPDLLOrvex& sdk) { return sdk.PtzCtrlOut(*pCtrlOutInfo, nTimeout); });
}

int32_t ORVEX_PtzExtendCommand(int32_t nPDLLHandle, Ptz_Extend_Command_Info_t* pCommandInfo, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pCommandInfo,
                        [&](CPDLLOrvex& sdk) { return sdk.PtzExtendCommand(*pCommandInfo, nTimeout); });
}

int32_t ORVEX_PtzPrePointOperation(int32_t nPDLLHandle, Ptz_Prepoint_Operation_Info_t* pOperationInfo,
                                   int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pOperationInfo,
                        [&](CPDLLOrvex& sdk) { return sdk.PtzPrePointOperation(*pOperationInfo, nTimeout); });
}

int32_t ORVEX_SetPrePointTime(int32_t nPDLLHandle, Ptz_Prepoint_Time_t* pPrepointTime, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pPrepointTime,
                        [&](CPDLLOrvex& sdk) { return sdk.SetPrePointTime(*pPrepointTime, nTimeout); });
}

int32_t ORVEX_QueryPrePoint(int32_t nPDLLHandle, Ptz_Prepoint_Info_t* pPrepoint, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pPrepoint,
                        [&](CPDLLOrvex& sdk) { return sdk.QueryPrePoint(*pPrepoint, nTimeout); });
}

int32_t ORVEX_QueryTimePrePoint(int32_t nPDLLHandle, Ptz_Time_Prepoint_Info_t* pPrepoint, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pPrepoint,
                        [&](CPDLLOrvex& sdk) { return sdk.QueryTimePrePoint(*pPrepoint, nTimeout); });
}

int32_t ORVEX_SetPtzTimeTask(int32_t nPDLLHandle, Ptz_Time_Task_Info_t* pTask, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pTask,
                        [&](CPDLLOrvex& sdk) { return sdk.SetPtzTimeTask(*pTask, nTimeout); });
}

int32_t ORVEX_QueryPtzTimeTask(int32_t nPDLLHandle, Ptz_Time_Task_Info_t* pTask, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pTask,
                        [&](CPDLLOrvex& sdk) { return sdk.QueryPtzTimeTask(*pTask, nTimeout); });
}

int32_t ORVEX_QueryPtzSitInfo(int32_t nPDLLHandle, Ptz_Sit_Info_t* pSitInfo, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pSitInfo, [&](CPDLLOrvex& sdk) {
        return sdk.QueryPtzLocationInfo(TextOf(pSitInfo->szCameraId).c_str(), pSitInfo->pointX,
                                        pSitInfo->pointY, pSitInfo->pointZ, nTimeout);
    });
}

int32_t ORVEX_SubscribePtzSitAlarm(int32_t nPDLLHandle, char* szCameralID, int nSubscribeFlag, int& nResult,
                                   int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, szCameralID, [&](CPDLLOrvex& sdk) {
        return sdk.SubscribePtzSitAlarm(szCameralID, nSubscribeFlag, nResult, nTimeout);
    });
}

int32_t ORVEX_SetORVEXPtzSitAlarmInfoCallback(int32_t nPDLLHandle, fORVEXPtzSitAlarmInfoCallback fun,
                                              void* pUser)
{
    return SetCallback(nPDLLHandle, &CallbackRegistry::SetORVEXPtzSitAlarmInfoCallback, fun, pUser);
}

int32_t ORVEX_QueryChannelViewInfo(int32_t nPDLLHandle, const char* szCameraId,
                                   Channel_View_Info_t* nChannelViewInfo, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, szCameraId && nChannelViewInfo, [&](CPDLLOrvex& sdk) {
        return sdk.QueryChannelViewInfo(szCameraId, *nChannelViewInfo, nTimeout);
    });
}

int32_t ORVEX_QueryDeviceViewInfo(int32_t nPDLLHandle, const char* szDeviceId, int32_t)
{
    return WithInstance(nPDLLHandle, szDeviceId,
                        [&](CPDLLOrvex& sdk) { return sdk.QueryDeviceViewInfo(szDeviceId); });
}

int32_t ORVEX_SetChannelViewInfoCallback(int32_t nPDLLHandle, fORVEXChannelViewInfoCallback fun, void* pUser)
{
    return SetCallback(nPDLLHandle, &CallbackRegistry::SetChannelViewInfoCallback, fun, pUser);
}

int32_t ORVEX_ConnectDmsByChnlId(int32_t nPDLLHandle, const char* szChannelId, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, szChannelId,
                        [&](CPDLLOrvex& sdk) { return sdk.ConnectDmsByChnlId(szChannelId, nTimeout); });
}

int32_t ORVEX_SetOSDInfo(int32_t nPDLLHandle, OSD_Info_t* struOSDInfo, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, struOSDInfo,
                        [&](CPDLLOrvex& sdk) { return sdk.SetOSDInfo(*struOSDInfo, nTimeout); });
}

int32_t ORVEX_ConvertPicStrToBinary(int32_t nPDLLHandle, char* pInputPic, char* pOutPic, int32_t)
{
    return WithInstance(nPDLLHandle, pInputPic && pOutPic,
                        [&](CPDLLOrvex&) { return CPDLLOrvex::ConvertPicStrToBinary(pInputPic, pOutPic); });
}

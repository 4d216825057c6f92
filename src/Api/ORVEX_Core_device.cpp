#include "Api/Guard.h"

int32_t ORVEX_GetEncChannelCount(int32_t nPDLLHandle, const char* szDeviceId, const int32_t& nEncChannelCount)
{
    return WithArgument(szDeviceId, nPDLLHandle, [&](CPDLLOrvex& sdk) {
        return sdk.GetEncChannelCount(szDeviceId, AsOutput(nEncChannelCount));
    });
}

int32_t ORVEX_GetChannelInfo(int32_t nPDLLHandle, Get_Channel_Info_t* pGetInfo)
{
    return WithArgument(pGetInfo, nPDLLHandle,
                        [&](CPDLLOrvex& sdk) { return sdk.GetChannelInfo(*pGetInfo); });
}

int32_t ORVEX_GetChannelInfoEx(int32_t nPDLLHandle, Get_Channel_Info_Ex_t* pGetInfo)
{
    return WithArgument(pGetInfo, nPDLLHandle,
                        [&](CPDLLOrvex& sdk) { return sdk.GetChannelInfoEx(*pGetInfo); });
}

int32_t ORVEX_GetAlarmInChannelInfo(int32_t nPDLLHandle, Get_AlarmInChannel_Info_t* pstruUserInfo)
{
    return WithArgument(pstruUserInfo, nPDLLHandle,
                        [&](CPDLLOrvex& sdk) { return sdk.GetAlarmInChannelInfo(*pstruUserInfo); });
}

int32_t ORVEX_GetChannelInfoById(int32_t nPDLLHandle, const char* szCameraId,
                                 Enc_Channel_Info_Ex_t* pChannelInfo)
{
    return WithInstance(nPDLLHandle, szCameraId && pChannelInfo,
                        [&](CPDLLOrvex& sdk) { return sdk.GetChannelInfoById(szCameraId, *pChannelInfo); });
}

int32_t ORVEX_GetChannelStatus(int32_t nPDLLHandle, const char* szCameraId, const orvex_dev_status_e& nStatus)
{
    return WithInstance(nPDLLHandle, szCameraId,
                        [&](CPDLLOrvex& sdk) { return sdk.GetChannelStatus(szCameraId, AsOutput(nStatus)); });
}

int32_t ORVEX_GetChnlType(int32_t nPDLLHandle, char* szCameraId, orvex_dev_unit_type_e* pUnitType)
{
    return WithArgument(szCameraId, nPDLLHandle, [&](CPDLLOrvex&) {
        return pUnitType ? CPDLLOrvex::GetChnlType(szCameraId, *pUnitType) : ORVEX_CORE_ERROR_INVALID_PARAM;
    });
}

int32_t ORVEX_GetDevIdByChnId(int32_t nPDLLHandle, char* szChanId, char* szDevId)
{
    return WithInstance(nPDLLHandle, szChanId && szDevId,
                        [&](CPDLLOrvex&) { return CPDLLOrvex::GetDevIdByChnId(szChanId, szDevId); });
}

int32_t ORVEX_GetChnlIdBySn(int32_t nPDLLHandle, const char* szChnlSn, char* szChnlId)
{
    return WithInstance(nPDLLHandle, szChnlSn && szChnlId,
                        [&](CPDLLOrvex& sdk) { return sdk.GetChnlIdBySn(szChnlSn, szChnlId); });
}

int32_t ORVEX_GetChnlIDByChnlName(int32_t nPDLLHandle, const char* szChnlName, char* szChnlID)
{
    return WithInstance(nPDLLHandle, szChnlName && szChnlID,
                        [&](CPDLLOrvex& sdk) { return sdk.GetChnlIDByChnlName(szChnlName, szChnlID); });
}

int32_t ORVEX_GetCameraIdbyDevInfo(int32_t nPDLLHandle, const char* szDevIp, const int nPort,
                                   const int nChnlNum, char* szCameraId, orvex_dev_unit_type_e nUnitType)
{
    return WithArgument(szDevIp, nPDLLHandle, [&](CPDLLOrvex& sdk) {
        return szCameraId ? sdk.GetCameraIdbyDevInfo(szDevIp, nPort, nChnlNum, szCameraId, nUnitType)
                          : ORVEX_CORE_ERROR_INVALID_PARAM;
    });
}

int32_t ORVEX_GetCamStreamInfo(int32_t nPDLLHandle, CamStream_Tnfo_t* lpinfo)
{
    return WithInstance(nPDLLHandle, [&](CPDLLOrvex& sdk) {
        return lpinfo ? sdk.GetGroupChannel(*lpinfo) : ORVEX_CORE_ERROR_INVALID_PARAM;
    });
}

int32_t ORVEX_GetDeviceInfoById(int32_t nPDLLHandle, const char* szCameraId,
                                const int32_t& nDeviceFactoryType)
{
    return WithInstance(nPDLLHandle, szCameraId, [&](CPDLLOrvex& sdk) {
        return sdk.GetDeviceInfoById(szCameraId, AsOutput(nDeviceFactoryType));
    });
}

int32_t ORVEX_GetDeviceInfoExById(int32_t nPDLLHandle, const char* szDevId, Device_Info_Ex_t* pDeviceInfoEx)
{
    return WithInstance(nPDLLHandle, szDevId && pDeviceInfoEx,
                        [&](CPDLLOrvex& sdk) { return sdk.GetDeviceInfoExById(szDevId, *pDeviceInfoEx); });
}

int32_t ORVEX_GetDeviceTypeByDevId(int32_t nPDLLHandle, const char* szDevId,
                                   const orvex_dev_type_e& nDeviceType)
{
    return WithInstance(nPDLLHandle, szDevId, [&](CPDLLOrvex& sdk) {
        return sdk.GetDevTypeByDevId(szDevId, AsOutput(nDeviceType));
    });
}

int32_t ORVEX_GetDevStreamType(int32_t nPDLLHandle, Get_Dev_StreamType_Info_t* pGetInfo)
{
    return WithArgument(pGetInfo, nPDLLHandle, [](CPDLLOrvex&) { return ORVEX_RET_SUCCESS; });
}

int32_t ORVEX_GetDeviceInfoFromService(int32_t nPDLLHandle, const char* szDeviceId,
                                       Device_Info_Ex_t* pDeviceInfoEx, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, szDeviceId && pDeviceInfoEx, [&](CPDLLOrvex& sdk) {
        return sdk.GetDeviceInfoFromService(szDeviceId, *pDeviceInfoEx, nTimeout);
    });
}

int32_t ORVEX_QueryChnlIdBySiteCode(int32_t nPDLLHandle, int32_t nSiteCode, const int32_t& nChnlIdCount,
                                    int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, nSiteCode >= 0, [&](CPDLLOrvex& sdk) {
        return sdk.QueryChnlIdBySiteCode(nSiteCode, nTimeout, AsOutput(nChnlIdCount));
    });
}

int32_t ORVEX_GetChnlIdBySiteCode(int32_t nPDLLHandle, int32_t nSiteCode,
                                  ChnlIdBySiteCode_Info_t* pChnlIdInfo)
{
    return WithInstance(nPDLLHandle, pChnlIdInfo && nSiteCode >= 0,
                        [&](CPDLLOrvex& sdk) { return sdk.GetChnlIdBySiteCode(nSiteCode, *pChnlIdInfo); });
}

int32_t ORVEX_GetMapAddrInfo(int32_t nPDLLHandle, const Config_Emap_Addr_Info_t& mapAddrInfo,
                             int32_t nTimeout)
{
    return WithInstance(nPDLLHandle,
                        [&](CPDLLOrvex& sdk) { return sdk.GetMapAddrInfo(AsOutput(mapAddrInfo), nTimeout); });
}

int32_t ORVEX_QueryNVRChnlStatus(int32_t nPDLLHandle, const char* deviceId, int32_t)
{
    return WithInstance(nPDLLHandle, deviceId,
                        [&](CPDLLOrvex& sdk) { return sdk.QueryNVRChnlStatus(deviceId); });
}

int32_t ORVEX_SetORVEXDeviceStatusCallback(int32_t nPDLLHandle, fORVEXDevStatusCallback pFun, void* pUser)
{
    return SetCallback(nPDLLHandle, &CallbackRegistry::SetORVEXDevStatusCallback, pFun, pUser);
}

int32_t ORVEX_SetORVEXNVRChnlStatusCallback(int32_t nPDLLHandle, fORVEXNVRChnlStatusCallback pFun,
                                            void* pUser)
{
    return SetCallback(nPDLLHandle, &CallbackRegistry::SetORVEXNVRChnlStatusCallback, pFun, pUser);
}

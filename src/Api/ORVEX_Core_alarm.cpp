#include "Api/Guard.h"

namespace {

template <class Sources>
bool HasSources(const Sources* pSourceInfo)
{
    return pSourceInfo && IsArray(pSourceInfo->pSources, pSourceInfo->nCount);
}

bool HasRoom(const Alarm_Info_t* pInfo)
{
    return pInfo && IsArray(pInfo->pAlarmInfo, pInfo->nCount);
}

} // namespace

int32_t ORVEX_EnableAlarm(int32_t nPDLLHandle, Alarm_Enable_Info_t* pSourceInfo, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, HasSources(pSourceInfo),
                        [&](CPDLLOrvex& sdk) { return sdk.EnableAlarm(*pSourceInfo, nTimeout); });
}

int32_t ORVEX_EnableAlarmByDepartment(int32_t nPDLLHandle, Alarm_Enable_By_Dep_Info_t* pSourceInfo,
                                      int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, HasSources(pSourceInfo),
                        [&](CPDLLOrvex& sdk) { return sdk.EnableAlarmByDepartment(*pSourceInfo, nTimeout); });
}

int32_t ORVEX_EnableAlarmBySchemeFile(int32_t nPDLLHandle, const char* szSchemeFile, uint32_t nSchemeFileLen,
                                      int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, szSchemeFile && nSchemeFileLen > 0, [&](CPDLLOrvex& sdk) {
        return sdk.EnableAlarmBySchemeFile(szSchemeFile, nSchemeFileLen, nTimeout);
    });
}

int32_t ORVEX_DisableAlarm(int32_t nPDLLHandle, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, [&](CPDLLOrvex& sdk) { return sdk.DisableAlarm(nTimeout); });
}

int32_t ORVEX_FilterAlarm(int32_t nPDLLHandle, const char* szCameraIdList,
                          orvex_alarm_type_e* pAlarmTypeArray, int32_t nAlarmCount)
{
    return WithInstance(
        nPDLLHandle, szCameraIdList && pAlarmTypeArray && nAlarmCount >= 0,
        [&](CPDLLOrvex& sdk) { return sdk.FilterAlarm(szCameraIdList, pAlarmTypeArray, nAlarmCount); });
}

int32_t ORVEX_NoFilterAlarm(int32_t nPDLLHandle, const char* szCameraIdList,
                            orvex_alarm_type_e* pAlarmTypeArray, int32_t nAlarmCount)
{
    return WithInstance(
        nPDLLHandle, szCameraIdList && pAlarmTypeArray && nAlarmCount >= 0,
        [&](CPDLLOrvex& sdk) { return sdk.NoFilterAlarm(szCameraIdList, pAlarmTypeArray, nAlarmCount); });
}

int32_t ORVEX_SendAlarmToServer(int32_t nPDLLHandle, Client_Alarm_Info_t* pAlarmInfo, int32_t)
{
    return WithInstance(nPDLLHandle, pAlarmInfo,
                        [&](CPDLLOrvex& sdk) { return sdk.SendAlarmToServer(*pAlarmInfo); });
}

int32_t ORVEX_QueryAlarmInfo(int32_t nPDLLHandle, Alarm_Query_Info_t* pQuery, Alarm_Info_t* pInfo,
                             int32_t nFirstNum, int32_t nQueryCount, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pQuery && HasRoom(pInfo) && nQueryCount >= 0, [&](CPDLLOrvex& sdk) {
        return sdk.QueryAlarmInfo(*pQuery, *pInfo, nFirstNum, nQueryCount, nTimeout);
    });
}

int32_t ORVEX_QueryRFIDAlarmInfo(int32_t nPDLLHandle, Alarm_Query_Info_t* pQuery, Alarm_Info_t* pInfo,
                                 int32_t nFirstNum, int32_t nQueryCount, const char* pSwLabel,
                                 const char* pElecLabel, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pQuery && HasRoom(pInfo) && nFirstNum >= 0 && nQueryCount >= 0,
                        [&](CPDLLOrvex& sdk) {
                            return sdk.QueryRFIDAlarmInfo(*pQuery, *pInfo, nFirstNum, nQueryCount, pSwLabel,
                                                          pElecLabel, nTimeout);
                        });
}

int32_t ORVEX_QueryAlarmCount(int32_t nPDLLHandle, Alarm_Query_Info_t* pQuery, int32_t& nCount,
                              int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pQuery,
                        [&](CPDLLOrvex& sdk) { return sdk.QueryAlarmCount(*pQuery, nCount, nTimeout); });
}

int32_t ORVEX_QueryIvsbAlarmPicture(int32_t nPDLLHandle, orvex_operator_ftp_type_e optype,
                                    const char* szCameraId, const char* szIvsURL, const char* szSavePath,
                                    int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, szCameraId && szIvsURL && szSavePath, [&](CPDLLOrvex& sdk) {
        return sdk.QueryIvsbAlarmPicture(optype, szCameraId, szIvsURL, szSavePath, nTimeout);
    });
}

int32_t ORVEX_GetAlarmSchemeCount(int32_t nPDLLHandle, uint32_t* pCount, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pCount,
                        [&](CPDLLOrvex& sdk) { return sdk.GetAlarmSchemeCount(*pCount, nTimeout); });
}

int32_t ORVEX_GetAlarmSchemeList(int32_t nPDLLHandle, AlarmSchemeInfo_t* pAlarmSchemeList, uint32_t nCount,
                                 int32_t)
{
    return WithInstance(nPDLLHandle, IsArray(pAlarmSchemeList, nCount),
                        [&](CPDLLOrvex& sdk) { return sdk.GetAlarmSchemeList(pAlarmSchemeList, nCount); });
}

int32_t ORVEX_GetSchemeFileDataLen(int32_t nPDLLHandle, int32_t id, int32_t* pLen, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pLen,
                        [&](CPDLLOrvex& sdk) { return sdk.GetSchemeFileDataLen(id, *pLen, nTimeout); });
}

int32_t ORVEX_GetSchemeFile(int32_t nPDLLHandle, int32_t id, AlarmSchemeFileInfo_t* pInfo, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pInfo && pInfo->data,
                        [&](CPDLLOrvex& sdk) { return sdk.GetSchemeFile(id, *pInfo, nTimeout); });
}

int32_t ORVEX_SaveSchemeFile(int32_t nPDLLHandle, uint32_t id, const char* schemeName,
                             orvex_alarmScheme_status_e status, uint32_t templateId, const char* desc,
                             const char* data, uint32_t len, bool bNotifyAll, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, schemeName && desc && IsArray(data, len), [&](CPDLLOrvex& sdk) {
        return sdk.SaveSchemeFile(id, schemeName, status, templateId, desc, {data, len}, bNotifyAll,
                                  nTimeout);
    });
}

int32_t ORVEX_SaveAlarmScheme(int32_t nPDLLHandle, const AlarmSchemeInfo_t* pAlarmScheme, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pAlarmScheme,
                        [&](CPDLLOrvex& sdk) { return sdk.SaveAlarmScheme(*pAlarmScheme, nTimeout); });
}

int32_t ORVEX_DelSchemeFile(int32_t nPDLLHandle, uint32_t id, bool bNotifyAll, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle,
                        [&](CPDLLOrvex& sdk) { return sdk.DelSchemeFile(id, bNotifyAll, nTimeout); });
}

int32_t ORVEX_NotifySchemeInvalidate(int32_t nPDLLHandle, int64_t schemeID, uint32_t notifyType,
                                     int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, [&](CPDLLOrvex& sdk) {
        return sdk.NotifySchemeInvalidate(schemeID, notifyType, nTimeout);
    });
}

int32_t ORVEX_GetCustomTimeTemplateCount(int32_t nPDLLHandle, uint32_t* pCount, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pCount,
                        [&](CPDLLOrvex& sdk) { return sdk.GetCustomTimeTemplateCount(*pCount, nTimeout); });
}

int32_t ORVEX_GetCustomTimeTemplate(int32_t nPDLLHandle, int32_t id, TimeTemplateInfo_t* pTimeTemplate,
                                    int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pTimeTemplate, [&](CPDLLOrvex& sdk) {
        return sdk.GetCustomTimeTemplate(id, pTimeTemplate, nTimeout);
    });
}

int32_t ORVEX_SetORVEXAlarmCallback(int32_t nPDLLHandle, fORVEXAlarmCallback fun, void* pUser)
{
    return SetCallback(nPDLLHandle, &CallbackRegistry::SetORVEXAlarmCallback, fun, pUser);
}

int32_t ORVEX_SetORVEXNewAlarmCallback(int32_t nPDLLHandle, fORVEXNewAlarmCallback fun, void* pUser)
{
    return SetCallback(nPDLLHandle, &CallbackRegistry::SetORVEXNewAlarmCallback, fun, pUser);
}

int32_t ORVEX_SetAlarmSchemeCallback(int32_t nPDLLHandle, fORVEXAlarmSchemeCallback fun, void* pUser)
{
    return SetCallback(nPDLLHandle, &CallbackRegistry::SetAlarmSchemeCallback, fun, pUser);
}

int32_t ORVEX_SetDataChangeCallback(int32_t nPDLLHandle, fORVEXDataChangeCallback fun, void* pUser)
{
    return SetCallback(nPDLLHandle, &CallbackRegistry::SetDataChangeCallback, fun, pUser);
}

#include "Api/Guard.h"

int32_t ORVEX_ControlNetAlarmHostCmd(int32_t nPDLLHandle, const char* szId, int32_t opttype,
                                     int32_t controlType, int64_t iStart, int64_t iEnd, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, szId, [&](CPDLLOrvex& sdk) {
        return sdk.NetAlarmHostControl(szId, opttype, controlType, iStart, iEnd, nTimeout);
    });
}

int32_t ORVEX_QueryNetAlarmHostChannelCount(int32_t nPDLLHandle, const char* szDeviceId,
                                            int32_t* pChannelcount, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, szDeviceId && pChannelcount, [&](CPDLLOrvex& sdk) {
        return sdk.QueryNetAlarmHostChannelCount(szDeviceId, *pChannelcount, nTimeout);
    });
}

int32_t ORVEX_QueryNetAlarmHostStatus(int32_t nPDLLHandle, const char* szDeviceId, int32_t nChannelcount,
                                      orvex_AHostDefenceStatus_t* pDefence, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, szDeviceId && IsArray(pDefence, nChannelcount), [&](CPDLLOrvex& sdk) {
        return sdk.QueryNetAlarmHostInfo(szDeviceId, nChannelcount, pDefence, nTimeout);
    });
}

int32_t ORVEX_GetNetAlarmHostStatus(int32_t nPDLLHandle, int32_t nChannelcount,
                                    orvex_AHostDefenceStatus_t* pDefence)
{
    return WithInstance(nPDLLHandle, IsArray(pDefence, nChannelcount),
                        [&](CPDLLOrvex& sdk) { return sdk.GetNetAlarmHostStatus(nChannelcount, pDefence); });
}

int32_t ORVEX_ControlVideoAlarmHost(int32_t nPDLLHandle, const char* szDeviceId, int32_t channelId,
                                    int32_t controlType, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, szDeviceId, [&](CPDLLOrvex& sdk) {
        return sdk.AlarmHostControl(szDeviceId, channelId, controlType, nTimeout);
    });
}

int32_t ORVEX_PhoneSubscribeAlarm(int32_t nPDLLHandle, const orvex_phone_subscribe_alarm_t& userParam,
                                  int32_t)
{
    return WithInstance(nPDLLHandle,
                        [&](CPDLLOrvex& sdk) { return sdk.PhoneSubscribeAlarm(AsOutput(userParam)); });
}

int32_t ORVEX_SetNetAlarmHostStatusCallback(int32_t nPDLLHandle, fORVEXNetAlarmHostStatusCallback fun,
                                            void* pUser)
{
    return SetCallback(nPDLLHandle, &CallbackRegistry::SetORVEXNetAlarmHostStatusCallback, fun, pUser);
}

int32_t ORVEX_SetVideoAlarmHostStatusCallback(int32_t nPDLLHandle, fORVEXVideoAlarmHostStatusCallback fun,
                                              void* pUser)
{
    return SetCallback(nPDLLHandle, &CallbackRegistry::SetORVEXVideoAlarmHostStatusCallback, fun, pUser);
}

int32_t ORVEX_SetPowerGridReportCallback(int32_t nPDLLHandle, fORVEXPowerGridReportCallback fun, void* pUser)
{
    return SetCallback(nPDLLHandle, &CallbackRegistry::SetORVEXPowerGridReportCallback, fun, pUser);
}

#include "Api/Guard.h"

namespace {

constexpr int kFlowIntervalStepSeconds = 15;

template <class Subscription>
bool HasItsChannels(const Subscription* pInfo)
{
    return pInfo && IsArray(pInfo->pEncChannelnfo, pInfo->nChnlCount);
}

} // namespace

int32_t ORVEX_StartPicMonitor(int32_t nPDLLHandle, const char* cameraId, fPicDataCallback funCB,
                              void* pCBParam, orvex_bay_monitor_e eBayType, int32_t /*iSessionId*/)
{
    return WithInstance(nPDLLHandle, cameraId && funCB, [&](CPDLLOrvex& sdk) {
        return sdk.StartPicketMonitor(cameraId, funCB, pCBParam, eBayType);
    });
}

int32_t ORVEX_StopPicMonitor(int32_t nPDLLHandle, int32_t sessionId)
{
    return AfterAnyDestroy(nPDLLHandle, WithInstance(nPDLLHandle, [&](CPDLLOrvex& sdk) {
                               return sdk.StopPicketMonitor(sessionId);
                           }));
}

int32_t ORVEX_SubscribeAreaSpeedDetectInfo(int32_t nPDLLHandle, int32_t nSubscribeFlag, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, [&](CPDLLOrvex& sdk) {
        return sdk.SubscribeAreaSpeedDetectInfo(nSubscribeFlag, nTimeout);
    });
}

int32_t ORVEX_SubscribeBayCarInfo(int32_t nPDLLHandle, Subscribe_Bay_Car_Info_t* pGetInfo, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, HasItsChannels(pGetInfo),
                        [&](CPDLLOrvex& sdk) { return sdk.SubscribeBayCarInfo(*pGetInfo, nTimeout); });
}

int32_t ORVEX_SubscribeTrafficFlow(int32_t nPDLLHandle, Subscribe_Traffic_Flow_Info_t* pGetInfo,
                                   int32_t nTimeout)
{
    const bool bValid = HasItsChannels(pGetInfo) && pGetInfo->nInterval >= 0 &&
                        pGetInfo->nInterval % kFlowIntervalStepSeconds == 0;
    return WithInstance(nPDLLHandle, bValid,
                        [&](CPDLLOrvex& sdk) { return sdk.SubscribeTrafficFlow(*pGetInfo, nTimeout); });
}

int32_t ORVEX_GetTrafficViolationInfo(int32_t nPDLLHandle, Traffic_Violation_Info_t* pGetInfo,
                                      int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pGetInfo != nullptr,
                        [&](CPDLLOrvex& sdk) { return sdk.QueryTrafficViolation(*pGetInfo, nTimeout); });
}

int32_t ORVEX_WriteTrafficViolationInfo(int32_t nPDLLHandle, Traffic_Violation_Info_t* violationInfo,
                                        int32_t nTimeout)
{
    const bool bValid = violationInfo && violationInfo->nPicNum >= 0 &&
                        violationInfo->nPicNum <= static_cast<int>(std::size(violationInfo->szPicName));
    return WithInstance(nPDLLHandle, bValid, [&](CPDLLOrvex& sdk) {
        return sdk.WriteTrafficViolationInfo(*violationInfo, nTimeout);
    });
}

int32_t ORVEX_SetORVEXGetBayCarInfoCallback(int32_t nPDLLHandle, fORVEXGetBayCarInfoCallback fun, void* pUser)
{
    return SetCallback(nPDLLHandle, &CallbackRegistry::SetORVEXGetBayCarInfoCallback, fun, pUser);
}

int32_t ORVEX_SetORVEXGetBayCarInfoCallbackEx(int32_t nPDLLHandle, fORVEXGetBayCarInfoCallbackEx fun,
                                              void* pUser)
{
    return SetCallback(nPDLLHandle, &CallbackRegistry::SetORVEXGetBayCarInfoCallbackEx, fun, pUser);
}

int32_t ORVEX_SetORVEXGetTrafficFlowCallback(int32_t nPDLLHandle, fORVEXGetTrafficFlowCallback fun,
                                             void* pUser)
{
    return SetCallback(nPDLLHandle, &CallbackRegistry::SetORVEXGetTrafficFlowCallback, fun, pUser);
}

int32_t ORVEX_SetORVEXGetDevTrafficFlowCallback(int32_t nPDLLHandle, fORVEXGetDevTrafficFlowCallback fun,
                                                void* pUser)
{
    return SetCallback(nPDLLHandle, &CallbackRegistry::SetORVEXGetDevTrafficFlowCallback, fun, pUser);
}

int32_t ORVEX_SetORVEXGetAreaSpeedDetectCallback(int32_t nPDLLHandle, fORVEXGetAreaSpeedDetectCallback fun,
                                                 void* pUser)
{
    return SetCallback(nPDLLHandle, &CallbackRegistry::SetORVEXGetAreaSpeedDetectCallback, fun, pUser);
}

int32_t ORVEX_SetORVEXTrafficAlarmCallback(int32_t nPDLLHandle, fORVEXTrafficAlarmCallback fun, void* pUser)
{
    return SetCallback(nPDLLHandle, &CallbackRegistry::SetORVEXTrafficAlarmCallback, fun, pUser);
}

int32_t ORVEX_SetORVEXPeccancyAlarmCallback(int32_t nPDLLHandle, fORVEXPeccancyAlarmCallback fun, void* pUser)
{
    return SetCallback(nPDLLHandle, &CallbackRegistry::SetPeccandyAlarmCallback, fun, pUser);
}

int32_t ORVEX_SetORVEXBayWantedAlarmCallback(int32_t nPDLLHandle, fORVEXBayWantedAlarmCallback fun,
                                             void* pUser)
{
    return SetCallback(nPDLLHandle, &CallbackRegistry::SetORVEXBayWantedAlarmCallback, fun, pUser);
}

#include "Api/Guard.h"

int32_t ORVEX_GeneralJsonTransport(int32_t nPDLLHandle, const char* szJson, orvex_mdl_type_e mdltype,
                                   generaljson_trantype_e trantype, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, szJson, [&](CPDLLOrvex& sdk) {
        return sdk.GeneralJsonTransport(szJson, mdltype, trantype, nTimeout);
    });
}

int32_t ORVEX_SendCammandToCMSByJson(int32_t nPDLLHandle, const char* szJson, char* szJsonResult,
                                     int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, szJson && szJsonResult,
                        [&](CPDLLOrvex& sdk) { return sdk.SendJsonToCMS(szJson, szJsonResult, nTimeout); });
}

int32_t ORVEX_SendCammandToDMSByJson(int32_t nPDLLHandle, const char* szJson, const char* szDeviceId,
                                     char* szJsonResult, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, szJson && szDeviceId && szJsonResult, [&](CPDLLOrvex& sdk) {
        return sdk.SendJsonToDMS(szJson, szDeviceId, szJsonResult, nTimeout);
    });
}

int32_t ORVEX_SetGeneralJsonTransportCallback(int32_t nPDLLHandle, fORVEXGeneralJsonTransportCallback fun,
                                              void* pUser)
{
    return SetCallback(nPDLLHandle, &CallbackRegistry::SetGeneralJsonTransportCallback, fun, pUser);
}

int32_t ORVEX_SetGeneralJsonTransportCallbackEx(int32_t nPDLLHandle, fORVEXGeneralJsonTransportCallbackEx fun,
                                                void* pUser)
{
    return SetCallback(nPDLLHandle, &CallbackRegistry::SetGeneralJsonTransportCallbackEx, fun, pUser);
}

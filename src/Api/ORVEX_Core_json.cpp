#include "Api/Guard.h"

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

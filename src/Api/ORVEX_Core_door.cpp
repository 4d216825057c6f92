#include "Api/Guard.h"

int32_t ORVEX_SetDoorCmd(int32_t nPDLLHandle, SetDoorCmd_Request_t* pRequest, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pRequest != nullptr,
                        [&](CPDLLOrvex& sdk) { return sdk.SetDoorCmd(*pRequest, nTimeout); });
}

int32_t ORVEX_SetPecDoorStatusCallback(int32_t nPDLLHandle, fORVEXPecDoorStarusCallBack pFun, void* pUser)
{
    return SetCallback(nPDLLHandle, &CallbackRegistry::SetPecDoorStatusCallback, pFun, pUser);
}

int32_t ORVEX_QueryLinkResource(int32_t nPDLLHandle, uint32_t* nLen, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, nLen != nullptr,
                        [&](CPDLLOrvex& sdk) { return sdk.QueryLinkResource(*nLen, nTimeout); });
}

int32_t ORVEX_GetLinkResource(int32_t nPDLLHandle, GetLinkResource_Responce_t* pResponce)
{
    return WithInstance(nPDLLHandle, pResponce && pResponce->pXmlData && pResponce->nLen > 0,
                        [&](CPDLLOrvex& sdk) { return sdk.GetLinkResource(*pResponce); });
}

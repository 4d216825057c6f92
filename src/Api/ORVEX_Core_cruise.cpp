#include "Api/Guard.h"

int32_t ORVEX_QueryCruise(int32_t nPDLLHandle, const char* cameraId, int32_t clientId, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, cameraId,
                        [&](CPDLLOrvex& sdk) { return sdk.QueryCruise(cameraId, clientId, nTimeout); });
}

int32_t ORVEX_PtzCruiseOperation(int32_t nPDLLHandle, const char* cameraId, int cruiseId, int cmd,
                                 int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, cameraId, [&](CPDLLOrvex& sdk) {
        return sdk.PtzCruiseOperation(cameraId, cruiseId, cmd, nTimeout);
    });
}

int32_t ORVEX_GetCruiseCount(int32_t nPDLLHandle, const char* cameraId, int32_t& iCruiseCount)
{
    return WithInstance(nPDLLHandle, cameraId,
                        [&](CPDLLOrvex& sdk) { return sdk.GetCruiseCount(cameraId, iCruiseCount); });
}

int32_t ORVEX_GetPrePointCountList(int32_t nPDLLHandle, const char* cameraId, int32_t* prePoint,
                                   int iCruiseCount)
{
    return WithInstance(nPDLLHandle, cameraId && prePoint && iCruiseCount > 0, [&](CPDLLOrvex& sdk) {
        return sdk.GetPrePointCountList(cameraId, prePoint, iCruiseCount);
    });
}

int32_t ORVEX_GetCruiseInfo(int32_t nPDLLHandle, const char* cameraId, CruiseList_t& cruiseList)
{
    return WithInstance(nPDLLHandle, cameraId,
                        [&](CPDLLOrvex& sdk) { return sdk.GetCruiseInfo(cameraId, cruiseList); });
}

int32_t ORVEX_AddCruise(int32_t nPDLLHandle, const char* cameraId, const CruiseInfo_t& struCruiseInfo,
                        int nTimeout)
{
    return WithInstance(nPDLLHandle, cameraId,
                        [&](CPDLLOrvex& sdk) { return sdk.AddCruise(cameraId, struCruiseInfo, nTimeout); });
}

int32_t ORVEX_DeleteCruise(int32_t nPDLLHandle, const char* cameraId, int32_t id, int nTimeout)
{
    return WithInstance(nPDLLHandle, cameraId,
                        [&](CPDLLOrvex& sdk) { return sdk.DeleteCruise(cameraId, id, nTimeout); });
}

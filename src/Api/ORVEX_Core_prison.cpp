#include "Api/Guard.h"

int32_t ORVEX_GetDeviceDiskInfoCount(int32_t nPDLLHandle, const char* szDevId, const int32_t& nInfoCount,
                                     const int32_t& nSequence, int nTimeout)
{
    return WithInstance(nPDLLHandle, szDevId != nullptr, [&](CPDLLOrvex& sdk) {
        return sdk.GetDeviceDiskInfoCount(szDevId, AsOutput(nInfoCount), AsOutput(nSequence), nTimeout);
    });
}

int32_t ORVEX_GetDeviceDiskInfo(int32_t nPDLLHandle, int32_t nSequence, Device_Disk_Info_t* pDiskInfo)
{
    return WithInstance(nPDLLHandle, pDiskInfo && nSequence >= 0,
                        [&](CPDLLOrvex& sdk) { return sdk.GetDeviceDiskInfo(nSequence, *pDiskInfo); });
}

int32_t ORVEX_SetDevBurnerHeader(int32_t nPDLLHandle, DevBurnerInfoHeader_t* pInfoHeader,
                                 TrialFormAttrName_t* pAttrName, int nTimeout)
{
    return WithInstance(nPDLLHandle, pInfoHeader && pAttrName, [&](CPDLLOrvex& sdk) {
        return sdk.SetDevBurnerHeader(*pInfoHeader, *pAttrName, nTimeout);
    });
}

int32_t ORVEX_ControlDevBurner(int32_t nPDLLHandle, Control_Dev_Burner_Request_t* pControlDevBurnerRequest,
                               int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pControlDevBurnerRequest != nullptr, [&](CPDLLOrvex& sdk) {
        return sdk.ControlDevBurner(*pControlDevBurnerRequest, nTimeout);
    });
}

int32_t ORVEX_GetDevBurnerCDState(int32_t nPDLLHandle, Dev_Burner_CDState_Request_t* pDevBurnerCDStateRequest,
                                  Dev_Burner_CDState_Reponse_t* pDevBurnerCDStateResponse, int32_t nTimeout)
{
    return WithInstance(
        nPDLLHandle, pDevBurnerCDStateRequest && pDevBurnerCDStateResponse, [&](CPDLLOrvex& sdk) {
            return sdk.GetDevBurnerCDState(*pDevBurnerCDStateRequest, *pDevBurnerCDStateResponse, nTimeout);
        });
}

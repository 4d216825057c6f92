#include "Api/Guard.h"

int32_t ORVEX_CheckRealPlayAuth(int32_t nPDLLHandle, const char* szIP, int nPort, const char* szDvrCode,
                                const char* szToken, bool& bSuccess, char* szErrMsg, int32_t nTimeout)
{
    const bool bValid = szIP && nPort >= 0 && szDvrCode && szToken && szErrMsg;
    return WithInstance(nPDLLHandle, bValid, [&](CPDLLOrvex& sdk) {
        return sdk.CheckRealPlayAuth(szIP, nPort, szDvrCode, szToken, bSuccess, szErrMsg, nTimeout);
    });
}

int32_t ORVEX_CheckPlaybackAuth(int32_t nPDLLHandle, const char* szIP, int nPort, const char* szFileId,
                                const char* szToken, bool& bSuccess, char* szErrMsg, int32_t nTimeout)
{
    const bool bValid = szIP && nPort >= 0 && szFileId && szToken && szErrMsg;
    return WithInstance(nPDLLHandle, bValid, [&](CPDLLOrvex& sdk) {
        return sdk.CheckPlaybackAuth(szIP, nPort, szFileId, szToken, bSuccess, szErrMsg, nTimeout);
    });
}

#include "Api/Guard.h"

int32_t ORVEX_SaveRemoteFile(int32_t nPDLLHandle, Save_File_Info stuFileInfo, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle,
                        [&](CPDLLOrvex& sdk) { return sdk.SaveRemoteFile(stuFileInfo, nTimeout); });
}

int32_t ORVEX_SetOperatorRemoteFileCallback(int32_t nPDLLHandle, fORVEXOperatorRemoteFileCallback fun,
                                            void* pUser)
{
    return SetCallback(nPDLLHandle, &CallbackRegistry::SetOperatorRemoteFileCallback, fun, pUser);
}

int32_t ORVEX_ShareVideo(int32_t nPDLLHandle, ShareVideoInfo* pVideoInfo, int32_t nVideoCount,
                         int32_t* pUserId, int32_t nUserCount, const char* szMsg, int32_t nTimeout)
{
    const bool bValid = pVideoInfo && nVideoCount >= 0 && pUserId && nUserCount >= 0 && szMsg;
    return WithInstance(nPDLLHandle, bValid, [&](CPDLLOrvex& sdk) {
        return sdk.ShareVideo(pVideoInfo, nVideoCount, pUserId, nUserCount, szMsg, nTimeout);
    });
}

int32_t ORVEX_SetShareVideoCallback(int32_t nPDLLHandle, fORVEXShareVideoCallback fun, void* pUser)
{
    return SetCallback(nPDLLHandle, &CallbackRegistry::SetORVEXShareVideoCallback, fun, pUser);
}

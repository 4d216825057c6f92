#include "Api/Guard.h"

int32_t ORVEX_QueryPersonCount(int32_t nPDLLHandle, const char* szCameraId, const uint32_t& nQuerySeq,
                               const uint32_t& totalCount, uint32_t nStartTime, uint32_t nEndTime,
                               int nGranularity, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, szCameraId != nullptr, [&](CPDLLOrvex& sdk) {
        return sdk.QueryPersonCount(szCameraId, AsOutput(nQuerySeq), AsOutput(totalCount), nStartTime,
                                    nEndTime, nGranularity, nTimeout);
    });
}

int32_t ORVEX_QueryPersonCountBypage(int32_t nPDLLHandle, const char* szCameraId, uint32_t nQuerySeq,
                                     uint32_t nIndex, uint32_t nCount, Person_Count_Info_t* nPersonInfo,
                                     int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, szCameraId && nPersonInfo, [&](CPDLLOrvex& sdk) {
        return sdk.QueryPersonCountBypage(szCameraId, nQuerySeq, nIndex, nCount, nPersonInfo, nTimeout);
    });
}

int32_t ORVEX_StopQueryPersonCount(int32_t nPDLLHandle, const char* szCameraId, uint32_t nQuerySeq,
                                   int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, szCameraId != nullptr, [&](CPDLLOrvex& sdk) {
        return sdk.StopQueryPersonCount(szCameraId, nQuerySeq, nTimeout);
    });
}

int32_t ORVEX_GetPeopleCount(int32_t nPDLLHandle, Get_People_Count_t* pGetPCount, int32_t /*nTimeout*/)
{
    return WithInstance(nPDLLHandle, pGetPCount, [](CPDLLOrvex&) { return CPDLLOrvex::GetPeopleCount(); });
}

#include "Instance/PDLLOrvex.h"

#include <Calyx/Intelligent.h>

int CPDLLOrvex::QueryPersonCount(const char* szCameraId, uint32_t& nQuerySeq, uint32_t& totalCount,
                                 uint32_t nStartTime, uint32_t nEndTime, int nGranularity, int nTimeout)
{
    return Await(
        m_pSDKIntelligent->QueryPersonCount(szCameraId, nStartTime, nEndTime, nGranularity), nTimeout,
        [&](int nSeq) { return m_pMessageQueue->GetQuerySessionandTotalCount(nSeq, nQuerySeq, totalCount); });
}

int CPDLLOrvex::QueryPersonCountBypage(const char* szCameraId, uint32_t nQuerySeq, uint32_t nIndex,
                                       uint32_t nCount, Person_Count_Info_t* pPersonInfo, int nTimeout)
{
    return Await(m_pSDKIntelligent->QueryPersonCountBypage(szCameraId, nQuerySeq, nIndex, nCount), nTimeout,
                 [&](int nSeq) { return m_pMessageQueue->GetPersonCountInfo(nSeq, pPersonInfo, nCount); });
}

int CPDLLOrvex::StopQueryPersonCount(const char* szCameraId, uint32_t nQuerySeq, int nTimeout)
{
    return Await(m_pSDKIntelligent->StopQueryPersonCount(szCameraId, nQuerySeq), nTimeout);
}

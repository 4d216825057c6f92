#include "Instance/PDLLOrvex.h"

#include <Calyx/Ptz.h>
#include <tevo/Deadline.h>

namespace {

/// For the query that the library makes by itself.
constexpr int kNoClient = 0;

} // namespace

int CPDLLOrvex::QueryCruise(const char* cameraId, int clientId, int nTimeout)
{
    return AwaitUnchecked(m_pMessageQueue->QueryCruise(cameraId, clientId, *m_pSDKPtz), nTimeout);
}

int CPDLLOrvex::PtzCruiseOperation(const char* cameraId, int cruiseId, int cmd, int nTimeout)
{
    return AwaitUnchecked(m_pSDKPtz->PtzCruiseOperation(cameraId, cruiseId, cmd), nTimeout);
}

int CPDLLOrvex::GetCruiseCount(const char* cameraId, int& iCruiseCount)
{
    m_pMessageQueue->GetCruiseCount(cameraId, iCruiseCount);
    return ORVEX_RET_SUCCESS;
}

int CPDLLOrvex::GetPrePointCountList(const char* cameraId, int* prePoint, int iCruiseCount)
{
    return m_pMessageQueue->GetCruisePrepointCountList(cameraId, prePoint, iCruiseCount);
}

int CPDLLOrvex::GetCruiseInfo(const char* cameraId, CruiseList_t& cruiseList)
{
    return m_pMessageQueue->GetCurise(cameraId, cruiseList);
}

int CPDLLOrvex::AddCruise(const char* cameraId, const CruiseInfo_t& cruise, int nTimeout)
{
    // The device takes only the whole document, so adding to an unread one would erase the other cruises.
    const tevo::Deadline deadline(nTimeout);
    if (!m_pMessageQueue->HasCruiseConfig(cameraId)) {
        if (const int nRet = QueryCruise(cameraId, kNoClient, nTimeout); nRet != ORVEX_RET_SUCCESS)
            return nRet;
    }
    int nSeq = -1;
    const int nRet = m_pMessageQueue->AddCruise(cameraId, cruise, *m_pSDKPtz, nSeq);
    return nRet == ORVEX_RET_SUCCESS ? Await(nSeq, deadline.RemainingMs()) : nRet;
}

int CPDLLOrvex::DeleteCruise(const char* cameraId, int id, int nTimeout)
{
    if (!m_pMessageQueue->HasCruiseConfig(cameraId))
        return ORVEX_RET_SUCCESS;
    int nSeq = -1;
    const int nRet = m_pMessageQueue->DeleteCruise(cameraId, id, *m_pSDKPtz, nSeq);
    return nRet == ORVEX_RET_SUCCESS ? Await(nSeq, nTimeout) : nRet;
}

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

// The device takes only the whole document, so an edit that starts from an older copy would erase the cruises
// that another client has saved since. Each edit starts from the device's own, queried anew.
int CPDLLOrvex::EditCruise(const char* cameraId, int nTimeout, const std::function<int(int, int&)>& edit)
{
    const tevo::Deadline deadline(nTimeout);
    int nSeq = -1;
    {
        const tevo::TimedMutexGuard turn(m_pMessageQueue->EditTurn(cameraId), deadline);
        if (!turn)
            return ORVEX_CORE_ERROR_TIMEOUT;
        const int nQuery = m_pMessageQueue->QueryCruise(cameraId, kNoClient, *m_pSDKPtz);
        if (const int nRet = Await(nQuery, deadline.RemainingMs()); nRet != ORVEX_RET_SUCCESS)
            return nRet;
        if (const int nRet = edit(nQuery, nSeq); nRet != ORVEX_RET_SUCCESS)
            return nRet;
    }
    return Await(nSeq, deadline.RemainingMs());
}

int CPDLLOrvex::AddCruise(const char* cameraId, const CruiseInfo_t& cruise, int nTimeout)
{
    return EditCruise(cameraId, nTimeout, [&](int nQuery, int& nSeq) {
        return m_pMessageQueue->AddCruise(cameraId, cruise, *m_pSDKPtz, nQuery, nSeq);
    });
}

int CPDLLOrvex::DeleteCruise(const char* cameraId, int id, int nTimeout)
{
    return EditCruise(cameraId, nTimeout, [&](int nQuery, int& nSeq) {
        return m_pMessageQueue->DeleteCruise(cameraId, id, *m_pSDKPtz, nQuery, nSeq);
    });
}

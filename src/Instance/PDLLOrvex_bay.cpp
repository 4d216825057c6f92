#include "Common/Text.h"
#include "DataMgr/BayRecords.h"
#include "Instance/PDLLOrvex.h"

#include <Calyx/Bay.h>
#include <Calyx/General.h>

namespace {

constexpr int kPicMonitorTimeoutMs = 10000;
constexpr int kUnsubscribe = 0;
constexpr int kSubscribe = 1;

} // namespace

int CPDLLOrvex::StartPicketMonitor(const char* cameraId, fPicDataCallback funCB, void* pCBParam,
                                   orvex_bay_monitor_e eBayType)
{
    const auto pMonitor = std::make_shared<PictureMonitors::Monitor>(funCB, pCBParam);
    // This callback alone is not given the handle, so it cannot go through CallApplication(). The platform
    // gets the user pointer too, but it is the monitor's that is passed on.
    const auto forward = [pMonitor, nHandle = m_nPDLLHandle](int nSession, const char* szCameraId,
                                                             char* pData, int nLength, void*,
                                                             Orvex::picdata_notify_e notify) {
        pMonitor->Pass(nSession, [&](fPicDataCallback pFun, void* pUser) {
            const CallbackScope scope(nHandle);
            tevo::Contain("a picture callback of the application", [&] {
                pFun(nSession, szCameraId, pData, nLength, pUser,
                     static_cast<orvex_picdata_notify_e>(notify));
            });
        });
    };
    const auto type = static_cast<Orvex::bay_monitor_e>(eBayType);
    const int nSeq = m_pSDKBay->StartPicMonitor(cameraId, forward, pCBParam, type);
    if (nSeq >= 0)
        m_picMonitors.Add(nSeq, pMonitor);
    const int nRet = Await(nSeq, kPicMonitorTimeoutMs);
    // A monitor that the platform starts after all, as a late answer would tell, stays silent.
    if (nRet != ORVEX_RET_SUCCESS) {
        m_picMonitors.End(nSeq);
        pMonitor->End();
    }
    return nRet;
}

// The monitor ends here whatever the platform answers, as a talk does.
int CPDLLOrvex::StopPicketMonitor(int sessionId)
{
    const int nSeq = m_pSDKBay->StopPicMonitor(sessionId);
    m_picMonitors.End(sessionId);
    return Await(nSeq, kPicMonitorTimeoutMs);
}

int CPDLLOrvex::SubscribeAreaSpeedDetectInfo(int nSubscribeFlag, int nTimeout)
{
    return Await(m_pSDKBay->SubscribeAreaSpeedDetect(nSubscribeFlag), nTimeout);
}

int CPDLLOrvex::SubscribeBayCarInfo(const Subscribe_Bay_Car_Info_t& info, int nTimeout)
{
    if (info.nSubscribeFlag == kUnsubscribe) {
        m_pMessageQueue->DelBayCarInfo(info);
        return ORVEX_RET_SUCCESS;
    }
    m_pMessageQueue->SetBayCarInfo(info);
    if (PictureService::IsRegistered())
        return ORVEX_RET_SUCCESS;
    return Await(m_pSDKGeneral->GetServerInfo(Orvex::SERVER_TYPE_INFO_PCS), nTimeout, [&](int nSeq) {
        const Server_Info_t centre = m_pMessageQueue->TakeServerInfo(nSeq);
        return PictureService::Connect2Pcs(centre.ip, centre.port);
    });
}

int CPDLLOrvex::SubscribeTrafficFlow(const Subscribe_Traffic_Flow_Info_t& info, int nTimeout)
{
    std::optional<int> nSeq;
    {
        // The platform must hear of first subscriptions and last removals in the order in which they happen.
        const auto guard = m_pMessageQueue->HoldTrafficFlowInfo();
        if (info.nSubscribeFlag == kUnsubscribe)
            m_pMessageQueue->DelTrafficFlowInfo(info);
        if (m_pMessageQueue->GetTrafficFlowCount() == 0)
            nSeq = m_pSDKBay->SubscribeTrafficFlow(info.nSubscribeFlag);
        const bool bRefused = nSeq && *nSeq < 0;
        if (info.nSubscribeFlag == kSubscribe && !bRefused)
            m_pMessageQueue->SetTrafficFlowInfo(info);
    }
    return nSeq ? Await(*nSeq, nTimeout) : ORVEX_RET_SUCCESS;
}

int CPDLLOrvex::QueryTrafficViolation(Traffic_Violation_Info_t& violation, int nTimeout)
{
    const int nSeq = m_pSDKBay->QueryTrafficViolation(TextOf(violation.szRecordId).c_str());
    return AwaitViolation(nSeq, nTimeout, violation);
}

int CPDLLOrvex::WriteTrafficViolationInfo(Traffic_Violation_Info_t& violation, int nTimeout)
{
    Orvex::tagTrafficViolation converted{};
    CopyRecord(converted, violation);
    return AwaitViolation(m_pSDKBay->WriteTrafficViolation(converted), nTimeout, violation);
}

int CPDLLOrvex::AwaitViolation(int nSeq, int nTimeout, Traffic_Violation_Info_t& violation)
{
    return Await(nSeq, nTimeout, [&](int) {
        const auto answer = m_pMessageQueue->GetTrafficViolationInfo(nSeq);
        if (!answer)
            return ORVEX_CORE_ERROR_SYNCFUN_ERROR;
        violation = *answer;
        return ORVEX_RET_SUCCESS;
    });
}

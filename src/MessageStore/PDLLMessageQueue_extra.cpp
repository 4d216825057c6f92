#include "MessageStore/PDLLMessageQueue.h"

#include <algorithm>

void CPDLLMessageQueue::RegisterExtraHandlers()
{
    RegisterHandler(PDLL_MSG_RECORD_OPERATE, &CPDLLMessageQueue::WakeWaiter);
    RegisterHandler(PDLL_MSG_ISSUE, &CPDLLMessageQueue::OnOrvexCallBackIssueInfo);
    RegisterHandler(PDLL_MSG_3G_FLOW, &CPDLLMessageQueue::OnOrvexCallBack3GFlowInfo);
    RegisterHandler(PDLL_MSG_DEVICE_SNAP, &CPDLLMessageQueue::OnOrvexCallBackRemoteDeviceSnap);
    RegisterHandler(PDLL_MSG_BUS_SCHEDULE, &CPDLLMessageQueue::OnOrvexCallbackBusScheduleChange);
    RegisterHandler(PDLL_MSG_BUS_SCHEDULE_STATE, &CPDLLMessageQueue::OnOrvexCallbackBusScheduleStateChange);
    RegisterHandler(PDLL_MSG_DISPATCH, &CPDLLMessageQueue::OnOrvexCallbackDispitchInfo);
}

void CPDLLMessageQueue::OnOrvexCallBackIssueInfo(PDLLIssueInfo& msg)
{
    if (!m_pIssueCB.IsSet())
        return;
    const auto pInfo = std::make_unique<Issue_Info_t>(); // too large for the stack
    std::copy(msg.issues.begin(), msg.issues.end(), pInfo->oneIssueInfo);
    pInfo->nSize = static_cast<int>(msg.issues.size());
    m_pIssueCB.Fire(m_nPDLLHandle, pInfo.get());
}

void CPDLLMessageQueue::OnOrvexCallBack3GFlowInfo(PDLLDev3GFlowInfo& msg)
{
    const auto held = m_3GFlowInfoCB.Hold(); // a setter on another thread does not split the report
    for (auto& [deviceId, flow] : msg.Dev3GFlow)
        m_3GFlowInfoCB.Fire(m_nPDLLHandle, &flow);
}

void CPDLLMessageQueue::OnOrvexCallBackRemoteDeviceSnap(PDLLRemoteDeviceSnapResult& msg)
{
    m_pRemoteDeviceSnapCB.Fire(m_nPDLLHandle, msg.szCameraId, msg.path);
}

void CPDLLMessageQueue::OnOrvexCallbackBusScheduleChange(PDLLBusScheduleChange& msg)
{
    m_pBusScheduleCB.Fire(m_nPDLLHandle, msg.LineId);
}

void CPDLLMessageQueue::OnOrvexCallbackBusScheduleStateChange(PDLLBusScheduleStateChange& msg)
{
    m_pBusScheduleStateCB.Fire(m_nPDLLHandle, msg.LineId, msg.nLineType, msg.nPlanId, msg.nState,
                               msg.strDevId, msg.strTime);
}

void CPDLLMessageQueue::OnOrvexCallbackDispitchInfo(PDLLNotifyDispatchInfo& msg)
{
    m_pDispitchInfoCB.Fire(m_nPDLLHandle, msg.nPlanId, msg.strLinName, msg.nDisPatchTime, msg.nState,
                           msg.strDevName, msg.nDepartTime);
}

void CPDLLMessageQueue::OnOrvexCallBackOsdTemp(PDLLOSDTempInfo& msg)
{
    m_pOSDTempCB.Fire(m_nPDLLHandle, msg.szXml.data(), static_cast<int32_t>(msg.szXml.size()));
}

void CPDLLMessageQueue::OnOrvexCallBackHistoryOsd(PDLLHistoryOSDInfo& msg)
{
    m_pHistoryOSDCB.Fire(m_nPDLLHandle, msg.szXml.data(), static_cast<int32_t>(msg.szXml.size()));
}

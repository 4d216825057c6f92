#include "MessageStore/PDLLMessageQueue.h"

void CPDLLMessageQueue::RegisterAlarmHostHandlers()
{
    RegisterHandler(PDLL_MSG_VIDEO_ALARM_HOST, &CPDLLMessageQueue::OnOrvexCallBackVideAlarmHostStatus);
    RegisterHandler(PDLL_MSG_NET_ALARM_HOST, &CPDLLMessageQueue::OnOrvexCallBackNetAlarmHostStatus);
    RegisterHandler(PDLL_MSG_POWER_GRID, &CPDLLMessageQueue::OnOrvexCallBakPowerReport);
}

void CPDLLMessageQueue::OnOrvexCallBackVideAlarmHostStatus(PDLLVideoAlarmHostStatus& msg)
{
    if (!m_pVideoAlarmStatusCB.IsSet())
        return;
    msg.Log();
    m_pVideoAlarmStatusCB.Fire(m_nPDLLHandle, msg.szDeviceId, msg.nChalNO, msg.nStatus);
}

void CPDLLMessageQueue::OnOrvexCallBackNetAlarmHostStatus(PDLLNetAlarmHostStatus& msg)
{
    if (!m_pNetAlarmStatusCB.IsSet())
        return;
    msg.Log();
    m_pNetAlarmStatusCB.Fire(m_nPDLLHandle, msg.szDeviceId, msg.nRType, msg.nOptType, msg.nStatus);
}

void CPDLLMessageQueue::OnOrvexCallBakPowerReport(PDLLPowerGridReport& msg)
{
    m_pPowerGridReportCB.Fire(m_nPDLLHandle, msg.szId, msg.szData);
}

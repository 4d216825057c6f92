#include "MessageStore/PDLLMessageQueue.h"

void CPDLLMessageQueue::RegisterPtzHandlers()
{
    RegisterHandler(PDLL_MSG_PLAYBACK, &CPDLLMessageQueue::WakeWaiter);
    RegisterHandler(PDLL_MSG_PTZ_SIT_ALARM, &CPDLLMessageQueue::OnOrvexCallBackPtzSitAlarm);
    RegisterHandler(PDLL_MSG_CHANNEL_VIEW, &CPDLLMessageQueue::OnChannelViewInfoReport);
}

void CPDLLMessageQueue::OnOrvexCallBackPtzSitAlarm(PDLLPtzSitAlarmInfo& msg)
{
    m_pPtzSitAlarmInfoCB.Fire(m_nPDLLHandle, &msg.PtzSitAlarmInfo);
}

void CPDLLMessageQueue::OnChannelViewInfoReport(PDLLChannelViewInfoReport& msg)
{
    TEVO_LOG_INFO(
        "[ORVEX_CORE]OnChannelViewInfoReport():CamearId[%s],nDistance[%d],nAngelH[%d],nAzimuthH[%d],"
        "nInclinationH[%d]",
        msg.strCameraId.c_str(), msg.nDistance, msg.nAngelH, msg.nAzimuthH, msg.nInclinationH);
    m_pChannelViewInfoCB.Fire(m_nPDLLHandle, msg.strCameraId.c_str(), msg.nDistance, msg.nAngelH,
                              msg.nAzimuthH, msg.nInclinationH);
}

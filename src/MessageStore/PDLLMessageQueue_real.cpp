#include "MessageStore/PDLLMessageQueue.h"

void CPDLLMessageQueue::RegisterRealHandlers()
{
    RegisterHandler(PDLL_MSG_RTSP_DISCONNECT, &CPDLLMessageQueue::OnVideoRTSPDisconnectReport);
}

void CPDLLMessageQueue::OnVideoRTSPDisconnectReport(PDLLVideoRTSPDisConnectCallbackInfo& msg)
{
    TEVO_LOG_INFO("[ORVEX_CORE]sequence[%d],nPlayMode[%d]", msg.m_nSeq, msg.m_nPlayMode);
    m_pVideoRTSPDisConnectCB.Fire(m_nPDLLHandle, msg.m_nSeq, msg.m_nPlayMode);
}

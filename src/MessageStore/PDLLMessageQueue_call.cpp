#include "MessageStore/PDLLMessageQueue.h"

void CPDLLMessageQueue::RegisterCallHandlers()
{
    RegisterHandler(PDLL_MSG_INVITE_CALL, &CPDLLMessageQueue::OnOrvexInviteCallParamNotify);
    RegisterHandler(PDLL_MSG_START_CALL, &CPDLLMessageQueue::OnOrvexStartCallParamNotify);
    RegisterHandler(PDLL_MSG_INVITE_VT_CALL, &CPDLLMessageQueue::OnVtCallInviteParamNotify);
    RegisterHandler(PDLL_MSG_RING, &CPDLLMessageQueue::OnRingParamNotify);
    RegisterHandler(PDLL_MSG_BUSY_VT_CALL, &CPDLLMessageQueue::OnBusyVtCallParamNotify);
}

void CPDLLMessageQueue::OnOrvexInviteCallParamNotify(PDLLInviteCallParamInfo& msg)
{
    WakeWaiter(msg);
    m_pInviteCallParamCB.Fire(m_nPDLLHandle, &msg.m_param);
}

void CPDLLMessageQueue::OnOrvexStartCallParamNotify(PDLLStartCallParamInfo& msg)
{
    msg.m_param.returnValue = msg.m_nRet;
    msg.m_param.seq = msg.m_nSeq;
    m_pStartCallParamCB.Fire(m_nPDLLHandle, &msg.m_param);
}

void CPDLLMessageQueue::OnVtCallInviteParamNotify(PDLLInviteVtCallParamInfo& msg)
{
    if (!m_pInviteVtCallParamCB.IsSet())
        return;
    TEVO_LOG_INFO("m_pInviteVtCallParamCB() szCameraId = [%s] rtpServIP = [%s] szUserId = [%s]",
                  msg.m_param.szCameraId, msg.m_param.rtpServIP, msg.m_param.szUserId);
    m_pInviteVtCallParamCB.Fire(m_nPDLLHandle, &msg.m_param);
}

void CPDLLMessageQueue::OnRingParamNotify(PDLLRingParamInfo& msg)
{
    m_pRingParamCB.Fire(m_nPDLLHandle, &msg.m_param);
}

void CPDLLMessageQueue::OnBusyVtCallParamNotify(PDLLBusyVtCallParamInfo& msg)
{
    m_pBusyVtCallParamCB.Fire(m_nPDLLHandle, &msg.m_param);
}

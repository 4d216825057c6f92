#include "MessageStore/PDLLMessageQueue.h"

void CPDLLMessageQueue::RegisterTalkHandlers()
{
    RegisterHandler(PDLL_MSG_TALK_PARAM, &CPDLLMessageQueue::OnOrvexCallBackTalkParam);
    RegisterHandler(PDLL_MSG_BROADCAST_STATUS, &CPDLLMessageQueue::OnOrvexCallBackBroadcastReportStatus);
}

void CPDLLMessageQueue::OnOrvexCallBackTalkParam(PDLLTalkParam& msg)
{
    const Talk_Param_t& param = msg.m_TalkParam;
    m_pTalkParamCB.Fire(m_nPDLLHandle, param.talkType, param.audioType, param.audioBit, param.sampleRate,
                        param.transMode);
}

void CPDLLMessageQueue::OnOrvexCallBackBroadcastReportStatus(PDLLBroadCastReportStatus& msg)
{
    m_pBroadcastReportStatusCB.Fire(m_nPDLLHandle, msg.szCameraId, msg.nRType, msg.nTime, msg.nStatus);
}

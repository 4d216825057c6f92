#include "MessageStore/PDLLMessageQueue.h"

void CPDLLMessageQueue::RegisterJsonHandlers()
{
    RegisterHandler(PDLL_MSG_JSON, &CPDLLMessageQueue::OnOrvexCallbackGeneralJsonTransport);
}

void CPDLLMessageQueue::OnOrvexCallbackGeneralJsonTransport(PDLLGeneralJsonResult& msg)
{
    const bool bRecordLocks = msg.strJsonResult.find("record.queryLockInfo") != std::string::npos;
    if (bRecordLocks) {
        // Kept here, on the worker, by the decision that the intake took.
        const AnswerIntake intake(*this, msg.m_nSeq, msg.m_nAnswer);
        SetRecordLockInfo(msg.m_nSeq, msg.strJsonResult);
    }

    if (!SetEventBySeq(msg.m_nSeq, msg.m_nRet, msg.m_nAnswer))
        TEVO_LOG_INFO("pEvent == NULL(GetEventInfoBySeq) m_sequence = [%d]", msg.m_nSeq);
    if (msg.m_nRet == ORVEX_RET_SUCCESS && !bRecordLocks)
        m_pGeneralJsonCB.Fire(m_nPDLLHandle, msg.strJsonResult);
}

#include "MessageStore/PDLLMessageQueue.h"

void CPDLLMessageQueue::RegisterDoorHandlers()
{
    RegisterHandler(PDLL_MSG_DOOR_STATUS, &CPDLLMessageQueue::OnPecDoorStatusNotify);
}

void CPDLLMessageQueue::OnPecDoorStatusNotify(PDLLPecDoorReportInfo& msg)
{
    m_pPecDoorStarusCB.Fire(m_nPDLLHandle, msg.szCameraId.c_str(), msg.doorStatus, msg.time);
}

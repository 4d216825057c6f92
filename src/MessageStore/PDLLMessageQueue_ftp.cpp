#include "MessageStore/PDLLMessageQueue.h"

void CPDLLMessageQueue::RegisterFtpHandlers()
{
    RegisterHandler(PDLL_MSG_FTP_PIC, &CPDLLMessageQueue::WakeWaiter);
    RegisterHandler(PDLL_MSG_FTP_PATH, &CPDLLMessageQueue::OnGetFtpPath);
}

void CPDLLMessageQueue::OnGetFtpPath(PDLLGetFtpRelativePath& msg)
{
    TEVO_LOG_INFO("UpdateFtpInfo() begin");
    AnnounceFtpServers(m_probes, msg.ftpType, msg.url, msg.user, msg.pwd);
}

#include "MessageStore/PDLLMessageQueue.h"

void CPDLLMessageQueue::RegisterShareHandlers()
{
    RegisterHandler(PDLL_MSG_REMOTE_FILE, &CPDLLMessageQueue::OnOrvexCallBackRemoteFile);
    RegisterHandler(PDLL_MSG_SHARE_VIDEO, &CPDLLMessageQueue::OnOrvexCallBackShareVideo);
}

void CPDLLMessageQueue::OnOrvexCallBackRemoteFile(PDLLRemoteFileResult& msg)
{
    m_pRemoteFilCB.Fire(m_nPDLLHandle, msg.path, msg.url, OP_ROMOTE_FILE_TYPE_UP, msg.ret);
}

void CPDLLMessageQueue::OnOrvexCallBackShareVideo(PDLLShareVideoInfo& msg)
{
    m_pShareVideoCallbackCB.Fire(m_nPDLLHandle, msg.videos.empty() ? nullptr : msg.videos.data(),
                                 static_cast<int>(msg.videos.size()), msg.szMsg, msg.nSrcUserId,
                                 msg.szSrcUserName);
}

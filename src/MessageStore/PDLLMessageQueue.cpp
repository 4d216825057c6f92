#include "MessageStore/PDLLMessageQueue.h"

namespace {

constexpr size_t kMaxWaitingMessages = 65536;

} // namespace

CPDLLMessageQueue::CPDLLMessageQueue(int nPDLLHandle, IStoreOwner& owner)
    : DMessageQueueTpl(kMaxWaitingMessages), m_nPDLLHandle(nPDLLHandle), m_owner(owner)
{
    RegisterSessionHandlers();
    RegisterPtzHandlers();
    RegisterOrgHandlers();
    RegisterTalkHandlers();
    RegisterCallHandlers();
    RegisterDoorHandlers();
    RegisterJsonHandlers();
    RegisterExtraHandlers();
    RegisterShareHandlers();
    RegisterRealHandlers();
    RegisterAlarmHandlers();
    RegisterAlarmHostHandlers();
    RegisterFtpHandlers();
    RegisterBayHandlers();

    m_nTimerID = m_FlowTimer.CreateTimer(&m_flowReportHandler);
    JoinPictureService(); // last: from here on its thread may call the store
}

CPDLLMessageQueue::~CPDLLMessageQueue()
{
    Shutdown();
    BreakPcs();
}

void CPDLLMessageQueue::StopProbes()
{
    m_probes.Stop();
    EndFtpAnnouncements();
}

void CPDLLMessageQueue::Shutdown()
{
    Stop(); // first, because a handler can start a timer
    StopProbes();
    m_reLogin.Shutdown();
    m_FlowTimer.DestroyTimer(m_nTimerID);
}

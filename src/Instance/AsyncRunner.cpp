#include "Instance/AsyncRunner.h"

#include "Common/CallbackScope.h"

#include <orvex/ORVEX_Core_Error.h>

#include <optional>

int AsyncRunner::Restart(const std::function<int()>& send, std::function<void(int nSeq)> finish)
{
    const int nSeq = WaitPermit::IsAvailable(this) ? send() : -1;
    if (nSeq < 0)
        return ORVEX_CORE_ERROR_SYNCFUN_ERROR;
    std::optional<WaitPermit> permit(this);
    if (!*permit)
        return ORVEX_CORE_ERROR_SYNCFUN_ERROR;

    const tevo::DMutexGuard guard(m_mutex);
    m_runner.Stop();
    permit.reset(); // or the new run would take this thread for one that waits for it, and borrow its locks
    m_run = [nSeq, finish = std::move(finish)] { finish(nSeq); };
    m_runner.m_arg = this;
    m_runner.m_func = ThreadBody;
    if (m_runner.Start() == 0)
        return ORVEX_RET_SUCCESS;
    m_run = nullptr; // and with it what the run would have kept
    return ORVEX_CORE_ERROR_SYNCFUN_ERROR;
}

void AsyncRunner::Stop()
{
    const tevo::DMutexGuard guard(m_mutex);
    m_runner.Stop();
}

int AsyncRunner::ThreadBody(void* pSelf, void*)
{
    const CallbackScope scope(pSelf);
    static_cast<AsyncRunner*>(pSelf)->m_run();
    return 0;
}

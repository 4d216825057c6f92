#pragma once

#include "Common/CallbackScope.h"

#include <orvex/ORVEX_Core_Error.h>
#include <tevo/DMutex.h>

/// An application callback with its user pointer.
///
/// The mutex is held while the callback runs, so once a setter has returned the old pair is neither running
/// on another thread nor called again. It is recursive: a callback may replace itself.
template <class Function>
class CallbackSlot
{
public:
    /// 1009 for a null function, which leaves the slot as it was.
    int Set(Function pFun, void* pUser)
    {
        return pFun ? SetOrClear(pFun, pUser) : ORVEX_CORE_ERROR_INVALID_PARAM;
    }

    /// A null function switches the delivery off.
    int SetOrClear(Function pFun, void* pUser)
    {
        const tevo::DMutexGuard guard(m_mutex);
        m_pFun = pFun;
        m_pUser = pUser;
        return ORVEX_RET_SUCCESS;
    }

    bool IsSet() const
    {
        const tevo::DMutexGuard guard(m_mutex);
        return m_pFun != nullptr;
    }

    /// Calls the function, if there is one, with the handle, these arguments and the user pointer.
    template <class... Args>
    void Fire(int nPDLLHandle, Args... args) const
    {
        const tevo::DMutexGuard guard(m_mutex);
        if (m_pFun)
            CallApplication(m_pFun, nPDLLHandle, args..., m_pUser);
    }

    /// Keeps the setters out across several steps.
    [[nodiscard]] tevo::DMutexGuard Hold() const { return tevo::DMutexGuard(m_mutex); }

private:
    mutable tevo::DMutex m_mutex;
    Function m_pFun = nullptr;
    void* m_pUser = nullptr;
};

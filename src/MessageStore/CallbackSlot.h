#pragma once

#include "Common/CallbackLock.h"

#include <orvex/ORVEX_Core_Error.h>

/// An application callback with its user pointer.
///
/// The lock is held while the callback runs, so once a setter has returned the old pair is not called again.
/// Nor is it still running, unless it is that setter's caller or is waiting for it.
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
        const CallbackLock::Guard guard(m_lock);
        m_pFun = pFun;
        m_pUser = pUser;
        return ORVEX_RET_SUCCESS;
    }

    bool IsSet() const
    {
        const CallbackLock::Guard guard(m_lock);
        return m_pFun != nullptr;
    }

    /// Calls the function, if there is one, with the handle, these arguments and the user pointer.
    template <class... Args>
    void Fire(int nPDLLHandle, Args... args) const
    {
        const CallbackLock::Guard guard(m_lock);
        if (m_pFun)
            CallApplication(m_pFun, nPDLLHandle, args..., m_pUser);
    }

    /// Keeps the setters out across several steps.
    [[nodiscard]] CallbackLock::Guard Hold() const { return CallbackLock::Guard(m_lock); }

private:
    mutable CallbackLock m_lock;
    Function m_pFun = nullptr;
    void* m_pUser = nullptr;
};

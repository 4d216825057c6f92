#pragma once

#include "MessageStore/CallbackSlot.h"

#include <orvex/define/json.h>

#include <string>

/// The plain and the extended JSON callback. Unlike all others they share one user pointer and one lock.
class JsonCallbacks
{
public:
    int SetPlain(fORVEXGeneralJsonTransportCallback pFun, void* pUser) { return Set(m_pPlain, pFun, pUser); }
    int SetExtended(fORVEXGeneralJsonTransportCallbackEx pFun, void* pUser)
    {
        return Set(m_pExtended, pFun, pUser);
    }

    void Fire(int nPDLLHandle, const std::string& text) const
    {
        const CallbackLock::Guard guard(m_lock);
        if (m_pPlain)
            CallApplication(m_pPlain, nPDLLHandle, text.c_str(), m_pUser);
        if (m_pExtended)
            CallApplication(m_pExtended, nPDLLHandle, text.c_str(), static_cast<int>(text.size()), m_pUser);
    }

private:
    template <class Function>
    int Set(Function& pSlot, Function pFun, void* pUser)
    {
        if (!pFun)
            return ORVEX_CORE_ERROR_INVALID_PARAM;
        const CallbackLock::Guard guard(m_lock);
        pSlot = pFun;
        m_pUser = pUser;
        return ORVEX_RET_SUCCESS;
    }

    mutable CallbackLock m_lock;
    fORVEXGeneralJsonTransportCallback m_pPlain = nullptr;
    fORVEXGeneralJsonTransportCallbackEx m_pExtended = nullptr;
    void* m_pUser = nullptr;
};

#include "Common/CallbackScope.h"

#include <mutex>

namespace {

std::mutex g_mtxPermits;
WaitPermit* g_pPermits = nullptr;

} // namespace

bool CallbackScope::IsInside(Owner owner)
{
    return Contains(t_pInnermost, owner);
}

bool CallbackScope::Contains(const CallbackScope* pInnermost, Owner owner)
{
    for (const CallbackScope* pScope = pInnermost; pScope; pScope = pScope->m_pOuter) {
        if (pScope->m_owner.id == owner.id)
            return true;
    }
    return false;
}

WaitPermit::WaitPermit(CallbackScope::Owner awaited) : m_awaited(awaited)
{
    if (!m_pScopes)
        return; // nobody waits for a thread that is outside every callback
    const std::lock_guard lock(g_mtxPermits);
    m_bGranted = !WouldWaitForThisThread(awaited);
    if (m_bGranted) {
        m_pNext = g_pPermits;
        g_pPermits = this;
    }
}

WaitPermit::~WaitPermit()
{
    if (!m_pScopes || !m_bGranted)
        return;
    const std::lock_guard lock(g_mtxPermits);
    WaitPermit** ppLink = &g_pPermits;
    while (*ppLink != this)
        ppLink = &(*ppLink)->m_pNext;
    *ppLink = m_pNext;
}

bool WaitPermit::IsAvailable(CallbackScope::Owner awaited)
{
    const std::lock_guard lock(g_mtxPermits);
    return !WouldWaitForThisThread(awaited);
}

// The granted permits never form a cycle, so the recursion ends.
bool WaitPermit::WouldWaitForThisThread(CallbackScope::Owner awaited)
{
    if (CallbackScope::IsInside(awaited))
        return true;
    for (const WaitPermit* pOther = g_pPermits; pOther; pOther = pOther->m_pNext) {
        if (CallbackScope::Contains(pOther->m_pScopes, awaited) && WouldWaitForThisThread(pOther->m_awaited))
            return true;
    }
    return false;
}

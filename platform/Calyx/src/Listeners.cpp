#include "Listeners.h"

#include <tevo/Contain.h>

#include <algorithm>

namespace Orvex::sim {

void Listeners::Add(fORVEXCallback pFun, void* pUser)
{
    const std::lock_guard lock(m_mutex);
    auto pList = std::make_shared<List>(*m_pList);
    pList->push_back(std::make_shared<Listener>(Listener{pFun, pUser}));
    m_pList = std::move(pList);
}

bool Listeners::Remove(fORVEXCallback pFun, void* pUser)
{
    std::unique_lock lock(m_mutex);
    auto pList = std::make_shared<List>(*m_pList);
    const auto found = std::find_if(pList->begin(), pList->end(), [&](const auto& pListener) {
        return pListener->pFun == pFun && pListener->pUser == pUser;
    });
    if (found == pList->end())
        return false;

    const std::shared_ptr<Listener> pRemoved = *found;
    pRemoved->bRemoved = true;
    pList->erase(found);
    m_pList = std::move(pList);
    m_callEnded.wait(lock, [&] {
        return std::all_of(pRemoved->callers.begin(), pRemoved->callers.end(),
                           [](std::thread::id caller) { return caller == std::this_thread::get_id(); });
    });
    return true;
}

int Listeners::Deliver(ORVEXCBMessage& msg)
{
    const std::thread::id self = std::this_thread::get_id();
    int nResult = 0;
    std::unique_lock lock(m_mutex);
    const std::shared_ptr<const List> pList = m_pList;
    for (const auto& pListener : *pList) {
        if (pListener->bRemoved)
            continue;
        std::vector<std::thread::id>& callers = pListener->callers;
        callers.push_back(self);
        lock.unlock();
        tevo::Contain("a message callback", [&] { nResult = pListener->pFun(0, &msg, pListener->pUser); });
        lock.lock();
        callers.erase(std::find(callers.begin(), callers.end(), self));
        if (pListener->bRemoved)
            m_callEnded.notify_all();
    }
    return nResult;
}

} // namespace Orvex::sim

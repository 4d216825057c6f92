#pragma once

#include <Calyx/FuncBase.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Orvex::sim {

/// The callbacks registered on one module. No lock is held while one runs.
class Listeners
{
public:
    void Add(fORVEXCallback pFun, void* pUser);
    /// Waits for the pair's calls on other threads. False when it was not registered.
    bool Remove(fORVEXCallback pFun, void* pUser);
    /// Gives the result of the last callback.
    int Deliver(ORVEXCBMessage& msg);

private:
    struct Listener
    {
        fORVEXCallback pFun;
        void* pUser;
        bool bRemoved = false;
        std::vector<std::thread::id> callers = {};
    };
    using List = std::vector<std::shared_ptr<Listener>>;

    std::mutex m_mutex;
    std::condition_variable m_callEnded;
    std::shared_ptr<const List> m_pList = std::make_shared<List>(); // replaced, never changed
};

} // namespace Orvex::sim

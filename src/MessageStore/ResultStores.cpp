#include "MessageStore/ResultStores.h"

#include <algorithm>
#include <vector>

namespace {

/// The stores in which the calling thread has held a value. Its destructor runs as the thread ends.
class ThreadExit
{
public:
    ~ThreadExit()
    {
        for (const std::weak_ptr<ThreadValues>& pWeak : m_stores) {
            if (const std::shared_ptr<ThreadValues> pValues = pWeak.lock())
                pValues->Forget(ThisThreadNumber());
        }
    }

    // The list holds the stores that this thread has used, so it is short; those that have gone leave it
    // here.
    void Add(std::weak_ptr<ThreadValues> pValues)
    {
        m_stores.erase(std::remove_if(m_stores.begin(), m_stores.end(),
                                      [](const auto& pWeak) { return pWeak.expired(); }),
                       m_stores.end());
        const bool bKnown = std::any_of(m_stores.begin(), m_stores.end(), [&](const auto& pWeak) {
            return !pWeak.owner_before(pValues) && !pValues.owner_before(pWeak);
        });
        if (!bKnown)
            m_stores.push_back(std::move(pValues));
    }

private:
    std::vector<std::weak_ptr<ThreadValues>> m_stores;
};

} // namespace

void ForgetAtThreadExit(std::weak_ptr<ThreadValues> pValues)
{
    static thread_local ThreadExit t_exit;
    t_exit.Add(std::move(pValues));
}

/*
 * Passes items from the pushing threads to a handler on one worker thread, in the order they were
 * pushed. Push and the destructor change the shared state under the mutex and then wake the
 * worker; the destructor waits until the remaining items are handled.
 */
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace bench {

/// For floors: the least that hands items to one worker thread.
template <class Item>
class BareQueue
{
public:
    explicit BareQueue(std::function<void(Item&)> handle) : m_handle(std::move(handle)) {}

    ~BareQueue()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_bStopping = true;
        }
        m_changed.notify_one();
        m_worker.join();
    }

    void Push(Item item)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_items.push_back(std::move(item));
        }
        m_changed.notify_one();
    }

private:
    void Run()
    {
        for (;;) {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return m_bStopping || !m_items.empty(); });
            // An empty queue gets past the wait only when stopping, so items still queued are
            // handled first.
            if (m_items.empty())
                return;
            Item item = std::move(m_items.front());
            m_items.pop_front();
            // Unlocked before the handler runs, so that others can push meanwhile.
            lock.unlock();
            m_handle(item);
        }
    }

    const std::function<void(Item&)> m_handle;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Item> m_items;
    bool m_bStopping = false;
    // Last member on purpose: the thread starts here and uses all those above.
    std::thread m_worker{[this] { Run(); }};
};

} // namespace bench

#pragma once

#include <mutex>

namespace tevo {

/// A recursive mutex: its holder may lock it again.
class DMutex
{
public:
    void Lock() { m_mutex.lock(); }
    void Unlock() { m_mutex.unlock(); }

private:
    std::recursive_mutex m_mutex;
};

class DMutexGuard
{
public:
    explicit DMutexGuard(DMutex& mutex) : m_mutex(mutex) { m_mutex.Lock(); }
    ~DMutexGuard() { m_mutex.Unlock(); }

    DMutexGuard(const DMutexGuard&) = delete;
    DMutexGuard& operator=(const DMutexGuard&) = delete;

private:
    DMutex& m_mutex;
};

} // namespace tevo

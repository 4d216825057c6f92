#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

/// Objects that are lent out under tickets and used again, but not freed while the pool lives. A ticket is
/// never 0 and never issued twice. It finds its object without a lock, also after it was returned: the object
/// has to remember which ticket is its current one.
template <class T>
class TicketPool
{
public:
    /// Throws std::bad_alloc when all are lent out.
    uintptr_t Issue()
    {
        const std::lock_guard lock(m_mutex);
        if (m_vecFree.empty())
            Grow();
        const uintptr_t nLastTicket = m_vecFree.back();
        m_vecFree.pop_back();
        return nLastTicket + kCapacity;
    }

    void Return(uintptr_t nTicket)
    {
        const std::lock_guard lock(m_mutex);
        m_vecFree.push_back(nTicket); // Grow() has made the room
    }

    /// For a ticket that was issued at some time.
    T& operator[](uintptr_t nTicket)
    {
        const uintptr_t nIndex = nTicket % kCapacity;
        return (*m_chunks[nIndex / kChunkSize])[nIndex % kChunkSize];
    }

private:
    static constexpr uintptr_t kChunkSize = 64;
    static constexpr uintptr_t kCapacity = 65536;
    using Chunk = std::array<T, kChunkSize>;

    void Grow()
    {
        if (m_nSize == kCapacity)
            throw std::bad_alloc();
        m_vecFree.reserve(m_nSize + kChunkSize);
        m_chunks[m_nSize / kChunkSize] = std::make_unique<Chunk>();
        for (uintptr_t n = 0; n < kChunkSize; ++n)
            m_vecFree.push_back(m_nSize++);
    }

    std::array<std::unique_ptr<Chunk>, kCapacity / kChunkSize> m_chunks; // each set before its first ticket
    std::mutex m_mutex;
    uintptr_t m_nSize = 0;
    std::vector<uintptr_t> m_vecFree; // the last ticket of each free object
};

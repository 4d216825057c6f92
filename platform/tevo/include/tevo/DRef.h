#pragma once

#include <atomic>
#include <utility>

namespace tevo {

using DAtomic = std::atomic<int>;

/// Base of objects that count their own references. A new object, and a copy, has none.
class DRefObj
{
public:
    DRefObj() = default;
    DRefObj(const DRefObj&) noexcept {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
    DRefObj& operator=(const DRefObj&) noexcept { return *this; }
    virtual ~DRefObj() = default;

    int addref() noexcept { return m_nRefs.fetch_add(1, std::memory_order_relaxed) + 1; }

    int release() noexcept
    {
        const int nLeft = m_nRefs.fetch_sub(1, std::memory_order_acq_rel) - 1;
        if (nLeft == 0)
            destroy();
        return nLeft;
    }

protected:
    virtual void destroy() noexcept;

private:
    DAtomic m_nRefs{0};
};

/// Holds one reference to a DRefObj.
template <class T>
class DRef
{
public:
    DRef() = default;
    explicit DRef(T* pObject) noexcept : m_pObject(pObject)
    {
        if (m_pObject)
            m_pObject->addref();
    }
    DRef(const DRef& other) noexcept : DRef(other.m_pObject) {}
    DRef(DRef&& other) noexcept : m_pObject(std::exchange(other.m_pObject, nullptr)) {}
    template <class Derived>
    DRef(const DRef<Derived>& other) noexcept : DRef(other.get())
    {}
    ~DRef()
    {
        if (m_pObject)
            m_pObject->release();
    }

    DRef& operator=(DRef other) noexcept
    {
        std::swap(m_pObject, other.m_pObject);
        return *this;
    }

    T* get() const noexcept { return m_pObject; }
    T* operator->() const noexcept { return m_pObject; }
    T& operator*() const noexcept { return *m_pObject; }
    explicit operator bool() const noexcept { return m_pObject != nullptr; }

private:
    T* m_pObject = nullptr;
};

template <class T, class... Args>
DRef<T> MakeRef(Args&&... args)
{
    return DRef<T>(new T(std::forward<Args>(args)...));
}

} // namespace tevo

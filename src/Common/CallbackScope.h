#pragma once

#include <tevo/Contain.h>

#include <cstdint>

/// Marks the current thread as being inside a callback of something that can be waited for: an instance,
/// named by its handle, or any object, named by its address.
class CallbackScope
{
public:
    struct Owner
    {
        Owner(int nPDLLHandle) : id(-static_cast<intptr_t>(nPDLLHandle)) {} // negative, unlike any address
        Owner(const void* pObject) : id(reinterpret_cast<intptr_t>(pObject)) {}

        intptr_t id;
    };

#pragma GCC diagnostic push
#if __GNUC__ >= 12
#pragma GCC diagnostic ignored "-Wdangling-pointer" // the destructor takes the address out again
#endif
    explicit CallbackScope(Owner owner) : m_owner(owner), m_pOuter(t_pInnermost)
    {
        t_pInnermost = this;
    }
#pragma GCC diagnostic pop
    ~CallbackScope()
    {
        t_pInnermost = m_pOuter;
    }

    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;

    static bool IsInside(Owner owner);
    /// Whether the current thread is inside any callback.
    static bool IsInsideAny()
    {
        return t_pInnermost != nullptr;
    }

private:
    friend class WaitPermit;

    static bool Contains(const CallbackScope* pInnermost, Owner owner);

    static inline thread_local const CallbackScope* t_pInnermost = nullptr;

    const Owner m_owner;
    const CallbackScope* const m_pOuter;
};

/// Asked for before a thread waits for an owner's callbacks to end, and held during that wait. It is denied
/// when the wait could never end: the thread is itself inside such a callback, or inside one that they wait
/// for.
class WaitPermit
{
public:
    explicit WaitPermit(CallbackScope::Owner awaited);
    ~WaitPermit();

    WaitPermit(const WaitPermit&) = delete;
    WaitPermit& operator=(const WaitPermit&) = delete;

    explicit operator bool() const { return m_bGranted; }

    /// Whether a permit would be granted now. Others rely on its holder really waiting, so a thread that may
    /// yet turn back asks this first.
    static bool IsAvailable(CallbackScope::Owner awaited);

private:
    static bool WouldWaitForThisThread(CallbackScope::Owner awaited);

    const CallbackScope::Owner m_awaited;
    const CallbackScope* const m_pScopes = CallbackScope::t_pInnermost;
    bool m_bGranted = true;
    WaitPermit* m_pNext = nullptr; // in the list of permits held from inside a callback
};

/// Every call into the application goes through here, with the instance's handle as its first argument.
template <class Function, class... Args>
void CallApplication(Function pFun, int nPDLLHandle, Args... args)
{
    const CallbackScope scope(nPDLLHandle);
    tevo::Contain("a callback of the application", [&] { pFun(nPDLLHandle, args...); });
}

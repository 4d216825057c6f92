#pragma once

#include <memory>

// The process-wide handle table. Its mutex is held only to look up and to count, never across a call.

class CPDLLOrvex;
struct HandleEntry;

/// Keeps an instance alive for one call.
class InstanceLease
{
public:
    ~InstanceLease();

    InstanceLease(const InstanceLease&) = delete;
    InstanceLease& operator=(const InstanceLease&) = delete;

    explicit operator bool() const { return m_pEntry != nullptr; }
    CPDLLOrvex& operator*() const;

private:
    friend InstanceLease GetPDLLOrvex(int nPDLLHandle);
    explicit InstanceLease(HandleEntry* pEntry) : m_pEntry(pEntry) {}

    HandleEntry* const m_pEntry;
};

/// Empty when the handle is not in the table.
InstanceLease GetPDLLOrvex(int nPDLLHandle);

/// Only started instances are entered, so whoever holds a lease finds every module and store in place.
void InsertPDLLOrvex(int nPDLLHandle, std::unique_ptr<CPDLLOrvex> pInstance);

/// Returns once a destroy of the handle that is under way has ended; at once when there is none, or when
/// that destroy may be waiting for this thread (as a WaitPermit tells).
void AwaitDestroyOf(int nPDLLHandle);

/// Removes the handle, ends the waits of the calls in flight, waits for those calls, and tears the instance
/// down. 0; 1008 when it is not
/// there; 1006, with nothing changed, when the tear-down would have to wait for the calling thread.
int DeletePDLLOrvex(int nPDLLHandle);

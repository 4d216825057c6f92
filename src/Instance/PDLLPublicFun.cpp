#include "Instance/PDLLPublicFun.h"

#include "Instance/PDLLOrvex.h"

#include <tevo/Immortal.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>

struct HandleEntry
{
    std::unique_ptr<CPDLLOrvex> pInstance;
    int nLeases = 0;
    std::condition_variable idle;
};

namespace {

// Instances that are still here when the process exits are left running: their threads may be anywhere.
struct HandleTable
{
    std::mutex mutex;
    std::map<int, HandleEntry> entries;
    std::set<int> destroying; // out of `entries`, and not yet torn down
    std::condition_variable destroyed;
};

HandleTable& Table()
{
    return tevo::Immortal<HandleTable>();
}

} // namespace

InstanceLease::~InstanceLease()
{
    if (!m_pEntry)
        return;
    const std::lock_guard lock(Table().mutex);
    if (--m_pEntry->nLeases == 0)
        m_pEntry->idle.notify_one();
}

CPDLLOrvex& InstanceLease::operator*() const
{
    return *m_pEntry->pInstance;
}

InstanceLease GetPDLLOrvex(int nPDLLHandle)
{
    HandleTable& table = Table();
    const std::lock_guard lock(table.mutex);
    const auto found = table.entries.find(nPDLLHandle);
    if (found == table.entries.end())
        return InstanceLease(nullptr);
    ++found->second.nLeases;
    return InstanceLease(&found->second);
}

void InsertPDLLOrvex(int nPDLLHandle, std::unique_ptr<CPDLLOrvex> pInstance)
{
    HandleTable& table = Table();
    const std::lock_guard lock(table.mutex);
    if (const auto [entry, bNew] = table.entries.try_emplace(nPDLLHandle); bNew)
        entry->second.pInstance = std::move(pInstance);
}

int DeletePDLLOrvex(int nPDLLHandle)
{
    HandleTable& table = Table();
    std::unique_lock lock(table.mutex);
    const auto found = table.entries.find(nPDLLHandle);
    if (found == table.entries.end())
        return ORVEX_CORE_ERROR_INVALID_HANDLE;
    const WaitPermit permit(nPDLLHandle);
    if (!permit)
        return ORVEX_CORE_ERROR_UINIT_FAIL;

    const auto node = table.entries.extract(found);
    table.destroying.insert(nPDLLHandle);
    HandleEntry& entry = node.mapped();
    // Outside the table's mutex, which a call in flight takes to give its lease back.
    lock.unlock();
    entry.pInstance->CancelWaits();
    lock.lock();
    entry.idle.wait(lock, [&] { return entry.nLeases == 0; });
    lock.unlock();

    TEVO_LOG_INFO("ORVEX_Destroy After GetPDLLOrvex");
    entry.pInstance.reset();
    TEVO_LOG_INFO("ORVEX_Destroy After pPDllOrvex->UnInit");
    lock.lock();
    table.destroying.erase(nPDLLHandle);
    table.destroyed.notify_all();
    return ORVEX_RET_SUCCESS;
}

void AwaitDestroyOf(int nPDLLHandle)
{
    HandleTable& table = Table();
    {
        const std::lock_guard lock(table.mutex);
        if (table.destroying.count(nPDLLHandle) == 0)
            return;
    }
    // The destroy waits for the instance's callbacks, as a wait for the instance would.
    const WaitPermit permit(nPDLLHandle);
    if (!permit)
        return;
    std::unique_lock lock(table.mutex);
    table.destroyed.wait(lock, [&] { return table.destroying.count(nPDLLHandle) == 0; });
}

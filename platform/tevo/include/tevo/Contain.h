#pragma once

#include <tevo/DPrintLog.h>

#include <cxxabi.h>

#include <exception>
#include <new>

namespace tevo {

enum class Outcome
{
    Completed,
    OutOfMemory,
    Failed,
};

/// Runs `work` at a boundary that no exception may cross, and logs whatever it throws.
template <class Work>
Outcome Contain(const char* szWhere, Work&& work)
{
    try {
        work();
        return Outcome::Completed;
    } catch (abi::__forced_unwind&) {
        throw; // the application is cancelling its own thread; swallowing this aborts the process
    } catch (const std::bad_alloc&) {
        TEVO_LOG_ERROR("out of memory in %s", szWhere);
        return Outcome::OutOfMemory;
    } catch (const std::exception& error) {
        TEVO_LOG_ERROR("exception in %s: %s", szWhere, error.what());
    } catch (...) {
        TEVO_LOG_ERROR("unknown exception in %s", szWhere);
    }
    return Outcome::Failed;
}

} // namespace tevo

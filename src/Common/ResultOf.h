#pragma once

#include <orvex/ORVEX_Core_Error.h>
#include <tevo/Contain.h>

/// The result of `work` at a boundary that no exception may cross: 1002 for a failed allocation, 1011 for any
/// other exception.
template <class Work>
int ResultOf(const char* szWhere, Work&& work)
{
    int nResult = ORVEX_CORE_ERROR_SYNCFUN_ERROR;
    const tevo::Outcome outcome = tevo::Contain(szWhere, [&] { nResult = work(); });
    return outcome == tevo::Outcome::OutOfMemory ? ORVEX_CORE_ERROR_GET_MEMORY_FAIL : nResult;
}

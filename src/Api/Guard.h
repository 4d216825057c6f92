#pragma once

#include "Common/ResultOf.h"
#include "Instance/PDLLOrvex.h"
#include "Instance/PDLLPublicFun.h"

#include <orvex/ORVEX_Core.h>

/// The body of an exported function: looks the handle up, keeps the instance alive during `call`, registers
/// the call with the instance's waits, and lets no exception out.
template <class Call>
int32_t WithInstance(int32_t nPDLLHandle, Call call, const char* szExport = __builtin_FUNCTION())
{
    return ResultOf(szExport, [&]() -> int {
        const InstanceLease lease = GetPDLLOrvex(nPDLLHandle);
        if (!lease)
            return ORVEX_CORE_ERROR_INVALID_HANDLE;
        // Before anything is sent, so that an answer that comes before the wait is held for this call.
        const WaitTable::Call underWay((*lease).Waits());
        return static_cast<int>(call(*lease));
    });
}

/// The same for a function whose arguments need a check. A bad handle (1008) goes before bad arguments
/// (1009).
template <class Call>
int32_t WithInstance(int32_t nPDLLHandle, bool bArgumentsValid, Call call,
                     const char* szExport = __builtin_FUNCTION())
{
    const auto checked = [&](CPDLLOrvex& sdk) {
        return bArgumentsValid ? static_cast<int>(call(sdk)) : ORVEX_CORE_ERROR_INVALID_PARAM;
    };
    return WithInstance(nPDLLHandle, checked, szExport);
}

/// The same for a function that tests a pointer before it looks at the handle: null (1009) goes before 1008.
template <class Call>
int32_t WithArgument(const void* pArgument, int32_t nPDLLHandle, Call call,
                     const char* szExport = __builtin_FUNCTION())
{
    return pArgument ? WithInstance(nPDLLHandle, call, szExport) : ORVEX_CORE_ERROR_INVALID_PARAM;
}

/// For a function that ends what delivers to a callback of the application, around its WithInstance(): a 1008
/// or 1035 that a destroy under way gave is returned only once that destroy has ended, and with it every
/// callback of the instance. The application then may free the user pointer, whatever the result.
inline int32_t AfterAnyDestroy(int32_t nPDLLHandle, int32_t nRet)
{
    if (nRet == ORVEX_CORE_ERROR_INVALID_HANDLE || nRet == ORVEX_CORE_ERROR_CANCELED)
        AwaitDestroyOf(nPDLLHandle);
    return nRet;
}

/// The body of a callback setter.
template <class Function>
int32_t SetCallback(int32_t nPDLLHandle, int (CallbackRegistry::*setter)(Function, void*), Function fun,
                    void* pUser)
{
    return WithInstance(nPDLLHandle, [&](CPDLLOrvex& sdk) { return (sdk.Callbacks().*setter)(fun, pUser); });
}

/// Whether a pointer and a count make an array. An empty one needs no pointer.
inline bool IsArray(const void* pEntries, int64_t nCount)
{
    return nCount == 0 || (nCount > 0 && pEntries);
}

/// Some functions declare an output as a constant reference. The caller's variable is written all the same.
template <class T>
T& AsOutput(const T& output)
{
    return const_cast<T&>(output);
}

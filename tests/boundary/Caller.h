#pragma once

#include "boundary/Site.h"

#include <functional>
#include <optional>

/// Given for a callback of any type: a function that does nothing.
struct Ignore
{
    template <class Result, class... Params>
    static Result Call(Params...)
    {
        return Result();
    }
};
constexpr Ignore kIgnore;

/// What a function does when one of its pointers is null.
struct NullRule
{
    bool bApplies = true;
    std::optional<int> result = ORVEX_CORE_ERROR_INVALID_PARAM; ///< none: the same as with the pointer
    int nWithBadHandle = ORVEX_CORE_ERROR_INVALID_HANDLE;
};

/// A pointer whose rule is not the usual one.
template <class Pointer>
struct Ruled
{
    Pointer pointer;
    NullRule rule;
};

template <class Pointer>
Ruled<Pointer> Optional(Pointer pointer)
{
    return {pointer, {true, std::nullopt}};
}

template <class Pointer>
Ruled<Pointer> NullGives(int nResult, Pointer pointer)
{
    return {pointer, {true, nResult}};
}

/// The function tests this pointer before it looks at the handle.
template <class Pointer>
Ruled<Pointer> BeforeHandle(Pointer pointer)
{
    return {pointer, {true, ORVEX_CORE_ERROR_INVALID_PARAM, ORVEX_CORE_ERROR_INVALID_PARAM}};
}

/// What one call of a row is made with, besides its good arguments.
struct Trial
{
    const NullRule* pNulled = nullptr;  ///< this pointer is null
    const NullRule* pTimeout = nullptr; ///< this argument, the function's nTimeout, is replaced
    int32_t nTimeout = 0;
};

template <class T>
struct Argument : NullRule
{
    using Type = Argument;

    Argument(T given) : NullRule{false}, value(given) {}
    T Value(const Trial& trial) const
    {
        if constexpr (std::is_same_v<T, int32_t>) {
            if (trial.pTimeout == this)
                return trial.nTimeout;
        }
        return value;
    }

    T value;
};

template <class T>
struct Argument<T*> : NullRule
{
    using Type = Argument;

    /// A pointer that is null among the good arguments, as user pointers are, needs no trial of its own.
    Argument(T* given) : NullRule{given != nullptr}, value(given) {}
    Argument(Ignore) : value(Ignore::Call) {}
    template <class Pointer>
    Argument(Ruled<Pointer> given) : NullRule(given.rule), value(Argument(given.pointer).value)
    {}
    T* Value(const Trial& trial) const { return trial.pNulled == this ? nullptr : value; }

    T* value;
};

/// Runs the rows of the table of exports. A row, `call(ORVEX_Function, arguments after the handle)`, gives
/// good arguments. The function is called with bad handles, with each pointer null in turn, and last as
/// given, so that a row can use what the rows before it have opened or fetched.
class Caller
{
public:
    explicit Caller(Site& onSite) : site(onSite) {}

    template <class Result, class... Params>
    void operator()(Result (*function)(int32_t, Params...),
                    typename Argument<Params>::Type... arguments) const
    {
        Run(NameOf(function), {&arguments...}, [&](int32_t h, [[maybe_unused]] const Trial& trial) {
            return static_cast<int>(function(h, arguments.Value(trial)...));
        });
    }

    // These state a row's exceptions: `call.Giving(1007)(ORVEX_Function, ...)`.

    /// The result with good arguments, when it is not 0.
    Caller Giving(int nResult) const;
    Caller GivingASequence() const;
    Caller BadHandleGiving(int nResult) const;

    /// A pointer inside one of the row's records, which is tried null too.
    template <class T>
    Caller Using(T*& pInside) const
    {
        Caller caller = *this;
        caller.m_swaps.push_back(
            [&pInside, pOther = static_cast<T*>(nullptr)]() mutable { std::swap(pInside, pOther); });
        return caller;
    }

    /// A row's function with its good arguments; a value given replaces its nTimeout.
    using GoodCall = std::function<int(std::optional<int32_t> nTimeout)>;
    using Visit = std::function<void(const std::string& strName, const GoodCall& call)>;
    /// Instead of making its trials, each row hands its call to `visit`, which makes it as it needs.
    Caller Visiting(Visit visit) const;

    Site& site;

private:
    using Invoke = std::function<int(int32_t h, const Trial& trial)>;

    void Run(const std::string& strName, const std::vector<const NullRule*>& rules,
             const Invoke& invoke) const;

    testing::Matcher<int> m_good = ORVEX_RET_SUCCESS;
    int m_nBadHandle = ORVEX_CORE_ERROR_INVALID_HANDLE;
    std::vector<std::function<void()>> m_swaps; // each nulls its pointer, and restores it the second time
    Visit m_visit;
};

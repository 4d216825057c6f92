/*
 * Carries out one row of the table: its call is either handed to a visitor or tried with bad
 * handles, null pointers and finally good arguments. A row's exceptions are set on a copy, so the
 * Caller shared by the rows keeps its defaults. What the trials reveal about a function is
 * gathered in the Site's sets.
 */
#include "boundary/Caller.h"

#include <limits>

Caller Caller::Giving(int nResult) const
{
    Caller caller = *this;
    caller.m_good = nResult;
    return caller;
}

Caller Caller::GivingASequence() const
{
    Caller caller = *this;
    // Both ends are excluded, so neither 0 nor an error code from ORVEX_CORE_BEGIN upwards passes
    // for a sequence number.
    caller.m_good = testing::AllOf(testing::Gt(0), testing::Lt(ORVEX_CORE_BEGIN));
    return caller;
}

Caller Caller::BadHandleGiving(int nResult) const
{
    Caller caller = *this;
    caller.m_nBadHandle = nResult;
    return caller;
}

Caller Caller::Visiting(Visit visit) const
{
    Caller caller = *this;
    caller.m_visit = std::move(visit);
    return caller;
}

void Caller::Run(const std::string& strName, const std::vector<const NullRule*>& rules,
                 const Invoke& invoke) const
{
    SCOPED_TRACE(strName);
    site.called.insert(strName);
    if (m_visit) {
        const std::optional<size_t> nTimeoutAt = TimeoutPosition(strName);
        m_visit(strName, [&](std::optional<int32_t> nTimeout) {
            // Without a position there is no rule to mark as the timeout, and the dereference
            // below would be undefined.
            if (nTimeout && !nTimeoutAt)
                throw std::logic_error(strName + " takes no nTimeout");
            return invoke(site.h,
                          {nullptr, nTimeout ? rules.at(*nTimeoutAt) : nullptr, nTimeout.value_or(0)});
        });
        return;
    }

    for (const int32_t nBad : {-1, 0, site.nDestroyedHandle, std::numeric_limits<int32_t>::max()})
        EXPECT_EQ(invoke(nBad, {}), m_nBadHandle) << "with the handle " << nBad;

    for (size_t i = 0; i < rules.size(); ++i) {
        const NullRule& rule = *rules[i];
        if (!rule.bApplies)
            continue;
        SCOPED_TRACE(tevo::Format("argument %zu after the handle is null", i + 1));
        // With both the handle and the pointer bad, the result shows which of them the function
        // tests first.
        const int nWithBadHandle = invoke(-1, {&rule});
        EXPECT_EQ(nWithBadHandle, rule.nWithBadHandle) << "with a bad handle";
        if (nWithBadHandle == ORVEX_CORE_ERROR_INVALID_PARAM)
            site.pointerFirst.insert(strName);
        const int nWithGoodHandle = invoke(site.h, {&rule});
        EXPECT_THAT(nWithGoodHandle, rule.result ? testing::Matcher<int>(*rule.result) : m_good);
        if (nWithGoodHandle != ORVEX_CORE_ERROR_INVALID_PARAM)
            site.nullTaken.insert(strName);
    }

    for (size_t i = 0; i < m_swaps.size(); ++i) {
        // The first call nulls the inner pointer and the second restores it, so one is null at a
        // time and the good call below finds them all intact.
        m_swaps[i]();
        EXPECT_EQ(invoke(site.h, {}), ORVEX_CORE_ERROR_INVALID_PARAM) << "inner pointer " << i + 1;
        m_swaps[i]();
    }

    EXPECT_THAT(invoke(site.h, {}), m_good) << "with good arguments";
}

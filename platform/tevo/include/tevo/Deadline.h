#pragma once

#include <algorithm>
#include <chrono>

namespace tevo {

/// The end of a time-out, fixed once on the steady clock. A negative time-out acts as 0.
class Deadline
{
public:
    using Clock = std::chrono::steady_clock;

    explicit Deadline(int nMilliseconds)
        : m_end(Clock::now() + std::chrono::milliseconds(std::max(nMilliseconds, 0)))
    {}

    Clock::time_point End() const { return m_end; }

    /// What is left for the next step of a call, rounded up; 0 once the deadline has passed.
    int RemainingMs() const
    {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(m_end - Clock::now());
        return left.count() > 0 ? static_cast<int>(left.count()) : 0;
    }

private:
    Clock::time_point m_end;
};

} // namespace tevo

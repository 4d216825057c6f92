#pragma once

#include <cstdint>
#include <memory>

/// One entry of a project's schedule.
struct XMLItemTask
{
    std::unique_ptr<XMLItemTask> clone() const { return std::make_unique<XMLItemTask>(*this); }

    uint32_t _id = 0; ///< of the task that it schedules
    uint32_t _beginTime = 0;
    uint32_t _endTime = 0;
    uint32_t _runTime = 0;
};

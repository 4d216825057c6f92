#pragma once

#include <cstdint>
#include <memory>

/// One scheduled run of a task in a project.
struct TVWallItemTask
{
    std::unique_ptr<TVWallItemTask> clone() const { return std::make_unique<TVWallItemTask>(*this); }

    int _id = 0; ///< of the task that it runs
    int _beginTime = 0;
    uint32_t _endTime = 0;
    int m_span = 0;
};

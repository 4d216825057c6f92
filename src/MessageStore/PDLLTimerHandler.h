#pragma once

#include <tevo/DTimerMgr.h>

#include <functional>

/// Hands the ticks of one timer to a function of the store.
class PDLLTimerHandler : public tevo::DTimerHandler
{
public:
    explicit PDLLTimerHandler(std::function<void()> tick) : m_tick(std::move(tick)) {}

    void OnTimeout(unsigned int) override { m_tick(); }

private:
    const std::function<void()> m_tick;
};

#pragma once

#include <tevo/DNetUtil.h>
#include <tevo/DTimerMgr.h>

namespace Pernix::sim {

/// The built-in picture centre, which sends for as long as it lives. Its destructor waits for its thread.
class Site final : private tevo::DTimerHandler
{
public:
    Site();

private:
    void OnTimeout(unsigned int) override;

    const tevo::DInProcessServer m_pictureServer; // the library probes what is announced
    unsigned int m_nPasses = 0;
    tevo::DTimerMgr m_timer; // last, so that its thread ends first
};

} // namespace Pernix::sim

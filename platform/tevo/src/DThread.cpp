/*
 * Runs run() on a thread that Stop() signals and then joins; after run() returns, Start() still
 * fails until Stop() has joined.
 */
#include <tevo/DThread.h>

#include <tevo/Contain.h>

#include <chrono>

namespace tevo {

DThread::~DThread()
{
    Stop();
}

int DThread::Start()
{
    if (m_thread.joinable())
        return -1;
    // Set before the thread exists, so that run() finds it in place; a failed start takes it back.
    m_state = TEVO_THREAD_STATE_RUNNING;
    const Outcome outcome = Contain("the start of a thread", [this] {
        m_thread = std::thread([this] { Contain("a thread", [this] { run(); }); });
    });
    if (outcome == Outcome::Completed)
        return 0;
    m_state = TEVO_THREAD_STATE_IDLE;
    return -1;
}

void DThread::Stop()
{
    if (!m_thread.joinable())
        return;
    SignalStop();
    m_thread.join();
    m_state = TEVO_THREAD_STATE_IDLE;
}

void DThread::SleepMs(int nMilliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(nMilliseconds));
}

} // namespace tevo

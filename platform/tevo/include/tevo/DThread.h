#pragma once

#include <atomic>
#include <thread>

namespace tevo {

enum tevo_thread_state_e : int
{
    TEVO_THREAD_STATE_IDLE = 1,
    TEVO_THREAD_STATE_RUNNING = 2,
    TEVO_THREAD_STATE_STOPPING = 3,
};

/// Runs run() on a thread of its own. The owner serialises Start() and Stop(), never calls them on the thread
/// itself, and stops the thread before the derived object goes.
class DThread
{
public:
    DThread() = default;
    virtual ~DThread();

    DThread(const DThread&) = delete;
    DThread& operator=(const DThread&) = delete;

    /// 0, or -1 when the last run was not stopped or the system has no thread to give.
    int Start();
    /// Asks run() to end and returns when it has; at once when nothing runs.
    void Stop();

    tevo_thread_state_e State() const { return m_state; }

    static void SleepMs(int nMilliseconds);

protected:
    virtual int run() = 0;
    void SignalStop() { m_state = TEVO_THREAD_STATE_STOPPING; }

private:
    std::atomic<tevo_thread_state_e> m_state{TEVO_THREAD_STATE_IDLE};
    std::thread m_thread;
};

enum tevo_runner_type_e : int
{
    TEVO_RUNNER_TYPE_ONCE = 1,
    TEVO_RUNNER_TYPE_REPEAT = 2,
};

using tevo_runner_func_t = int (*)(void* pArgument, void* pRunner);

/// A thread around a plain function. A repeating function returns below 0 to end, 0 to be called again after
/// a short rest, and above 0 to be called again at once. The members are set while the thread is stopped.
template <class Argument>
class DRunner : public DThread
{
public:
    ~DRunner() override { Stop(); }

    tevo_runner_func_t m_func = nullptr;
    Argument* m_arg = nullptr;
    tevo_runner_type_e m_type = TEVO_RUNNER_TYPE_ONCE;

protected:
    int run() override
    {
        if (m_func && m_type == TEVO_RUNNER_TYPE_ONCE)
            return heartbeat();
        if (!m_func || m_type != TEVO_RUNNER_TYPE_REPEAT)
            return -1;

        while (State() == TEVO_THREAD_STATE_RUNNING) {
            const int nResult = heartbeat();
            if (nResult < 0) {
                SignalStop();
                return nResult;
            }
            if (nResult == 0)
                SleepMs(kRestMs);
        }
        return 0;
    }

private:
    static constexpr int kRestMs = 10;

    int heartbeat() { return m_func(m_arg, this); }
};

} // namespace tevo

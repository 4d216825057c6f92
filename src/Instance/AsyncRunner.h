#pragma once

#include <tevo/DMutex.h>
#include <tevo/DThread.h>

#include <functional>

/// The thread behind one kind of asynchronous call. Its runs follow one another.
class AsyncRunner
{
public:
    ~AsyncRunner() { Stop(); }

    /// Calls `send`, which returns the request's sequence; waits for the previous run to end; and has
    /// `finish` wait for the answer and call the application on the runner's thread. 0, or 1011 with no run
    /// to follow. Where the previous run is waiting for this very thread, nothing is sent.
    int Restart(const std::function<int()>& send, std::function<void(int nSeq)> finish);

    /// Returns when the current run has ended.
    void Stop();

private:
    static int ThreadBody(void* pSelf, void* pRunner);

    tevo::DMutex m_mutex; // makes stop, set-up and start one step; a run never takes it
    std::function<void()> m_run;
    tevo::DRunner<void> m_runner;
};

/*
 * Measures what surrounds a library call more than the work in it: the heap and wake-ups of an
 * idle instance, the round trip of a blocking call, the throughput of many calling threads and the
 * cost of a log line that is filtered out. The blocking call is compared with BareHandOff, which
 * makes the same trip over two BareQueue workers. The throughput test also checks that each thread
 * gets its own answer.
 */
#include "support/BareQueue.h"
#include "support/Client.h"

#include <Calyx/Session.h>

#include <sys/resource.h>

#include <atomic>

namespace {

using namespace std::chrono_literals;
using bench::kTimeoutMs;
using bench::Require;

// Caller -> platform thread -> worker -> caller, on nothing but condition variables.
void BareHandOff(benchmark::State& state)
{
    std::mutex mutex;
    std::condition_variable answered;
    int nAnswered = 0;
    // Declared after the mutex and condition it uses and before the queue that pushes to it.
    // Destruction runs in reverse and joins each thread, so nothing is used after it is gone.
    bench::BareQueue<int> worker([&](int nSeq) {
        {
            const std::lock_guard lock(mutex);
            nAnswered = nSeq;
        }
        answered.notify_one();
    });
    bench::BareQueue<int> platform([&](int nSeq) { worker.Push(nSeq); });

    int nSeq = 0;
    for (auto _ : state) {
        platform.Push(++nSeq);
        std::unique_lock lock(mutex);
        // Waits for the number just pushed, so neither a spurious wake-up nor the previous answer
        // can end the wait.
        answered.wait(lock, [&] { return nAnswered == nSeq; });
    }
}

void BlockingCall()
{
    const bench::Client client;
    const auto call = [&](benchmark::State& state) {
        for (auto _ : state)
            Require(ORVEX_ReconnectToCMS(client.h, kTimeoutMs) == 0, "blocking call");
    };
    bench::ReportAtMost("blocking call / bare hand-off", bench::Measure(call, BareHandOff), "ns", 1.3);
}

// The platform answers each thread with a text whose length is that thread's number, so a crossed answer
// shows.
double CallsPerSecond(int nThreads)
{
    static thread_local int t_nNumber = 0;
    // Outlives the client, whose script hands out pointers into it.
    const std::string text(static_cast<size_t>(nThreads), 'x');
    const bench::Client client;
    // Points at the tail of the text: with 64 threads, thread 5 gets text + 59, which is 5
    // characters long. The handler reads t_nNumber of the thread it runs on, so the lengths match
    // only if it runs on the caller's.
    client.platform->Script("GetUserOrgInfo",
                            Orvex::sim::AnswerWith<Orvex::UserOrgInfoMsg>(
                                [&](auto& answer) { answer.pOrgInfo = text.c_str() + nThreads - t_nNumber; }),
                            Orvex::sim::Control::kAlways);

    const auto start = std::chrono::steady_clock::now();
    std::atomic<long> nCalls{0};
    std::vector<std::thread> threads;
    for (int i = 1; i <= nThreads; ++i) {
        threads.emplace_back([&, i] {
            t_nNumber = i;
            for (int32_t nLength = 0; std::chrono::steady_clock::now() < start + 2s; ++nCalls) {
                Require(ORVEX_GetUserOrgInfoLen(client.h, &nLength, kTimeoutMs) == 0, "an answer was lost");
                Require(nLength == i, "an answer was crossed");
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    // Divides by the time that really passed, because calls begun just before the 2 seconds are up
    // finish after them.
    return nCalls / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

long ContextSwitches()
{
    // RUSAGE_SELF covers all threads of the process, so a wake-up in one of the library's threads
    // shows too.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_nvcsw;
}

void IdleInstance()
{
    const size_t nBefore = bench::HeapInUse();
    const bench::Client client;
    std::this_thread::sleep_for(100ms);
    bench::ReportAtMost("heap of an idle instance / 1 MiB", {(bench::HeapInUse() - nBefore) / 1024.0, 1024},
                        "KiB", 1);

    // The floor is this thread's own sleep; a polling thread would add to it.
    const long nSwitches = ContextSwitches();
    std::this_thread::sleep_for(3s);
    // With a floor of 1 and a target of 1, a single extra sleep anywhere in the process misses the
    // target.
    bench::ReportAtMost("sleeps in 3 idle seconds / the measuring thread's",
                        {double(ContextSwitches() - nSwitches), 1}, "", 1);
}

// Formatting would take a time that grows with the text.
void LineBelowTheLevel()
{
    const bench::Client client;
    ORVEX_SetLog(client.h, ORVEX_LOG_LEVEL_ERROR, "/dev/null", false, false);
    // The body owns its text but refers to the client, which must outlive it.
    const auto write = [&](size_t nLength) {
        return [&, text = std::string(nLength, 'x')](benchmark::State& state) {
            for (auto _ : state)
                ORVEX_WriteORVEXLog(client.h, text.c_str(), ORVEX_LOG_DEBUG);
        };
    };
    bench::ReportAtMost("log line below the level, 1 MiB / empty", bench::Measure(write(1 << 20), write(0)),
                        "ns", 1.2);
}

} // namespace

int main()
{
    IdleInstance();
    BlockingCall();
    bench::ReportAtLeast("64 calling threads / one", {CallsPerSecond(64), CallsPerSecond(1)}, "calls/s", 2);
    LineBelowTheLevel();
}

/*
 * Sends blocks through the library to a callback that counts them, and reports two ratios. The
 * first sets one stream against a direct call under a recursive mutex, once it is shown that
 * forwarding allocates nothing on the sending thread and passes on the very buffer it was given.
 * The second sets the processor time per block of 256 streams on 4 threads against that of a
 * single stream. The callback recognises a block by the address of g_block, and the allocation
 * check reads the count kept by the operator new at the end.
 */
#include "support/Client.h"

#include <Calyx/SimulatedMedia.h>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <thread>

namespace {

using bench::Require;
using Orvex::sim::MediaFeed;

// One count per thread, so what other threads allocate meanwhile does not disturb the check in
// OneStream.
thread_local size_t t_nAllocations = 0;
char g_block[4096];

/// On a cache line of its own, as an application's state for one stream would be.
struct alignas(64) Viewer
{
    size_t nBlocks = 0; ///< that came in the platform's own buffer
};

int32_t OnMedia(int32_t, int32_t, int32_t, const char*, int32_t, char* pData, int32_t, void* pUser)
{
    // Compares addresses, not contents: a block that was copied on the way adds 0 and is missing
    // from the count that is checked later.
    static_cast<Viewer*>(pUser)->nBlocks += pData == g_block;
    return 0;
}

MediaFeed Open(const bench::Client& client, Viewer& viewer)
{
    Orvex::sim::MuteCameras(*client.platform);
    Get_RealStream_Info_t info{};
    tevo::CopyText(info.szCameraId, "1000001$1$0$0"); // the simulated site's first camera
    int32_t nSeq = -1;
    Require(ORVEX_GetRealStream(client.h, nSeq, &info, OnMedia, &viewer, bench::kTimeoutMs) == 0, "open");
    return Orvex::sim::FeedOf(*client.platform, nSeq);
}

/// The floor: a platform callback that calls the application's under one recursive mutex.
struct BareStream
{
    // Passes a fixed 1 where the library passes its handle; OnMedia ignores it. The lock is held
    // until the application's callback has returned.
    static int Forward(int nSeq, Orvex::orvex_media_func_e kind, const char* szNodeId, int nParam,
                       char* pData, int nLength, void* pUser)
    {
        auto& stream = *static_cast<BareStream*>(pUser);
        const std::lock_guard lock(stream.mutex);
        return stream.pFun(1, nSeq, kind, szNodeId, nParam, pData, nLength, &stream.viewer);
    }

    Viewer viewer;
    std::recursive_mutex mutex;
    fMediaDataCallback pFun = OnMedia;
};

// Keeps a reference, so the feed must outlive the body.
bench::Body Feeding(const MediaFeed& feed)
{
    return [&feed](benchmark::State& state) {
        for (auto _ : state)
            feed.Send(g_block, sizeof g_block);
    };
}

void OneStream()
{
    // Declared before the client and so destroyed after it: the callback writes here through a
    // bare pointer.
    Viewer viewer;
    const bench::Client client;
    const MediaFeed feed = Open(client, viewer);

    constexpr size_t kBlocks = 1000;
    // Read after the stream is open, so that setting up is not counted.
    const size_t nAllocations = t_nAllocations;
    // With a count stuck at 0 the comparison after the loop would hold whatever the library did.
    Require(nAllocations > 0, "allocations are not being counted");
    for (size_t n = 0; n < kBlocks; ++n)
        feed.Send(g_block, sizeof g_block);
    Require(t_nAllocations == nAllocations, "forwarding allocates");
    Require(viewer.nBlocks == kBlocks, "blocks were lost or copied");

    BareStream bare;
    const MediaFeed bareFeed{BareStream::Forward, &bare, 1, feed.kind, {}};
    bench::ReportAtMost("forwarding a block / call under a recursive mutex",
                        bench::Measure(Feeding(feed), Feeding(bareFeed)), "ns", 2);
}

double ThreadTimeNs()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1e9 + time.tv_nsec;
}

/// In processor time, which shows contention but not how many cores happen to be free. Neighbouring streams
/// go to different threads.
double CostPerBlock(size_t nStreams, size_t nThreads)
{
    constexpr size_t kBlocksPerThread = 1 << 23;
    std::vector<Viewer> viewers(nStreams);
    const bench::Client client;
    std::vector<std::vector<MediaFeed>> shares(nThreads);
    for (size_t n = 0; n < nStreams; ++n)
        shares[n % nThreads].push_back(Open(client, viewers[n]));

    // Each thread sends about 2^23 blocks however many streams it has: 64 streams get 131,072
    // rounds, a single one gets 8,388,608.
    const size_t nRounds = kBlocksPerThread / shares[0].size();
    std::atomic<long> nTotalNs{0};
    std::vector<std::thread> threads;
    for (const std::vector<MediaFeed>& share : shares) {
        threads.emplace_back([&] {
            const double start = ThreadTimeNs();
            for (size_t n = 0; n < nRounds; ++n) {
                for (const MediaFeed& feed : share)
                    feed.Send(g_block, sizeof g_block);
            }
            nTotalNs += static_cast<long>(ThreadTimeNs() - start);
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    // The threads are joined, so their plain counters can be read here without a lock.
    for (const Viewer& viewer : viewers)
        Require(viewer.nBlocks == nRounds, "blocks were lost or crossed");
    // The total covers all threads, so it is divided by the blocks of all streams: 131,072 rounds
    // of 256 streams are 33,554,432 blocks.
    return static_cast<double>(nTotalNs) / (nRounds * nStreams);
}

void ManyStreams()
{
    // Interference mostly adds time, so the lowest of five runs is kept, for each figure on its
    // own. The first run replaces the starting 1e9.
    bench::Pair best{1e9, 1e9};
    for (int nRun = 0; nRun < 5; ++nRun)
        best = {std::min(best.measured, CostPerBlock(256, 4)), std::min(best.floor, CostPerBlock(1, 1))};
    bench::ReportAtMost("a block of 256 streams on 4 threads / of one stream", best, "ns", 1.5);
}

} // namespace

// These replace the process's own, so they count the library's allocations too.
[[gnu::noinline]] void* operator new(size_t nSize)
{
    ++t_nAllocations;
    if (void* pMemory = std::malloc(nSize))
        return pMemory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* pMemory) noexcept
{
    std::free(pMemory);
}

void operator delete(void* pMemory, size_t) noexcept
{
    operator delete(pMemory);
}

int main()
{
    OneStream();
    ManyStreams();
}

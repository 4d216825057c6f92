#include "stress/Checks.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <random>

namespace stress {
namespace {

constexpr auto kRelaxed = std::memory_order_relaxed;
constexpr int kFirstMadeUp = 2000000; // above every real result
constexpr uint32_t kMadeUpCount = 100000000;
constexpr uint32_t kFirstLibraryThread = 1000;

std::atomic<uint32_t> g_nSeed;
std::atomic<uint32_t> g_nNextThread{kFirstLibraryThread};
std::atomic<uint32_t> g_nUnique;

thread_local std::optional<std::minstd_rand> t_random;
thread_local int t_nFailure = kFirstMadeUp;
thread_local int t_nDepth = 0;

/// A set of streams in fixed memory. It may forget an old one, but never claims one that was not put in.
class Ledger
{
public:
    void Put(int32_t h, int nStream) { Cell(h, nStream).store(Key(h, nStream), kRelaxed); }
    bool Has(int32_t h, int nStream) { return Cell(h, nStream).load(kRelaxed) == Key(h, nStream); }

private:
    static uint64_t Key(uint32_t h, uint32_t nStream) { return uint64_t{h} << 32 | nStream; }
    std::atomic<uint64_t>& Cell(int32_t h, int nStream) { return m_cells[Key(h, nStream) % m_cells.size()]; }

    std::array<std::atomic<uint64_t>, 100003> m_cells;
};

Ledger g_ended;
Ledger g_drained;

} // namespace

void SeedRun(uint32_t nSeed)
{
    g_nSeed = nSeed;
}

void SeedCaller(uint32_t nCaller)
{
    std::seed_seq seeds{g_nSeed.load(kRelaxed), nCaller};
    t_random.emplace(seeds);
}

uint32_t Below(uint32_t nBound)
{
    if (!t_random)
        SeedCaller(g_nNextThread.fetch_add(1, kRelaxed));
    return std::uniform_int_distribution<uint32_t>(0, nBound - 1)(*t_random);
}

uint32_t Unique()
{
    return g_nUnique.fetch_add(1, kRelaxed) + 1;
}

Expectation::Expectation(std::initializer_list<int> codes, const char* szFile, int nLine)
    : m_codes(codes), m_szFile(szFile), m_nLine(nLine), m_nOuterFailure(t_nFailure),
      m_nFailure(t_nFailure = kFirstMadeUp + static_cast<int>(Unique() % kMadeUpCount))
{}

Expectation::~Expectation()
{
    t_nFailure = m_nOuterFailure;
}

int Expectation::Check(int nResult) const
{
    // 1035 is what a call gets that is still waiting when its instance is destroyed.
    const bool bCommon = nResult == ORVEX_RET_SUCCESS || nResult == ORVEX_CORE_ERROR_INVALID_HANDLE ||
                         nResult == ORVEX_CORE_ERROR_TIMEOUT || nResult == ORVEX_CORE_ERROR_SYNCFUN_ERROR ||
                         nResult == ORVEX_CORE_ERROR_CANCELED ||
                         nResult == SERVER_RET_CMS_ERR_NO_CONNECTION || nResult == m_nFailure;
    if (!bCommon && std::find(m_codes.begin(), m_codes.end(), nResult) == m_codes.end())
        ADD_FAILURE_AT(m_szFile, m_nLine)
            << (IsMadeUp(nResult) ? "another call's failure: " : "an undocumented result: ") << nResult;
    return nResult;
}

int Expectation::MadeUpFailure()
{
    return t_nFailure;
}

bool Expectation::IsMadeUp(int nResult)
{
    return nResult >= kFirstMadeUp;
}

void NoteEnded(int32_t h, int nStream)
{
    g_ended.Put(h, nStream);
    if (nStream == kWholeInstance || t_nDepth == 0)
        g_drained.Put(h, nStream);
}

Visit::Visit(int32_t h, int nStream) : m_h(h), m_nStream(nStream)
{
    ++t_nDepth;
    EXPECT_FALSE(g_ended.Has(h, kWholeInstance)) << "a callback began after the destroy";
    EXPECT_FALSE(g_ended.Has(h, nStream)) << "a callback began after the end of stream " << nStream;
}

Visit::~Visit()
{
    --t_nDepth;
    EXPECT_FALSE(g_drained.Has(m_h, kWholeInstance)) << "a callback outlasted the destroy";
    EXPECT_FALSE(g_drained.Has(m_h, m_nStream)) << "a callback outlasted stream " << m_nStream;
}

int Visit::Depth()
{
    return t_nDepth;
}

} // namespace stress

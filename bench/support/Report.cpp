/*
 * Runs bodies through Google Benchmark one at a time, takes medians and prints each comparison as
 * one line. Measure calls RunOnce for both bodies in turn, and Collector catches the figure that
 * the library would otherwise print. A missed target changes only the printed word, whereas a
 * failed Require ends the program with status 1.
 */
#include "support/Report.h"

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace bench {
namespace {

constexpr int kRounds = 5;
constexpr double kSecondsPerRound = 0.2;

class Collector : public benchmark::BenchmarkReporter
{
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // In nanoseconds, the default unit, which RunOnce leaves as it is.
        m_nanoseconds = runs.at(0).GetAdjustedRealTime();
    }

    double m_nanoseconds = 0;
};

double RunOnce(const Body& body)
{
    // Bodies registered earlier would otherwise run again, and the collector keeps only the last
    // figure.
    benchmark::ClearRegisteredBenchmarks();
    benchmark::RegisterBenchmark("body", body)->UseRealTime()->MinTime(kSecondsPerRound);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector, "all");
    return collector.m_nanoseconds;
}

// Takes a copy to sort. Needs at least one value; of five it gives the third smallest.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void Print(const std::string& strWhat, Pair figures, const char* szUnit, const char* szRelation,
           double target, bool bMet)
{
    std::printf("%-58s %12.1f %-7s floor %12.1f  ratio %6.2f  target %s %-4g %s\n", strWhat.c_str(),
                figures.measured, szUnit, figures.floor, figures.measured / figures.floor, szRelation, target,
                bMet ? "met" : "MISSED");
    // _Exit in Require need not flush stdio, so a buffered line could be lost.
    std::fflush(stdout);
}

} // namespace

Pair Measure(const Body& measured, const Body& floor)
{
    std::vector<double> measuredTimes;
    std::vector<double> floorTimes;
    for (int i = 0; i < kRounds; ++i) {
        measuredTimes.push_back(RunOnce(measured));
        floorTimes.push_back(RunOnce(floor));
    }
    return {Median(measuredTimes), Median(floorTimes)};
}

size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    // Blocks that malloc maps on their own are not part of uordblks, so large buffers would be
    // missed without hblkhd.
    return info.uordblks + info.hblkhd;
}

void ReportAtMost(const std::string& strWhat, Pair figures, const char* szUnit, double target)
{
    // Multiplies instead of dividing, so a floor of 0 still gives a verdict. With a floor of 100
    // and a target of 1.2, figures up to 120 pass.
    Print(strWhat, figures, szUnit, "<=", target, figures.measured <= target * figures.floor);
}

void ReportAtLeast(const std::string& strWhat, Pair figures, const char* szUnit, double target)
{
    Print(strWhat, figures, szUnit, ">=", target, figures.measured >= target * figures.floor);
}

void Require(bool bCondition, const char* szWhat)
{
    if (!bCondition) {
        std::fprintf(stderr, "benchmark failed: %s\n", szWhat);
        std::_Exit(1);
    }
}

} // namespace bench

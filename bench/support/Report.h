#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <functional>
#include <string>

/// Each benchmark program measures the library and a floor in the same run and prints their ratio.
namespace bench {

/// A Google Benchmark body; its figure is the wall-clock time per iteration.
using Body = std::function<void(benchmark::State&)>;

struct Pair
{
    double measured;
    double floor;
};

/// Runs the two bodies in turn, several times over, and gives the median time of each in nanoseconds, so that
/// a change in the machine's load falls on both alike.
Pair Measure(const Body& measured, const Body& floor);

/// Bytes of heap in use by the whole process.
size_t HeapInUse();

/// Print one line: both figures, their ratio, the target for that ratio and whether it was met.
void ReportAtMost(const std::string& strWhat, Pair figures, const char* szUnit, double target);
void ReportAtLeast(const std::string& strWhat, Pair figures, const char* szUnit, double target);

/// Ends the program with a message when a benchmark's own work went wrong: its figure would mean nothing.
void Require(bool bCondition, const char* szWhat);

} // namespace bench

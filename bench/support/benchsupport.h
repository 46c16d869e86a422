#pragma once
// What every benchmark program shares: a main that runs the benchmarks and then prints the
// checks registered below, from figures measured in that same run.
//
// On a shared machine, run with repetitions in random order, so that the two sides of a
// ratio see the same load:
//   build/bench/bench_company --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
// The checks use the median of the repetitions.
namespace benchsupport {

// After the runs: the median real time of benchmark `what` over that of `reference` (names as
// printed, without "/min_time:..." and the like), and whether it is at most `target`; the
// ratio of processor times beside it, which a loaded machine disturbs less.
bool Ratio(const char* title, const char* what, const char* reference, double target);
// After the runs: the median of a figure of benchmark `what` (a counter, or its real time in
// milliseconds when counter is empty) and whether it is at most `limit`.
bool Limit(const char* title, const char* what, const char* counter, double limit,
           const char* unit);

// Runs the benchmarks the command line selects, then prints the checks.
int Main(int argc, char** argv);

}  // namespace benchsupport

#include "benchsupport.h"
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace benchsupport {
namespace {

struct Check {
  std::string title, what, reference, counter, unit;
  double target;
  bool ratio;
};

std::vector<Check>& checks() {
  static std::vector<Check> c;
  return c;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double nanoseconds(benchmark::TimeUnit unit) {
  switch (unit) {
    case benchmark::kSecond:
      return 1e9;
    case benchmark::kMillisecond:
      return 1e6;
    case benchmark::kMicrosecond:
      return 1e3;
    default:
      return 1;
  }
}

// The console output, and every repetition's figures kept by benchmark name.
class Reporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.error_occurred) continue;
      std::string name = r.run_name.function_name;
      if (!r.run_name.args.empty()) name += "/" + r.run_name.args;
      // With --benchmark_report_aggregates_only the repetitions come only as aggregates:
      // their median stands in for the repetitions.
      const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
      if (r.run_type != Run::RT_Iteration && !median) continue;
      Figures& f = (median ? medians_ : figures_)[name];
      f.ms.push_back(r.GetAdjustedRealTime() * nanoseconds(r.time_unit) / 1e6);
      f.cpuMs.push_back(r.GetAdjustedCPUTime() * nanoseconds(r.time_unit) / 1e6);
      for (const auto& [counter, value] : r.counters) f.counters[counter].push_back(value.value);
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    if (checks().empty()) return;
    std::printf("\n%-52s %12s %12s  %s\n", "check (medians of this run)", "figure", "target", "");
    for (const Check& c : checks()) {
      double value = 0;
      std::string detail;
      if (!figure(c.what, c.counter, &value)) {
        std::printf("%-52s %12s %12s  not measured (%s)\n", c.title.c_str(), "-", "-",
                    c.what.c_str());
        continue;
      }
      if (c.ratio) {
        double reference = 0;
        if (!figure(c.reference, std::string(), &reference) || reference <= 0) {
          std::printf("%-52s %12s %12s  not measured (%s)\n", c.title.c_str(), "-", "-",
                      c.reference.c_str());
          continue;
        }
        char buf[256];
        std::snprintf(buf, sizeof buf, "%.1f ms / %.1f ms", value, reference);
        detail = buf;
        double cpu = 0, cpuReference = 0;
        if (figure(c.what, "cpu", &cpu) && figure(c.reference, "cpu", &cpuReference) &&
            cpuReference > 0) {
          std::snprintf(buf, sizeof buf, " (processor time: %.2f)", cpu / cpuReference);
          detail += buf;
        }
        value /= reference;
      }
      char target[64];
      std::snprintf(target, sizeof target, "<= %g%s", c.target, c.unit.c_str());
      std::printf("%-52s %12.2f %12s  %s %s\n", c.title.c_str(), value, target,
                  value <= c.target ? "ok  " : "OVER", detail.c_str());
    }
  }

 private:
  struct Figures {
    std::vector<double> ms, cpuMs;
    std::map<std::string, std::vector<double>> counters;
  };

  bool figure(const std::string& name, const std::string& counter, double* out) const {
    const std::map<std::string, Figures>& from = figures_.count(name) ? figures_ : medians_;
    const auto f = from.find(name);
    if (f == from.end()) return false;
    if (counter.empty() || counter == "cpu") {
      const std::vector<double>& ms = counter.empty() ? f->second.ms : f->second.cpuMs;
      if (ms.empty()) return false;
      *out = median(ms);
      return true;
    }
    const auto c = f->second.counters.find(counter);
    if (c == f->second.counters.end() || c->second.empty()) return false;
    *out = median(c->second);
    return true;
  }

  std::map<std::string, Figures> figures_, medians_;
};

}  // namespace

bool Ratio(const char* title, const char* what, const char* reference, double target) {
  checks().push_back({title, what, reference, {}, "", target, true});
  return true;
}

bool Limit(const char* title, const char* what, const char* counter, double limit,
           const char* unit) {
  checks().push_back({title, what, {}, counter ? counter : "", unit, limit, false});
  return true;
}

int Main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace benchsupport

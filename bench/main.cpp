// Runs the benchmarks, then sets each against its yardstick.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <array>
#include <map>
#include <string>

namespace {

struct Goal {
  const char* Measured;
  const char* Against;
  double AtMost;
};

// The names must match the registered ones, argument included, or the goal is passed over.
constexpr std::array kGoals = {
    Goal{.Measured = "LoadLibrary", .Against = "RunLibraryBare", .AtMost = 1.5},
    Goal{.Measured = "PlayLibrary", .Against = "ReplayLibrary", .AtMost = 5},
    Goal{.Measured = "PlaybacksAtOnce/10000", .Against = "PlaybacksAtOnce/100", .AtMost = 2},
    Goal{.Measured = "CatalogueRows/50000", .Against = "CatalogueRows/5000", .AtMost = 1.5}};

/// Shows only the median of each benchmark's repetitions.
class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // With repetitions, single runs have an empty aggregate name and drop out along with the
      // mean and the deviation. A run without repetitions is kept as it is.
      if (run.repetitions > 1 && run.aggregate_name != "median") continue;
      // The run name lacks the "_median" suffix, so it can be looked up by a goal's names.
      times_[run.run_name.str()] = run.GetAdjustedCPUTime();
      ConsoleReporter::ReportRuns({run});
    }
  }

  void Finalize() override {
    for (const auto& [measured, against, at_most] : kGoals) {
      // A filter on the command line may leave out one side of a ratio.
      if (!times_.contains(measured) || !times_.contains(against)) continue;
      // The goal is only printed beside the ratio; exceeding it does not change the exit code.
      GetOutputStream() << fmt::format("{:.2f} (goal: at most {}) {} against {}\n",
                                       times_[measured] / times_[against], at_most, measured,
                                       against);
    }
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  // Interleaved repetitions, so that a busy moment of the machine hits both sides of a ratio.
  std::array<std::string, 3> defaults = {"--benchmark_repetitions=9", "--benchmark_min_time=0.2",
                                         "--benchmark_enable_random_interleaving=true"};
  std::vector<char*> words(argv, argv + argc);
  // Inserted right after the program's name, ahead of the user's own flags, which are parsed later
  // and so win.
  for (std::string& flag : defaults) words.insert(words.begin() + 1, flag.data());
  int count = static_cast<int>(words.size());
  benchmark::Initialize(&count, words.data());
  // Initialize has taken out the flags it knows and lowered the count, so what is left is unknown.
  if (benchmark::ReportUnrecognizedArguments(count, words.data())) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
}

// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Throughput of Rechne against the standard library's own text-to-double and
// double-to-text conversions, each over the same fixed corpus. After the
// benchmarks it prints Rechne's time relative to each of the two, with the
// targets: at most 1.5 times from_chars+to_chars, at most half of
// strtod+snprintf. It runs on the build's backend of Extended (the line
// "Extended backend: ..." names it); scripts/bench runs it on both.
//
// One benchmark iteration is one pass over the whole corpus; "per_text" is
// the CPU time per text (one conversion). Each benchmark runs in several
// repetitions and the ratios use the medians.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "arithmetic_mode.h"
#include "conversion.h"
#include "corpus.h"
#include "number_text.h"

namespace {

constexpr char kRechne[] = "Rechne";
constexpr char kCharconv[] = "from_chars+to_chars";
constexpr char kStdio[] = "strtod+snprintf";
constexpr double kTargetVsCharconv = 1.5;
constexpr double kTargetVsStdio = 0.5;
constexpr int kRepetitions = 5;
constexpr double kMinSecondsPerRepetition = 0.2;

const umr_bench::Corpus& TheCorpus() {
  static const umr_bench::Corpus corpus = umr_bench::MakeCorpus(umr_bench::kCorpusSize);
  return corpus;
}

// Every conversion below adds the length of its text, or 0 on a failure, to
// a sum the optimizer must keep; failures are counted.
struct Tally {
  std::size_t chars = 0;
  std::size_t failures = 0;
};

// Rechne's own work: the conversion, and on a failure its message, built as
// the front ends get it but shown nowhere. (RechneText would add the copy of
// each result into a string, which is the front end's cost, not Rechne's.)
void RechnePass(const umr_bench::Corpus& corpus, Tally& tally) {
  const std::size_t n = corpus.texts.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (const std::optional<umr::NumberText> result =
            umr::TryRechne(corpus.texts[i], corpus.codes[i])) {
      tally.chars += result->View().size();
    } else {
      std::string message = umr::ConversionErrorMessage(corpus.texts[i]);
      benchmark::DoNotOptimize(message);
      ++tally.failures;
    }
  }
}

void CharconvPass(const umr_bench::Corpus& corpus, Tally& tally) {
  char buffer[32];
  for (const std::string& text : corpus.texts) {
    double value;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) {
      ++tally.failures;
      continue;
    }
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    tally.chars += static_cast<std::size_t>(written.ptr - buffer);
  }
}

void StdioPass(const umr_bench::Corpus& corpus, Tally& tally) {
  char buffer[32];
  for (const std::string& text : corpus.texts) {
    char* stop;
    const double value = std::strtod(text.c_str(), &stop);
    if (stop != text.c_str() + text.size() || text.empty() || !std::isfinite(value)) {
      ++tally.failures;
      continue;
    }
    const int written = std::snprintf(buffer, sizeof buffer, "%.15G", value);
    tally.chars += static_cast<std::size_t>(written);
  }
}

void SetPerText(benchmark::State& state, std::size_t texts) {
  state.SetItemsProcessed(state.iterations() * static_cast<benchmark::IterationCount>(texts));
  // Inverted rate: CPU seconds per text, shown as e.g. "85.3ns".
  state.counters["per_text"] =
      benchmark::Counter(static_cast<double>(texts), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

void BM_Rechne(benchmark::State& state) {
  const umr_bench::Corpus& corpus = TheCorpus();
  Tally tally;
  for (auto _ : state) {
    RechnePass(corpus, tally);
    benchmark::DoNotOptimize(tally);
  }
  SetPerText(state, corpus.texts.size());
}

void BM_Charconv(benchmark::State& state) {
  const umr_bench::Corpus& corpus = TheCorpus();
  Tally tally;
  for (auto _ : state) {
    CharconvPass(corpus, tally);
    benchmark::DoNotOptimize(tally);
  }
  SetPerText(state, corpus.texts.size());
}

void BM_Stdio(benchmark::State& state) {
  const umr_bench::Corpus& corpus = TheCorpus();
  Tally tally;
  for (auto _ : state) {
    StdioPass(corpus, tally);
    benchmark::DoNotOptimize(tally);
  }
  SetPerText(state, corpus.texts.size());
}

// Shows the runs as usual and keeps each benchmark's CPU seconds per pass:
// the median when there are repetitions, else the fastest single run.
class CollectingReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal, as the library's own console output does.
  CollectingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const std::string name = run.run_name.function_name;
      const double seconds =
          run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      if (run.run_type == Run::RT_Aggregate) {
        if (run.aggregate_name == "median") median_[name] = seconds;
      } else if (!fastest_.contains(name) || seconds < fastest_[name]) {
        fastest_[name] = seconds;
      }
    }
  }

  // CPU seconds per pass, or a negative value when the benchmark did not run.
  double SecondsPerPass(const std::string& name) const {
    if (const auto it = median_.find(name); it != median_.end()) return it->second;
    if (const auto it = fastest_.find(name); it != fastest_.end()) return it->second;
    return -1;
  }

 private:
  std::map<std::string, double> median_;
  std::map<std::string, double> fastest_;
};

void PrintCorpusSummary(const umr_bench::Corpus& corpus) {
  std::size_t shortest = corpus.texts.front().size();
  std::size_t longest = 0;
  std::size_t total = 0;
  for (const std::string& text : corpus.texts) {
    shortest = std::min(shortest, text.size());
    longest = std::max(longest, text.size());
    total += text.size();
  }
  Tally rechne;
  RechnePass(corpus, rechne);
  Tally charconv;
  CharconvPass(corpus, charconv);
  Tally stdio;
  StdioPass(corpus, stdio);
  const double n = static_cast<double>(corpus.texts.size());
  std::printf("corpus: %zu texts, %zu to %zu characters (mean %.1f), codes 0..15 in turn\n",
              corpus.texts.size(), shortest, longest, static_cast<double>(total) / n);
  std::printf("failures: Rechne %zu (%.1f%%), from_chars %zu (%.1f%%), strtod %zu (%.1f%%)\n",
              rechne.failures, 100.0 * static_cast<double>(rechne.failures) / n, charconv.failures,
              100.0 * static_cast<double>(charconv.failures) / n, stdio.failures,
              100.0 * static_cast<double>(stdio.failures) / n);
}

void PrintRatio(const CollectingReporter& reporter, const char* other, double target) {
  const double rechne = reporter.SecondsPerPass(kRechne);
  const double base = reporter.SecondsPerPass(other);
  if (rechne <= 0 || base <= 0) {
    std::printf("ratio Rechne / (%s): not measured (benchmark filtered out)\n", other);
    return;
  }
  const double ratio = rechne / base;
  std::printf("ratio Rechne / (%s) = %.3f   target <= %.2f   %s\n", other, ratio, target,
              ratio <= target ? "ok" : "MISSED");
}

}  // namespace

// Exits with 0 whenever the benchmarks ran: a missed target is printed as
// MISSED, since timings on a shared machine are no pass/fail verdict.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  // As the program does at start-up.
  umr::SetEngineArithmeticMode();
  umr::SetDecimalSeparator('.');

  const umr_bench::Corpus& corpus = TheCorpus();
  std::printf("Extended backend: %s\n", umr::kExtendedBackend);
  PrintCorpusSummary(corpus);
  const double texts = static_cast<double>(corpus.texts.size());

  for (const auto& [name, function] :
       {std::pair{kRechne, &BM_Rechne}, std::pair{kCharconv, &BM_Charconv},
        std::pair{kStdio, &BM_Stdio}}) {
    benchmark::RegisterBenchmark(name, function)
        ->Unit(benchmark::kMicrosecond)
        ->MinTime(kMinSecondsPerRepetition)
        ->Repetitions(kRepetitions)
        ->DisplayAggregatesOnly(true);
  }

  // The library writes through iostreams, this file through stdio: flush at
  // each hand-over so that a pipe keeps the order.
  std::fflush(stdout);
  CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::cout.flush();

  std::printf("\nCPU time per conversion (median of %d repetitions):\n", kRepetitions);
  for (const char* name : {kRechne, kCharconv, kStdio}) {
    const double seconds = reporter.SecondsPerPass(name);
    if (seconds > 0) std::printf("  %-22s %8.1f ns\n", name, seconds / texts * 1e9);
  }
  PrintRatio(reporter, kCharconv, kTargetVsCharconv);
  PrintRatio(reporter, kStdio, kTargetVsStdio);
  return 0;
}

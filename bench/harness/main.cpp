#include <algorithm>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "base/error.h"
#include "base/memory.h"
#include "base/scope_exit.h"
#include "base/single.h"
#include "harness/bench.h"
#include "harness/log_file.h"

namespace tarnwick::Bench {

namespace {

constexpr int rounds = 9; ///< Odd, so that one pair is the median.
constexpr double secondsPerRound = 0.2;

bool isBrief = false;

/// A time of a brief run is not judged: one round is too short, and a sanitizer stretches it.
enum class Verdict { None, Met, Missed, NotJudged, Failed };

struct Row {
    std::string subject;
    std::string baseline;
    std::string result;
    std::string target;
    Verdict verdict = Verdict::None;
    std::string failure; ///< What stopped the benchmark.
};

struct LastRun : benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override { run = runs.front(); }

    Run run;
};

double SecondsPerIteration(const Timed& timed, int iterations) {
    const ScopeExit forget = benchmark::ClearRegisteredBenchmarks;
    auto* registered = benchmark::RegisterBenchmark("timed", [&](benchmark::State& state) {
        const ScopeExit tearDown = TearDownSingles;
        timed(state);
    });
    registered->UseRealTime();
    if (isBrief || iterations > 0) {
        registered->Iterations(isBrief ? 1 : iterations);
    } else {
        registered->MinTime(secondsPerRound);
    }
    LastRun last;
    benchmark::RunSpecifiedBenchmarks(&last, "timed");
    if (last.run.error_occurred) throw Error(last.run.error_message);
    return last.run.real_accumulated_time / last.run.iterations;
}

std::string DurationText(double seconds) {
    if (seconds < 1e-6) return fmt::format("{:.1f} ns", seconds * 1e9);
    if (seconds < 1e-3) return fmt::format("{:.1f} us", seconds * 1e6);
    return fmt::format("{:.1f} ms", seconds * 1e3);
}

/// The two take turns, each after one round of their own that is not counted, so that neither pays
/// for what the process does the first time. A round of each is one pair; which of the two comes
/// first alternates, so that a drift of the machine's speed favours neither, and the pair of the
/// median ratio is the result: other work on the machine stretches the rounds of both sides alike
/// and now and then one of them alone, and such a pair lies at an end of the order.
Row Measure(const Comparison& comparison) {
    const auto round = [&](const Timed& timed) {
        return SecondsPerIteration(timed, comparison.iterations);
    };
    if (!isBrief) round(comparison.subject), round(comparison.baseline);

    struct Pair {
        double subject, baseline;
        double Ratio() const { return subject / baseline; }
    };
    std::vector<Pair> pairs;
    for (int each = 0; each < (isBrief ? 1 : rounds); ++each) {
        Pair& pair = pairs.emplace_back();
        if (each % 2 == 0) {
            pair.subject = round(comparison.subject);
            pair.baseline = round(comparison.baseline);
        } else {
            pair.baseline = round(comparison.baseline);
            pair.subject = round(comparison.subject);
        }
    }
    const auto median = pairs.begin() + std::ssize(pairs) / 2;
    std::ranges::nth_element(pairs, median, {}, &Pair::Ratio);

    const double ratio = median->Ratio();
    const Verdict verdict = isBrief                      ? Verdict::NotJudged
                            : ratio <= comparison.target ? Verdict::Met
                                                         : Verdict::Missed;
    return {DurationText(median->subject), DurationText(median->baseline),
            fmt::format("{:.2f}x", ratio), fmt::format("{:.2f}x", comparison.target), verdict};
}

Row Measure(const Figure& figure) {
    const ScopeExit tearDown = TearDownSingles;
    const double value = figure.measure();
    const auto text = [&](double number) { return fmt::format("{:.5g} {}", number, figure.unit); };
    if (!figure.limit) return {.result = text(value)};
    const Verdict verdict = isBrief && !figure.isJudgedWhenBrief ? Verdict::NotJudged
                            : value <= *figure.limit             ? Verdict::Met
                                                                 : Verdict::Missed;
    return {.result = text(value), .target = text(*figure.limit), .verdict = verdict};
}

void Print(std::string_view name, const Row& row) {
    constexpr const char* verdicts[] = {"", "met", "MISSED", "not judged", "FAILED"};
    fmt::print("{:<50}{:>12}{:>12}{:>14}{:>14}  {}\n", name, row.subject, row.baseline, row.result,
               row.target, verdicts[static_cast<int>(row.verdict)]);
    if (!row.failure.empty()) fmt::print("    {}\n", row.failure);
    std::fflush(stdout);
}

const std::string& NameOf(const Measurement& measurement) {
    return std::visit(
        [](const auto& kind) -> auto& { return kind.name; }, measurement);
}

/// Expectations of the fixtures that have failed so far: they fail the benchmark that was running.
int FailedExpectations() {
    const testing::TestResult& result = testing::UnitTest::GetInstance()->ad_hoc_test_result();
    int failed = 0;
    for (int part = 0; part < result.total_part_count(); ++part)
        failed += result.GetTestPartResult(part).failed();
    return failed;
}

/// A benchmark that throws fails, and the others still run.
Row MeasureOrFail(const Measurement& measurement) try {
    return std::visit([](const auto& kind) { return Measure(kind); }, measurement);
} catch (const std::exception& failure) {
    return {.verdict = Verdict::Failed, .failure = failure.what()};
}

bool RunAll(const std::string& filter, LogFile& log) {
    std::vector<Measurement> chosen = Entry::All();
    std::erase_if(chosen, [&](auto& each) { return NameOf(each).find(filter) == filter.npos; });
    if (chosen.empty() && !filter.empty()) throw Error("no name contains \"{}\"", filter);
    std::ranges::sort(chosen, {}, NameOf);

    fmt::print("log: {}\n", log.Path().string());
    if (isBrief) fmt::print("A brief run times each benchmark once, and judges no times.\n");
    Print("", {"subject", "baseline", "result", "at most"});
    bool areAllMet = true;
    int failedInBenchmarks = 0;
    for (const Measurement& measurement : chosen) {
        const long logStart = log.End();
        const int failedBefore = FailedExpectations();
        Row row = MeasureOrFail(measurement);
        failedInBenchmarks += FailedExpectations() - failedBefore;
        if (FailedExpectations() > failedBefore) row.verdict = Verdict::Failed;
        Print(NameOf(measurement), row);
        const bool isMet = row.verdict != Verdict::Missed && row.verdict != Verdict::Failed;
        if (!isMet) log.PrintSince(logStart);
        areAllMet &= isMet;
    }
    // A fixture's thread, or anything else that runs between the benchmarks, fails the run too.
    if (FailedExpectations() > failedInBenchmarks) {
        fmt::print("An expectation failed outside the benchmarks; it is printed above.\n");
    }
    return areAllMet && !testing::UnitTest::GetInstance()->Failed();
}

} // namespace

std::vector<Measurement>& Entry::All() {
    static std::vector<Measurement> all;
    return all;
}

bool IsBrief() {
    return isBrief;
}

EngineOptions Screen() {
    if (isBrief) return {.width = 320, .height = 180};
    return {.width = 1280, .height = 720};
}

} // namespace tarnwick::Bench

int main(int argc, char** argv) try {
    using namespace tarnwick;
    std::string filter;
    std::filesystem::path logPath = Bench::LogFile::DefaultPath();
    bool isBareWindow = false;
    CLI::App options("Runs each benchmark beside its baseline. Fails if a target is missed.");
    options.add_option("--filter", filter, "Only those whose name contains this text");
    options.add_flag("--brief", Bench::isBrief, "Run each once, with no verdict on time");
    options.add_option("--log", logPath, "Where the client's log goes")->capture_default_str();
    options.add_flag("--bare-window", isBareWindow)->group(""); // For a benchmark of memory.
    CLI11_PARSE(options, argc, argv);
    if (isBareWindow) return Bench::MeasureBareWindow(), 0;
    // As in the client from its start, whichever benchmark comes first: the engine sets it for
    // good, and a benchmark without one would otherwise run as the ones before it left it.
    KeepFrameMemory();
    Bench::LogFile log(logPath);
    return Bench::RunAll(filter, log) ? 0 : 1;
} catch (const std::exception& failure) {
    fmt::print(stderr, "tarnwick-bench: {}\n", failure.what());
    return 1;
}

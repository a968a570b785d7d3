#pragma once

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/engine.h"

namespace tarnwick::Bench {

/// Sets its scene, then does the work to be timed in `for (auto _ : state)`. It is called several
/// times, and every single instance is torn down after each call.
using Timed = std::function<void(benchmark::State& state)>;

/// A speed, as a ratio to a baseline of the same run: that holds on any machine.
struct Comparison {
    std::string name;
    Timed subject;
    Timed baseline;
    double target = 1;  ///< The subject may take this many times as long as the baseline.
    int iterations = 0; ///< For a costly scene, which would be set anew for each trial count.
};

/// A count or a size.
struct Figure {
    std::string name;
    std::function<double()> measure;
    std::string unit;
    std::optional<double> limit;
    /// False for a time, which the sanitizers stretch, or where a brief run is too short to settle.
    bool isJudgedWhenBrief = true;
};

using Measurement = std::variant<Comparison, Figure>;

/// Adds a measurement to the program:
///
///     const Bench::Entry parsing = Bench::Comparison{"catalogue/parse", ParseLong, ParseShort,
///     12};
struct Entry {
    Entry(Comparison comparison) { All().push_back(std::move(comparison)); }
    Entry(Figure figure) { All().push_back(std::move(figure)); }

    static std::vector<Measurement>& All();
};

/// Whether the run only shows that the benchmarks work, so that a large scene may be made small.
bool IsBrief();

/// A phone's screen, for the scenes of the sample. A brief run draws them on a small one: the
/// software driver's pixels would be nearly all of its time, and a busy machine stretches that
/// time without bound.
EngineOptions Screen();

/// Opens a window with a GL context and nothing else, as the program does without a display, draws
/// a few frames, and prints the resident size in MiB. The benchmark program does this when it is
/// called with --bare-window.
void MeasureBareWindow();

/// For figures of memory. The software rasteriser's threads keep as much memory as the busiest
/// moment of the machine has asked of them, which would hide what the client itself holds; drawing
/// on the calling thread leaves only the client's. The driver reads the setting when the display
/// opens, so derive from this before the fixture.
struct OneDrawingThread {
    OneDrawingThread() { setenv(variable, "0", 1); }
    ~OneDrawingThread() { unsetenv(variable); }

    static constexpr const char* variable = "LP_NUM_THREADS";
};

/// Lends a fixture of the tests to a benchmark: derive from `Rig<EngineFixture>`, and the engine
/// runs while the object lives. A failed expectation fails the run.
template <class Fixture>
class Rig : public Fixture {
    using Fixture::Fixture;

    void TestBody() final {}
};

} // namespace tarnwick::Bench

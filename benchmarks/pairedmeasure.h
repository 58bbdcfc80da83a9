#pragma once

// Measuring a step beside its floor in the same iteration, so that both meet the same load on a
// shared machine. Which of the two goes first alternates from one iteration to the next; the
// iteration time is the measured step's, and the floor's time (floor_us) and the ratio go into
// counters, which RatioReporter keeps (the median of the repetitions where there are some).

#include "ratioreporter.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <chrono>
#include <cstdio>

namespace PairedMeasure {

using Clock = std::chrono::steady_clock;

/// Runs `measured()` and `floor()` once in each iteration. `prepare(bool measured)`, run before
/// each of them outside the time, brings its side to the state the step starts from.
template <typename Prepare, typename Measured, typename Floor>
void measure(benchmark::State &state, Prepare prepare, Measured measured, Floor floor)
{
    double measuredTotal = 0;
    double floorTotal = 0;
    bool measuredFirst = true;
    const auto timed = [](auto step) {
        const auto start = Clock::now();
        step();
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    for (auto _ : state) {
        double measuredSeconds = 0;
        for (int side = 0; side < 2; ++side) {
            const bool isMeasured = (side == 0) == measuredFirst;
            prepare(isMeasured);
            if (isMeasured)
                measuredSeconds = timed(measured);
            else
                floorTotal += timed(floor);
        }
        state.SetIterationTime(measuredSeconds);
        measuredTotal += measuredSeconds;
        measuredFirst = !measuredFirst;
    }
    if (floorTotal <= 0)
        return;
    state.counters["floor_us"] = floorTotal * 1e6 / double(state.iterations());
    state.counters["ratio"] = measuredTotal / floorTotal;
}

/// The same with nothing to prepare.
template <typename Measured, typename Floor>
void measure(benchmark::State &state, Measured measured, Floor floor)
{
    measure(
        state, [](bool) {}, measured, floor);
}

/// The settings of every paired case: its own time, seven repetitions of which the medians
/// stand for the case; for Benchmark::Apply.
inline void paired(benchmark::internal::Benchmark *benchmark)
{
    benchmark->UseManualTime()->Repetitions(7)->ReportAggregatesOnly(true);
}

/// The program's main(): runs the registered cases on the offscreen platform unless another is
/// asked for, then hands the figures to `summary`, still inside the application.
template <typename Summary>
int run(int argc, char **argv, Summary summary)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    summary(reporter);
    std::fflush(stdout);
    benchmark::Shutdown();
    return 0;
}

} // namespace PairedMeasure

#pragma once

// The reporter of every benchmark program: Google Benchmark's console table as usual, and the
// figures of each case kept, so that the program can print its ratios against the baselines
// measured in the same run once the run is over.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions the median stands for the case, otherwise its one run.
        for (const Run &run : runs) {
            if (run.error_occurred)
                continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!median && run.run_type != Run::RT_Iteration)
                continue;
            const std::string name = caseName(run);
            Figures &figures = cases[name];
            if (!median && figures.fromMedian)
                continue;
            figures.fromMedian = median;
            figures.time = run.GetAdjustedRealTime();
            figures.unit = benchmark::GetTimeUnitString(run.time_unit);
            figures.counters.clear();
            for (const auto &[counter, value] : run.counters)
                figures.counters[counter] = value.value;
        }
    }

    /// The case's time per iteration in its own unit; 0 when it did not run. `name` is the
    /// benchmark's name and arguments without the run settings: "BM_FillDialog/1000", not
    /// "BM_FillDialog/1000/repeats:5" or ".../manual_time".
    double time(const std::string &name) const
    {
        const auto found = cases.find(name);
        return found == cases.end() ? 0.0 : found->second.time;
    }

    /// The unit of time(name): "ns", "us", "ms" or "s"; empty when the case did not run.
    const char *unit(const std::string &name) const
    {
        const auto found = cases.find(name);
        return found == cases.end() ? "" : found->second.unit;
    }

    /// A counter the case set (state.counters[counter]); 0 when it has none.
    double counter(const std::string &name, const std::string &counter) const
    {
        const auto found = cases.find(name);
        if (found == cases.end())
            return 0.0;
        const auto value = found->second.counters.find(counter);
        return value == found->second.counters.end() ? 0.0 : value->second;
    }

    /// Whether the case ran.
    bool has(const std::string &name) const { return cases.count(name) != 0; }

    /// The names of every case that ran, in order.
    std::vector<std::string> names() const
    {
        std::vector<std::string> all;
        for (const auto &entry : cases)
            all.push_back(entry.first);
        return all;
    }

private:
    struct Figures
    {
        double time = 0.0;
        const char *unit = "";
        std::map<std::string, double> counters;
        bool fromMedian = false;
    };

    static std::string caseName(const Run &run)
    {
        return run.run_name.args.empty() ? run.run_name.function_name
                                         : run.run_name.function_name + '/' + run.run_name.args;
    }

    std::map<std::string, Figures> cases;
};

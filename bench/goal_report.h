#pragma once

// What a bench prints after its table: each figure against its goal, met or not. The reporter
// keeps every benchmark's time and counters as the console shows them: the median with
// --benchmark_repetitions, else the one run.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace goal_report {

class Keeping : public benchmark::ConsoleReporter
{
public:
    // By run name ("SearchKeystroke/large", "TemplateRender/real_time"), in the bench's unit.
    std::map<std::string, double> times;
    std::map<std::string, std::map<std::string, double>> counters;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            const std::string name = run.run_name.str();
            const bool kept = run.run_type == Run::RT_Iteration ? !times.contains(name)
                                                                : run.aggregate_name == "median";
            if (!kept || run.error_occurred)
                continue;
            times[name] = run.GetAdjustedRealTime();
            for (const auto &[counter, value] : run.counters)
                counters[name][counter] = value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    double time(const std::string &name) const
    {
        const auto found = times.find(name);
        return found == times.end() ? -1 : found->second;
    }
    double counter(const std::string &name, const std::string &counter) const
    {
        const auto run = counters.find(name);
        if (run == counters.end())
            return -1;
        const auto found = run->second.find(counter);
        return found == run->second.end() ? -1 : double(found->second);
    }
};

inline void heading()
{
    std::printf("\nAgainst the goals:\n");
}

// A figure that must stay at most `goal`; a figure not taken (negative) says so.
inline void atMost(const std::string &what, double value, const char *unit, double goal)
{
    if (value < 0) {
        std::printf("%-52s %10s %-3s goal at most %g %s: no figure\n", what.c_str(), "-", unit,
                    goal, unit);
        return;
    }
    std::printf("%-52s %10.2f %-3s goal at most %g %s: %s\n", what.c_str(), value, unit, goal, unit,
                value <= goal ? "met" : "NOT MET");
}

} // namespace goal_report

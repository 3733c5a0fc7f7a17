// Collects the benchmarks' figures and prints them as one table: each figure of the game beside
// its baseline, their ratio, the share of a 60 Hz frame where it is one event, and its target.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace bench {

class Table final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context &context) override;
    void ReportRuns(const std::vector<Run> &runs) override;
    void Finalize() override;

private:
    std::map<std::string, Run> runs_;
    int cpus_ = 0;
};

} // namespace bench

#include "startup.h"

#include "figures.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QStringList>

#include <functional>
#include <stdexcept>

namespace bench {
namespace {

// One of the programs measured by turns: its counters' name and how it is run.
struct Subject {
    std::string name;
    std::function<ChildRun()> run;
};

// The lines of `game` that `base` does not have: what the game adds to the platform's own talk.
std::string LinesNotIn(const std::string &game, const std::string &base)
{
    const QStringList baseLines = QString::fromStdString(base).split(u'\n');
    QStringList added;
    for (const QString &line : QString::fromStdString(game).split(u'\n', Qt::SkipEmptyParts))
        if (!baseLines.contains(line))
            added.append(line);
    return added.join(QStringLiteral(" | ")).toStdString();
}

// Runs the subjects by turns, each round starting from the next one, after one run of each
// unmeasured to warm the file cache. The benchmark's own time is the first subject's `time`; each
// subject's medians go into its counters. A child that fails ends the benchmark with its message.
void Alternate(benchmark::State &state, double ChildRun::*time, const std::vector<Subject> &subjects)
{
    try {
        std::vector<std::vector<ChildRun>> runs(subjects.size());
        for (const Subject &subject : subjects)
            subject.run();
        std::size_t first = 0;
        for (auto _ : state) {
            for (std::size_t i = 0; i < subjects.size(); ++i) {
                const std::size_t s = (first + i) % subjects.size();
                runs[s].push_back(subjects[s].run());
            }
            state.SetIterationTime(runs[0].back().*time / 1000.0);
            first = (first + 1) % subjects.size();
        }
        for (std::size_t s = 0; s < subjects.size(); ++s) {
            std::vector<double> times, peaks;
            for (const ChildRun &run : runs[s]) {
                times.push_back(run.*time);
                peaks.push_back(run.peakMb);
            }
            state.counters[subjects[s].name] = Median(times);
            state.counters[subjects[s].name + Figures::Mb] = Median(peaks);
        }
        state.SetLabel(LinesNotIn(runs[0].front().errors, runs[1].front().errors));
    } catch (const std::exception &error) {
        state.SkipWithError(error.what());
    }
}

} // namespace

void RegisterStartup(const std::vector<Platform> &platforms)
{
    for (const Platform &platform : platforms)
        benchmark::RegisterBenchmark((Figures::Startup + platform.name).c_str(), [platform](benchmark::State &state) {
            Alternate(state, &ChildRun::firstFrameMs,
                      {{Figures::Game, [&] { return RunChild(KORVIX_EXE, {}, platform, true); }},
                       {Figures::Base, [&] { return RunChild(KORVIX_BARE_EXE, {}, platform, true); }},
                       {Figures::Texts, [&] { return RunChild(KORVIX_BARE_EXE, {"--texts"}, platform, true); }}});
        })->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
}

void RegisterMemory()
{
    benchmark::RegisterBenchmark((Figures::Memory + "session").c_str(), [](benchmark::State &state) {
        const Platform offscreen{"offscreen", "offscreen", ""};
        const std::string self = QCoreApplication::applicationFilePath().toStdString();
        Alternate(state, &ChildRun::lifeMs,
                  {{Figures::Game, [&] { return RunChild(self, {"--session=game"}, offscreen, false); }},
                   {Figures::Base, [&] { return RunChild(self, {"--session=bare"}, offscreen, false); }}});
    })->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
}

} // namespace bench

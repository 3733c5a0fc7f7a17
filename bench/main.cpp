// KORVIX's benchmarks, each figure beside its bare Qt baseline; bench/run.sh builds and runs it.
//   korvix-bench [--x11-display=:N] [Google Benchmark's flags]
// With --x11-display, start-up is measured on that X server as well as offscreen.
#include "session.h"
#include "startup.h"
#include "steps.h"
#include "table.h"

#include "forms/application.h"

#include <QApplication>

#include <string_view>

int main(int argc, char *argv[])
{
    constexpr std::string_view session = "--session=", display = "--x11-display=";
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]).starts_with(session))
            return bench::RunSession(argc, argv, argv[i] + session.size());

    benchmark::Initialize(&argc, argv);
    std::vector<bench::Platform> platforms = {{"offscreen", "offscreen", ""}};
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]).starts_with(display))
            platforms.push_back({"Xvfb+openbox", "xcb", argv[i] + display.size()});

    // The in-process figures are taken offscreen, whatever display there is.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    forms::PrepareApplication(app);
    bench::RegisterStartup(platforms);
    bench::RegisterSteps();
    bench::RegisterMemory();
    bench::Table table;
    benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
    return 0;
}

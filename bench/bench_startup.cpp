// Start-up of the program to a shown main window, with warm file caches: the controller starts
// device access, makes the brain with its core objects, shows the window and opens a new
// document (goal: under 1 s). The reference in the same run is a bare Qt main window made and
// shown.

#include "BenchSupport.h"

#include <QApplication>
#include <QMainWindow>

#include <chrono>
#include <cstdlib>
#include <string>

#include "app/GraphoniAppController.h"
#include "core/GUtils.h"

namespace
{
double s_bareWindowSeconds = 0;

void BM_BareMainWindowShown(benchmark::State& state)
{
    double total = 0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        QMainWindow window;
        window.resize(1024, 720);
        window.show();
        QApplication::processEvents();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(window.isVisible());
    }
    s_bareWindowSeconds = total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BareMainWindowShown)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_StartUpToShownWindow(benchmark::State& state)
{
    double total = 0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        GraphoniAppController controller;
        controller.init();
        controller.startUp();
        QApplication::processEvents();
        const bool shown = controller.mainWindow() && controller.mainWindow()->isVisible();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        if (!shown)
            state.SkipWithError("the main window is not shown");
        controller.cleanUp();
        state.ResumeTiming();
    }
    const double mean = total / static_cast<double>(state.iterations());
    state.counters["seconds_to_window"] = mean;
    state.counters["goal_ms"] = 1000;
    if (s_bareWindowSeconds > 0)
        state.counters["ratio_to_bare_window"] = mean / s_bareWindowSeconds;
}
BENCHMARK(BM_StartUpToShownWindow)->Unit(benchmark::kMillisecond)->Iterations(10);
}  // namespace

int main(int argc, char** argv)
{
    // Settings, logs and temporary files of the runs stay in the scratch folder.
    const std::string home = GraphoniBench::ScratchFolder();
    ::setenv("HOME", home.c_str(), 1);
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
        ::setenv(variable, home.c_str(), 1);
    if (!std::getenv("QT_QPA_PLATFORM"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    GUtils::InstallDiagnostics();
    QApplication application(argc, argv);
    return GraphoniBench::RunBenchmarks(argc, argv);
}

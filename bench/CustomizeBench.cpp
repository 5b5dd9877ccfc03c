// The customize window on the core rules campaign: opening it on its Items page, and the Items
// page following a filter change.
#include <QApplication>
#include <QComboBox>
#include <QTabWidget>
#include <benchmark/benchmark.h>

#include "campaign/World.h"
#include "gui/editor/Customize.h"
#include "support/gui/GuiSession.h"

namespace {
constexpr int ItemsPage = 9;

// The application and session of the benchmarks, made on first use.
void Application() {
    static int argc = 1;
    static char name[] = "customize_bench";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    static TGuiSession session;
}

void OpenOnItemsPage(benchmark::State& state) {
    Application();
    TWorld world;
    if (!world.LoadFromFile(VESSMARK_CORERULES)) return state.SkipWithError("no core rules campaign");
    for (auto _ : state) {
        TCustomize window(world);
        window.show();
        window.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(ItemsPage);
        QApplication::processEvents();
    }
}
BENCHMARK(OpenOnItemsPage)->Unit(benchmark::kMillisecond);

void FilterChange(benchmark::State& state) {
    Application();
    TWorld world;
    if (!world.LoadFromFile(VESSMARK_CORERULES)) return state.SkipWithError("no core rules campaign");
    TCustomize window(world);
    window.show();
    window.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(ItemsPage);
    QApplication::processEvents();
    auto* type = window.findChild<QComboBox*>("ItemType");
    int next = 0;
    for (auto _ : state) {
        next = 1 - next; // "Armors", "Weapons", ...: the two longest lists
        type->setCurrentIndex(next);
        QApplication::processEvents();
    }
}
BENCHMARK(FilterChange)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) { return RunGuiBenchmarks(argc, argv); }

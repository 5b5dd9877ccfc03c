/*
 * Picks the Qt platform before any benchmark can create an application, then takes Google
 * Benchmark from start to shutdown.
 */
#include <QByteArray>
#include <benchmark/benchmark.h>

#include "support/gui/GuiSession.h"

int RunGuiBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

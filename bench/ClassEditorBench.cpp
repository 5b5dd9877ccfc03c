// The class editor opened on the core rules Wizard (progression table filled, the window drawn),
// and the quick class editor opened and closed (grids loaded, drawn, stored).
#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

#include "campaign/World.h"
#include "gui/editor/ClassEditor.h"
#include "gui/editor/ClassToolWindow.h"
#include "model/Classes.h"
#include "support/gui/GuiSession.h"

namespace {
// QApplication keeps a reference to argc and uses argv for its whole life, so these have static
// storage.
int Argc = 1;
char Name[] = "classeditor_bench";
char* Argv[] = {Name, nullptr};

// Members are built in this order and destroyed in reverse, so the application exists before the
// session and outlives the campaign. Wizard points into World and stays null if the load or the
// lookup fails, which each benchmark checks first.
struct TCoreRules {
    QApplication App{Argc, Argv};
    TGuiSession Session;
    TWorld World;
    TBaseClass* Wizard = nullptr;
    TCoreRules() {
        Session.Reset();
        if (World.LoadFromFile(VESSMARK_CORERULES)) Wizard = World.FindClass("Wizard");
    }
};

void OpenClassEditor(benchmark::State& state) {
    TCoreRules rules;
    if (!rules.Wizard) return state.SkipWithError("the core rules campaign did not open");
    for (auto _ : state) {
        auto editor = std::make_unique<TClassEditor>(nullptr, rules.World);
        editor->SetObject(*rules.Wizard);
        editor->show();
        // show() leaves painting to the event loop, so handling events here puts the drawing
        // inside the timing.
        QApplication::processEvents();
        state.PauseTiming();
        // The editor is freed while the clock is stopped, so only opening counts.
        editor->close();
        editor.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenClassEditor)->Unit(benchmark::kMillisecond);

void OpenAndCloseQuickClassEditor(benchmark::State& state) {
    TCoreRules rules;
    if (!rules.Wizard) return state.SkipWithError("the core rules campaign did not open");
    for (auto _ : state) {
        TClassToolWindow tool;
        tool.SetObject(*rules.Wizard);
        tool.show();
        QApplication::processEvents();
        // Accepting is timed, and so is the window's destruction as the loop body ends.
        tool.accept();
    }
}
BENCHMARK(OpenAndCloseQuickClassEditor)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) { return RunGuiBenchmarks(argc, argv); }

// Opening the affect editor on a level of a core rules class: the window built, filled from the
// level, shown on its "Class Abilities" page and drawn, as the class editor's double click does.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "campaign/World.h"
#include "gui/editor/AffectEditor.h"
#include "gui/editor/EditedCampaign.h"
#include "model/Classes.h"
#include "support/gui/GuiSession.h"

namespace {
int Argc = 1;
char Name[] = "affecteditor_bench";
char* Argv[] = {Name, nullptr};

void OpenClassLevel(benchmark::State& state) {
    QApplication app(Argc, Argv);
    TWorld world;
    if (!world.LoadFromFile(VESSMARK_CORERULES)) return state.SkipWithError("no core rules campaign");
    SetEditedCampaign(&world);
    TBaseClass* fighter = world.FindClass("Fighter");
    for (auto _ : state) {
        TAffectEditor window;
        window.SetObject(fighter->Levels(4));
        window.SetClassLevel(*fighter, 4);
        window.ShowPage("ClassAbilities");
        window.show();
        window.repaint();
        QApplication::processEvents();
        state.PauseTiming();
        window.close();
        state.ResumeTiming();
    }
    SetEditedCampaign(nullptr);
}
BENCHMARK(OpenClassLevel)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) { return RunGuiBenchmarks(argc, argv); }

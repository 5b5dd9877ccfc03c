// Entering the "Feats" page: its counts and lists, every offered feat's availability marked, and
// the page drawn, with the core rules campaign.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <filesystem>

#include "campaign/World.h"
#include "engine/Character.h"
#include "gui/wizard/Main.h"
#include "model/Classes.h"
#include "model/Feats.h"
#include "model/Races.h"
#include "support/gui/GuiSession.h"

namespace {
int Argc = 1;
char Name[] = "featspage_bench";
char* Argv[] = {Name, nullptr};

// A level-20 character of three classes on the shipped core rules campaign, with the feats a
// player of that level would have chosen.
void BuildCharacter(TWorld& w, TCharacter& c) {
    c.Reset();
    c.SetRace(w.FindRace("Human"));
    const int scores[6] = {16, 14, 14, 14, 14, 10};
    for (int i = 0; i < 6; ++i)
        c.BaseValues.Abilities.SetBase(i, scores[i]);
    TTrainedClass* fighter = c.AddClass(w.FindClass("Fighter"));
    fighter->SetLevel(10);
    c.AddClass(w.FindClass("Cleric"))->SetLevel(6);
    c.AddClass(w.FindClass("Wizard"))->SetLevel(4);
    c.Domain1 = "War";
    for (const char* feat : {"Power Attack", "Cleave", "Dodge", "Mobility", "Iron Will", "Toughness"})
        c.LearnFeat(w.FindFeat(feat), "");
    c.LearnFeat(w.FindFeat("Weapon Focus"), "Longsword");
    c.LearnBonusFeat(w.FindFeat("Weapon Specialization"), "Longsword", 0, fighter);
    c.LearnBonusFeat(w.FindFeat("Great Cleave"), "", 0, fighter);
    c.Recalculate();
}

void EnterFeatsPage(benchmark::State& state) {
    QApplication app(Argc, Argv);
    TGuiSession session;
    session.Reset(session.MakeProgram("program", [](const std::filesystem::path& file) {
        std::filesystem::copy_file(VESSMARK_CORERULES, file);
    }));
    session.NoPreview();
    TWorld world; // the window opens the default campaign into it
    TMain main(world);
    main.show();
    if (world.Feats.Count() == 0) return state.SkipWithError("the core rules campaign did not open");
    BuildCharacter(world, main.Character());
    main.FillClassSelector();
    main.UpdateAll();
    for (auto _ : state) {
        state.PauseTiming();
        main.SelectPage(PageDefault);
        QApplication::processEvents();
        state.ResumeTiming();
        main.SelectPage(PageFeats);
        QApplication::processEvents();
    }
    main.Character().Modified = false;
    main.Character().OnChange = nullptr;
}
BENCHMARK(EnterFeatsPage)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) { return RunGuiBenchmarks(argc, argv); }

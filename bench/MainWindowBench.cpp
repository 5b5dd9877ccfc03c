// The main window: the full refresh after a change, and start-up to a shown window.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <filesystem>

#include "campaign/World.h"
#include "engine/Character.h"
#include "engine/ProgramFolders.h"
#include "gui/wizard/Main.h"
#include "gui/wizard/pages/DefaultPage.h"
#include "model/Classes.h"
#include "model/UserInterface.h"
#include "support/FullCampaign.h"

namespace {
int Argc = 1;
char Name[] = "mainwindow_bench";
char* Argv[] = {Name, nullptr};

// A program folder of its own, with settings beside it; `campaign` is written as the default one.
struct TProgramFolder {
    QTemporaryDir Temp;
    std::filesystem::path Path = std::filesystem::path(Temp.path().toStdString()) / "program";
    explicit TProgramFolder(TWorld* campaign) {
        std::filesystem::create_directories(Path / "campaigns");
        if (campaign) campaign->SaveToFile(Path / "campaigns" / "corerules.vw3");
        SetProgramFolder(Path);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Temp.path() + "/settings");
        // No preview window: it is measured with the refresh, not here.
        QSettings settings("Vessmark3e");
        settings.setValue("CharPreview", false);
        settings.setValue("CharPreviewX", 0);
        settings.setValue("CharPreviewY", 0);
    }
    ~TProgramFolder() { SetProgramFolder({}); }
};

// UpdateAll for a level-20 character of three classes on a campaign at full scale, every page
// present and the preview window open.
void UpdateAll(benchmark::State& state) {
    QApplication app(Argc, Argv);
    TProgramFolder folder(nullptr);
    TWorld world;
    fullcampaign::BuildCampaign(world);
    TMain main(world);
    main.show();
    fullcampaign::BuildCharacter(world, main.Character());
    main.FillClassSelector();
    main.ShowPreview(true);
    for (auto _ : state)
        main.UpdateAll();
    main.Character().Modified = false;
    main.Character().OnChange = nullptr;
}
BENCHMARK(UpdateAll)->Unit(benchmark::kMillisecond);

// A click on a class in "Available Classes" to the end of the full refresh, for a level-19
// character of the full-scale campaign: a first level of a new class (`state.range(0)` 0) or one
// more level of a class taken (1). The level is taken away again outside the timing.
void AddClassLevel(benchmark::State& state) {
    QApplication app(Argc, Argv);
    TProgramFolder folder(nullptr);
    TWorld world;
    fullcampaign::BuildCampaign(world);
    TMain main(world);
    main.show();
    TCharacter& character = main.Character();
    fullcampaign::BuildCharacter(world, character);
    character.Classes[2]->SetLevel(3);
    main.FillClassSelector();
    main.UpdateAll();
    auto* page = main.findChild<TDefaultPage*>("DefaultPage");
    const bool raise = state.range(0) == 1;
    TBaseClass* chosen = raise ? character.Classes[0]->BaseClass : nullptr;
    for (TBaseClass* cls : world.Classes)
        if (!chosen && !character.Classes.FindByBaseClass(cls) && cls->PrestigeScript.empty() &&
            cls->MeetsRequirements(character))
            chosen = cls;
    if (!chosen) state.SkipWithError("no class to add");
    for (auto _ : state) {
        page->AvailableClassesSelect(chosen);
        state.PauseTiming();
        if (character.EffectiveLevel() != 20) state.SkipWithError("the level was not added");
        if (raise)
            character.Classes[0]->SetLevel(character.Classes[0]->Level - 1);
        else
            delete character.Classes.Last();
        main.FillClassSelector();
        main.UpdateAll();
        state.ResumeTiming();
    }
    character.Modified = false;
    character.OnChange = nullptr;
}
BENCHMARK(AddClassLevel)->Arg(0)->Arg(1)->ArgName("raise")->Unit(benchmark::kMillisecond);

// From an application without windows to the main window shown with the campaign loaded, as the
// program starts with "nosplash".
void StartUp(benchmark::State& state) {
    TWorld campaign;
    fullcampaign::BuildCampaign(campaign);
    TProgramFolder folder(&campaign);
    for (auto _ : state) {
        QApplication app(Argc, Argv);
        TWorld world;
        TMain main(world);
        main.show();
        if (!QTest::qWaitForWindowExposed(&main) || world.Races.Count() == 0) state.SkipWithError("not shown");
        state.PauseTiming();
        main.Character().Modified = false;
        main.close();
        state.ResumeTiming();
    }
}
BENCHMARK(StartUp)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

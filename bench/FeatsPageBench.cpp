// Entering the "Feats" page: its counts and lists, every offered feat's availability marked, and
// the page drawn.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <filesystem>

#include "campaign/World.h"
#include "engine/Character.h"
#include "engine/ProgramFolders.h"
#include "gui/wizard/Main.h"
#include "support/FullCampaign.h"

namespace {
int Argc = 1;
char Name[] = "featspage_bench";
char* Argv[] = {Name, nullptr};

// A level-20 character of three classes on a campaign at full scale, whose classes each offer
// all of its feats.
void EnterFeatsPage(benchmark::State& state) {
    QApplication app(Argc, Argv);
    QTemporaryDir temp;
    const std::filesystem::path program = std::filesystem::path(temp.path().toStdString()) / "program";
    std::filesystem::create_directories(program / "campaigns");
    SetProgramFolder(program);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, temp.path() + "/settings");
    QSettings("Vessmark3e").setValue("CharPreview", false);
    TWorld world;
    fullcampaign::BuildCampaign(world);
    TMain main(world);
    main.show();
    fullcampaign::BuildCharacter(world, main.Character());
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
    SetProgramFolder({});
}
BENCHMARK(EnterFeatsPage)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

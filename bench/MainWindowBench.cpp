// The main window: the full refresh after a change, start-up to a shown window, and the shop's refill.
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>

#include "campaign/World.h"
#include "engine/Character.h"
#include "engine/ProgramFolders.h"
#include "gui/widgets/DNDListBox.h"
#include "gui/wizard/Main.h"
#include "gui/wizard/pages/DefaultPage.h"
#include "gui/wizard/pages/ShopPage.h"
#include "model/Classes.h"
#include "model/Spells.h"
#include "model/UserInterface.h"
#include "support/FullCampaign.h"
#include "support/gui/GuiSession.h"

namespace {
int Argc = 1;
char Name[] = "mainwindow_bench";
char* Argv[] = {Name, nullptr};

// A program folder of its own in the benchmark's GUI session; `campaign` is written as the default
// one. No preview window: it is measured with the refresh, not here.
struct TProgramFolder {
    TGuiSession Session;
    std::filesystem::path Path;
    explicit TProgramFolder(TWorld* campaign) {
        Path = Session.MakeProgram("program", [campaign](const std::filesystem::path& file) {
            if (campaign) campaign->SaveToFile(file);
        });
        Session.Reset(Path);
        Session.NoPreview();
    }
};

// The main window shown on a campaign at full scale in a program folder of its own. The character
// is left unmodified and unwired at the end, so closing asks nothing.
struct TFullScaleWindow {
    QApplication App{Argc, Argv};
    TProgramFolder Folder{nullptr};
    TWorld World;
    TMain Main{(fullcampaign::BuildCampaign(World), World)};

    TFullScaleWindow() { Main.show(); }
    ~TFullScaleWindow() {
        Main.Character().Modified = false;
        Main.Character().OnChange = nullptr;
    }
};

// UpdateAll for a level-20 character of three classes on a campaign at full scale, every page
// present and the preview window open.
void UpdateAll(benchmark::State& state) {
    TFullScaleWindow window;
    TWorld& world = window.World;
    TMain& main = window.Main;
    fullcampaign::BuildCharacter(world, main.Character());
    main.FillClassSelector();
    main.ShowPreview(true);
    for (auto _ : state)
        main.UpdateAll();
}
BENCHMARK(UpdateAll)->Unit(benchmark::kMillisecond);

// The shop page's list refilled with every item of a campaign at full scale at one size (Medium-size,
// the size of all its items):
// each item type, plain and magical, and the visible rows painted after each fill.
void ShopRefill(benchmark::State& state) {
    TFullScaleWindow window;
    TWorld& world = window.World;
    TMain& main = window.Main;
    auto* shop = main.findChild<TShopPage*>("ShopPage");
    auto* type = shop->findChild<QComboBox*>("ItemType");
    auto* magical = shop->findChild<QComboBox*>("ItemMagical");
    auto* list = shop->findChild<QWidget*>("AvailableItems");
    shop->findChild<QComboBox*>("ItemSize")->setCurrentIndex(5);
    main.SelectPage(PageShop);
    int64_t items = 0;
    for (auto _ : state) {
        for (int t = 0; t < type->count(); ++t)
            for (int m = 0; m < 2; ++m) {
                type->setCurrentIndex(t);
                magical->setCurrentIndex(m);
                shop->FillShop();
                list->repaint();
                items += shop->ShopItems().Count();
            }
    }
    if (items != int64_t(state.iterations()) * world.Items.Count()) state.SkipWithError("not every item");
}
BENCHMARK(ShopRefill)->Unit(benchmark::kMillisecond);

// Entering the "Spells" page for an arcane caster of level 20 who knows 40 spells: the spellbooks,
// both filters, the available list and the grid.
void EnterSpellsPageAs(benchmark::State& state, TWorld& world, TMain& main, const char* className) {
    TCharacter& character = main.Character();
    character.SetRace(world.Races[0]);
    TTrainedClass* wizard = character.AddClass(world.FindClass(className));
    wizard->SetLevel(20);
    for (int32_t i = 0, known = 0; i < world.Spells.Count() && known < 40; ++i)
        if (world.Spells[i]->IsAvailableTo(*wizard)) {
            character.LearnSpell(wizard->BaseClass, world.Spells[i], world.Spells[i]->SpellLevelFor(*wizard));
            ++known;
        }
    main.FillClassSelector();
    main.UpdateAll();
    for (auto _ : state) {
        state.PauseTiming();
        main.SelectPage(PageDefault);
        state.ResumeTiming();
        main.SelectPage(PageSpells);
    }
    if (main.findChild<TDNDListBox*>("AvailableSpells")->Count() == 0)
        state.SkipWithError("nothing to learn");
    main.Character().Modified = false;
}

// On a campaign at full scale.
void EnterSpellsPage(benchmark::State& state) {
    TFullScaleWindow window;
    EnterSpellsPageAs(state, window.World, window.Main, "Class 3");
}
BENCHMARK(EnterSpellsPage)->Unit(benchmark::kMillisecond);

// A wizard 20 on the shipped core rules campaign.
void EnterSpellsPageCoreRules(benchmark::State& state) {
    QApplication app(Argc, Argv);
    TProgramFolder folder(nullptr);
    std::filesystem::copy_file(VESSMARK_CORERULES, folder.Path / "campaigns" / "corerules.vw3");
    TWorld world;
    TMain main(world);
    main.show();
    if (world.FindClass("Wizard") == nullptr) state.SkipWithError("no core rules campaign");
    EnterSpellsPageAs(state, world, main, "Wizard");
}
BENCHMARK(EnterSpellsPageCoreRules)->Unit(benchmark::kMillisecond);

// A click on a class in "Available Classes" to the end of the full refresh, for a level-19
// character of the full-scale campaign: a first level of a new class (`state.range(0)` 0) or one
// more level of a class taken (1). The level is taken away again outside the timing.
void AddClassLevel(benchmark::State& state) {
    TFullScaleWindow window;
    TWorld& world = window.World;
    TMain& main = window.Main;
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
}
BENCHMARK(AddClassLevel)->Arg(0)->Arg(1)->ArgName("raise")->Unit(benchmark::kMillisecond);

// From an application without windows to the main window shown with the campaign loaded, as the
// program starts with "nosplash".
void StartUp(benchmark::State& state) {
    TWorld campaign;
    fullcampaign::BuildCampaign(campaign);
    TProgramFolder folder(&campaign);
    for (auto _ : state) {
        auto app = std::make_unique<QApplication>(Argc, Argv);
        auto world = std::make_unique<TWorld>();
        auto main = std::make_unique<TMain>(*world);
        main->show();
        if (!QTest::qWaitForWindowExposed(main.get()) || world->Races.Count() == 0)
            state.SkipWithError("not shown");
        // Closing and tearing down is not start-up.
        state.PauseTiming();
        main->Character().Modified = false;
        main->close();
        main.reset();
        world.reset();
        app.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(StartUp)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) { return RunGuiBenchmarks(argc, argv); }

// Opening each object editor on a core rules object: the window built, filled and drawn, then
// closed without an edit.
#include <QApplication>
#include <QDialog>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

#include "campaign/World.h"
#include "gui/editor/DomainEditor.h"
#include "gui/editor/ItemEditor.h"
#include "gui/editor/LanguageEditor.h"
#include "gui/editor/RaceAbilityEditor.h"
#include "gui/editor/RaceEditor.h"
#include "gui/editor/SkillEditor.h"
#include "gui/editor/SpellEditor.h"
#include "gui/editor/SpellLevelEditor.h"
#include "gui/editor/WeaponEditor.h"
#include "model/Domains.h"
#include "model/Items.h"
#include "model/Languages.h"
#include "model/Races.h"
#include "model/Skills.h"
#include "model/Spells.h"
#include "model/Weapons.h"
#include "support/gui/GuiSession.h"

namespace {
TWorld& CoreRules() {
    static const std::unique_ptr<TWorld> world = [] {
        auto w = std::make_unique<TWorld>();
        w->LoadFromFile(VESSMARK_CORERULES);
        return w;
    }();
    return *world;
}

template <class T> T* Named(const TPrimalDNDList<T>& list, const std::string& name) {
    for (T* object : list)
        if (object->GetName() == name) return object;
    return nullptr;
}

// Runs `open` once per iteration; every window it opens is drawn and then closed by its close box
// (which stores nothing new: nothing was edited).
void Open(benchmark::State& state, const std::function<bool(TWorld&)>& open) {
    Session().Reset();
    Session().Dialogs.Otherwise([](QDialog& dialog) {
        QApplication::processEvents();
        dialog.close();
    });
    for (auto _ : state)
        if (!open(CoreRules())) return state.SkipWithError("no such object in the core rules campaign");
}

void RaceEditor(benchmark::State& state) {
    Open(state, [](TWorld& w) {
        TBaseRace* dwarf = Named(w.Races, "Dwarf");
        if (dwarf) TRaceEditor::Edit(nullptr, *dwarf);
        return dwarf != nullptr;
    });
}
void RaceAbilityEditor(benchmark::State& state) {
    Open(state, [](TWorld& w) {
        TBaseRace* dwarf = Named(w.Races, "Dwarf");
        if (!dwarf || dwarf->RaceAbilities.IsEmpty()) return false;
        TRaceAbilityEditor::Edit(nullptr, *dwarf->RaceAbilities[0]);
        return true;
    });
}
void SkillEditor(benchmark::State& state) {
    Open(state, [](TWorld& w) {
        TBaseSkill* craft = Named(w.Skills, "Craft");
        if (craft) TSkillEditor::Edit(nullptr, w, *craft);
        return craft != nullptr;
    });
}
void SpellEditor(benchmark::State& state) {
    Open(state, [](TWorld& w) {
        TBaseSpell* cure = Named(w.Spells, "Cure Light Wounds");
        if (cure) TSpellEditor::Edit(nullptr, w, *cure);
        return cure != nullptr;
    });
}
void SpellLevelEditor(benchmark::State& state) {
    Open(state, [](TWorld& w) {
        TBaseSpell* cure = Named(w.Spells, "Cure Light Wounds");
        if (!cure || cure->SpellLevels.Count() == 0) return false;
        TSpellLevelEditor::Edit(nullptr, w, *cure, 0);
        return true;
    });
}
void ItemEditor(benchmark::State& state) {
    Open(state, [](TWorld& w) {
        TDNDItem* sword = Named(w.Items, "Longsword +1");
        if (sword) TItemEditor::Edit(nullptr, w, *sword);
        return sword != nullptr;
    });
}
void WeaponEditor(benchmark::State& state) {
    Open(state, [](TWorld& w) {
        TWeapon* longsword = Named(w.Weapons, "Longsword");
        if (longsword) TWeaponEditor::Edit(nullptr, w, *longsword);
        return longsword != nullptr;
    });
}
void DomainEditor(benchmark::State& state) {
    Open(state, [](TWorld& w) {
        TDomain* war = Named(w.Domains, "War");
        if (war) TDomainEditor::Edit(nullptr, *war);
        return war != nullptr;
    });
}
void LanguageEditor(benchmark::State& state) {
    Open(state, [](TWorld& w) {
        TLanguage* elven = Named(w.Languages, "Elven");
        if (elven) TLanguageEditor::Edit(nullptr, *elven);
        return elven != nullptr;
    });
}
BENCHMARK(RaceEditor)->Unit(benchmark::kMillisecond);
BENCHMARK(RaceAbilityEditor)->Unit(benchmark::kMillisecond);
BENCHMARK(SkillEditor)->Unit(benchmark::kMillisecond);
BENCHMARK(SpellEditor)->Unit(benchmark::kMillisecond);
BENCHMARK(SpellLevelEditor)->Unit(benchmark::kMillisecond);
BENCHMARK(ItemEditor)->Unit(benchmark::kMillisecond);
BENCHMARK(WeaponEditor)->Unit(benchmark::kMillisecond);
BENCHMARK(DomainEditor)->Unit(benchmark::kMillisecond);
BENCHMARK(LanguageEditor)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TGuiSession session;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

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
// The campaign is loaded on the first call and kept until the process ends. Later calls, from
// whichever benchmark, get the same world, so the openers share its objects.
TWorld& CoreRules() {
    static const std::unique_ptr<TWorld> world = [] {
        auto w = std::make_unique<TWorld>();
        w->LoadFromFile(VESSMARK_CORERULES);
        return w;
    }();
    return *world;
}

// Linear search by exact name. The first match wins and null means none, which With turns into
// false and Open into a benchmark error.
template <class T> T* Named(const TPrimalDNDList<T>& list, const std::string& name) {
    for (T* object : list)
        if (object->GetName() == name) return object;
    return nullptr;
}

// Runs `open` once per iteration; every window it opens is drawn and then closed by its close box
// (which stores nothing new: nothing was edited).
void Open(benchmark::State& state, const std::function<bool(TWorld&)>& open) {
    // QApplication keeps references to argc and argv, so both must live as long as it does. The
    // name is a writable array because argv takes char*, not const char*.
    static int argc = 1;
    static char name[] = "objecteditors_bench";
    static char* argv[] = {name, nullptr};
    // A process may have just one QApplication, while Open runs again for each benchmark, so it is
    // made once.
    static QApplication app(argc, argv);
    // Declared after the application, so it is destroyed before it.
    static TGuiSession session;
    Session().Reset();
    // Pending events are handled before the close, so that painting counts in the measured time.
    Session().Dialogs.Otherwise([](QDialog& dialog) {
        QApplication::processEvents();
        dialog.close();
    });
    // The search for the object is timed along with its window. A missing object ends the run at
    // once with an error instead of a meaningless time.
    for (auto _ : state)
        if (!open(CoreRules())) return state.SkipWithError("no such object in the core rules campaign");
}

// Runs `open` on the object when there is one.
template <class T, class F> bool With(T* object, F open) {
    // False means a null object and nothing else: whatever the editor returns is dropped.
    if (object) open(*object);
    return object != nullptr;
}

struct TOpener {
    const char* Name;
    std::function<bool(TWorld&)> Open;
};
// Static storage matters here: the benchmarks registered in main refer to these elements while
// they run.
const TOpener Openers[] = {
    {"RaceEditor",
     [](TWorld& w) { return With(Named(w.Races, "Dwarf"), [](auto& r) { TRaceEditor::Edit(nullptr, r); }); }},
    {"RaceAbilityEditor",
     [](TWorld& w) {
         // A missing race is passed on as a null ability, so With reports it like any other
         // missing object.
         TBaseRace* dwarf = Named(w.Races, "Dwarf");
         return With(dwarf ? dwarf->RaceAbilities.First() : nullptr,
                     [](auto& a) { TRaceAbilityEditor::Edit(nullptr, a); });
     }},
    {"SkillEditor",
     [](TWorld& w) {
         return With(Named(w.Skills, "Craft"), [&](auto& s) { TSkillEditor::Edit(nullptr, w, s); });
     }},
    {"SpellEditor",
     [](TWorld& w) {
         return With(Named(w.Spells, "Cure Light Wounds"),
                     [&](auto& s) { TSpellEditor::Edit(nullptr, w, s); });
     }},
    {"SpellLevelEditor",
     [](TWorld& w) {
         return With(Named(w.Spells, "Cure Light Wounds"),
                     [&](auto& s) { TSpellLevelEditor::Edit(nullptr, w, s, 0); });
     }},
    {"ItemEditor",
     [](TWorld& w) {
         return With(Named(w.Items, "Longsword +1"), [&](auto& i) { TItemEditor::Edit(nullptr, w, i); });
     }},
    {"WeaponEditor",
     [](TWorld& w) {
         return With(Named(w.Weapons, "Longsword"), [&](auto& x) { TWeaponEditor::Edit(nullptr, w, x); });
     }},
    {"DomainEditor",
     [](TWorld& w) {
         return With(Named(w.Domains, "War"), [](auto& d) { TDomainEditor::Edit(nullptr, d); });
     }},
    {"LanguageEditor",
     [](TWorld& w) {
         return With(Named(w.Languages, "Elven"), [](auto& l) { TLanguageEditor::Edit(nullptr, l); });
     }},
};
} // namespace

int main(int argc, char** argv) {
    // The loop variable must stay a reference: the lambda captures it and runs after the loop has
    // ended, when a copy would be gone.
    for (const TOpener& opener : Openers)
        benchmark::RegisterBenchmark(opener.Name, [&opener](benchmark::State& state) {
            Open(state, opener.Open);
        })->Unit(benchmark::kMillisecond);
    return RunGuiBenchmarks(argc, argv);
}

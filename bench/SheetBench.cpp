// The HTML character sheet of a level-20 character of three classes, two of them casting with full
// spell lists, in a campaign the size of a full rules set: skills, items and feats run over
// continuation pages, and both spell classes over several spell pages.
//   build/<dir>/bench/sheet_bench
// Target: Generate under 20 ms.
#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

#include "campaign/World.h"
#include "engine/Character.h"
#include "model/Classes.h"
#include "model/Spells.h"
#include "output/HTMLCharacterSheet.h"
#include "support/FullCampaign.h"

namespace {
// Every spell of the campaign that the entry's class lists, at its level there.
void KnowWholeList(TWorld& world, TCharacter& character, TTrainedClass& entry) {
    for (TBaseSpell* spell : world.Spells)
        for (const auto& at : spell->SpellLevels)
            if (at->BaseClass == entry.BaseClass) {
                character.LearnSpell(entry.BaseClass, spell, at->Level);
                break;
            }
}

void Generate(benchmark::State& state) {
    TWorld world;
    fullcampaign::BuildCampaign(world);
    TCharacter character(world);
    fullcampaign::BuildCharacter(world, character);
    for (TTrainedClass* entry : character.Classes)
        KnowWholeList(world, character, *entry);
    // Every page the sheet has: a story and an optional combat kit too.
    character.SetName("Benchmark hero");
    character.History = std::string(3000, 'h');
    character.Goals = "Goals";
    fullcampaign::CopyItem(world, character.CombatKits[2], 0);
    character.Recalculate();

    std::string sheet;
    for (auto _ : state) {
        sheet = THTMLCharacterSheet(character, VESSMARK_TEMPLATES).Generate();
        benchmark::DoNotOptimize(sheet);
    }
    int32_t pages = 0;
    for (size_t at = sheet.find("<section"); at != std::string::npos; at = sheet.find("<section", at + 1))
        ++pages;
    state.counters["pages"] = pages;
    state.counters["sheet_kB"] = static_cast<double>(sheet.size()) / 1024;
}
BENCHMARK(Generate)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();

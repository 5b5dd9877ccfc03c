// Loading a campaign the size of a full rules set, recalculating a level-20 character in it, and
// reading every derived number of that character.
//   build/<dir>/bench/campaign_bench [--benchmark_filter=...]
// Targets: LoadCampaign and LoadCoreRules (the shipped campaign, as `vessmark-cli campaign info`
// reads it) under 30 ms, Recalculate under 1 ms, DerivedNumbers under 1 ms, ExportCampaignText and
// ImportCampaignText (the campaign as a folder of JSON files) under 100 ms each. The line after the
// table gives how much slower loading is than reading the file's bytes.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include <benchmark/benchmark.h>

#include "campaign/CampaignText.h"
#include "campaign/World.h"
#include "engine/Character.h"
#include "model/Classes.h"
#include "model/Domains.h"
#include "model/Feats.h"
#include "model/Items.h"
#include "model/Languages.h"
#include "model/Races.h"
#include "model/Skills.h"
#include "model/Spells.h"
#include "model/Weapons.h"
#include "support/FullCampaign.h"

namespace fs = std::filesystem;

namespace {

fs::path GSavedCampaign; // removed at exit

// A campaign at the scale of a full rules set, saved once to a temporary file.
const fs::path& CampaignFile() {
    static const fs::path path = [] {
        TWorld w;
        fullcampaign::BuildCampaign(w);
        fs::path file = fs::temp_directory_path() / ("vessmark_bench_" + std::to_string(getpid()) + ".vw3");
        w.SaveToFile(file);
        GSavedCampaign = file;
        return file;
    }();
    return path;
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(fs::file_size(path), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// Loads `file` into a fresh campaign per iteration; freeing it is not timed.
void LoadFile(benchmark::State& state, const fs::path& file) {
    for (auto _ : state) {
        auto world = std::make_unique<TWorld>();
        if (!world->LoadFromFile(file)) state.SkipWithError("the campaign file did not load");
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(fs::file_size(file)));
    state.counters["FileKiB"] = static_cast<double>(fs::file_size(file)) / 1024.0;
}

void LoadCampaign(benchmark::State& state) { LoadFile(state, CampaignFile()); }
BENCHMARK(LoadCampaign)->Unit(benchmark::kMillisecond);

// The campaign the build ships.
void LoadCoreRules(benchmark::State& state) { LoadFile(state, VESSMARK_CORERULES); }
BENCHMARK(LoadCoreRules)->Unit(benchmark::kMillisecond);

// The campaign written as a folder of JSON files, and read back, as `vessmark-cli campaign export`
// and `import` do (files included).
fs::path TextFolder() {
    return fs::temp_directory_path() / ("vessmark_bench_text_" + std::to_string(getpid()));
}

void ExportCampaignText(benchmark::State& state) {
    TWorld world;
    if (!world.LoadFromFile(CampaignFile())) {
        state.SkipWithError("the campaign file did not load");
        return;
    }
    for (auto _ : state)
        WriteCampaignText(world, TextFolder());
    uintmax_t bytes = 0;
    for (const auto& entry : fs::directory_iterator(TextFolder()))
        bytes += entry.file_size();
    state.counters["TextKiB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(ExportCampaignText)->Unit(benchmark::kMillisecond);

void ImportCampaignText(benchmark::State& state) {
    {
        TWorld world;
        if (!world.LoadFromFile(CampaignFile())) {
            state.SkipWithError("the campaign file did not load");
            return;
        }
        WriteCampaignText(world, TextFolder());
    }
    for (auto _ : state) {
        auto world = std::make_unique<TWorld>();
        if (!ReadCampaignText(TextFolder(), *world, false).empty())
            state.SkipWithError("the folder did not import");
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    fs::remove_all(TextFolder());
}
BENCHMARK(ImportCampaignText)->Unit(benchmark::kMillisecond);

void ReadFileBytes(benchmark::State& state) {
    const fs::path& file = CampaignFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadBytes(file));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(fs::file_size(file)));
}
BENCHMARK(ReadFileBytes)->Unit(benchmark::kMillisecond);

void Recalculate(benchmark::State& state) {
    TWorld world;
    if (!world.LoadFromFile(CampaignFile())) {
        state.SkipWithError("the campaign file did not load");
        return;
    }
    TCharacter character(world);
    fullcampaign::BuildCharacter(world, character);
    character.Recalculate();
    if (character.CharacterLevel() != 20) state.SkipWithError("the character is not level 20");
    for (auto _ : state)
        character.Recalculate();
    state.counters["AutomaticFeats"] = character.AutomaticFeats.Count();
    state.counters["SelectableFeats"] = character.SelectableFeats.Count();
}
BENCHMARK(Recalculate)->Unit(benchmark::kMicrosecond);

// The Recalculate character with 40 skills in its totals and two weapons in each of kits 0 and 1.
// Skills get 4 ranks, below the 5 that would add synergy entries, so the count is exact.
void BuildDerivedCharacter(TWorld& w, TCharacter& c) {
    constexpr int32_t TotalSkills = 40;
    fullcampaign::BuildCharacter(w, c);
    for (TTrainedClass* entry : c.Classes)
        entry->TrainedSkills.Clear();
    c.Recalculate();
    for (int32_t s = 0, k = 0; s < w.Skills.Count() && c.Skills.Count() < TotalSkills; ++s) {
        if (c.Skills.Find(w.Skills[s], "")) continue;
        auto* skill = new TTrainedSkill(w.Skills[s], &c.Classes[k++ % c.Classes.Count()]->TrainedSkills);
        skill->Ranks = 4;
        c.Recalculate();
    }
    // Item i is a weapon when i % 19 is 0.
    for (int32_t kit = 0; kit < 2; ++kit) {
        c.CombatKits[static_cast<size_t>(kit)].Clear();
        for (int32_t hand = 0; hand < 2; ++hand)
            fullcampaign::CopyItem(w, c.CombatKits[static_cast<size_t>(kit)], 19 * (2 * kit + hand + 1));
    }
    c.Recalculate();
}

// Every derived number the character report shows, for kits 0 and 1. Not inlined, so a profiler
// can single it out (valgrind --tool=callgrind --toggle-collect='*QueryDerivedNumbers*').
[[gnu::noinline]] void QueryDerivedNumbers(TCharacter& c) {
    for (int32_t n : {c.BaseFortitude(),
                      c.BaseReflex(),
                      c.BaseWill(),
                      c.FortitudeSave(),
                      c.ReflexSave(),
                      c.WillSave(),
                      c.CharismaSaveBonus(),
                      c.ArmorClass(),
                      c.ArmorDexModifier(),
                      c.WisdomACBonus(),
                      c.Initiative(),
                      c.InitiativeBonus(),
                      c.SizeModifier(),
                      c.GrappleSizeModifier(),
                      c.MeleeAttack(),
                      c.RangedAttack(),
                      c.HitPoints(),
                      c.HitDiceTotal(),
                      c.ConstitutionHitPoints(),
                      c.BaseSpeed(),
                      c.Speed(),
                      c.SpellResistance(),
                      c.LightLoad(),
                      c.MediumLoad(),
                      c.HeavyLoad(),
                      c.UnarmedDiceCount(),
                      c.UnarmedDieSize(),
                      c.FeatSlots(),
                      c.ChosenFeatCount(),
                      c.LanguageSlots(),
                      c.TotalSkillPoints(),
                      c.TotalSpentSkillPoints()})
        benchmark::DoNotOptimize(n);
    benchmark::DoNotOptimize(c.CarryMultiplier());
    benchmark::DoNotOptimize(c.BaseAttackText());
    for (const TTrainedClass* entry : c.Classes) {
        for (int32_t n : {c.ClassSkillPoints(entry), c.SpentSkillPoints(entry), c.BonusFeatSlots(entry),
                          c.ChosenBonusFeatCount(entry), c.ChosenClassAbilityCount(entry)})
            benchmark::DoNotOptimize(n);
        for (int32_t level = 0; level < 10; ++level) {
            for (int32_t n : {c.ClassSpellsPerDay(entry, level), c.BonusSpells(entry, level),
                              c.SpellSaveDC(entry, level), c.SpellsKnown(entry, level)})
                benchmark::DoNotOptimize(n);
            benchmark::DoNotOptimize(c.SpellsPerDayText(entry, level));
        }
    }
    for (const TTrainedSkill* skill : c.Skills) {
        benchmark::DoNotOptimize(c.SkillTotal(skill));
        benchmark::DoNotOptimize(c.MaxSkillRanks(skill->BaseSkill));
    }
    for (int32_t kit = 0; kit < 2; ++kit)
        for (int32_t hand = 0; hand < 2; ++hand) {
            benchmark::DoNotOptimize(c.CombatKitWeapon(hand, kit));
            benchmark::DoNotOptimize(c.WeaponAttackText(hand, kit));
            benchmark::DoNotOptimize(c.WeaponDamageText(hand, kit));
            benchmark::DoNotOptimize(c.WeaponCriticalText(hand, kit));
            benchmark::DoNotOptimize(c.WeaponRangeText(hand, kit));
            benchmark::DoNotOptimize(c.WeaponWeightText(hand, kit));
            benchmark::DoNotOptimize(c.WeaponSizeText(hand, kit));
        }
    benchmark::DoNotOptimize(c.WornArmor());
    benchmark::DoNotOptimize(c.OtherPoints.DamageReductionText());
}

void DerivedNumbers(benchmark::State& state) {
    TWorld world;
    if (!world.LoadFromFile(CampaignFile())) {
        state.SkipWithError("the campaign file did not load");
        return;
    }
    TCharacter character(world);
    BuildDerivedCharacter(world, character);
    if (character.CharacterLevel() != 20 || character.Skills.Count() != 40 ||
        character.ChosenFeatCount() + character.Classes[0]->BonusFeats.Count() != 30 ||
        !character.CombatKitWeapon(1, 0) || !character.CombatKitWeapon(1, 1)) {
        state.SkipWithError("the character is not the one described");
        return;
    }
    for (auto _ : state)
        QueryDerivedNumbers(character);
    state.counters["Skills"] = character.Skills.Count();
}
BENCHMARK(DerivedNumbers)->Unit(benchmark::kMicrosecond);

// Prints the table as usual and keeps each benchmark's real time (the median when repeated) for the
// ratio line.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;
    std::map<std::string, double> Milliseconds;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.error_occurred || (run.run_type != Run::RT_Iteration && !median)) continue;
            Milliseconds[run.run_name.function_name] =
                run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond) /
                benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }
};
} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TRatioReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Defaults
                                                  : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    auto load = reporter.Milliseconds.find("LoadCampaign"),
         read = reporter.Milliseconds.find("ReadFileBytes");
    if (load != reporter.Milliseconds.end() && read != reporter.Milliseconds.end() && read->second > 0)
        std::printf("LoadCampaign / ReadFileBytes = %.1f (%.3f ms / %.3f ms)\n", load->second / read->second,
                    load->second, read->second);
    std::error_code ec;
    if (!GSavedCampaign.empty()) fs::remove(GSavedCampaign, ec);
    fs::remove_all(TextFolder(), ec);
    return 0;
}

// Loading a campaign the size of a full rules set, recalculating a level-20 character in it, and
// reading every derived number of that character.
//   build/<dir>/bench/campaign_bench [--benchmark_filter=...]
// Targets: LoadCampaign under 30 ms, Recalculate under 1 ms, DerivedNumbers under 1 ms. The line
// after the table gives how much slower loading is than reading the file's bytes.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include <benchmark/benchmark.h>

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
#include "persistence/World.h"

namespace fs = std::filesystem;

namespace {
constexpr int ClassCount = 60, SpellCount = 700, FeatCount = 400, SkillCount = 120, DomainCount = 40;
constexpr int WeaponCount = 120, ItemCount = 1500, RaceCount = 30, LanguageCount = 50;

// Repeatable filler text and choices: the same campaign on every run.
class TFiller {
public:
    std::mt19937 Random{20240611u};

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(Random); }
    std::string Text(size_t length) {
        static const char* const words[] = {
            "the",     "target", "gains", "a",      "bonus", "on", "attack", "rolls", "and",      "saves",
            "against", "fire",   "while", "within", "range", "of", "this",   "spell", "creature", "round"};
        std::string text;
        while (text.size() < length) {
            if (!text.empty()) text += ' ';
            text += words[Below(20)];
        }
        return text;
    }
};

std::string Numbered(const char* kind, int i) { return std::string(kind) + " " + std::to_string(i); }

// Stores per-level totals as the level records' differences, as a class table does.
void Progression(TBaseClass& cls, int (*total)(int level, int k), int k,
                 void (*store)(TLevel&, int k, int v)) {
    int previous = 0;
    for (int level = 1; level <= 20; ++level) {
        int now = total(level, k);
        store(cls.Levels(level), k, now - previous);
        previous = now;
    }
}

int FullAttack(int level, int k) { return k == 0 ? level : (level - 5 * k >= 1 ? level - 5 * k : -1); }
int HalfAttack(int level, int k) {
    return k == 0 ? level / 2 : (level / 2 - 5 * k >= 1 ? level / 2 - 5 * k : -1);
}
int GoodSave(int level, int) { return 2 + level / 2; }
int PoorSave(int level, int) { return level / 3; }
int CasterSpells(int level, int j) {
    int first = j == 0 ? 1 : 2 * j - 1;
    return level < first ? -1 : 1 + (level - first) / 2;
}

void BuildLanguagesSkillsWeapons(TWorld& w, TFiller& f) {
    for (int i = 0; i < LanguageCount; ++i)
        w.FindOrCreateLanguage(Numbered("Language", i))->SetDescription(f.Text(80));
    for (int i = 0; i < SkillCount; ++i) {
        TBaseSkill* skill = w.FindOrCreateSkill(Numbered("Skill", i));
        skill->KeyAbility = i % 6;
        skill->ArmorCheckPenalty = i % 5 == 0;
        skill->TrainedOnly = i % 4 == 0;
        if (i % 15 == 0)
            for (int s = 0; s < 8; ++s)
                skill->SubSkills.push_back(Numbered("Specialty", s));
        for (int s = 0, n = 1 + f.Below(3); s < n; ++s)
            skill->SynergySkills.Add(w.FindOrCreateSkill(Numbered("Skill", f.Below(SkillCount))));
    }
    for (int i = 0; i < WeaponCount; ++i) {
        TWeapon* weapon = w.FindOrCreateWeapon(Numbered("Weapon", i));
        weapon->Category = i % 3;
        weapon->RangeKind = i % 7 == 0;
        weapon->WeaponSize = 1 + i % 4;
        if (i % 20 == 0) weapon->MartialForRace = "Race 1";
    }
}

void BuildClass(TWorld& w, TFiller& f, TBaseClass& cls, int i) {
    const bool caster = i % 3 == 0, fighter = i % 4 == 1, prestige = i >= 40;
    cls.SetDescription(f.Text(1200));
    cls.HitDie = 4 + 2 * (i % 5);
    cls.GoldDice = 4;
    cls.GoldDieSize = 4;
    cls.GoldMultiplier = 10;
    cls.CastingAbility = 3 + i % 3;
    cls.DivineCaster = caster && i % 2 == 0;
    cls.SelectDomains = cls.DivineCaster;
    cls.ProhibitedAlignments = i % 7;
    cls.MaxClassLevels = prestige ? 10 : 20;
    if (prestige) {
        cls.PrestigeScript = {"arcane 3", "sneak 2", "special Needs the approval of the guild."};
        cls.AllowedRaces = "Race 1,Race 2,Race 3";
    }
    for (int s = 0; s < SkillCount; ++s) {
        TBaseSkill* skill = w.FindOrCreateSkill(Numbered("Skill", s));
        (s % 5 == i % 5 ? cls.ClassSkills : cls.CrossClassSkills).Add(skill);
    }
    for (int k = 0; k < 8; ++k)
        cls.AutomaticWeapons.AddUnique(w.FindOrCreateWeapon(Numbered("Weapon", (i + k * 7) % WeaponCount)));
    cls.OtherPoints.AddSpecial("SPECIAL|CLASSSKILL|Skill " + std::to_string(i % SkillCount));

    for (int k = 0; k < 4; ++k)
        Progression(cls, caster ? HalfAttack : FullAttack, k,
                    [](TLevel& l, int k, int v) { l.OtherPoints.SetToHit(k, v); });
    const int good = i % 3;
    Progression(cls, good == 0 ? GoodSave : PoorSave, 0,
                [](TLevel& l, int, int v) { l.SavingThrows.SetFortBase(v); });
    Progression(cls, good == 1 ? GoodSave : PoorSave, 0,
                [](TLevel& l, int, int v) { l.SavingThrows.SetRefBase(v); });
    Progression(cls, good == 2 ? GoodSave : PoorSave, 0,
                [](TLevel& l, int, int v) { l.SavingThrows.SetWillBase(v); });
    for (int j = 0; j < 10; ++j) {
        if (caster) {
            Progression(cls, CasterSpells, j, [](TLevel& l, int j, int v) { l.OtherPoints.SetArcane(j, v); });
            Progression(cls, CasterSpells, j,
                        [](TLevel& l, int j, int v) { l.OtherPoints.SetKnownArcane(j, v); });
        } else {
            cls.Levels(1).OtherPoints.SetArcane(j, -1);
        }
    }
    for (int level = 1; level <= 20; ++level) {
        TLevel& row = cls.Levels(level);
        row.OtherPoints.SetSkillPoints(2 + 2 * (i % 3));
        if (prestige) row.OtherPoints.SetBonusCasterLevels(level % 2);
        if (level == 1) row.OtherPoints.SetClassFeats(fighter ? 1 : 0);
        if (fighter && (level == 1 || level % 2 == 0)) {
            row.OtherPoints.SetClassBonusFeats(1);
            for (int k = 0; k < 40; ++k) {
                int index = row.SelectableBonusFeats.AddFeat(
                    w.FindOrCreateFeat(Numbered("Feat", (k * 9 + i) % FeatCount)));
                row.SelectableBonusFeats.SetEntryValue(index, level);
            }
        }
        // A sneak-attack-like ability every other level (one group) and an optional one now and then.
        if (level % 2 == 1) {
            TClassAbility* ability = row.NewAbility();
            ability->SetName("Sneak Attack +" + std::to_string((level + 1) / 2) + "d6");
            ability->SetDescription(f.Text(300));
            ability->AbilityGroup = 1;
            row.ClassAbilities.Add(ability);
        }
        if (level % 5 == 0) {
            TClassAbility* ability = row.NewAbility();
            ability->SetName(Numbered("Talent", level));
            ability->SetDescription(f.Text(300));
            ability->Optional = true;
            row.ClassAbilities.Add(ability);
        }
    }
}

void BuildFeats(TWorld& w, TFiller& f) {
    for (int i = 0; i < FeatCount; ++i) {
        TBaseFeat* feat = w.FindOrCreateFeat(Numbered("Feat", i));
        feat->SetDescription(f.Text(400));
        if (i % 10 == 0) {
            feat->Options = TBaseFeat::WeaponProficiencies;
            feat->ParameterSource = "weapons";
        }
        if (i % 25 == 0) feat->Parameters = {"Fire", "Cold", "Acid", "Electricity", "Sonic"};
        if (i % 3 == 0 && i > 0) {
            // Requirement sets naming other feats, some with ability minimums and a base attack.
            feat->Prerequisites->AutomaticFeats.AddFeat(w.FindOrCreateFeat(Numbered("Feat", f.Below(i))));
            if (i % 6 == 0)
                feat->Prerequisites->AutomaticFeats.AddFeat(w.FindOrCreateFeat(Numbered("Feat", f.Below(i))));
            feat->Prerequisites->Abilities.SetBase(i % 6, 13);
            feat->Prerequisites->OtherPoints.SetToHit(0, i % 7);
        }
        if (i % 8 == 0) feat->SavingThrows.SetFortMisc(1);
        if (i % 9 == 0) feat->OtherPoints.SetInitiative(2);
    }
}

void BuildRaces(TWorld& w, TFiller& f) {
    for (int i = 0; i < RaceCount; ++i) {
        TBaseRace* race = w.FindOrCreateRace(Numbered("Race", i));
        race->SetDescription(f.Text(1000));
        race->Size = 3 + i % 3;
        race->OtherPoints.SetSpeed(race->Size < 4 ? 20 : 30);
        race->OtherPoints.SetGeneralAC(10);
        race->Abilities.SetBase(i % 6, 2);
        race->Abilities.SetBase((i + 2) % 6, -2);
        race->FavoredClass = Numbered("Class", i % ClassCount);
        race->LevelAdjustment = i % 10 == 9 ? 1 : 0;
        for (int k = 0; k < 2; ++k)
            race->AutomaticLanguages.AddUnique(
                w.FindOrCreateLanguage(Numbered("Language", (i + k) % LanguageCount)));
        for (int k = 0; k < 8; ++k)
            race->SelectableLanguages.AddUnique(
                w.FindOrCreateLanguage(Numbered("Language", (i * 3 + k) % LanguageCount)));
        for (int k = 0; k < 3; ++k)
            race->AutomaticWeapons.AddUnique(
                w.FindOrCreateWeapon(Numbered("Weapon", (i + k * 11) % WeaponCount)));
        race->AutomaticFeats.AddFeat(w.FindOrCreateFeat(Numbered("Feat", i * 7 % FeatCount)));
        new TTrainedSkill(w.FindOrCreateSkill(Numbered("Skill", i % SkillCount)), &race->Skills);
        for (int k = 0; k < 5; ++k) {
            TRaceAbility* ability = race->NewAbility();
            ability->SetName(Numbered("Racial trait", k));
            ability->SetDescription(f.Text(200));
            race->RaceAbilities.Add(ability);
        }
    }
}

void BuildSpells(TWorld& w, TFiller& f) {
    for (int i = 0; i < SpellCount; ++i) {
        TBaseSpell* spell = w.FindOrCreateSpell(Numbered("Spell", i));
        spell->SetDescription(f.Text(900));
        spell->School = SpellSchools[i % 9];
        spell->Components = i % 16;
        spell->Range = "Medium (100 ft. + 10 ft./level)";
        spell->CastTime = "1 standard action";
        spell->Duration = "1 round/level";
        spell->Target = "One creature";
        spell->Area = i % 4 == 0 ? "20-ft.-radius spread" : "";
        spell->SaveType = i % 4;
        for (int k = 0, n = 1 + f.Below(4); k < n; ++k) {
            TSpellLevel* at = spell->SpellLevels.Add();
            if (k == 3) {
                at->Domain = Numbered("Domain", f.Below(DomainCount));
            } else {
                at->BaseClass = w.FindOrCreateClass(Numbered("Class", 3 * f.Below(ClassCount / 3)));
            }
            at->Level = f.Below(10);
        }
    }
}

void BuildDomainsItems(TWorld& w, TFiller& f) {
    w.FindOrCreateDomain("(none)");
    for (int i = 0; i < DomainCount; ++i) {
        TDomain* domain = w.FindOrCreateDomain(Numbered("Domain", i));
        domain->SetDescription(f.Text(300));
        domain->Affects->AutomaticFeats.AddFeat(w.FindOrCreateFeat(Numbered("Feat", i * 5 % FeatCount)));
        domain->Affects->OtherPoints.AddSpecial("SPECIAL|CLASSSKILL|Skill " + std::to_string(i % SkillCount));
        domain->Affects->AutomaticWeapons.AddUnique(
            w.FindOrCreateWeapon(Numbered("Weapon", i % WeaponCount)));
    }
    for (int i = 0; i < ItemCount; ++i) {
        TDNDItem* item = w.FindOrCreateItem(Numbered("Item", i));
        item->SetDescription(f.Text(150));
        item->Price.Gold = 1 + f.Below(5000);
        item->Weight = f.Below(50);
        item->ItemType = i % 19;
        item->ItemSize = 4;
        if (item->ItemType == 0) {
            item->WeaponProficiency = Numbered("Weapon", i % WeaponCount);
            item->DamageDice = 1;
            item->DamageDie = 4 + 2 * (i % 4);
            item->CritMultiplier = 2 + i % 2;
            item->CriticalRange = 19 + i % 2;
        } else if (item->ItemType == 1) {
            item->ArmorFeat = "Armor Proficiency (Medium)";
            item->MaxDexBonus = 3;
            item->CheckPenalty = -4;
            item->OtherPoints.SetNonStackingAC(1, 5);
        }
        if (i % 10 == 0) {
            item->SetMagical(true);
            item->Enchantment = 1 + i % 5;
            item->Abilities.SetEnhancementValue(i % 6, 2);
            item->SavingThrows.SetFortEnhancement(1);
        }
    }
}

fs::path GSavedCampaign; // removed at exit

// A campaign at the scale of a full rules set, saved once to a temporary file.
const fs::path& CampaignFile() {
    static const fs::path path = [] {
        TWorld w;
        TFiller f;
        w.CampaignName = "Benchmark Rules";
        w.Author = "Vessmark";
        w.ResourceGroups = {"Core", "Expanded", "House rules"};
        BuildLanguagesSkillsWeapons(w, f);
        // Classes first: every feat made afterwards becomes selectable by every class.
        for (int i = 0; i < ClassCount; ++i)
            w.FindOrCreateClass(Numbered("Class", i));
        BuildFeats(w, f);
        for (int i = 0; i < ClassCount; ++i)
            BuildClass(w, f, *w.Classes[i], i);
        BuildRaces(w, f);
        BuildSpells(w, f);
        BuildDomainsItems(w, f);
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

void LoadCampaign(benchmark::State& state) {
    const fs::path& file = CampaignFile();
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
BENCHMARK(LoadCampaign)->Unit(benchmark::kMillisecond);

void ReadFileBytes(benchmark::State& state) {
    const fs::path& file = CampaignFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadBytes(file));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(fs::file_size(file)));
}
BENCHMARK(ReadFileBytes)->Unit(benchmark::kMillisecond);

TDNDItem* Copy(TWorld& w, TItemList& list, int number) {
    auto* item = new TDNDItem();
    item->CopyFrom(*w.FindOrCreateItem(Numbered("Item", number)));
    list.Add(item);
    return item;
}

// A level-20 character: three classes (10 + 6 + 4), 30 feats, trained skills, known spells and
// 50 items across inventory, primary combat kit and equipped gear.
void BuildCharacter(TWorld& w, TCharacter& c) {
    c.Reset();
    c.SetRace(w.Races[4]);
    c.Alignment = 2;
    const int levels[3] = {10, 6, 4};
    TBaseClass* classes[3] = {w.Classes[1], w.Classes[0], w.Classes[3]}; // fighter, divine, arcane
    for (int k = 0; k < 3; ++k) {
        TTrainedClass* entry = c.AddClass(classes[k]);
        entry->SetLevel(levels[k]);
        for (int s = 0; s < 8; ++s) {
            auto* skill =
                new TTrainedSkill(w.Skills[(k * 8 + s) * 3 % w.Skills.Count()], &entry->TrainedSkills);
            skill->Ranks = levels[k] + 3;
        }
        for (int s = 0; s < 12; ++s) {
            auto* spell =
                new TTrainedSpell(w.Spells[(k * 40 + s * 7) % w.Spells.Count()], &entry->KnownSpells);
            spell->SpellLevel = s % 5;
        }
    }
    for (int i = 0; i < 6; ++i)
        c.BaseValues.Abilities.SetBase(i, 10 + 2 * i % 8);
    for (int i = 1; i <= 5; ++i)
        c.AbilityIncrease[static_cast<size_t>(i)] = i % 6;
    for (int k = 0; k < 5; ++k)
        c.BaseValues.AutomaticLanguages.AddUnique(w.Languages[k * 7]);
    for (int k = 0; k < 24; ++k)
        new TTrainedFeat(w.Feats[k * 13 % w.Feats.Count()], &c.Feats);
    for (int k = 0; k < 6; ++k)
        (new TTrainedFeat(w.Feats[k * 17 % w.Feats.Count()], &c.Classes[0]->BonusFeats))->Parameter =
            "Weapon 3";
    // Item i has item kind i % 19 (0 weapons, 1 armour); the campaign list is in name order.
    for (int k = 0; k < 30; ++k)
        Copy(w, c.Inventory, k * 41 % ItemCount);
    for (int k = 0; k < 5; ++k)
        Copy(w, c.CombatKits[0], 19 * (k * 7));
    for (int k = 0; k < 15; ++k)
        Copy(w, c.EquippedGear, 19 * k + 1 + k % 18);
    c.Money.Gold = 12000;
}

void Recalculate(benchmark::State& state) {
    TWorld world;
    if (!world.LoadFromFile(CampaignFile())) {
        state.SkipWithError("the campaign file did not load");
        return;
    }
    TCharacter character(world);
    BuildCharacter(world, character);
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
    BuildCharacter(w, c);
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
            Copy(w, c.CombatKits[static_cast<size_t>(kit)], 19 * (2 * kit + hand + 1));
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
    return 0;
}

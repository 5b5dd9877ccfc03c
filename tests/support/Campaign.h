#pragma once

// Builds small campaigns in code for the character engine's tests. Class level tables hold each
// level's change; these helpers take the totals per level and store the differences.

#include <functional>
#include <string>

#include "campaign/World.h"
#include "model/Classes.h"
#include "model/Items.h"
#include "model/Races.h"

namespace testcampaign {

enum class Bab { Full, ThreeQuarter, Half };
enum GoodSave { GoodFort = 1, GoodRef = 2, GoodWill = 4 };

// A race with the base armour class 10 in its general armour class and the given base speed.
inline TBaseRace* AddRace(TWorld& w, const std::string& name, int32_t size = 4, int32_t speed = 30) {
    TBaseRace* race = w.FindOrCreateRace(name);
    race->Size = size;
    race->OtherPoints.SetSpeed(speed);
    race->OtherPoints.SetGeneralAC(10);
    return race;
}

// Stores totals per level as differences in the twenty level records.
inline void SetProgression(TBaseClass& cls, const std::function<int32_t(int32_t level)>& total,
                           const std::function<void(TLevel&, int32_t)>& store) {
    int32_t previous = 0;
    for (int32_t level = 1; level <= 20; ++level) {
        int32_t now = total(level);
        store(cls.Levels(level), now - previous);
        previous = now;
    }
}

inline int32_t BabAt(Bab kind, int32_t level) {
    switch (kind) {
    case Bab::Full:
        return level;
    case Bab::ThreeQuarter:
        return level * 3 / 4;
    default:
        return level / 2;
    }
}

// The k-th base attack (0 the first) at a level: b-5k from 1 up, -1 while there is no such attack.
inline int32_t AttackAt(Bab kind, int32_t level, int32_t k) {
    const int32_t b = BabAt(kind, level) - 5 * k;
    return k == 0 ? BabAt(kind, level) : (b >= 1 ? b : -1);
}

// Base attacks with iterative attacks (`attacks` of the five).
inline void SetBaseAttack(TBaseClass& cls, Bab kind, int32_t attacks = 5) {
    for (int32_t k = 0; k < attacks; ++k)
        SetProgression(
            cls, [&](int32_t level) { return AttackAt(kind, level, k); },
            [k](TLevel& row, int32_t v) { row.OtherPoints.SetToHit(k, v); });
}

inline int32_t SaveAt(bool good, int32_t level) { return good ? 2 + level / 2 : level / 3; }

inline void SetSaves(TBaseClass& cls, int good) {
    SetProgression(
        cls, [&](int32_t level) { return SaveAt(good & GoodFort, level); },
        [](TLevel& row, int32_t v) { row.SavingThrows.SetFortBase(v); });
    SetProgression(
        cls, [&](int32_t level) { return SaveAt(good & GoodRef, level); },
        [](TLevel& row, int32_t v) { row.SavingThrows.SetRefBase(v); });
    SetProgression(
        cls, [&](int32_t level) { return SaveAt(good & GoodWill, level); },
        [](TLevel& row, int32_t v) { row.SavingThrows.SetWillBase(v); });
}

// Castable spells per day: total(level, spellLevel), -1 while the class cannot cast that level.
inline void SetSpellsPerDay(TBaseClass& cls, const std::function<int32_t(int32_t, int32_t)>& total) {
    for (int32_t j = 0; j < 10; ++j)
        SetProgression(
            cls, [&](int32_t level) { return total(level, j); },
            [j](TLevel& row, int32_t v) { row.OtherPoints.SetArcane(j, v); });
}

// Spells known, in the same form.
inline void SetSpellsKnown(TBaseClass& cls, const std::function<int32_t(int32_t, int32_t)>& total) {
    for (int32_t j = 0; j < 10; ++j)
        SetProgression(
            cls, [&](int32_t level) { return total(level, j); },
            [j](TLevel& row, int32_t v) { row.OtherPoints.SetKnownArcane(j, v); });
}

// A wizard-like table: spell level j from class level 2j-1, one per day more every two levels.
inline int32_t FullCasterSpells(int32_t level, int32_t spellLevel) {
    int32_t first = spellLevel == 0 ? 1 : 2 * spellLevel - 1;
    return level < first ? -1 : 1 + (level - first) / 2;
}

// A class with hit die, base attack, good saves and skill points per level.
inline TBaseClass* AddClass(TWorld& w, const std::string& name, int32_t hitDie, Bab bab, int goodSaves,
                            int32_t skillPoints) {
    TBaseClass* cls = w.FindOrCreateClass(name);
    cls->HitDie = hitDie;
    SetBaseAttack(*cls, bab);
    SetSaves(*cls, goodSaves);
    for (int32_t level = 1; level <= 20; ++level)
        cls->Levels(level).OtherPoints.SetSkillPoints(skillPoints);
    // Non-casters: -1 stays in every spell entry of level 1.
    return cls;
}

// An item of that name, weight and item kind (3: other gear) appended to `list`, which owns it.
inline TDNDItem* AddItem(TItemList& list, const std::string& name, int32_t weight = 0, int32_t type = 3) {
    auto* item = new TDNDItem();
    item->SetName(name);
    item->Weight = weight;
    item->ItemType = type;
    list.Add(item);
    return item;
}

} // namespace testcampaign

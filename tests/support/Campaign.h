#pragma once

// Builds small campaigns in code for the character engine's tests. Class level tables hold each
// level's change; these helpers take the totals per level and store the differences.

#include <functional>
#include <string>

#include "model/Classes.h"
#include "model/Races.h"
#include "persistence/World.h"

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
                           const std::function<void(TOtherPoints&, int32_t)>& store) {
    int32_t previous = 0;
    for (int32_t level = 1; level <= 20; ++level) {
        int32_t now = total(level);
        TOtherPoints& row = cls.Levels(level).OtherPoints;
        store(row, now - previous);
        previous = now;
    }
}

inline int32_t BabAt(Bab kind, int32_t level) {
    switch (kind) {
    case Bab::Full: return level;
    case Bab::ThreeQuarter: return level * 3 / 4;
    default: return level / 2;
    }
}

// Base attacks with iterative attacks (b-5, b-10, b-15 from 1 up; -1 = no such attack).
inline void SetBaseAttack(TBaseClass& cls, Bab kind) {
    for (int32_t k = 0; k < 5; ++k)
        SetProgression(
            cls,
            [&](int32_t level) {
                int32_t b = BabAt(kind, level) - 5 * k;
                return k == 0 ? BabAt(kind, level) : (b >= 1 ? b : -1);
            },
            [k](TOtherPoints& row, int32_t v) { row.SetToHit(k, v); });
}

inline void SetSaves(TBaseClass& cls, int good) {
    int32_t previous[3] = {0, 0, 0};
    for (int32_t level = 1; level <= 20; ++level) {
        TSavingThrows& row = cls.Levels(level).SavingThrows;
        int32_t now[3];
        for (int s = 0; s < 3; ++s) now[s] = (good >> s) & 1 ? 2 + level / 2 : level / 3;
        row.SetFortBase(now[0] - previous[0]);
        row.SetRefBase(now[1] - previous[1]);
        row.SetWillBase(now[2] - previous[2]);
        for (int s = 0; s < 3; ++s) previous[s] = now[s];
    }
}

// Castable spells per day: total(level, spellLevel), -1 while the class cannot cast that level.
inline void SetSpellsPerDay(TBaseClass& cls, const std::function<int32_t(int32_t, int32_t)>& total) {
    for (int32_t j = 0; j < 10; ++j)
        SetProgression(
            cls, [&](int32_t level) { return total(level, j); },
            [j](TOtherPoints& row, int32_t v) { row.SetArcane(j, v); });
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
    for (int32_t level = 1; level <= 20; ++level) cls->Levels(level).OtherPoints.SetSkillPoints(skillPoints);
    // Non-casters: -1 stays in every spell entry of level 1.
    return cls;
}

} // namespace testcampaign

// The derived numbers of the character report: every query of the character engine that the
// wizard's pages and the sheet show, under the query's own name.
#include "cli/DerivedReport.h"

#include "engine/Character.h"
#include "model/Classes.h"
#include "model/Items.h"
#include "model/Skills.h"
#include "persistence/CodePage.h"

namespace {
// Levels 0 to 9; in every per-level array of the report the index is the spell level.
constexpr int32_t SpellLevels = 10;
// The same slot that the report's "CombatKits" group calls "Primary combat kit".
constexpr int32_t PrimaryKit = 0;

// A class that neither casts nor knows a spell of any level has nothing to show per spell level.
bool HasSpellTable(const TCharacter& c, const TTrainedClass* cls) {
    for (int32_t level = 0; level < SpellLevels; ++level)
        if (c.ClassSpellsPerDay(cls, level) >= 0 || c.SpellsKnown(cls, level) >= 0) return true;
    return false;
}

// The array has one element for each spell level, also where the class has nothing at that level,
// so positions stay comparable between queries. The elements take the type the query returns, a
// number or a text.
template <class Query> TReport PerSpellLevel(Query query) {
    TReport values = TReport::array();
    for (int32_t level = 0; level < SpellLevels; ++level)
        values.push_back(query(level));
    return values;
}
} // namespace

// The keys also make the labels of the text form, which splits them at their capitals:
// "FortitudeSave" prints as "Fortitude save". Renaming a key therefore changes both forms of the
// report.
void AddSaves(TReport& r, TCharacter& c) {
    r["BaseFortitude"] = c.BaseFortitude();
    r["BaseReflex"] = c.BaseReflex();
    r["BaseWill"] = c.BaseWill();
    r["FortitudeSave"] = c.FortitudeSave();
    r["ReflexSave"] = c.ReflexSave();
    r["WillSave"] = c.WillSave();
    r["CharismaSaveBonus"] = c.CharismaSaveBonus();
}

void AddArmorClassAndInitiative(TReport& r, TCharacter& c) {
    r["ArmorClass"] = c.ArmorClass();
    r["ArmorDexModifier"] = c.ArmorDexModifier();
    r["WisdomACBonus"] = c.WisdomACBonus();
    r["Initiative"] = c.Initiative();
    r["InitiativeBonus"] = c.InitiativeBonus();
}

void AddSize(TReport& r, TCharacter& c) {
    r["SizeModifier"] = c.SizeModifier();
    r["GrappleSizeModifier"] = c.GrappleSizeModifier();
    r["CarryMultiplier"] = c.CarryMultiplier();
}

void AddAttacks(TReport& r, TCharacter& c) {
    r["BaseAttackText"] = c.BaseAttackText();
    r["MeleeAttack"] = c.MeleeAttack();
    r["RangedAttack"] = c.RangedAttack();
}

void AddHitPoints(TReport& r, TCharacter& c) {
    r["HitPoints"] = c.HitPoints();
    r["HitDiceTotal"] = c.HitDiceTotal();
    r["ConstitutionHitPoints"] = c.ConstitutionHitPoints();
}

void AddMovementAndResistance(TReport& r, TCharacter& c) {
    r["BaseSpeed"] = c.BaseSpeed();
    r["Speed"] = c.Speed();
    r["SpellResistance"] = c.SpellResistance();
}

void AddLoads(TReport& r, TCharacter& c) {
    r["LightLoad"] = c.LightLoad();
    r["MediumLoad"] = c.MediumLoad();
    r["HeavyLoad"] = c.HeavyLoad();
}

void AddUnarmedDamage(TReport& r, TCharacter& c) {
    r["UnarmedDiceCount"] = c.UnarmedDiceCount();
    r["UnarmedDieSize"] = c.UnarmedDieSize();
}

// Slots and points stand beside the counts of what is used; no remainder is worked out here, so a
// character over a limit shows as two numbers and not as a negative one.
void AddPointsAndSlots(TReport& r, TCharacter& c) {
    r["FeatSlots"] = c.FeatSlots();
    r["ChosenFeatCount"] = c.ChosenFeatCount();
    r["LanguageSlots"] = c.LanguageSlots();
    r["TotalSkillPoints"] = c.TotalSkillPoints();
    r["TotalSpentSkillPoints"] = c.TotalSpentSkillPoints();
}

void AddClassNumbers(TReport& r, TCharacter& c) {
    // The reference stays valid only while no key is added to r itself, since an ordered object
    // keeps its members in a vector that may move. The loop adds keys to the entries only.
    TReport& classes = r["Classes"];
    // Entries and classes are paired by index, not by name. The second bound ends the loop at once
    // when "Classes" is missing or empty, as a null value has size 0.
    for (int32_t i = 0; i < c.Classes.Count() && static_cast<size_t>(i) < classes.size(); ++i) {
        const TTrainedClass* cls = c.Classes[i];
        TReport& entry = classes[static_cast<size_t>(i)];
        entry["ClassSkillPoints"] = c.ClassSkillPoints(cls);
        entry["SpentSkillPoints"] = c.SpentSkillPoints(cls);
        entry["BonusFeatSlots"] = c.BonusFeatSlots(cls);
        entry["ChosenBonusFeatCount"] = c.ChosenBonusFeatCount(cls);
        entry["ChosenClassAbilityCount"] = c.ChosenClassAbilityCount(cls);
        entry["ClassAbilities"] = cls->OtherPoints.ClassAbilities();
        // Keys set below this line are missing for a class without spells, so a number that
        // applies to every class belongs above it.
        if (!HasSpellTable(c, cls)) continue;
        // The lambdas capture cls by reference, which is fine because PerSpellLevel calls them
        // before it returns and keeps none of them.
        entry["ClassSpellsPerDay"] =
            PerSpellLevel([&](int32_t level) { return c.ClassSpellsPerDay(cls, level); });
        entry["BonusSpells"] = PerSpellLevel([&](int32_t level) { return c.BonusSpells(cls, level); });
        entry["SpellsPerDayText"] =
            PerSpellLevel([&](int32_t level) { return c.SpellsPerDayText(cls, level); });
        entry["SpellSaveDC"] = PerSpellLevel([&](int32_t level) { return c.SpellSaveDC(cls, level); });
        entry["SpellsKnown"] = PerSpellLevel([&](int32_t level) { return c.SpellsKnown(cls, level); });
    }
}

// The totals' skills: ranks, synergies and bonuses of every source merged.
void AddSkillTotals(TReport& r, TCharacter& c) {
    TReport skills = TReport::array();
    // The text form prints "Name" as the heading of an entry and indents the other members below
    // it.
    for (const TTrainedSkill* skill : c.Skills)
        skills.push_back({{"Name", AnsiToUtf8(skill->GetName())},
                          {"SkillTotal", c.SkillTotal(skill)},
                          {"MaxSkillRanks", c.MaxSkillRanks(skill->BaseSkill)}});
    r["Skills"] = std::move(skills);
}

// Only the primary kit affects the character; a hand without a weapon is left out.
void AddPrimaryKitWeapons(TReport& r, TCharacter& c) {
    // An object from the start, so that a character without weapons gets {} and not null.
    TReport hands = TReport::object();
    // The position is the hand number the weapon queries take: 0 for the main hand, 1 for the off
    // hand.
    const char* const handNames[2] = {"Main hand", "Off hand"};
    for (int32_t hand = 0; hand < 2; ++hand) {
        const TDNDItem* weapon = c.CombatKitWeapon(hand, PrimaryKit);
        if (!weapon) continue;
        // The elements of a braced list are evaluated from left to right, so the name is read from
        // the looked-up weapon before the text queries run.
        hands[handNames[hand]] = {
            {"Weapon", AnsiToUtf8(weapon->GetName())},
            {"WeaponAttackText", c.WeaponAttackText(hand, PrimaryKit)},
            {"WeaponDamageText", c.WeaponDamageText(hand, PrimaryKit)},
            {"WeaponCriticalText", c.WeaponCriticalText(hand, PrimaryKit)},
            {"WeaponRangeText", c.WeaponRangeText(hand, PrimaryKit)},
            {"WeaponWeightText", c.WeaponWeightText(hand, PrimaryKit)},
            {"WeaponSizeText", c.WeaponSizeText(hand, PrimaryKit)},
        };
    }
    r["PrimaryKitWeapons"] = std::move(hands);
}

void AddArmorAndDamageReduction(TReport& r, TCharacter& c) {
    const TDNDItem* armor = c.WornArmor();
    // Without armor the key is still there, with null as its value, so readers of the JSON form
    // can rely on finding it.
    r["WornArmor"] = armor ? TReport(AnsiToUtf8(armor->GetName())) : TReport(nullptr);
    r["DamageReductionText"] = AnsiToUtf8(c.OtherPoints.DamageReductionText());
}

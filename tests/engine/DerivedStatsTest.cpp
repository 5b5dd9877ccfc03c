// Tests of the character engine: DerivedStats.
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "campaign/World.h"
#include "engine/Character.h"
#include "model/Classes.h"
#include "model/Items.h"
#include "model/Races.h"
#include "support/Campaign.h"

using namespace testcampaign;

namespace {

// The helpers write to the character's inputs: BaseValues, the class entries and the worn gear.
// Totals follow after Recalculate, while many derived values are worked out on each call from the
// current race, armour or class entry. Tests that change only those can therefore skip the
// recalculation.
class DerivedStats : public ::testing::Test {
protected:
    TWorld world;
    TCharacter c{world};

    TBaseClass* Fighter() { return AddClass(world, "Fighter", 10, Bab::Full, GoodFort, 2); }
    TBaseClass* Rogue() { return AddClass(world, "Rogue", 6, Bab::ThreeQuarter, GoodRef, 8); }

    // AddClass returns the existing entry when the class was already taken, so a second Take with
    // the same class changes its level instead of adding another entry.
    TTrainedClass* Take(TBaseClass* cls, int32_t level) {
        TTrainedClass* entry = c.AddClass(cls);
        entry->SetLevel(level);
        return entry;
    }

    void Abilities(int32_t str, int32_t dex, int32_t con, int32_t intel, int32_t wis, int32_t cha) {
        TAbilities& a = c.BaseValues.Abilities;
        a.SetStrBase(str);
        a.SetDexBase(dex);
        a.SetConBase(con);
        a.SetIntBase(intel);
        a.SetWisBase(wis);
        a.SetChaBase(cha);
    }

    // Worn body armour (not a shield).
    TDNDItem* WearArmor(int32_t maxDex, int32_t speed30 = 0, int32_t speed20 = 0) {
        auto* armor = new TDNDItem();
        armor->SetName("Test armour");
        // Type 1 without the shield flag is what makes the item count as worn body armour. The
        // speed penalties are negative numbers of feet, and a maximum Dexterity bonus of -1 means
        // no limit.
        armor->ItemType = 1;
        armor->MaxDexBonus = maxDex;
        armor->SpeedPenalty30 = speed30;
        armor->SpeedPenalty20 = speed20;
        c.EquippedGear.Add(armor);
        return armor;
    }

    // Collects the five attack entries in one array, so a test can compare the whole row and also
    // notice an entry that should have been left alone.
    std::array<int32_t, 5> Attacks() const {
        std::array<int32_t, 5> out{};
        for (int32_t i = 0; i < 5; ++i)
            out[static_cast<size_t>(i)] = c.BaseAttackBonus(i);
        return out;
    }
};

// ---- Saving throws, armour class, initiative

TEST_F(DerivedStats, SavesAddAbilityModifiersAndCharismaOfAnyFlaggedClass) {
    c.SetRace(AddRace(world, "Human"));
    Abilities(10, 8, 14, 10, 13, 6); // Dex -1, Con +2, Wis +1, Cha -2
    c.BaseValues.SavingThrows.SetFortLuck(1);
    Take(Fighter(), 4);
    c.Recalculate();

    // Fighter 4 has a good Fortitude, 2 + 4/2 = 4, and poor Reflex and Will, 4/3 = 1. The base
    // saves leave out abilities and luck; the luck bonus of 1 enters only the full save.
    EXPECT_EQ(c.BaseFortitude(), 4);
    EXPECT_EQ(c.BaseReflex(), 1);
    EXPECT_EQ(c.BaseWill(), 1);
    EXPECT_EQ(c.CharismaSaveBonus(), 0);
    EXPECT_EQ(c.FortitudeSave(), 4 + 1 + 2);
    EXPECT_EQ(c.ReflexSave(), 1 - 1);
    EXPECT_EQ(c.WillSave(), 1 + 1);

    // A later class with the flag counts too, and a negative Charisma is added as well.
    TBaseClass* paladin = AddClass(world, "Paladin", 10, Bab::Full, GoodFort, 2);
    paladin->AddCharismaToSaves = true;
    Take(paladin, 1);
    c.Recalculate();
    // Fighter 4 and paladin 1: base Fortitude 2 + 4/2 and 2 + 1/2, Reflex 4/3 and 1/3, Will the same.
    EXPECT_EQ(c.CharismaSaveBonus(), -2);
    EXPECT_EQ(c.FortitudeSave(), (4 + 2) + 1 + 2 - 2);
    EXPECT_EQ(c.ReflexSave(), (1 + 0) - 1 - 2);
    EXPECT_EQ(c.WillSave(), (1 + 0) + 1 - 2);
}

TEST_F(DerivedStats, ArmorClassAddsCappedDexWisdomSizeAndBestBonusOfEachKind) {
    c.SetRace(AddRace(world, "Halfling", Small));
    Abilities(10, 16, 10, 10, 14, 10); // Dex +3, Wis +2
    TBaseClass* monk = AddClass(world, "Monk", 8, Bab::ThreeQuarter, GoodFort | GoodRef | GoodWill, 4);
    monk->AddWisdomToAC = true;
    Take(monk, 1);
    // Non-stacking bonuses are kept by kind. Kind 3 from the base values and kind 1 from the
    // armour differ, so both count.
    c.BaseValues.OtherPoints.SetNonStackingAC(3, 2);
    TDNDItem* armor = WearArmor(1);
    armor->OtherPoints.SetNonStackingAC(1, 4);
    c.Recalculate();

    EXPECT_EQ(c.ArmorDexModifier(), 1);
    EXPECT_EQ(c.WisdomACBonus(), 2);
    // In order: base 10, Dexterity capped by the armour from 3 to 1, Wisdom 2, Small size 1,
    // armour bonus 4 and the other bonus 2, together 20.
    EXPECT_EQ(c.ArmorClass(), 10 + 1 + 2 + 1 + 4 + 2);

    // The cap is read from the worn item on each call, so these changes show without a new
    // Recalculate.
    armor->MaxDexBonus = -1; // no limit
    EXPECT_EQ(c.ArmorDexModifier(), 3);
    armor->MaxDexBonus = 5; // above the modifier: no effect
    EXPECT_EQ(c.ArmorDexModifier(), 3);
}

TEST_F(DerivedStats, InitiativeIsDexterityPlusTheTotalsEntry) {
    Abilities(10, 14, 10, 10, 10, 10);
    c.BaseValues.OtherPoints.SetInitiative(4);
    c.Recalculate();
    // The bonus is only the entry in the totals. The Dexterity modifier of +2 is added by
    // Initiative, which makes 6.
    EXPECT_EQ(c.InitiativeBonus(), 4);
    EXPECT_EQ(c.Initiative(), 6);
}

// ---- Size

TEST_F(DerivedStats, SizeTablesByRaceSizeIndex) {
    struct Case {
        int32_t size, modifier, grapple;
        double carry;
    };
    // The last two rows hold sizes outside the table, above and below it. Both read as Medium-size
    // with 0, 0 and 1; they are not clamped to the nearest end as in the monk's damage table.
    const Case cases[] = {
        {Diminutive, 8, -16, 0.125}, {Fine, 4, -12, 0.25}, {Tiny, 2, -8, 0.5}, {Small, 1, -4, 0.75},
        {MediumSize, 0, 0, 1},       {Large, -1, 4, 2},    {Huge, -2, 8, 4},   {Gargantuan, -4, 12, 8},
        {Colossal, -8, 16, 16},      {9, 0, 0, 1},         {-1, 0, 0, 1},
    };
    TBaseRace* race = AddRace(world, "Shapeshifter");
    c.SetRace(race);
    for (const Case& k : cases) {
        // The character points to this race, so changing its size is seen by the next call and no
        // recalculation is needed.
        race->Size = k.size;
        EXPECT_EQ(c.SizeModifier(), k.modifier) << "size " << k.size;
        EXPECT_EQ(c.GrappleSizeModifier(), k.grapple) << "size " << k.size;
        EXPECT_EQ(c.CarryMultiplier(), k.carry) << "size " << k.size;
    }
}

TEST_F(DerivedStats, WithoutRaceSizeTablesReadAsMediumSize) {
    // No race is set here, so the functions must cope with a null race and fall back to the
    // Medium-size values.
    EXPECT_EQ(c.SizeModifier(), 0);
    EXPECT_EQ(c.GrappleSizeModifier(), 0);
    EXPECT_EQ(c.CarryMultiplier(), 1.0);
}

// ---- Attacks

TEST_F(DerivedStats, BaseAttackTextListsPresentAttacksWithSlashesByIndex) {
    struct Case {
        std::array<int32_t, 5> toHit;
        const char* text;
    };
    // An entry below 0 is no attack, while 0 is one. A slash goes in front of each present entry
    // except the one at index 0, so {-1, 3} gives "/3", and the gap in {6, -1, 2} leaves no empty
    // place: "6/2".
    const Case cases[] = {
        {{6, 1, -1, -1, -1}, "6/1"},          {{16, 11, 6, 1, -1}, "16/11/6/1"}, {{0, -1, -1, -1, -1}, "0"},
        {{-1, 3, -1, -1, -1}, "/3"},          {{6, -1, 2, -1, -2}, "6/2"},       {{-1, -1, -1, -1, -1}, ""},
        {{20, 15, 10, 5, 3}, "20/15/10/5/3"},
    };
    for (const Case& k : cases) {
        // The entries are written straight into the totals. A Recalculate after this would replace
        // them with values from the class tables.
        for (int32_t i = 0; i < 5; ++i)
            c.OtherPoints.SetToHit(i, k.toHit[static_cast<size_t>(i)]);
        EXPECT_EQ(c.BaseAttackText(), k.text);
    }
}

TEST_F(DerivedStats, BaseAttackBonusOutsideFiveAttacksThrows) {
    EXPECT_THROW(c.BaseAttackBonus(5), DNDException);
    EXPECT_THROW(c.BaseAttackBonus(-1), DNDException);
    // EXPECT_THROW does not give access to the exception, so the message is checked by a second
    // call. That the call throws at all is already covered above.
    try {
        c.BaseAttackBonus(5);
    } catch (const DNDException& e) {
        EXPECT_STREQ(e.what(), "GetToHit out of Range");
    }
}

TEST_F(DerivedStats, MeleeAndRangedAddStrengthOrDexterityAndSize) {
    c.SetRace(AddRace(world, "Gnome", Small));
    Abilities(16, 8, 10, 10, 10, 10);
    Take(Fighter(), 3);
    c.Recalculate();
    // Base attack 3, Strength +3 and Small size +1 give 7. The ranged attack takes Dexterity -1 in
    // place of Strength and gives 3.
    EXPECT_EQ(c.MeleeAttack(), 3 + 3 + 1);
    EXPECT_EQ(c.RangedAttack(), 3 - 1 + 1);
}

TEST_F(DerivedStats, IterativeAttacksRaiseOnlyMulticlassEntriesBelowTheirValue) {
    struct Case {
        int32_t classes;
        std::array<int32_t, 5> before, after;
    };
    // With two or more classes, entries 1 to 3 are raised to the first attack less 5, 10 and 15,
    // provided that value is at least 1 and above the present one. From 16 this gives 11, 6 and 1;
    // from 7 only 2, because 7 - 10 is negative.
    const Case cases[] = {
        {2, {6, -2, -2, -2, -2}, {6, 1, -2, -2, -2}},    {2, {7, 0, -1, -1, -1}, {7, 2, -1, -1, -1}},
        {2, {8, 7, -1, -1, -1}, {8, 7, -1, -1, -1}},     // a higher entry stays
        {2, {5, -1, -1, -1, -1}, {5, -1, -1, -1, -1}},   // below 6: nothing
        {1, {11, -1, -1, -1, -1}, {11, -1, -1, -1, -1}}, // one class: its table only
        {2, {16, 6, -2, -2, -2}, {16, 11, 6, 1, -2}},    // the fifth entry is never touched
        {3, {20, 10, 0, -3, -3}, {20, 15, 10, 5, -3}},
    };
    TBaseClass* classes[] = {Fighter(), Rogue(),
                             AddClass(world, "Cleric", 8, Bab::ThreeQuarter, GoodFort, 2)};
    for (const Case& k : cases) {
        // Reset empties the character but leaves the world's classes in place, so the array of
        // classes can be used again in each round.
        c.Reset();
        for (int32_t i = 0; i < k.classes; ++i)
            Take(classes[i], 1);
        for (int32_t i = 0; i < 5; ++i)
            c.OtherPoints.SetToHit(i, k.before[static_cast<size_t>(i)]);
        // The step is called on its own, not through Recalculate, so the prepared entries are its
        // only input.
        c.ApplyIterativeAttacks();
        EXPECT_EQ(Attacks(), k.after) << "first attack " << k.before[0] << ", classes " << k.classes;
    }
}

TEST_F(DerivedStats, RecalculateGivesMulticlassIterativeAttacks) {
    c.SetRace(AddRace(world, "Human"));
    Take(Fighter(), 4);
    Take(Rogue(), 4); // 4 + 3 = 7, and neither table has a second attack yet
    c.Recalculate();
    EXPECT_EQ(c.BaseAttackBonus(0), 7);
    EXPECT_EQ(c.BaseAttackBonus(1), 2);
    // The third attack would be 7 - 10 = -3, which is below 1, so the entry stays negative and is
    // missing from the text.
    EXPECT_LT(c.BaseAttackBonus(2), 0);
    EXPECT_EQ(c.BaseAttackText(), "7/2");

    // A single class keeps its own table, even where that table gives no second attack.
    TBaseClass* odd = AddClass(world, "Odd", 10, Bab::Full, GoodFort, 2);
    // The 0 replaces the second attack that a full progression has at level 6. The expected text
    // "6" shows that one class gets no iterative attack on top, although 6 - 5 = 1 would be enough
    // for a character with two classes.
    odd->Levels(6).OtherPoints.SetToHit(1, 0);
    c.Reset();
    c.SetRace(world.FindOrCreateRace("Human"));
    Take(odd, 6);
    c.Recalculate();
    EXPECT_EQ(c.BaseAttackText(), "6");
}

// ---- Hit points

TEST_F(DerivedStats, HitPointsPerLevelCountFirstClassFirstAndAtLeastOnePerLevel) {
    Abilities(10, 10, 4, 10, 10, 10); // Con -3
    TTrainedClass* first = Take(Fighter(), 3);
    TTrainedClass* second = Take(Rogue(), 2);
    const int32_t rolls[] = {5, 1, 7, 2, 4};
    // Character levels are numbered through the classes in the order they were taken: 1 to 3 are
    // the fighter's levels, 4 and 5 the rogue's first two. Each class keeps its rolls by its own
    // level, counted from 1.
    for (int32_t n = 1; n <= 5; ++n)
        c.SetLevelHitPoints(n, rolls[n - 1]);
    c.SetLevelHitPoints(6, 99); // beyond the last level: nothing
    c.SetLevelHitPoints(0, 99);
    c.BaseValues.OtherPoints.SetHitPoints(3);
    c.Recalculate();

    EXPECT_EQ(first->HitPointRolls[3], 7);
    EXPECT_EQ(second->HitPointRolls[1], 2);
    EXPECT_EQ(second->HitPointRolls[2], 4);
    for (int32_t n = 1; n <= 5; ++n)
        EXPECT_EQ(c.LevelHitPoints(n), rolls[n - 1]) << "level " << n;
    // Reading outside the levels gives -1, which also proves that the two writes of 99 were
    // dropped.
    EXPECT_EQ(c.LevelHitPoints(6), -1);
    EXPECT_EQ(c.LevelHitPoints(0), -1);
    // 5 + 1 + 7 + 2 + 4 = 19. The Constitution part is the plain product 5 x -3 = -15; the minimum
    // of one point per level is applied only in HitPoints, which is why 19 - 15 + 3 = 7 is not the
    // result.
    EXPECT_EQ(c.HitDiceTotal(), 19);
    EXPECT_EQ(c.ConstitutionHitPoints(), -15);
    // 5-3, 1-3 -> 1, 7-3, 2-3 -> 1, 4-3, plus the totals' entry.
    EXPECT_EQ(c.HitPoints(), 2 + 1 + 4 + 1 + 1 + 3);

    // An unrolled level still counts one hit die.
    c.SetLevelHitPoints(2, 0);
    // The roll of 1 at level 2 was replaced by 0, and an unrolled level counts as 1, so the sum
    // does not change.
    EXPECT_EQ(c.HitDiceTotal(), 19);
}

TEST_F(DerivedStats, HitPointLevelsCountAtMostTwentyPerClass) {
    TTrainedClass* first = Take(Fighter(), 20);
    TTrainedClass* second = Take(Rogue(), 1);
    // Only 20 levels of a class are numbered even if its entry says 25. Character level 21 is
    // therefore the rogue's first level, and 22 does not exist. The setter has to use the same
    // numbering as the getter.
    first->Level = 25; // as a damaged file may hold it
    first->HitPointRolls[20] = 9;
    second->HitPointRolls[1] = 6;
    EXPECT_EQ(c.LevelHitPoints(20), 9);
    EXPECT_EQ(c.LevelHitPoints(21), 6);
    EXPECT_EQ(c.LevelHitPoints(22), -1);
    c.SetLevelHitPoints(21, 3);
    EXPECT_EQ(second->HitPointRolls[1], 3);
}

// ---- Movement

TEST_F(DerivedStats, FastMovementByClassLevelRowAndRaceSpeedColumn) {
    struct Case {
        int32_t raceSpeed, level, speed;
    };
    // The table gives a complete speed, not a bonus. A column covers race speeds up to and
    // including its upper limit: 60 at level 1 reads 60, but 61 falls into the next column and
    // reads 70. In the same way 50 and 51 at level 12 give 115 and 140, and 0 uses the lowest
    // column, 5.
    const Case cases[] = {
        {30, 1, 30}, {30, 2, 30}, {30, 3, 40},  {30, 5, 40},   {30, 6, 50},   {30, 20, 90}, {20, 20, 60},
        {40, 6, 60}, {61, 1, 70}, {60, 1, 60},  {51, 12, 140}, {50, 12, 115}, {31, 9, 70},  {21, 15, 80},
        {16, 9, 40}, {15, 9, 30}, {11, 18, 45}, {10, 15, 35},  {6, 4, 15},    {5, 18, 35},  {0, 1, 5},
    };
    TBaseClass* fighter = Fighter();
    TBaseClass* monk = AddClass(world, "Monk", 8, Bab::ThreeQuarter, GoodFort | GoodRef | GoodWill, 4);
    monk->MonkFastMovement = 1;
    for (const Case& k : cases) {
        c.Reset();
        c.SetRace(AddRace(world, "Speed " + std::to_string(k.raceSpeed), MediumSize, k.raceSpeed));
        Take(fighter, 1); // not the first class: the first class with the flag counts
        Take(monk, k.level);
        c.Recalculate();
        EXPECT_EQ(c.BaseSpeed(), k.speed) << "race speed " << k.raceSpeed << ", level " << k.level;
    }
}

TEST_F(DerivedStats, FastMovementAddsToTheTotalsSpeedFromTheFirstFlaggedClassOnly) {
    c.SetRace(AddRace(world, "Human"));
    c.BaseValues.OtherPoints.SetSpeed(10); // boots: the table still reads the race's 30
    TBaseClass* monk = AddClass(world, "Monk", 8, Bab::ThreeQuarter, GoodFort, 4);
    TBaseClass* master = AddClass(world, "Master", 8, Bab::ThreeQuarter, GoodFort, 4);
    monk->MonkFastMovement = 1;
    master->MonkFastMovement = 1;
    Take(Fighter(), 5);
    // Without a flagged class the speed is the race's 30 plus the 10 from the base values.
    c.Recalculate();
    EXPECT_EQ(c.BaseSpeed(), 40);

    // The monk comes before the master and is the only one read: level 3 in the column of 30 gives
    // 40, and the 10 from the base values is added after the lookup. Looking up 40 instead would
    // use another column.
    Take(monk, 3);
    Take(master, 12);
    c.Recalculate();
    EXPECT_EQ(c.BaseSpeed(), 40 + 10);
}

TEST_F(DerivedStats, ArmorChangesSpeedByRaceBaseSpeed) {
    struct Case {
        int32_t raceSpeed, speed30, speed20, speed;
    };
    // A race speed of 30 or 20 uses its own penalty. Other speeds scale the penalty for 30 by
    // speed / 30: for 40 that is -10 x 40 / 30 = -13.33, so 40 - 13 = 27. Halves are rounded to
    // the even number. The last row shows that the penalty for 20 has no influence on a speed of
    // 50.
    const Case cases[] = {
        {30, -10, -5, 20}, {20, -10, -5, 15}, {40, -10, -5, 27}, // Round(-13.33) = -13
        {45, -10, -5, 30}, {15, -5, -5, 13},                     // Round(-2.5) = -2
        {45, -5, 0, 37},                                         // Round(-7.5) = -8
        {9, -5, 0, 7},                                           // Round(-1.5) = -2
        {50, 0, -5, 50},
    };
    for (const Case& k : cases) {
        c.Reset();
        c.SetRace(AddRace(world, "Speed " + std::to_string(k.raceSpeed), MediumSize, k.raceSpeed));
        WearArmor(-1, k.speed30, k.speed20);
        c.Recalculate();
        EXPECT_EQ(c.Speed(), k.speed) << "race speed " << k.raceSpeed << ", armour " << k.speed30;
    }
}

TEST_F(DerivedStats, ArmorLeavesSpeedAloneWhenUnaffectedByWeightOrNotWorn) {
    c.SetRace(AddRace(world, "Human"));
    c.Recalculate();
    EXPECT_EQ(c.Speed(), 30);

    WearArmor(-1, -10, -5);
    // The last field is the value of the entry. A 1 switches the armour penalty off, while an
    // entry with 0 has no effect and the speed drops to 30 - 10 = 20.
    c.BaseValues.OtherPoints.AddSpecial("ENHANCEMENT|WEIGHTUNAFFECTEDSPEED|1");
    c.Recalculate();
    EXPECT_EQ(c.Speed(), 30);

    // The entry with 1 must go first, or it would still be in force beside the new one.
    c.BaseValues.OtherPoints.Specials.clear();
    c.BaseValues.OtherPoints.AddSpecial("ENHANCEMENT|WEIGHTUNAFFECTEDSPEED|0");
    c.Recalculate();
    EXPECT_EQ(c.Speed(), 20);
}

TEST_F(DerivedStats, SpellResistanceWithHolyAvengerUsesPaladinLevel) {
    struct Case {
        const char* className;
        int32_t level, magicResistance, holyAvenger, weightUnaffected, resistance;
    };
    // A Paladin of level 10 gets 15 from a holy avenger entry of 5, but only 20 from one of 20, so
    // level and entry are not simply added. Other classes get the bare entry.
    const Case cases[] = {
        {"Fighter", 5, 12, 0, 0, 12},  {"Paladin", 10, 0, 5, 0, 15}, {"Paladin", 10, 0, 20, 0, 20},
        {"Fighter", 10, 0, 5, 0, 5},   {"paladin", 10, 0, 5, 0, 5}, // the name is case-sensitive
        {"Paladin", 10, 12, 5, 1, 12}, // the weight-unaffected entry turns the holy avenger off
    };
    for (const Case& k : cases) {
        c.Reset();
        c.SetRace(AddRace(world, "Human"));
        Take(AddClass(world, k.className, 10, Bab::Full, GoodFort, 2), k.level);
        TOtherPoints& extra = c.BaseValues.OtherPoints;
        extra.Specials.clear();
        extra.SetMagicResistance(k.magicResistance);
        if (k.holyAvenger) extra.AddSpecial("ENHANCEMENT|HOLYAVENGERMR|" + std::to_string(k.holyAvenger));
        if (k.weightUnaffected)
            extra.AddSpecial("ENHANCEMENT|WEIGHTUNAFFECTEDSPEED|" + std::to_string(k.weightUnaffected));
        c.Recalculate();
        EXPECT_EQ(c.SpellResistance(), k.resistance) << k.className << " " << k.level;
    }
}

// ---- Carrying capacity

TEST_F(DerivedStats, LoadsByStrengthAndSize) {
    struct Case {
        int32_t size, strength, light, medium, heavy;
    };
    // Light and medium load are cut to whole pounds in the strength row before any factor is
    // applied. Strength 32 uses the row of 22 with 173, 346 and 520, each times 4, so medium is
    // 1384 and not 1386. Each ten points of strength multiply by 4 again: 1600 at 30 becomes 6400
    // at 40.
    const Case cases[] = {
        {MediumSize, 17, 86, 173, 260},
        {MediumSize, 25, 266, 533, 800},
        {MediumSize, 32, 692, 1384, 2080}, // the row of 22, x4
        {MediumSize, 29, 466, 933, 1400},
        {MediumSize, 30, 532, 1064, 1600},
        {MediumSize, 40, 2128, 4256, 6400},
        {MediumSize, 1, 3, 6, 10},
        {MediumSize, 0, 3, 6, 10}, // clamped to 1
        {MediumSize, -4, 3, 6, 10},
        {Small, 10, 25, 50, 75},  // 24.75, 49.5 (to even 50), 75
        {Fine, 10, 8, 16, 25},    // 8.25, 16.5 (to even 16), 25
        {Diminutive, 2, 1, 2, 2}, // 0.75, 1.625, 2.5 (to even 2)
        {Large, 17, 172, 346, 520},
        {Colossal, 32, 11072, 22144, 33280},
    };
    TBaseRace* race = AddRace(world, "Shapeshifter");
    c.SetRace(race);
    // The size is read when a load is asked for, but the strength comes from the totals, so each
    // case needs a recalculation.
    for (const Case& k : cases) {
        race->Size = k.size;
        c.BaseValues.Abilities.SetStrBase(k.strength);
        c.Recalculate();
        EXPECT_EQ(c.LightLoad(), k.light) << "Str " << k.strength << ", size " << k.size;
        EXPECT_EQ(c.MediumLoad(), k.medium) << "Str " << k.strength << ", size " << k.size;
        EXPECT_EQ(c.HeavyLoad(), k.heavy) << "Str " << k.strength << ", size " << k.size;
    }
}

TEST_F(DerivedStats, LoadsIgnoreStrengthEnhancementAndOverflowThrows) {
    c.SetRace(AddRace(world, "Human"));
    c.BaseValues.Abilities.SetStrBase(17);
    c.BaseValues.Abilities.SetStrEnhancement(4);
    c.Recalculate();
    // 260 is still the row of strength 17; the enhancement of 4 does not move it to 21.
    EXPECT_EQ(c.HeavyLoad(), 260);

    // The factor of 4 for every ten points takes the load far beyond 32 bits. The exception comes
    // from asking for the load, so Recalculate itself must still work for such a character.
    c.BaseValues.Abilities.SetStrBase(200);
    c.Recalculate();
    EXPECT_THROW(c.HeavyLoad(), std::overflow_error);
}

// ---- Unarmed damage

TEST_F(DerivedStats, UnarmedDamageWithoutMonkClassBySize) {
    EXPECT_EQ(c.UnarmedDiceCount(), 1);
    EXPECT_EQ(c.UnarmedDieSize(), 3); // no race
    TBaseRace* race = AddRace(world, "Shapeshifter");
    c.SetRace(race);
    Take(Fighter(), 20);
    // Sizes below Medium-size strike for 1d2, all others for 1d3. Twenty fighter levels change
    // nothing, because only a class with the unarmed damage flag uses the level table.
    const std::pair<int32_t, int32_t> sizeDie[] = {{Diminutive, 2}, {Tiny, 2},  {Small, 2},
                                                   {MediumSize, 3}, {Large, 3}, {Colossal, 3}};
    for (auto [size, die] : sizeDie) {
        race->Size = size;
        EXPECT_EQ(c.UnarmedDiceCount(), 1) << "size " << size;
        EXPECT_EQ(c.UnarmedDieSize(), die) << "size " << size;
    }
}

TEST_F(DerivedStats, MonkUnarmedDamageBySizeAndLevelBracket) {
    struct Case {
        int32_t size, level, dice, die;
    };
    // The pairs of level 3 and 4 and of 19 and 20 lie on both sides of a bracket edge: 1d6 becomes
    // 1d8, and 2d8 becomes 2d10. Size 9 reads as Colossal and -1 as the smallest size.
    const Case cases[] = {
        {MediumSize, 1, 1, 6},  {MediumSize, 3, 1, 6},  {MediumSize, 4, 1, 8},   {MediumSize, 12, 2, 6},
        {MediumSize, 16, 2, 8}, {MediumSize, 19, 2, 8}, {MediumSize, 20, 2, 10}, {Small, 20, 2, 8},
        {Small, 12, 1, 10},     {Diminutive, 0, 1, 1},  {Diminutive, 20, 1, 8},  {Fine, 11, 1, 4},
        {Large, 12, 3, 6},      {Huge, 8, 3, 8},        {Gargantuan, 16, 6, 8},  {Colossal, 1, 4, 6},
        {Colossal, 20, 12, 8},  {9, 20, 12, 8},         {-1, 3, 1, 1}, // sizes outside the table clamp
    };
    TBaseRace* race = AddRace(world, "Shapeshifter");
    c.SetRace(race);
    TBaseClass* monk = AddClass(world, "Monk", 8, Bab::ThreeQuarter, GoodFort | GoodRef | GoodWill, 4);
    monk->MonkUnarmedDamage = 1;
    TTrainedClass* entry = Take(monk, 1);
    for (const Case& k : cases) {
        race->Size = k.size;
        // Level and size are read on each call, so the loop needs no Recalculate.
        entry->SetLevel(k.level);
        EXPECT_EQ(c.UnarmedDiceCount(), k.dice) << "size " << k.size << ", level " << k.level;
        EXPECT_EQ(c.UnarmedDieSize(), k.die) << "size " << k.size << ", level " << k.level;
    }
}

TEST_F(DerivedStats, MonkUnarmedDamageFromTheFirstFlaggedClass) {
    c.SetRace(AddRace(world, "Human"));
    TBaseClass* monk = AddClass(world, "Monk", 8, Bab::ThreeQuarter, GoodFort, 4);
    TBaseClass* master = AddClass(world, "Master", 8, Bab::ThreeQuarter, GoodFort, 4);
    monk->MonkUnarmedDamage = 1;
    master->MonkUnarmedDamage = 1;
    Take(Fighter(), 1);
    Take(monk, 4);
    Take(master, 20);
    // The fighter has no flag and is passed over. The monk's level 4 gives 1d8; the master's level
    // 20 would give 2d10 but comes later in the class list.
    EXPECT_EQ(c.UnarmedDiceCount(), 1);
    EXPECT_EQ(c.UnarmedDieSize(), 8);

    c.Reset();
    Take(monk, 1); // no race yet: read as Medium-size
    EXPECT_EQ(c.UnarmedDieSize(), 6);
}

} // namespace

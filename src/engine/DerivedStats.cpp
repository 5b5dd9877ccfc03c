// Derived statistics: saves, armour class, attacks, hit points, speed, loads, unarmed damage.
#include <algorithm>
#include <cmath>

#include "engine/Character.h"
#include "model/Arithmetic.h"
#include "model/Classes.h"
#include "model/Items.h"
#include "model/Races.h"

namespace {
// The size tables share one index, 0 to 8, and entry 4 is the neutral one: no modifier, no grapple
// modifier, and a multiplier of 1.
constexpr int32_t SizeModifiers[9] = {8, 4, 2, 1, 0, -1, -2, -4, -8};
constexpr int32_t GrappleSizeModifiers[9] = {-16, -12, -8, -4, 0, 4, 8, 12, 16};
constexpr double CarryMultipliers[9] = {0.125, 0.25, 0.5, 0.75, 1, 2, 4, 8, 16};

// Fast movement by row (class level div 3, levels 18-20 last) and race base speed column.
constexpr int32_t FastMovement[7][9] = {
    {70, 60, 50, 40, 30, 20, 15, 10, 5},      {90, 80, 65, 50, 40, 25, 20, 15, 10},
    {110, 100, 80, 60, 50, 35, 25, 20, 15},   {130, 120, 95, 70, 60, 40, 30, 25, 20},
    {150, 140, 115, 80, 70, 45, 35, 30, 25},  {170, 160, 125, 90, 80, 55, 40, 35, 30},
    {190, 180, 140, 100, 90, 60, 45, 40, 35},
};

// Unarmed damage of a monk-like class: {dice, die} by size index and level bracket 1-3, 4-7,
// 8-11, 12-15, 16-19, 20: the revised rules' monk table, stepped up and down by size (Medium
// 2d6 at 12th, 2d8 at 16th, 2d10 at 20th).
constexpr int32_t MonkUnarmed[9][6][2] = {
    {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 6}, {1, 8}},   {{1, 2}, {1, 3}, {1, 4}, {1, 6}, {1, 8}, {1, 10}},
    {{1, 3}, {1, 4}, {1, 6}, {1, 8}, {1, 10}, {2, 6}},  {{1, 4}, {1, 6}, {1, 8}, {1, 10}, {2, 6}, {2, 8}},
    {{1, 6}, {1, 8}, {1, 10}, {2, 6}, {2, 8}, {2, 10}}, {{1, 8}, {2, 6}, {2, 8}, {3, 6}, {3, 8}, {4, 8}},
    {{2, 6}, {3, 6}, {3, 8}, {4, 6}, {4, 8}, {6, 8}},   {{3, 6}, {4, 6}, {4, 8}, {6, 6}, {6, 8}, {8, 8}},
    {{4, 6}, {6, 6}, {6, 8}, {8, 6}, {8, 8}, {12, 8}},
};

// Heavy load by Strength 1..29.
constexpr int32_t HeavyLoads[30] = {0,   10,  20,  30,  40,  50,  60,  70,   80,   90,
                                    100, 115, 130, 150, 175, 200, 230, 260,  300,  350,
                                    400, 460, 520, 600, 700, 800, 920, 1040, 1200, 1400};

constexpr int32_t MaxClassLevel = TBaseClass::LevelCount;

// Size tables read Medium-size when no race is chosen yet: no size adjustment at all.
int32_t TableSize(const TBaseRace* race) { return race ? race->Size : MediumSize; }

// Guards the index into the size tables. Callers fall back to the neutral value for a size outside
// them, whereas MonkUnarmedCell clamps to the nearest row.
bool ValidSize(int32_t size) { return size >= 0 && size <= 8; }

// Levels a class entry contributes (a level read from a file is not trusted).
int32_t CountedLevels(const TTrainedClass& cls) { return std::clamp(cls.Level, 0, MaxClassLevel); }

const TTrainedClass* FirstMonkUnarmedClass(const TClassList& classes) {
    for (const TTrainedClass* cls : classes)
        if (cls->BaseClass && cls->BaseClass->MonkUnarmedDamage > 0) return cls;
    return nullptr;
}

const TTrainedClass* FirstFastMovementClass(const TClassList& classes) {
    for (const TTrainedClass* cls : classes)
        if (cls->BaseClass && cls->BaseClass->MonkFastMovement > 0) return cls;
    return nullptr;
}

// Gives a pointer to a pair, dice count at 0 and die size at 1. Below the top level, level / 4
// picks the bracket: size 5 at level 9 reads column 2, which is 2d8. The top level has a column of
// its own.
const int32_t* MonkUnarmedCell(const TTrainedClass& monk, int32_t size) {
    int32_t level = std::clamp(monk.Level, 0, MaxClassLevel);
    return MonkUnarmed[std::clamp(size, 0, 8)][level == MaxClassLevel ? 5 : std::min(level / 4, 4)];
}

// A speed belongs to the first column whose bound it exceeds, so 30 fails "> 30", passes "> 20"
// and lands in column 4, while 31 to 40 use column 3. Speeds of 5 or less, including 0 for no
// race, use the last column.
int32_t FastMovementColumn(int32_t baseSpeed) {
    if (baseSpeed > 60) return 0;
    if (baseSpeed > 50) return 1;
    if (baseSpeed > 40) return 2;
    if (baseSpeed > 30) return 3;
    if (baseSpeed > 20) return 4;
    if (baseSpeed > 15) return 5;
    if (baseSpeed > 10) return 6;
    if (baseSpeed > 5) return 7;
    return 8;
}

// The rolled hit points of every class level, each class counting at most 20 levels.
template <class Visit> void ForEachLevelRoll(const TClassList& classes, Visit visit) {
    // Rolls are stored from index 1, so slot 0 is skipped here and in LevelRoll.
    for (TTrainedClass* cls : classes)
        for (int32_t i = 1; i <= CountedLevels(*cls); ++i)
            visit(cls->HitPointRolls[static_cast<size_t>(i)]);
}

// The stored roll of the character's n-th level, or nullptr beyond the last level.
int32_t* LevelRoll(const TClassList& classes, int32_t n) {
    if (n < 1) return nullptr;
    // Character levels run through the classes in list order, not in the order they were gained.
    // With classes of 3 and 5 levels, n = 5 passes the first class, becomes 2 and finds the second
    // class's roll 2.
    for (TTrainedClass* cls : classes) {
        int32_t levels = CountedLevels(*cls);
        if (n <= levels) return &cls->HitPointRolls[static_cast<size_t>(n)];
        n -= levels;
    }
    return nullptr;
}

// -1 means there is no such class, which keeps that case apart from a class entry at level 0.
int32_t PaladinLevel(const TClassList& classes) {
    for (const TTrainedClass* cls : classes)
        if (cls->BaseClass && cls->BaseClass->GetName() == "Paladin") return cls->Level;
    return -1;
}

// A load of `thirds` thirds of the heavy load (1 light, 2 medium, 3 heavy).
int32_t Load(int32_t strength, int32_t thirds, double multiplier) {
    int32_t quadruplings = 0;
    if (strength >= 30) {
        // From 30 up, Strength is folded back into the 20 to 29 rows and each ten points multiply
        // the load by four. Strength 35 gives one quadrupling of row 25: 800 * 4 = 3200 for a
        // heavy load at multiplier 1.
        quadruplings = (strength - 20) / 10;
        strength = 20 + strength % 10;
    }
    // Strength of 0 or below reads the row for 1, so the zero in slot 0 is not used.
    const int32_t heavy = HeavyLoads[std::clamp(strength, 1, 29)];
    // Multiplying before dividing keeps the thirds accurate: Strength 10 gives 33, 66 and 100. The
    // fraction is dropped here, before the quadrupling, so a light load at Strength 35 is 266 * 4
    // = 1064.
    const int32_t entry = thirds * heavy / 3;
    // In double, so a load beyond int32 reaches the rounding, which reports it.
    return RoundHalfEven(multiplier * std::ldexp(static_cast<double>(entry), 2 * quadruplings));
}
} // namespace

int32_t TCharacter::RaceSize() const { return Race ? Race->Size : 0; }

// ---- Saving throws

int32_t TCharacter::BaseFortitude() const { return SavingThrows.FortBase(); }
int32_t TCharacter::BaseReflex() const { return SavingThrows.RefBase(); }
int32_t TCharacter::BaseWill() const { return SavingThrows.WillBase(); }

// The first class with the flag decides, so several such classes still add the modifier once. A
// negative Charisma modifier lowers the saves too.
int32_t TCharacter::CharismaSaveBonus() const {
    for (const TTrainedClass* cls : Classes)
        if (cls->BaseClass && cls->BaseClass->AddCharismaToSaves) return AbilityModifier(5);
    return 0;
}

int32_t TCharacter::FortitudeSave() const {
    return CheckedAdd(CheckedAdd(SavingThrows.Fortitude(), AbilityModifier(2)), CharismaSaveBonus());
}

int32_t TCharacter::ReflexSave() const {
    return CheckedAdd(CheckedAdd(SavingThrows.Reflex(), AbilityModifier(1)), CharismaSaveBonus());
}

int32_t TCharacter::WillSave() const {
    return CheckedAdd(CheckedAdd(SavingThrows.Will(), AbilityModifier(4)), CharismaSaveBonus());
}

// ---- Armour class and initiative

int32_t TCharacter::ArmorDexModifier() const {
    // A limit of -1 means the armour has none, while 0 is a real limit. The limit can only lower
    // the modifier: Dexterity +4 under a limit of 2 gives 2, but -1 stays -1.
    const int32_t dex = AbilityModifier(1);
    const TDNDItem* armor = WornArmor();
    if (armor && armor->MaxDexBonus != -1 && armor->MaxDexBonus < dex) return armor->MaxDexBonus;
    return dex;
}

// Counts once, however many classes carry the flag.
int32_t TCharacter::WisdomACBonus() const {
    for (const TTrainedClass* cls : Classes)
        if (cls->BaseClass && cls->BaseClass->AddWisdomToAC) return AbilityModifier(4);
    return 0;
}

int32_t TCharacter::ArmorClass() const {
    int32_t ac = CheckedAdd(ArmorDexModifier(), OtherPoints.GeneralAC());
    ac = CheckedAdd(ac, WisdomACBonus());
    ac = CheckedAdd(ac, SizeModifier());
    for (int32_t i = 0; i < TOtherPoints::ACKinds; ++i)
        ac = CheckedAdd(ac, OtherPoints.GetNonStackingAC(i));
    return ac;
}

int32_t TCharacter::InitiativeBonus() const { return OtherPoints.Initiative(); }

int32_t TCharacter::Initiative() const { return CheckedAdd(AbilityModifier(1), InitiativeBonus()); }

// ---- Size

int32_t TCharacter::SizeModifier() const {
    const int32_t size = TableSize(Race);
    return ValidSize(size) ? SizeModifiers[size] : 0;
}

int32_t TCharacter::GrappleSizeModifier() const {
    const int32_t size = TableSize(Race);
    return ValidSize(size) ? GrappleSizeModifiers[size] : 0;
}

double TCharacter::CarryMultiplier() const {
    const int32_t size = TableSize(Race);
    return ValidSize(size) ? CarryMultipliers[size] : 1.0;
}

// ---- Attacks

int32_t TCharacter::BaseAttackBonus(int32_t index) const { return OtherPoints.GetToHit(index); }

std::string TCharacter::BaseAttackText() const {
    std::string text;
    for (int32_t i = 0; i < TOtherPoints::AttackCount; ++i) {
        const int32_t attack = OtherPoints.GetToHit(i);
        // A negative entry stands for an attack the character does not have; 0 is a real attack
        // and is shown. Entries 6, 1, -1 and -1 become "6/1".
        if (attack < 0) continue;
        if (i > 0) text += '/';
        text += std::to_string(attack);
    }
    return text;
}

int32_t TCharacter::MeleeAttack() const {
    return CheckedAdd(CheckedAdd(BaseAttackBonus(0), AbilityModifier(0)), SizeModifier());
}

int32_t TCharacter::RangedAttack() const {
    return CheckedAdd(CheckedAdd(BaseAttackBonus(0), AbilityModifier(1)), SizeModifier());
}

// ---- Hit points

int32_t TCharacter::LevelHitPoints(int32_t n) const {
    // The stored roll is returned as it is, without the minimum of 1 that the totals apply; -1
    // means the character has no n-th level.
    const int32_t* roll = LevelRoll(Classes, n);
    return roll ? *roll : -1;
}

void TCharacter::SetLevelHitPoints(int32_t n, int32_t value) {
    if (int32_t* roll = LevelRoll(Classes, n)) *roll = value;
}

int32_t TCharacter::HitDiceTotal() const {
    int32_t total = 0;
    // A roll below 1, such as one not filled in yet, still counts as 1.
    ForEachLevelRoll(Classes, [&](int32_t roll) { total = CheckedAdd(total, std::max(1, roll)); });
    return total;
}

int32_t TCharacter::ConstitutionHitPoints() const {
    int32_t levels = 0;
    for (const TTrainedClass* cls : Classes)
        levels += CountedLevels(*cls);
    // This is the plain product, without a minimum per level. With a negative modifier, it and
    // HitDiceTotal can therefore add up to less than the levels contribute in HitPoints.
    return CheckedMul(AbilityModifier(2), levels);
}

int32_t TCharacter::HitPoints() const {
    // The modifier is added to each level before the minimum is applied, so no level takes hit
    // points away: a roll of 2 with Constitution -3 counts as 1, not -1. Adding the modifier to
    // the sum afterwards would lose this.
    const int32_t con = AbilityModifier(2);
    int32_t total = OtherPoints.HitPoints();
    ForEachLevelRoll(Classes,
                     [&](int32_t roll) { total = CheckedAdd(total, std::max(1, CheckedAdd(roll, con))); });
    return total;
}

// ---- Movement

int32_t TCharacter::BaseSpeed() const {
    const TTrainedClass* fast = FirstFastMovementClass(Classes);
    if (!fast) return OtherPoints.Speed();
    const int32_t raceSpeed = Race ? Race->OtherPoints.Speed() : 0;
    const int32_t row = std::clamp(fast->Level, 0, MaxClassLevel) / 3;
    // Only the gain over the race's speed is added, so other bonuses in the total survive. Race
    // speed 30 at class level 9 reads row 3, column 4, which is 60, for a boost of 30; a total of
    // 35 then becomes 65.
    const int32_t boost = CheckedSub(FastMovement[row][FastMovementColumn(raceSpeed)], raceSpeed);
    return CheckedAdd(OtherPoints.Speed(), boost);
}

int32_t TCharacter::Speed() const {
    const int32_t speed = BaseSpeed();
    // With this enhancement the worn armour is not looked at, but the fast movement from BaseSpeed
    // stays.
    if (OtherPoints.GetEnhancement("WEIGHTUNAFFECTEDSPEED") > 0) return speed;
    const TDNDItem* armor = WornArmor();
    if (!armor) return speed;
    const int32_t raceSpeed = Race ? Race->OtherPoints.Speed() : 0;
    // Penalties are added, so a slowing one is negative. Race speeds 30 and 20 have their own
    // figures; others scale the first in proportion: -10 at race speed 40 is -400 / 30, rounded to
    // -13.
    if (raceSpeed == 30) return CheckedAdd(speed, armor->SpeedPenalty30);
    if (raceSpeed == 20) return CheckedAdd(speed, armor->SpeedPenalty20);
    // The product is exact, so a quotient that ends in one half is exactly that half.
    const double change = CheckedMul(armor->SpeedPenalty30, raceSpeed) / 30.0;
    return CheckedAdd(speed, RoundHalfEven(change));
}

int32_t TCharacter::SpellResistance() const {
    if (OtherPoints.GetEnhancement("WEIGHTUNAFFECTEDSPEED") > 0) return OtherPoints.MagicResistance();
    const int32_t holyAvenger = OtherPoints.GetEnhancement("HOLYAVENGERMR");
    if (holyAvenger <= 0) return OtherPoints.MagicResistance();
    const int32_t paladin = PaladinLevel(Classes);
    // A paladin gets the larger of the enhancement's value and level + 5: a value of 15 at level
    // 12 gives 17. Without the class, the value stands alone.
    return std::max(holyAvenger, paladin < 0 ? 0 : CheckedAdd(paladin, 5));
}

// ---- Carrying capacity

int32_t TCharacter::LightLoad() const { return Load(Abilities.StrBase(), 1, CarryMultiplier()); }
int32_t TCharacter::MediumLoad() const { return Load(Abilities.StrBase(), 2, CarryMultiplier()); }
int32_t TCharacter::HeavyLoad() const { return Load(Abilities.StrBase(), 3, CarryMultiplier()); }

// ---- Unarmed damage

int32_t TCharacter::UnarmedDiceCount() const {
    // UnarmedDieSize makes the same choice of class and cell. Both must keep doing so, or the
    // count of one cell would be paired with the die of another.
    if (const TTrainedClass* monk = FirstMonkUnarmedClass(Classes))
        return MonkUnarmedCell(*monk, TableSize(Race))[0];
    return 1;
}

int32_t TCharacter::UnarmedDieSize() const {
    if (const TTrainedClass* monk = FirstMonkUnarmedClass(Classes))
        return MonkUnarmedCell(*monk, TableSize(Race))[1];
    // Together with a count of 1, this is 1d2 for races smaller than Medium and 1d3 for the rest,
    // also when no race is chosen.
    return Race && Race->Size < MediumSize ? 2 : 3;
}

// ---- Iterative attacks

void TCharacter::ApplyIterativeAttacks() {
    // Works on the attack totals in place, so the first attack must be final before this runs.
    if (Classes.Count() < 2) return;
    const int32_t first = OtherPoints.GetToHit(0);
    if (first < 6) return;
    for (int32_t i = 1; i <= 3; ++i) {
        const int32_t iterative = first - 5 * i;
        // Raises entries but does not lower them. A first attack of 11 offers 6, 1 and -4: the
        // first two replace smaller entries, and the last is dropped because it is not above 0.
        if (iterative > 0 && iterative > OtherPoints.GetToHit(i)) OtherPoints.SetToHit(i, iterative);
    }
}

/*
 * Keeps a character's totals in step with the choices behind them: base values, race, classes,
 * feats and gear. Recalculate throws the totals away and adds every source again in a fixed order,
 * since later steps read what earlier ones left. TTrainedClass::ApplyToCharacter adds one class
 * entry, both to the character and to the entry's own totals. Edits to the class list or base
 * values report through OnChange to Changed, while SetRace, AddClass and Reset call it themselves.
 */
#include "engine/Character.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>

#include "campaign/World.h"
#include "model/Arithmetic.h"
#include "model/Classes.h"
#include "model/Domains.h"
#include "model/Feats.h"
#include "model/Hint.h"
#include "model/Races.h"
#include "model/Skills.h"
#include "model/TextCase.h"

TCharacter::TCharacter(TWorld& world) : FWorld(world) {
    Classes.OnChange = [this] { Changed(); };
    BaseValues.OnChange = [this] { Changed(); };
    for (int32_t i = 0; i < 6; ++i)
        BaseValues.Abilities.SetBase(i, 10);
    // -1 marks an increase not yet assigned; Recalculate skips values outside 0 to 5.
    AbilityIncrease.fill(-1);
}

TCharacter::~TCharacter() {
    // Nothing may react to the members going away.
    OnChange = nullptr;
    Classes.OnChange = nullptr;
    BaseValues.OnChange = nullptr;
}

void TCharacter::Reset() {
    Clear();
    SpareNumber = 0;
    RollMethod = 0;
    SetName("");
    SetDescription("");
    Gender = 0;
    BaseValues.Clear();
    SpecialistSchool.clear();
    ProhibitedSchool.clear();
    SpareText.clear();
    DomainFilter.clear();
    Money.Clear();
    Inventory.Clear();
    for (TItemList& kit : CombatKits)
        kit.Clear();
    EquippedGear.Clear();
    // The campaign's first domain is never offered; the next two are the defaults.
    if (FWorld.Domains.Count() >= 2) Domain1 = FWorld.Domains[1]->GetName();
    if (FWorld.Domains.Count() >= 3) Domain2 = FWorld.Domains[2]->GetName();
    Classes.Clear();
    Feats.Clear();
    Race = nullptr;
    Alignment = 0;
    AbilityIncrease.fill(-1);
    // Must follow BaseValues.Clear() above, or the starting scores of 10 would be lost.
    for (int32_t i = 0; i < 6; ++i)
        BaseValues.Abilities.SetBase(i, 10);
    Changed();
}

namespace {
// Recalculate fires change events while it rebuilds; a call from one of them returns at once.
bool GRecalculating = false;

// The destructor drops the flag even when Recalculate leaves by an exception, such as the one for
// too many increases; otherwise every later call would return at once.
struct TRecalculationGuard {
    TRecalculationGuard() { GRecalculating = true; }
    ~TRecalculationGuard() { GRecalculating = false; }
};

void RaiseIntelligenceToThree(TAbilities& abilities) {
    if (abilities.IntBase() < 3) abilities.SetIntBase(3);
}
} // namespace

bool IsUnarmedStrike(const TDNDItem& item) { return item.GetName() == TCharacter::UnarmedStrikeName; }

void TCharacter::MakeUnarmedStrike(TDNDItem& item) const {
    item.ItemSize = RaceSize();
    item.ItemType = 0;
    item.SetName(UnarmedStrikeName);
    item.WeaponProficiency = UnarmedStrikeName;
    item.DamageDice = UnarmedDiceCount();
    item.DamageDie = UnarmedDieSize();
    item.CritMultiplier = 2;
    item.CriticalRange = 20;
    item.Flags = TDNDItem::UseUnarmedAttack;
}

// Strikes already placed in a kit are updated where they stand: only the dice change, and the
// other fields keep their values.
void TCharacter::RefreshUnarmedStrikes() {
    const int32_t dice = UnarmedDiceCount(), die = UnarmedDieSize();
    for (TItemList& kit : CombatKits)
        for (TDNDItem* item : kit)
            if (IsUnarmedStrike(*item)) {
                item->DamageDice = dice;
                item->DamageDie = die;
            }
}

void TCharacter::Recalculate() {
    if (GRecalculating) return;
    TRecalculationGuard guard;

    Clear();
    MeetsRequirements(*this); // only resets the unmet-requirements report
    // Each class entry adds its own Level to this figure in ApplyToCharacter, so the sum has to
    // start from zero.
    OtherPoints.SetCharacterLevel(0);
    AddAffects(BaseValues);
    if (Race) AddAffects(*Race);
    // Applied before the classes and again after them, so the level increases below build on at
    // least 3: a base of 2 becomes 3, and one increase makes it 4.
    RaiseIntelligenceToThree(Abilities);
    Classes.ApplyAll(*this);

    // Walks backwards so that a deletion does not shift entries still to be visited. With every
    // old strike gone, the insert below leaves exactly one, at the front of the inventory.
    for (int32_t i = Inventory.Count() - 1; i >= 0; --i)
        if (IsUnarmedStrike(*Inventory[i])) Inventory.Delete(i);
    auto* strike = new TDNDItem();
    MakeUnarmedStrike(*strike);
    Inventory.Insert(0, strike);
    RefreshUnarmedStrikes();

    Skills.AddSynergies(Skills);
    ApplyIterativeAttacks();
    RaiseIntelligenceToThree(Abilities);

    // Slots are read from 1, so slot 0 is not used here. At character level 9, 9 / 4 gives 2 and
    // slots 1 and 2 apply; level 24 would need a sixth and throws.
    const int32_t increases = AbilityIncreaseCount();
    if (increases > IncreaseCount)
        throw DNDException("Character level " + std::to_string(CharacterLevel()) +
                           " gives more than five ability increases");
    for (int32_t i = 1; i <= increases; ++i) {
        int32_t ability = AbilityIncrease[static_cast<size_t>(i)];
        if (ability >= 0 && ability <= 5)
            Abilities.SetBase(ability, CheckedAdd(Abilities.GetBase(ability), 1));
    }

    for (TTrainedFeat* feat : Feats)
        if (feat->BaseFeat) AddAffects(*feat->BaseFeat);
    for (TTrainedClass* cls : Classes)
        for (TTrainedFeat* feat : cls->BonusFeats)
            if (feat->BaseFeat) AddAffects(*feat->BaseFeat);
    // Only the first kit counts towards the totals; items in the other kits have no effect here.
    for (TDNDItem* item : CombatKits[0])
        AddAffects(*item);
    ApplyArmorDR();
    for (TDNDItem* item : EquippedGear)
        AddAffects(*item);

    // Feats bound to a class-ability group stay only while an ability of that group is chosen.
    // The group is the grant's own number in the list (what "Set Group..." writes), not a
    // member of the shared feat.
    std::unordered_set<int32_t> chosenGroups;
    for (TTrainedClass* cls : Classes)
        for (TClassAbility* ability : cls->ChosenAbilities)
            chosenGroups.insert(ability->AbilityGroup);
    // Runs after all the sources above have been added, and backwards because it deletes. A grant
    // in group 0 is unconditional; one in group 3 goes unless some class has a chosen ability of
    // group 3.
    for (int32_t i = AutomaticFeats.Count() - 1; i >= 0; --i) {
        int32_t group = AutomaticFeats.GetEntryValue(i);
        if (group != 0 && !chosenGroups.count(group)) AutomaticFeats.Delete(i);
    }

    RollStartingGold();
}

void TCharacter::SetRace(TBaseRace* race) {
    if (race == Race) return;
    Race = race;
    Changed();
}

TTrainedClass* TCharacter::AddClass(TBaseClass* baseClass) {
    // A class appears once per character: adding it again returns the existing entry, its level
    // untouched and no change reported.
    if (TTrainedClass* existing = Classes.FindByBaseClass(baseClass)) return existing;
    auto* entry = new TTrainedClass(baseClass, &Classes);
    Changed();
    return entry;
}

// Summed from the class list, not from the running total in OtherPoints, so it is right even
// halfway through Recalculate. Race levels count only once there is a class: classes of 3 and 2
// with a race worth 4 give 9, but the race alone gives 0.
int32_t TCharacter::CharacterLevel() const {
    if (Classes.IsEmpty()) return 0;
    int32_t level = 0;
    for (TTrainedClass* cls : Classes)
        level = CheckedAdd(level, cls->Level);
    if (Race) level = CheckedAdd(level, Race->OtherPoints.CharacterLevel());
    return level;
}

// The adjustment raises this figure only; ability increases go by CharacterLevel.
int32_t TCharacter::EffectiveLevel() const {
    return CheckedAdd(CharacterLevel(), Race ? Race->LevelAdjustment : 0);
}

int32_t TCharacter::AbilityIncreaseCount() const { return CharacterLevel() / 4; }

int32_t TCharacter::AbilityModifier(int32_t index) const {
    // An index out of range reads the nearest end, so 9 is treated as 5.
    return Abilities.Modifier(std::clamp(index, 0, 5));
}

bool TCharacter::AlignmentForbidden(int32_t index) const {
    // The index is a bit number, and the limit keeps the shift within 32 bits. A mask of 5 forbids
    // alignments 0 and 2, and one class forbidding it is enough.
    if (index < 0 || index > 31) return false;
    for (TTrainedClass* cls : Classes)
        if (cls->BaseClass && (cls->BaseClass->ProhibitedAlignments >> index) & 1) return true;
    return false;
}

// ---- Applying one class entry to the character's totals

void TTrainedClass::ApplyToCharacter(TCharacter& character) {
    Clear();
    // The level and skills count even for an entry without a base class, which stops at the check
    // below.
    character.OtherPoints.SetCharacterLevel(CheckedAdd(character.OtherPoints.CharacterLevel(), Level));
    character.Skills.Merge(TrainedSkills);
    GainedAbilities.Clear();
    SelectableAbilities.Clear();
    if (!BaseClass) return;
    TBaseClass& base = *BaseClass;
    AddAffects(base);
    if (base.SelectDomains)
        for (const std::string* name : {&character.Domain1, &character.Domain2})
            if (TDomain* domain = character.GetWorld().FindDomain(*name)) {
                AddAffects(*domain->Affects);
                character.AddAffects(*domain->Affects);
            }
    character.AddAffects(base);
    // Must come before the loop, which would otherwise ask for rows past the last one.
    if (Level > TBaseClass::LevelCount) throw DNDException("Level higher than maximum levels");

    // Rows hold what each level adds, so a level 3 entry sums rows 1, 2 and 3.
    for (int32_t i = 1; i <= Level; ++i) {
        character.AddAffects(base.Levels(i));
        AddAffects(base.Levels(i));
    }

    // Prestige classes that advance this class's spellcasting add the rows of further levels.
    int32_t bonus = 0;
    const std::string name = GetName();
    for (TTrainedClass* other : character.Classes) {
        if (!other->BaseClass || !SameTextIgnoringCase(other->AdvancedClassName, name)) continue;
        // Capped because the other entry may not have been through its own level check yet.
        for (int32_t i = 1; i <= std::min(other->Level, TBaseClass::LevelCount); ++i)
            bonus = CheckedAdd(bonus, other->BaseClass->Levels(i).OtherPoints.BonusCasterLevels());
    }
    if (bonus > 0) {
        if (Level + bonus > TBaseClass::LevelCount)
            throw DNDException("Bonus caster levels take " + name + " beyond level 20");
        // At level 5 with a bonus of 3, rows 6 to 8 are added. Only their spell figures are taken,
        // and only into this entry's totals, so the rest of those levels is not gained. Level 18
        // with the same bonus has already thrown.
        for (int32_t i = Level + 1; i <= Level + bonus; ++i) {
            const TOtherPoints& row = base.Levels(i).OtherPoints;
            for (int32_t j = 0; j < TOtherPoints::SpellLevels; ++j) {
                OtherPoints.SetKnownArcane(j,
                                           CheckedAdd(OtherPoints.GetKnownArcane(j), row.GetKnownArcane(j)));
                OtherPoints.SetDivine(j, CheckedAdd(OtherPoints.GetDivine(j), row.GetDivine(j)));
                OtherPoints.SetArcane(j, CheckedAdd(OtherPoints.GetArcane(j), row.GetArcane(j)));
            }
        }
    }

    // Highest level first, so the highest ability of each group is the one gained.
    std::unordered_set<int32_t> groupsTaken;
    for (int32_t lvl = Level; lvl >= 1; --lvl)
        for (TClassAbility* ability : base.Levels(lvl).ClassAbilities) {
            // Optional abilities are offered for choice and do not claim their group. For the
            // others, insert succeeds only the first time a group is met: with group 4 at levels 2
            // and 6, a level 7 entry gains the level 6 ability alone, while a level 5 entry gains
            // the one from level 2. Groups of 0 or below never compete.
            if (ability->Optional)
                SelectableAbilities.Add(ability);
            else if (ability->AbilityGroup <= 0 || groupsTaken.insert(ability->AbilityGroup).second)
                GainedAbilities.Add(ability);
        }
}

// Tests of the classes model: class abilities, levels, class definitions, trained classes and lists.

#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "campaign/World.h"
#include "model/Classes.h"
#include "model/Feats.h"
#include "model/Random.h"
#include "model/Skills.h"
#include "model/Spells.h"
#include "persistence/DNDStream.h"
#include "support/TestSupport.h"

namespace {
// The record of a plain affecting object: what every class, level and trained class record starts
// with. `setup` fills in what the object under test holds in its inherited part.
std::string AffectedRecord(const std::string& name = "", const std::function<void(TAffected&)>& setup = {}) {
    // Saves a real TAffected instead of spelling out its bytes, so the inherited part follows that
    // class's own SaveToStream. The tests that use this helper therefore pin down what comes after
    // the common record, not the layout inside it.
    TAffected a;
    a.SetName(name);
    // An empty std::function converts to false, and calling one would throw, so the default
    // argument has to skip the call. The setup runs after SetName and can override the name.
    if (setup) setup(a);
    TDNDStream w;
    a.SaveToStream(w);
    return w.Bytes();
}

// Level 1 of a new class: every attack and spell table entry marked empty.
void EmptyTableEntries(TAffected& a) {
    // -1 is the empty mark, while 0 counts as a real entry. Damage values are not touched here
    // because a new class leaves them at 0.
    for (int32_t i = 0; i < TOtherPoints::AttackCount; ++i) {
        a.OtherPoints.SetToHit(i, -1);
        a.OtherPoints.SetBareHandToHit(i, -1);
    }
    for (int32_t i = 0; i < TOtherPoints::SpellLevels; ++i) {
        a.OtherPoints.SetArcane(i, -1);
        a.OtherPoints.SetDivine(i, -1);
        a.OtherPoints.SetKnownArcane(i, -1);
    }
}

// Works for any list whose elements are pointers to objects with GetName. List order is kept, so
// comparing the result checks order as well as content.
std::vector<std::string> Names(const auto& list) {
    std::vector<std::string> names;
    for (auto* object : list)
        names.push_back(object->GetName());
    return names;
}

// Must agree with the ability the tests build: name Rage, AbilityGroup 2, Optional true. The same
// bytes serve as a whole record and as a nested one inside level and trained class records, so a
// layout change in TClassAbility shows up in all of those tests.
const std::string RageBytes = "00000000 00000000 0000000000000000 04000000 52616765 00000000 FFFFFFFF"
                              "02000000 01";

// A class with a distinct value in every field after the level table.
void FillClassFields(TBaseClass& c) {
    // DivineCaster, SelectDomains, AddWisdomToAC and MonkFastMovement keep their defaults here,
    // and ClassFieldsBytes relies on that. The round trip test sets these four itself.
    c.ProhibitedAlignments = 0x140;
    c.MaySpecialise = true;
    c.HitDie = 12;
    c.CastingAbility = 5;
    c.AddCharismaToSaves = true;
    c.GainDomainBonusSpell = true;
    c.GoldDice = 6;
    c.GoldDieSize = 4;
    c.GoldMultiplier = 10;
    c.MonkUnarmedDamage = 1;
    c.AllClassSpells = 1;
    c.MaxClassLevels = 7;
    c.ParentCasting = 3;
    c.SpareFlag = true;
    c.AllowedRaces = "Elf,Dwarf";
    // Two lines of different length, so that both the line count and each line's own length matter
    // in the record.
    c.PrestigeScript = {"a", "bb"};
}

// The counterpart of FillClassFields: change a value in one and the other must follow. Integers
// are stored low byte first, so ProhibitedAlignments 0x140 appears as 40010000 and HitDie 12 as
// 0C000000.
const std::string ClassFieldsBytes = "40010000 01 00 0C000000 05000000 01 00 01"
                                     "06000000 04000000 0A000000 01000000 00000000 01000000 07000000"
                                     "00 03000000 01 09000000 456C662C4477617266"
                                     "02000000 01000000 61 02000000 6262";
} // namespace

// ---- Class abilities and levels

TEST(ClassAbility, RecordIsByteExactAndRoundTrips) {
    TClassAbility rage;
    rage.SetName("Rage");
    rage.AbilityGroup = 2;
    rage.Optional = true;
    EXPECT_EQ(ToHex(Saved(rage)), ToHex(Hex(RageBytes)));

    TWorld world;
    TClassAbility back;
    // Reads the literal bytes rather than the output of Saved, so a save error and a matching load
    // error cannot cancel each other out.
    ReadAll(back, Hex(RageBytes), world);
    EXPECT_EQ(back.GetName(), "Rage");
    EXPECT_EQ(back.AbilityGroup, 2);
    EXPECT_TRUE(back.Optional);
}

TEST(Level, RecordIsTheAffectedRecordThenItsAbilities) {
    TLevel level;
    level.SetName("L");
    level.Extra = 3;
    // The level creates the ability and owns it, and Add then puts it in the list that is saved.
    TClassAbility* rage = level.NewAbility();
    rage->SetName("Rage");
    rage->AbilityGroup = 2;
    rage->Optional = true;
    level.ClassAbilities.Add(rage);
    // Extra belongs to the inherited part, so it is set through the setup callback. After that
    // part come the ability count, 1, and the ability record.
    const std::string expected =
        AffectedRecord("L", [](TAffected& a) { a.Extra = 3; }) + Hex("01000000" + RageBytes);
    EXPECT_EQ(ToHex(Saved(level)), ToHex(expected));

    // Reading appends new abilities owned by the level (the sanitizer sees them freed with it).
    TWorld world;
    // Loading into the level that already holds Rage tells appending from replacing: one ability
    // present plus one read gives 2, where replacing would give 1.
    ReadAll(level, expected, world);
    ASSERT_EQ(level.ClassAbilities.Count(), 2);
    EXPECT_NE(level.ClassAbilities[0], level.ClassAbilities[1]);
    EXPECT_EQ(level.ClassAbilities[1]->GetName(), "Rage");
    EXPECT_EQ(level.ClassAbilities[1]->AbilityGroup, 2);
}

// ---- Class definitions

TEST(ClassDefinition, NewClassMarksOnlyLevelOneTablesEmptyAndClearKeepsItsOwnData) {
    TBaseClass c;
    // Bound to level 1 before any change, so the loops below see what the constructor left there.
    const TOtherPoints& first = c.Levels(1).OtherPoints;
    for (int32_t i = 0; i < TOtherPoints::AttackCount; ++i) {
        EXPECT_EQ(first.GetToHit(i), -1);
        EXPECT_EQ(first.GetBareHandToHit(i), -1);
        EXPECT_EQ(first.GetDamage(i), 0);
    }
    for (int32_t i = 0; i < TOtherPoints::SpellLevels; ++i) {
        EXPECT_EQ(first.GetArcane(i), -1);
        EXPECT_EQ(first.GetDivine(i), -1);
        EXPECT_EQ(first.GetKnownArcane(i), -1);
        // Levels above the first start with zeros, which HighestSpellLevel treats as entries. The
        // -1 marks belong to level 1.
        EXPECT_EQ(c.Levels(2).OtherPoints.GetArcane(i), 0);
    }
    // Levels are numbered from 1 to 20, so 0 and 21 are the nearest invalid numbers on each side.
    EXPECT_THROW(c.Levels(0), std::out_of_range);
    EXPECT_THROW(c.Levels(21), std::out_of_range);

    TClassAbility ability;
    c.Levels(20).ClassAbilities.Add(&ability);
    c.Levels(20).Extra = 4;
    c.Extra = 5;
    c.HitDie = 10;
    c.AddCharismaToSaves = c.AddWisdomToAC = c.GainDomainBonusSpell = c.DivineCaster = true;
    // Clear reaches into the levels and drops the three bonus flags, but the class's own Extra,
    // HitDie and DivineCaster survive. Each of these was given a nonzero value first so that the
    // difference can be seen.
    c.Clear();
    EXPECT_EQ(c.Levels(20).Extra, 0);
    // The constructor's -1 is gone and Clear does not put it back, so a cleared level 1 differs
    // from that of a new class.
    EXPECT_EQ(c.Levels(1).OtherPoints.GetToHit(0), 0);
    EXPECT_EQ(c.Levels(20).ClassAbilities.Count(), 1); // a level's Clear leaves its abilities
    EXPECT_FALSE(c.AddCharismaToSaves || c.AddWisdomToAC || c.GainDomainBonusSpell);
    EXPECT_EQ(c.Extra, 5);
    EXPECT_EQ(c.HitDie, 10);
    EXPECT_TRUE(c.DivineCaster);
}

TEST(ClassDefinition, RecordIsByteExactWithSkillListsSorted) {
    TWorld world;
    TBaseClass c;
    c.SetName("Fighter");
    // Swim goes in before Climb on purpose: the record must hold them as Climb, Swim, which shows
    // the sorting.
    c.CrossClassSkills.Add(world.FindOrCreateSkill("Swim"));
    c.CrossClassSkills.Add(world.FindOrCreateSkill("Climb"));
    c.ClassSkills.Add(world.FindOrCreateSkill("Jump"));
    FillClassFields(c);

    std::string expected = AffectedRecord("Fighter") + I32(2) + Str("Climb") + Str("Swim") + I32(1) +
                           Str("Jump") + I32(20) + AffectedRecord("", EmptyTableEntries) + I32(0);
    // All twenty levels are written even when nothing was set in them. Each one is a common record
    // followed by an ability count of 0, and level 1 differs only in its empty marks.
    for (int level = 2; level <= 20; ++level)
        expected += AffectedRecord() + I32(0);
    expected += Hex(ClassFieldsBytes);
    EXPECT_EQ(ToHex(Saved(c)), ToHex(expected));
    EXPECT_EQ(Names(c.CrossClassSkills), (std::vector<std::string>{"Climb", "Swim"})); // sorted in place
}

TEST(ClassDefinition, RoundTripRestoresEveryStoredField) {
    TWorld source;
    TBaseClass c;
    c.SetName("Paladin");
    c.SetDescription("holy");
    c.CrossClassSkills.Add(source.FindOrCreateSkill("Swim"));
    c.ClassSkills.Add(source.FindOrCreateSkill("Ride"));
    // Ride was added before Heal, so the restored order Heal, Ride comes from the sorting done on
    // save.
    c.ClassSkills.Add(source.FindOrCreateSkill("Heal"));
    c.AutomaticWeapons.Add(source.FindOrCreateWeapon("Longsword"));
    FillClassFields(c);
    c.DivineCaster = true;
    c.SelectDomains = true;
    c.AddWisdomToAC = true;
    c.MonkFastMovement = 1;
    c.Levels(3).OtherPoints.SetToHit(0, 3);
    c.Levels(20).OtherPoints.SetKnownArcane(4, 2);
    // Smite comes before Aura, which is not alphabetical. Abilities keep the order they were added
    // in, unlike the skill lists.
    for (const char* name : {"Smite", "Aura"}) {
        TClassAbility* a = c.Levels(20).NewAbility();
        a->SetName(name);
        c.Levels(20).ClassAbilities.Add(a);
    }
    const std::string bytes = Saved(c);

    // A second campaign, so that names in the record must be resolved to its own objects and not
    // to those of the source.
    TWorld world;
    TBaseClass* back = world.FindOrCreateClass("Paladin");
    // Gives the target a line that is not in the record. It must disappear, which shows that the
    // script is replaced, whereas a level's abilities are appended.
    back->PrestigeScript = {"old line"};
    ReadAll(*back, bytes, world);
    // Saving again and comparing covers stored fields that have no check of their own below, such
    // as the automatic weapons.
    EXPECT_EQ(Saved(*back), bytes); // every stored field came back
    EXPECT_EQ(back->GetDescription(), "holy");
    EXPECT_EQ(back->PrestigeScript, (std::vector<std::string>{"a", "bb"}));
    EXPECT_EQ(Names(back->ClassSkills), (std::vector<std::string>{"Heal", "Ride"}));
    EXPECT_EQ(back->ClassSkills[0], world.FindSkill("Heal")); // resolved in the campaign read into
    EXPECT_EQ(back->Levels(3).OtherPoints.GetToHit(0), 3);
    EXPECT_EQ(back->Levels(20).OtherPoints.GetKnownArcane(4), 2);
    EXPECT_EQ(Names(back->Levels(20).ClassAbilities), (std::vector<std::string>{"Smite", "Aura"}));
    EXPECT_EQ(back->HitDie, 12);
    EXPECT_EQ(back->MonkFastMovement, 1);
    EXPECT_TRUE(back->AddWisdomToAC && back->DivineCaster && back->SelectDomains);
}

TEST(ClassDefinition, LevelCountAboveTwentyFailsAndNegativeReadsNoLevels) {
    // Inherited part and empty skill lists, the level count at `countAt`, then `n` level records.
    const std::string prefix = AffectedRecord("Rogue") + I32(0) + I32(0);
    // The count begins right after the prefix, and the error message must name this position.
    const size_t countAt = prefix.size();
    // The stated count and the number of level records present are separate arguments, so a
    // negative count can be followed directly by the class fields.
    auto record = [&](int32_t count, int32_t levels) {
        std::string bytes = prefix + I32(count);
        for (int32_t i = 1; i <= levels; ++i)
            bytes += AffectedRecord("L" + std::to_string(i)) + I32(0);
        return bytes + Hex(ClassFieldsBytes);
    };
    struct Case {
        int32_t count;
        int32_t levelsRead;
    } cases[] = {{-1, 0}, {-2147483647 - 1, 0}, {0, 0}, {2, 2}, {20, 20}};
    // Minimum int32_t is written as -2147483647 - 1 in the table because 2147483648 does not fit
    // an int before the minus sign is applied. Each case starts from a new class so that no level
    // names carry over.
    for (const Case& k : cases) {
        TWorld world;
        TBaseClass c;
        ReadAll(c, record(k.count, k.levelsRead), world);
        for (int32_t i = 1; i <= 20; ++i)
            EXPECT_EQ(c.Levels(i).GetName(), i <= k.levelsRead ? "L" + std::to_string(i) : "") << k.count;
        // A level that was read takes the zeros of its record, replacing the constructor's marks.
        // With no level read, the -1 from construction remains.
        EXPECT_EQ(c.Levels(1).OtherPoints.GetToHit(0), k.levelsRead ? 0 : -1) << k.count;
        EXPECT_EQ(c.HitDie, 12) << k.count; // what follows the levels is read from the right place
    }
    // 21 is the first count over the limit. Twenty complete levels follow, and the expected
    // position is that of the count itself, so the failure must come from the limit and not from
    // running out of data.
    for (int32_t count : {21, 1000, 2147483647}) {
        TWorld world;
        TBaseClass c;
        TDNDStream s = Reader(record(count, 20), world);
        EXPECT_THROW_CONTAINING(c.LoadFromStream(s), EStreamError, "at byte " + std::to_string(countAt));
    }
}

TEST(ClassDefinition, ListsAsNameAndFullLists) {
    TWorld source;
    TBaseClass* fighter = source.FindOrCreateClass("Fighter");
    fighter->HitDie = 10;
    source.FindOrCreateClass("Wizard")->HitDie = 4;
    TDNDStream w;
    // With true, whole class records are written. With false, as further down, only the count and
    // the names are.
    source.Classes.SaveToStream(w, true);

    // Into the campaign's own list: each record fills the object the lookup gives, listed once.
    TWorld world;
    TDNDStream full = Reader(w.Bytes(), world);
    // Reading a record looks its class up by name in the same list that is being filled. Without
    // care each class could be listed twice, hence the exact comparison of names below.
    world.Classes.LoadFromStream(full, true);
    EXPECT_TRUE(full.AtEnd());
    EXPECT_EQ(Names(world.Classes), (std::vector<std::string>{"Fighter", "Wizard"}));
    TBaseClass* wizard = world.FindOrCreateClass("Wizard");
    EXPECT_EQ(wizard->HitDie, 4);

    // A name list elsewhere references the campaign's objects.
    TBaseClassList named;
    TDNDStream n;
    source.Classes.SaveToStream(n, false);
    EXPECT_EQ(ToHex(n.Bytes()), ToHex(I32(2) + Str("Fighter") + Str("Wizard")));
    TDNDStream names = Reader(n.Bytes(), world);
    named.LoadFromStream(names, false);
    // Compares pointers: the name list holds the campaign's existing Wizard, not a copy.
    EXPECT_EQ(named[1], wizard);
    // Resolving two known names must not add classes to the campaign.
    EXPECT_EQ(world.Classes.Count(), 2);
}

// ---- Trained classes

TEST(TrainedClass, RecordIsByteExactAndDoesNotStoreGainedOrSelectableAbilities) {
    TWorld world;
    TBaseClass* wizard = world.FindOrCreateClass("Wizard");
    TClassList list;
    // The constructor puts the entry into the list it is given, so no Add follows.
    auto* e = new TTrainedClass(wizard, &list);
    e->SetLevel(3);
    // Construction and SetLevel have already rolled dice. The rolls are wiped and set by hand so
    // that the expected bytes do not depend on the random generator.
    e->HitPointRolls = {};
    e->HitPointRolls[1] = 4;
    e->HitPointRolls[2] = 2;
    e->HitPointRolls[3] = 3;
    e->AdvancedClassName = "Cleric";
    TClassAbility rage, gained, offered;
    rage.SetName("Rage");
    rage.AbilityGroup = 2;
    rage.Optional = true;
    // One ability goes in each of the three lists, but only the chosen one may appear in the
    // record.
    e->ChosenAbilities.Add(&rage);
    e->GainedAbilities.Add(&gained);
    e->SelectableAbilities.Add(&offered);

    // The common record holds the stored Value (0), not the level.
    std::string expected = AffectedRecord() + Str("Wizard") + I32(3) + I32(0) + I32(0) + I32(0) +
                           Hex("01000000" + RageBytes) + I32(4) + I32(2) + I32(3);
    // All twenty rolls are stored whatever the level: 4, 2 and 3 above, then seventeen zeros. Slot
    // 0 of the array is not part of the record.
    for (int i = 4; i <= 20; ++i)
        expected += I32(0);
    expected += Str("Cleric");
    EXPECT_EQ(ToHex(Saved(*e)), ToHex(expected));

    TClassList none;
    // The class name follows the common record directly, so with no class its first four bytes are
    // a length of 0.
    EXPECT_EQ(Saved(*new TTrainedClass(nullptr, &none)).substr(AffectedRecord().size(), 4),
              I32(0)); // no class
}

TEST(TrainedClass, RoundTripRestoresEveryStoredFieldWithoutRolling) {
    TWorld source;
    TBaseClass* wizard = source.FindOrCreateClass("Wizard");
    wizard->HitDie = 4;
    TClassList list;
    auto* e = new TTrainedClass(wizard, &list);
    e->SetName("entry");
    e->Extra = 9;
    e->HitPointRolls = {};
    for (int i = 1; i <= 3; ++i)
        e->HitPointRolls[i] = i;
    // Sets the field directly because SetLevel would roll hit points for levels 4 and 5, and the
    // test needs them at 0.
    e->Level = 5; // levels 4 and 5 not rolled yet
    e->AdvancedClassName = "Cleric";
    // Like the class entries, trained skills, feats and spells join the list passed to their
    // constructor.
    new TTrainedSkill(source.FindOrCreateSkill("Spot"), &e->TrainedSkills);
    new TTrainedFeat(source.FindOrCreateFeat("Alertness"), &e->BonusFeats);
    new TTrainedSpell(source.FindOrCreateSpell("Light"), &e->KnownSpells);
    TClassAbility familiar, bonded, gained;
    familiar.SetName("Familiar");
    familiar.AbilityGroup = 1;
    bonded.SetName("Bonded");
    bonded.Optional = true;
    e->ChosenAbilities.Add(&familiar);
    e->ChosenAbilities.Add(&bonded);
    e->GainedAbilities.Add(&gained);
    e->SelectableAbilities.Add(&gained);
    const std::string bytes = Saved(*e);

    TWorld world;
    TClassList into;
    // Starts without a class, so the Wizard found afterwards must come from the record.
    auto* back = new TTrainedClass(nullptr, &into);
    ReadAll(*back, bytes, world);
    EXPECT_EQ(Saved(*back), bytes);
    EXPECT_EQ(back->BaseClass, world.FindOrCreateClass("Wizard"));
    EXPECT_EQ(back->Level, 5);
    EXPECT_EQ(back->HitPointRolls[3], 3);
    // Wizard has a four-sided die, so a roll made during loading would leave at least 1 here. Zero
    // shows that loading restores the level without rolling.
    EXPECT_EQ(back->HitPointRolls[4], 0);
    EXPECT_EQ(back->HitPointRolls[5], 0);
    EXPECT_EQ(back->Extra, 9);
    EXPECT_EQ(Names(back->TrainedSkills), std::vector<std::string>{"Spot"});
    EXPECT_EQ(Names(back->BonusFeats), std::vector<std::string>{"Alertness"});
    EXPECT_EQ(Names(back->KnownSpells), std::vector<std::string>{"Light"});
    ASSERT_EQ(Names(back->ChosenAbilities), (std::vector<std::string>{"Familiar", "Bonded"}));
    EXPECT_NE(back->ChosenAbilities[0], &familiar); // new objects, owned by the entry
    EXPECT_EQ(back->ChosenAbilities[0]->AbilityGroup, 1);
    EXPECT_TRUE(back->ChosenAbilities[1]->Optional);
    EXPECT_TRUE(back->GainedAbilities.IsEmpty());
    EXPECT_TRUE(back->SelectableAbilities.IsEmpty());
    EXPECT_EQ(back->AdvancedClassName, "Cleric");
}

TEST(TrainedClass, HitPointRollsUseTheDieAndAreKeptAcrossLevelChanges) {
    TBaseClass fighter;
    fighter.HitDie = 8;
    // Records the first twenty rolls for this seed, then seeds again so that the entry draws the
    // same sequence. The generator is shared state: another roll between the second seed and the
    // checks would shift every expected value.
    Random::Seed(42);
    std::vector<int32_t> dice;
    for (int i = 0; i < 20; ++i)
        dice.push_back(Random::Die(8));
    Random::Seed(42);
    TClassList list;
    auto* e = new TTrainedClass(&fighter, &list);
    EXPECT_EQ(e->Level, 1);
    // Construction itself starts the entry at level 1 and takes the first die.
    EXPECT_EQ(e->HitPointRolls[1], dice[0]);
    for (int i = 2; i <= 20; ++i)
        EXPECT_EQ(e->HitPointRolls[i], 0);

    e->SetLevel(3);
    EXPECT_EQ(e->HitPointRolls[2], dice[1]);
    EXPECT_EQ(e->HitPointRolls[3], dice[2]);
    EXPECT_EQ(e->HitPointRolls[4], 0);
    e->SetLevel(1);
    EXPECT_EQ(e->HitPointRolls[3], dice[2]); // lowering keeps the rolls
    // Raising the level again reuses the kept rolls and draws nothing.
    e->SetLevel(3);
    EXPECT_EQ(e->HitPointRolls[2], dice[1]);
    EXPECT_EQ(e->HitPointRolls[3], dice[2]);

    // 25 is capped at 20, and levels 4 to 20 take dice[3] to dice[19]. That match holds only if
    // the earlier steps down and up used no dice.
    e->SetValue(25);
    EXPECT_EQ(e->Level, 20);
    EXPECT_EQ(e->GetValue(), 20.0);
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(e->HitPointRolls[i], dice[static_cast<size_t>(i - 1)]) << i;
    EXPECT_EQ(e->HitPointRolls[0], 0);

    TBaseClass noDie; // a hit die of 0 rolls 1
    auto* one = new TTrainedClass(&noDie, &list);
    one->SetLevel(4);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(one->HitPointRolls[i], 1);

    // With no class there is no die to roll, so the level changes while every roll stays 0.
    auto* unassigned = new TTrainedClass(nullptr, &list);
    unassigned->SetLevel(3);
    EXPECT_EQ(unassigned->Level, 3);
    EXPECT_EQ(unassigned->GetName(), "UnAssigned");
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(unassigned->HitPointRolls[i], 0);
}

TEST(TrainedClass, ValueIsTheLevelRoundedHalfToEvenAndSteppedWithinOneToTwenty) {
    TBaseClass cls;
    cls.SetName("Monk");
    TClassList list;
    auto* e = new TTrainedClass(&cls, &list);
    EXPECT_EQ(e->GetName(), "Monk");
    struct Case {
        // The value may be fractional or too large. Ties go to the even neighbour, so 2.5 gives 2
        // and 3.5 gives 4, and 25.0 is capped at 20.
        double value;
        int32_t level;
    } cases[] = {{2.5, 2}, {3.5, 4}, {2.4, 2}, {2.6, 3}, {25.0, 20}, {20.0, 20}};
    for (const Case& c : cases) {
        e->SetValue(c.value);
        EXPECT_EQ(e->Level, c.level) << c.value;
        EXPECT_EQ(e->GetValue(), c.level) << c.value;
        // GetValue and the Value field can differ: after SetValue(25.0) the first gives 20 and the
        // second still holds 25. The field is also what the common record stores.
        EXPECT_EQ(e->Value, c.value) << c.value; // the inherited field keeps what was given
    }
    // The last case left the level at 20, so this step up has no room and must change nothing.
    e->Increase();
    EXPECT_EQ(e->Level, 20);
    EXPECT_TRUE(e->AtMaximum());
    e->SetValue(1);
    e->Decrease();
    EXPECT_EQ(e->Level, 1);
    EXPECT_TRUE(e->AtMinimum());
}

TEST(TrainedClass, CrossClassSkills) {
    TBaseSkill both, crossOnly, classOnly, neither;
    TBaseClass cls;
    // A skill in both lists counts as a class skill, and one in neither list is not cross-class
    // either. Being cross-class takes presence in one list and absence from the other.
    cls.ClassSkills.Add(&both);
    cls.ClassSkills.Add(&classOnly);
    cls.CrossClassSkills.Add(&both);
    cls.CrossClassSkills.Add(&crossOnly);
    TClassList list;
    auto* e = new TTrainedClass(&cls, &list);
    auto* unassigned = new TTrainedClass(nullptr, &list);
    struct Case {
        const TBaseSkill* skill;
        bool cross;
    } cases[] = {{&both, false}, {&crossOnly, true}, {&classOnly, false}, {&neither, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(e->IsCrossClassSkill(c.skill), c.cross);
        // An entry with no class has no lists to consult and must answer false, even for
        // crossOnly.
        EXPECT_FALSE(unassigned->IsCrossClassSkill(c.skill));
    }
}

TEST(HighestSpellLevel, HighestArcaneEntryNotMarkedEmpty) {
    TBaseClass cls;
    TLevel& first = cls.Levels(1);
    EXPECT_EQ(HighestSpellLevel(first), -1);
    // A count of 0 is still an entry, since only -1 means empty. The result is the index, 3, not
    // the value stored there.
    first.OtherPoints.SetArcane(3, 0);
    EXPECT_EQ(HighestSpellLevel(first), 3);
    // The larger value at a lower index must not win, so the answer stays 3.
    first.OtherPoints.SetArcane(0, 2);
    first.OtherPoints.SetDivine(9, 5); // only arcane entries count
    EXPECT_EQ(HighestSpellLevel(first), 3);
    EXPECT_EQ(HighestSpellLevel(cls.Levels(2)), 9); // zeros are entries
}

// ---- Class lists

TEST(ClassList, EntriesJoinTheirListAndReportChangesThroughIt) {
    TBaseClass fighter, rogue;
    fighter.SetName("Fighter");
    TClassList list;
    int changes = 0;
    // Set before the entries are created, so the total checked below would also include a report
    // made while they join.
    list.OnChange = [&] { ++changes; };
    auto* f = new TTrainedClass(&fighter, &list);
    auto* none = new TTrainedClass(nullptr, &list);
    EXPECT_EQ(list.Count(), 2);
    f->Changed();
    // The change starts in the entry's nested points and travels through the entry to the list's
    // callback.
    f->OtherPoints.SetHitPoints(3);
    // One report from Changed and one from SetHitPoints. Joining the list adds none.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(list.FindByBaseClass(&fighter), f);
    EXPECT_EQ(list.FindByBaseClass(&rogue), nullptr);
    // A null class is a valid search key and finds the entry that has no class.
    EXPECT_EQ(list.FindByBaseClass(nullptr), none);
    auto strings = list.FillStrings();
    ASSERT_EQ(strings.size(), 2u);
    EXPECT_EQ(strings[0], std::make_pair(std::string("Fighter"), f));
    EXPECT_EQ(strings[1], std::make_pair(std::string("UnAssigned"), none));
    // Deleting an entry also takes it out of its list, so the list is left without a dangling
    // pointer and the other entry moves to index 0.
    delete f;
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0], none);
}

TEST(ClassList, OwnedListReplacesTheEntriesWithNewOnes) {
    TWorld source;
    TClassList list;
    auto* f = new TTrainedClass(source.FindOrCreateClass("Fighter"), &list);
    f->SetLevel(2);
    new TTrainedClass(nullptr, &list);
    TDNDStream w;
    list.SaveToStream(w);
    EXPECT_EQ(w.Bytes().substr(0, 4), I32(2));

    TWorld world;
    TClassList back;
    new TTrainedClass(nullptr, &back); // replaced by what is read
    int changes = 0;
    // Installed before reading to show that it survives the load and that the new entries report
    // to it.
    back.OnChange = [&] { ++changes; };
    ReadAll(back, w.Bytes(), world);
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back[0]->BaseClass, world.FindOrCreateClass("Fighter"));
    EXPECT_EQ(back[0]->Level, 2);
    // The rolls come from the record. Rolling again would lose the character's hit points.
    EXPECT_EQ(back[0]->HitPointRolls, f->HitPointRolls);
    EXPECT_EQ(back[0]->OwnerList, &back);
    EXPECT_EQ(back[1]->BaseClass, nullptr);
    back[1]->Changed();
    // The single change is the explicit call above, so reading the list reported nothing.
    EXPECT_EQ(changes, 1);
}

// ---- Broken records

TEST(ClassRecords, EveryTruncationFails) {
    TWorld world;
    // Wraps a read function so that the stream can resolve names before reading starts. The world
    // is captured by reference and must outlive the wrapper, while read is copied because the
    // parameter is gone once withWorld returns.
    auto withWorld = [&](auto read) {
        return [&world, read](TDNDStream& s) {
            s.Resolver = &world;
            read(s);
        };
    };

    TLevel level;
    TClassAbility* rage = level.NewAbility();
    rage->SetName("Rage");
    level.ClassAbilities.Add(rage);
    ExpectEveryTruncationFails(Saved(*rage),
                               withWorld([](TDNDStream& s) { TClassAbility().LoadFromStream(s); }));
    ExpectEveryTruncationFails(Saved(level), withWorld([](TDNDStream& s) { TLevel().LoadFromStream(s); }));

    // A class record with one level covers every part of the layout; twenty would only repeat the
    // level and make the quadratic cut loop slow.
    TBaseClass cls;
    cls.SetName("Fighter");
    cls.CrossClassSkills.Add(world.FindOrCreateSkill("Swim"));
    cls.ClassSkills.Add(world.FindOrCreateSkill("Jump"));
    FillClassFields(cls);
    // Put together by hand because saving a class writes twenty levels. The reader accepts a count
    // of 1, and the level used has an ability, so cuts inside a nested ability are tried too.
    const std::string classBytes = AffectedRecord("Fighter") + I32(1) + Str("Swim") + I32(1) + Str("Jump") +
                                   I32(1) + Saved(level) + Hex(ClassFieldsBytes);
    TBaseClass oneLevel;
    // Proves that the uncut record is valid. Otherwise every cut could fail for a reason unrelated
    // to its length.
    ReadAll(oneLevel, classBytes, world);
    EXPECT_EQ(oneLevel.Levels(1).ClassAbilities.Count(), 1);
    ExpectEveryTruncationFails(classBytes, withWorld([](TDNDStream& s) { TBaseClass().LoadFromStream(s); }));

    TClassList list;
    auto* e = new TTrainedClass(&cls, &list);
    // A name, a skill, a feat, a spell and a chosen ability make each of these parts non-empty, so
    // cuts also fall inside their contents.
    e->AdvancedClassName = "Wizard";
    new TTrainedSkill(world.FindOrCreateSkill("Jump"), &e->TrainedSkills);
    new TTrainedFeat(world.FindOrCreateFeat("Dodge"), &e->BonusFeats);
    new TTrainedSpell(world.FindOrCreateSpell("Light"), &e->KnownSpells);
    e->ChosenAbilities.Add(rage);
    ExpectEveryTruncationFails(Saved(list), withWorld([](TDNDStream& s) { TClassList().LoadFromStream(s); }));
}

TEST(ClassRecords, AbsurdCountsFail) {
    const std::string huge = I32(0x7FFFFFFF), negative = I32(-1);
    TClassAbility rage;
    const std::string ability = Saved(rage);
    TBaseClass cls;
    const std::string classBytes = Saved(cls);
    // A new class has no script lines, so its record ends with the four-byte line count. Dropping
    // those bytes lets each case append a count of its own.
    const std::string withoutScript = classBytes.substr(0, classBytes.size() - 4);
    struct Case {
        const char* what;
        std::string bytes;
        std::function<void(TDNDStream&)> read;
    } cases[] = {
        {"huge ability count", AffectedRecord() + huge + ability,
         [](TDNDStream& s) { TLevel().LoadFromStream(s); }},
        {"negative ability count", AffectedRecord() + negative,
         [](TDNDStream& s) { TLevel().LoadFromStream(s); }},
        {"huge script count", withoutScript + huge + Str("line"),
         [](TDNDStream& s) { TBaseClass().LoadFromStream(s); }},
        {"negative script count", withoutScript + negative,
         [](TDNDStream& s) { TBaseClass().LoadFromStream(s); }},
        {"huge class count", huge + huge, [](TDNDStream& s) { TClassList().LoadFromStream(s); }},
    };
    // A huge count must end in EStreamError like any broken record, not in an attempt to reserve
    // memory for two billion elements. The huge ability and script cases supply one valid element,
    // so reading could begin before the data runs out.
    for (const Case& c : cases) {
        TWorld world;
        TDNDStream s = Reader(c.bytes, world);
        EXPECT_THROW(c.read(s), EStreamError) << c.what;
    }
}

// Tests of the character engine: skill points, class skills and ranks, feat slots, finding and
// learning feats, languages.
#include <gtest/gtest.h>

#include "engine/Character.h"
#include "model/Classes.h"
#include "model/Feats.h"
#include "model/Languages.h"
#include "model/Races.h"
#include "model/Skills.h"
#include "support/Campaign.h"
#include "support/TestSupport.h"

using namespace testcampaign;

namespace {

// A campaign with two classes and a few skills; the character starts with Int 10 and no race.
class SkillsAndFeatsFixture : public ::testing::Test {
protected:
    // The lists are chosen to cover the combinations: Tumble is a class skill for the rogue and
    // cross-class for the fighter, Craft is cross-class for both, and Swim is known to the fighter
    // alone. The last argument of AddClass is the number of skill points per level.
    void SetUp() override {
        Fighter = AddClass(World, "Fighter", 10, Bab::Full, GoodFort, 2);
        Rogue = AddClass(World, "Rogue", 6, Bab::ThreeQuarter, GoodRef, 8);
        Tumble = World.FindOrCreateSkill("Tumble");
        Craft = World.FindOrCreateSkill("Craft");
        Swim = World.FindOrCreateSkill("Swim");
        Rogue->ClassSkills.Add(Tumble);
        Fighter->CrossClassSkills.Add(Tumble);
        Fighter->ClassSkills.Add(Swim);
        Rogue->CrossClassSkills.Add(Craft);
        Fighter->CrossClassSkills.Add(Craft);
    }

    // Gives the character a class at the given level. It does not recalculate, so a test that
    // reads derived values has to call Recalculate itself.
    TTrainedClass* Take(TBaseClass* cls, int32_t level) {
        TTrainedClass* entry = C.AddClass(cls);
        entry->SetLevel(level);
        return entry;
    }

    // The race is returned so that a test can still add bonuses to it. They take effect with the
    // next Recalculate, not when they are set.
    TBaseRace* MakeRace() {
        TBaseRace* race = AddRace(World, "Human");
        C.SetRace(race);
        return race;
    }

    HintCollector Hints;
    // Must stay ahead of the character, which is built on it and has to be destroyed before it.
    TWorld World;
    TCharacter C{World};
    TBaseClass* Fighter = nullptr;
    TBaseClass* Rogue = nullptr;
    TBaseSkill* Tumble = nullptr;
    TBaseSkill* Craft = nullptr;
    TBaseSkill* Swim = nullptr;
};

using SkillTest = SkillsAndFeatsFixture;
using FeatTest = SkillsAndFeatsFixture;
using LanguageTest = SkillsAndFeatsFixture;

// ---- Skill points

struct SkillPointCase {
    const char* Name;
    int32_t IntScore;
    bool WithRace;
    bool RaceBonusFlag;
    int32_t RaceSkillPoints;
    // Skill points the class grants per level, before the Intelligence modifier.
    int32_t FirstPoints, FirstLevel;
    int32_t SecondPoints, SecondLevel; // 0: a single class
    int32_t Expected;                  // points of the last class entry
    int32_t ExpectedTotal;
};

// The first character level counts four times. Int 8 gives (2 - 1) x 4 = 4. With Int 4 the sum 2 -
// 3 is negative and the level yields 1, not 1 x 4, so three levels yield 3. With Int 12 and 4
// points, three levels give 20 + 5 + 5, the flag adds 2 for the two later levels and the race adds
// 4: 36. A second class has no fourfold level: 8 x 2 plus 2 for the flag is 18.
const SkillPointCase SkillPointCases[] = {
    {"FirstLevelTimesFour", 8, true, false, 0, 2, 1, 0, 0, 4, 4},
    {"FirstLevelAtLeastOne", 4, true, false, 0, 2, 1, 0, 0, 1, 1},
    {"EveryLaterLevelAtLeastOne", 4, true, false, 0, 2, 3, 0, 0, 3, 3},
    {"RaceFlagAndRacePoints", 12, true, true, 4, 4, 3, 0, 0, 36, 36},
    // The first class: (0 + 2) x 4 + 0 + 4 = 12.
    {"SecondClassGetsFlagPerLevelButNoRacePoints", 10, true, true, 4, 2, 1, 8, 2, 18, 30},
    {"WithoutRace", 10, false, false, 0, 2, 2, 0, 0, 10, 10},
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SkillPointsTest : public SkillsAndFeatsFixture, public ::testing::WithParamInterface<SkillPointCase> {};

TEST_P(SkillPointsTest, ClassSkillPoints) {
    const SkillPointCase& p = GetParam();
    if (p.WithRace) {
        TBaseRace* race = MakeRace();
        race->RaceFlags = p.RaceBonusFlag ? TBaseRace::BonusSkillPointFlag : 0;
        race->OtherPoints.SetSkillPoints(p.RaceSkillPoints);
    }
    // The class taken first is the one whose first level counts four times, so the order of the
    // two Take calls matters.
    TBaseClass* first = AddClass(World, "First", 8, Bab::Half, GoodWill, p.FirstPoints);
    TTrainedClass* last = Take(first, p.FirstLevel);
    if (p.SecondLevel > 0)
        last = Take(AddClass(World, "Second", 8, Bab::Half, GoodWill, p.SecondPoints), p.SecondLevel);
    C.BaseValues.Abilities.SetIntBase(p.IntScore);
    C.Recalculate();

    EXPECT_EQ(C.ClassSkillPoints(last), p.Expected);
    EXPECT_EQ(C.TotalSkillPoints(), p.ExpectedTotal);
}

INSTANTIATE_TEST_SUITE_P(SkillPointExamples, SkillPointsTest, ::testing::ValuesIn(SkillPointCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The race's 4 points are granted through the first class. With no class there is nothing to add
// them to, and a null class entry gives 0.
TEST_F(SkillTest, PointsWithoutClassesAreZero) {
    MakeRace()->OtherPoints.SetSkillPoints(4);
    C.Recalculate();
    EXPECT_EQ(C.ClassSkillPoints(nullptr), 0);
    EXPECT_EQ(C.TotalSkillPoints(), 0);
    EXPECT_EQ(C.TotalSpentSkillPoints(), 0);
}

// Ranks are rounded entry by entry, before they are added. The fighter spends 2 + 4 + 1 = 7 and
// the rogue 0 + 2, together 9; rounding only the plain sum of 9.5 would give 10. A cross-class
// rank costs the same as a class rank here.
TEST_F(SkillTest, PointsSpentRoundRanksHalfToEven) {
    TTrainedClass* fighter = Take(Fighter, 2);
    Take(Rogue, 1);
    C.TrainSkill(Fighter, Swim, "")->Ranks = 2.5;       // 2
    C.TrainSkill(Fighter, Tumble, "")->Ranks = 3.5;     // 4
    C.TrainSkill(Fighter, Craft, "alchemy")->Ranks = 1; // 1
    C.TrainSkill(Rogue, Tumble, "")->Ranks = 0.5;       // 0
    C.TrainSkill(Rogue, Craft, "")->Ranks = 2;

    EXPECT_EQ(C.SpentSkillPoints(fighter), 7);
    EXPECT_EQ(C.TotalSpentSkillPoints(), 9);
    EXPECT_EQ(C.SpentSkillPoints(nullptr), 0);
}

// ---- Class and cross-class skills

TEST_F(SkillTest, CrossClassDependsOnEveryClass) {
    TTrainedClass* fighter = Take(Fighter, 1);
    C.Recalculate();
    EXPECT_TRUE(C.IsCrossClassSkillFor(Tumble, fighter));
    EXPECT_FALSE(C.IsCrossClassSkillFor(Swim, fighter));
    // A skill that the class lists nowhere does not count as cross-class for it.
    EXPECT_FALSE(C.IsCrossClassSkillFor(World.FindOrCreateSkill("Unlisted"), fighter));
    EXPECT_TRUE(C.IsCrossClassSkill(Tumble));

    // The second class changes the answer for the whole character: one class that has Tumble as a
    // class skill outweighs the fighter's cross-class listing.
    TTrainedClass* rogue = Take(Rogue, 1);
    C.Recalculate();
    EXPECT_FALSE(C.IsCrossClassSkillFor(Tumble, rogue));
    EXPECT_FALSE(C.IsCrossClassSkill(Tumble)); // a class skill for one class is enough
    EXPECT_TRUE(C.IsCrossClassSkill(Craft));   // cross-class for both
}

// With no class there is none that could make it a class skill, so the answer is true and not
// false.
TEST_F(SkillTest, CrossClassWithoutClassesIsTrue) {
    C.Recalculate();
    EXPECT_TRUE(C.IsCrossClassSkill(Tumble));
}

TEST_F(SkillTest, SpecialClassSkillEntryOverridesTheClassLists) {
    TTrainedClass* fighter = Take(Fighter, 1);
    TTrainedSkill* trained = C.TrainSkill(Fighter, Tumble, "");
    EXPECT_TRUE(trained->CrossClass);

    // The last part of the entry names the skill. It turns Tumble into a class skill for the
    // character even though the fighter still lists it as cross-class.
    MakeRace()->OtherPoints.AddSpecial("SPECIAL|CLASSSKILL|Tumble");
    C.Recalculate();
    EXPECT_FALSE(C.IsCrossClassSkillFor(Tumble, fighter));
    EXPECT_FALSE(C.IsCrossClassSkill(Tumble));
    // CrossClass is stored in the trained entry when it is created. Recalculate leaves it alone,
    // so RefreshCrossClassFlags must follow any change that affects class skills.
    EXPECT_TRUE(trained->CrossClass); // until the flags are refreshed
    C.RefreshCrossClassFlags();
    EXPECT_FALSE(trained->CrossClass);
}

// A skill is usable if any one source offers it: either list of a class taken, a skill entry of
// the race, or a special class skill entry.
TEST_F(SkillTest, CanUseSkill) {
    TBaseSkill* granted = World.FindOrCreateSkill("Granted");
    TBaseSkill* special = World.FindOrCreateSkill("Special");
    TBaseSkill* unknown = World.FindOrCreateSkill("Unknown");
    TBaseRace* race = MakeRace();
    // Constructing the entry with a list also puts it into that list, so the pointer is not kept
    // here.
    new TTrainedSkill(granted, &race->Skills);
    race->OtherPoints.AddSpecial("SPECIAL|CLASSSKILL|Special");
    Take(Rogue, 1);
    C.Recalculate();

    EXPECT_TRUE(C.CanUseSkill(Tumble)); // class skill
    EXPECT_TRUE(C.CanUseSkill(Craft));  // cross-class skill
    EXPECT_TRUE(C.CanUseSkill(granted));
    EXPECT_TRUE(C.CanUseSkill(special));
    EXPECT_FALSE(C.CanUseSkill(unknown));
    EXPECT_FALSE(C.CanUseSkill(Swim)); // only the fighter lists it
}

// ---- Ranks

enum Listing { None, Class, Cross, Both };

struct MaxRanksCase {
    const char* Name;
    // Which of the class's lists hold the skill; Both puts it into the class and the cross-class
    // list at once.
    Listing InFirst;
    int32_t FirstLevel;
    Listing InSecond;
    int32_t SecondLevel; // 0: a single class
    bool SpecialClassSkill;
    double Expected;
};

// The maximum is 3 plus the levels of the classes that list the skill, halved if it is cross-class
// for the character. Cross-class at level 2 gives 5 / 2 = 2.5; fighter 2 and rogue 3 give 5 + 3 =
// 8, not halved since the rogue has it as a class skill. In both lists, level 1 counts twice: 1 +
// 1 + 3 = 5. A special entry only prevents the halving, and cannot raise an unlisted skill above
// 0.
const MaxRanksCase MaxRanksCases[] = {
    {"ClassSkill", Class, 1, None, 0, false, 4},
    {"CrossClassSkill", Cross, 1, None, 0, false, 2},
    {"Unlisted", None, 1, None, 0, false, 0},
    {"UnlistedSpecial", None, 1, None, 0, true, 0},
    {"CrossClassHalvesToHalf", Cross, 2, None, 0, false, 2.5},
    {"CrossAndClassNotHalved", Cross, 2, Class, 3, false, 8},
    {"BothListsCountTwice", Both, 1, None, 0, false, 5},
    {"SpecialCrossClassNotHalved", Cross, 1, None, 0, true, 4},
};

class SkillMaxRanksTest : public SkillsAndFeatsFixture, public ::testing::WithParamInterface<MaxRanksCase> {};

TEST_P(SkillMaxRanksTest, MaxSkillRanks) {
    const MaxRanksCase& p = GetParam();
    TBaseSkill* skill = World.FindOrCreateSkill("Listed");
    // Writes into the campaign's class, not the character's entry. It has to run before
    // Recalculate for the lists to count.
    auto list = [&](TBaseClass* cls, Listing where) {
        if (where == Class || where == Both) cls->ClassSkills.Add(skill);
        if (where == Cross || where == Both) cls->CrossClassSkills.Add(skill);
    };
    list(Fighter, p.InFirst);
    Take(Fighter, p.FirstLevel);
    if (p.SecondLevel > 0) {
        list(Rogue, p.InSecond);
        Take(Rogue, p.SecondLevel);
    }
    if (p.SpecialClassSkill) MakeRace()->OtherPoints.AddSpecial("SPECIAL|CLASSSKILL|Listed");
    C.Recalculate();
    EXPECT_DOUBLE_EQ(C.MaxSkillRanks(skill), p.Expected);
}

INSTANTIATE_TEST_SUITE_P(SkillMaxRankExamples, SkillMaxRanksTest, ::testing::ValuesIn(MaxRanksCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A cross-class rank is worth half, and entries of different classes are added up: 3 / 2 + 2 / 2 =
// 2.5. The entry without a sub-skill is a separate one, worth 4 / 2 = 2, and does not collect the
// ranks in alchemy.
TEST_F(SkillTest, RanksAddRankValuesOfTheExactSubSkill) {
    Take(Fighter, 1);
    Take(Rogue, 1);
    C.TrainSkill(Fighter, Craft, "alchemy")->Ranks = 3; // cross-class: 1.5
    C.TrainSkill(Rogue, Craft, "alchemy")->Ranks = 2;   // cross-class: 1
    C.TrainSkill(Rogue, Craft, "")->Ranks = 4;
    C.TrainSkill(Rogue, Tumble, "")->Ranks = 4; // class skill

    EXPECT_DOUBLE_EQ(C.SkillRanks(Craft, "alchemy"), 2.5);
    EXPECT_DOUBLE_EQ(C.SkillRanks(Craft, ""), 2);
    EXPECT_DOUBLE_EQ(C.SkillRanks(Tumble, ""), 4);
    EXPECT_DOUBLE_EQ(C.SkillRanks(Craft, "bows"), 0);
}

TEST_F(SkillTest, TrainCreatesOnceAndFiresTheChangeEvent) {
    TTrainedClass* fighter = Take(Fighter, 1);
    int changes = 0;
    // Counts the change events, so that the checks below can tell a new entry from one that was
    // merely found.
    C.OnChange = [&] { ++changes; };

    EXPECT_EQ(C.TrainSkill(Rogue, Tumble, ""), nullptr); // class not taken
    EXPECT_EQ(changes, 0);

    TTrainedSkill* craft = C.TrainSkill(Fighter, Craft, "alchemy");
    ASSERT_NE(craft, nullptr);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(craft->OwnerList, &fighter->TrainedSkills);
    // A new entry starts with one rank, not zero.
    EXPECT_DOUBLE_EQ(craft->Ranks, 1);
    EXPECT_TRUE(craft->CrossClass);
    EXPECT_EQ(craft->SubSkill, "alchemy");
    EXPECT_FALSE(C.TrainSkill(Fighter, Swim, "")->CrossClass);
    EXPECT_EQ(changes, 2);

    // Asking for an existing entry returns the same object and fires no event, so repeated calls
    // neither add ranks nor cause updates.
    EXPECT_EQ(C.TrainSkill(Fighter, Craft, "alchemy"), craft);
    EXPECT_EQ(changes, 2);
    EXPECT_NE(C.TrainSkill(Fighter, Craft, ""), craft); // another sub-skill is another entry
    EXPECT_EQ(fighter->TrainedSkills.Count(), 3);
}

TEST_F(SkillTest, TrainReturnsTheLastMatchingEntry) {
    TTrainedClass* fighter = Take(Fighter, 1);
    // TrainSkill would return the first entry instead of adding another, so the duplicates are
    // made directly through the constructor.
    new TTrainedSkill(Swim, &fighter->TrainedSkills);
    auto* second = new TTrainedSkill(Swim, &fighter->TrainedSkills);
    EXPECT_EQ(C.TrainSkill(Fighter, Swim, ""), second);
}

TEST_F(SkillTest, TotalsUseTheKeyAbility) {
    TBaseSkill* balance = World.FindOrCreateSkill("Balance");
    // Key ability 1 is Dexterity, as the modifier of 2 for Dex 14 below shows.
    balance->KeyAbility = 1;
    TBaseSkill* oddKey = World.FindOrCreateSkill("Odd");
    oddKey->KeyAbility = 9; // anything beyond Wis is Cha
    TBaseRace* race = MakeRace();
    auto* granted = new TTrainedSkill(balance, &race->Skills);
    granted->Ranks = 0;
    granted->Bonus = 2;
    Take(Rogue, 1);
    // Must happen before TrainSkill, which stores the cross-class flag on creation; as a
    // cross-class skill the 4 ranks would count as 2.
    Rogue->ClassSkills.Add(balance);
    C.TrainSkill(Rogue, balance, "")->Ranks = 4;
    C.BaseValues.Abilities.SetDexBase(14);
    C.BaseValues.Abilities.SetChaBase(7);
    C.Recalculate();

    EXPECT_EQ(C.SkillAbilityModifier(balance), 2);
    // Cha 7 gives -1.5, which is rounded down to -2 and not towards zero.
    EXPECT_EQ(C.UntrainedSkillTotal(oddKey), -2);
    // Looked up in the character's combined skills, which Recalculate builds. The entry joins the
    // race's bonus with the rogue's ranks, so the total is 4 ranks + 2 bonus + 2 Dexterity = 8.
    const TTrainedSkill* total = C.Skills.Find(balance, "");
    ASSERT_NE(total, nullptr);
    EXPECT_DOUBLE_EQ(C.SkillTotal(total), 2 + 4 + 2);
}

// ---- Feat slots

struct FeatSlotCase {
    const char* Name;
    int32_t FirstLevel;
    int32_t SecondLevel; // 0: a single class
    // 0 and -1 differ: 0 gives the character a race without bonus feats, -1 leaves it without any
    // race.
    int32_t RaceFeats;   // -1: no race
    int32_t FirstClassLevel1Feats;
    int32_t Expected;
};

// The base is 1 slot plus one for every three character levels: 1 at level 1, 2 at level 3 and 3
// at level 6. A race feat adds 1. A feat from the first class level counts twice when there is a
// race, 1 + 2 = 3, but once without one, 1 + 1 = 2. With two classes at level 3 the levels add up
// to 6, and the race feat is still added once: 3 + 1 = 4.
const FeatSlotCase FeatSlotCases[] = {
    {"Level1", 1, 0, 0, 0, 1},
    {"Level3", 3, 0, 0, 0, 2},
    {"Level6", 6, 0, 0, 0, 3},
    {"Level1RaceFeat", 1, 0, 1, 0, 2},
    {"Level3RaceFeat", 3, 0, 1, 0, 3},
    {"Level6RaceFeat", 6, 0, 1, 0, 4},
    {"Level1ClassFeatCountsTwice", 1, 0, 0, 1, 3},
    {"Level3ClassFeatCountsTwice", 3, 0, 0, 1, 4},
    {"Level6ClassFeatCountsTwice", 6, 0, 0, 1, 5},
    {"ClassFeatCountsOnceWithoutRace", 1, 0, -1, 1, 2},
    {"RaceFeatCountsOnceForTwoClasses", 3, 3, 1, 0, 4},
};

class FeatSlotsTest : public SkillsAndFeatsFixture, public ::testing::WithParamInterface<FeatSlotCase> {};

TEST_P(FeatSlotsTest, FeatSlots) {
    const FeatSlotCase& p = GetParam();
    if (p.RaceFeats >= 0) MakeRace()->OtherPoints.SetClassFeats(p.RaceFeats);
    // Sets the feats on the campaign class's first level, which the character then reaches by
    // taking the class.
    Fighter->Levels(1).OtherPoints.SetClassFeats(p.FirstClassLevel1Feats);
    Take(Fighter, p.FirstLevel);
    if (p.SecondLevel > 0) Take(Rogue, p.SecondLevel);
    C.Recalculate();
    EXPECT_EQ(C.FeatSlots(), p.Expected);
}

INSTANTIATE_TEST_SUITE_P(FeatSlotExamples, FeatSlotsTest, ::testing::ValuesIn(FeatSlotCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(FeatTest, BonusSlotsAndCountsPerClassEntry) {
    // Each level holds only what it adds. The slots are summed over the levels reached, so a level
    // 2 fighter has 1 + 1 = 2.
    Fighter->Levels(1).OtherPoints.SetClassBonusFeats(1);
    Fighter->Levels(2).OtherPoints.SetClassBonusFeats(1);
    TClassAbility* ability = Fighter->Levels(1).NewAbility();
    TTrainedClass* fighter = Take(Fighter, 2);
    TTrainedClass* rogue = Take(Rogue, 1);
    fighter->ChosenAbilities.Add(ability);
    C.LearnBonusFeat(World.FindOrCreateFeat("Dodge"), "", 0, fighter);
    C.Recalculate();

    EXPECT_EQ(C.BonusFeatSlots(fighter), 2);
    EXPECT_EQ(C.BonusFeatSlots(rogue), 0);
    EXPECT_EQ(C.ChosenBonusFeatCount(fighter), 1);
    EXPECT_EQ(C.ChosenClassAbilityCount(fighter), 1);
    // A bonus feat lives in the class entry and does not use up one of the general feat slots.
    EXPECT_EQ(C.ChosenFeatCount(), 0);
    // A null class entry counts as nothing chosen and no slots, so callers need not test for it
    // first.
    EXPECT_EQ(C.BonusFeatSlots(nullptr), 0);
    EXPECT_EQ(C.ChosenBonusFeatCount(nullptr), 0);
    EXPECT_EQ(C.ChosenClassAbilityCount(nullptr), 0);
}

// ---- Finding and learning feats

class FeatLearningTest : public SkillsAndFeatsFixture {
protected:
    void SetUp() override {
        // The base SetUp creates the classes that the steps below use, so it has to run first.
        SkillsAndFeatsFixture::SetUp();
        Focus = World.FindOrCreateFeat("Weapon Focus");
        Toughness = World.FindOrCreateFeat("Toughness");
        Toughness->Options = TBaseFeat::MultipleSameParameter;
        // Bonus feats are stored in a class entry, so the learning tests need a class to be taken.
        FighterEntry = Take(Fighter, 1);
    }
    TBaseFeat* Focus = nullptr;
    TBaseFeat* Toughness = nullptr;
    TTrainedClass* FighterEntry = nullptr;
};

// The parameter is part of a feat's identity: the same feat for another weapon is a new entry,
// while the same weapon returns the existing one.
TEST_F(FeatLearningTest, NonRepeatableFeatIsLearnedOncePerParameter) {
    TTrainedFeat* dagger = C.LearnFeat(Focus, "dagger");
    ASSERT_NE(dagger, nullptr);
    EXPECT_EQ(dagger->Parameter, "dagger");
    EXPECT_EQ(C.LearnFeat(Focus, "dagger"), dagger);
    TTrainedFeat* sword = C.LearnFeat(Focus, "longsword");
    EXPECT_NE(sword, dagger);
    EXPECT_EQ(C.ChosenFeatCount(), 2);
    EXPECT_EQ(C.FindFeat(Focus, "longsword"), sword);
    // An empty parameter is not a wildcard; it does not find the feat taken for a weapon.
    EXPECT_EQ(C.FindFeat(Focus, ""), nullptr);
}

TEST_F(FeatLearningTest, RepeatableFeatMakesANewEntryEachTime) {
    TTrainedFeat* first = C.LearnFeat(Toughness, "");
    TTrainedFeat* second = C.LearnFeat(Toughness, "");
    EXPECT_NE(first, second);
    EXPECT_EQ(C.ChosenFeatCount(), 2);
    // FindFeat passes over repeatable feats, so an earlier entry cannot stand in the way of
    // learning another. Use HasFeat to ask whether the character has one.
    EXPECT_EQ(C.FindFeat(Toughness, ""), nullptr);
    EXPECT_EQ(C.HasFeat(Toughness, ""), second); // HasFeat finds repeatable feats too, the last one
}

TEST_F(FeatLearningTest, AutomaticFeatIsNotLearnedUnlessRepeatable) {
    TBaseRace* race = MakeRace();
    race->AutomaticFeats.AddFeat(Focus);
    race->AutomaticFeats.AddFeat(Toughness);
    C.Recalculate();

    // The race grants the feat without a parameter, and that still blocks it for "dagger".
    EXPECT_EQ(C.LearnFeat(Focus, "dagger"), nullptr);
    // This flag tells the caller why nothing was learned. It describes the latest search only and
    // must be read before another one is made.
    EXPECT_TRUE(TCharacter::FeatIsAutomatic);
    EXPECT_EQ(C.LearnBonusFeat(Focus, "dagger", 0, FighterEntry), nullptr);
    EXPECT_EQ(C.ChosenFeatCount() + C.ChosenBonusFeatCount(FighterEntry), 0);

    EXPECT_NE(C.LearnFeat(Toughness, ""), nullptr);
    EXPECT_FALSE(TCharacter::FeatIsAutomatic);
    EXPECT_EQ(C.HasFeat(Focus, ""), nullptr); // automatic feats are not searched
}

TEST_F(FeatLearningTest, BonusFeatsGoToTheClassEntryAndAreFoundByBothRoutes) {
    // The third argument is the level tag, which is kept with the feat; the last is the class
    // entry that will hold it.
    TTrainedFeat* bonus = C.LearnBonusFeat(Focus, "dagger", 2, FighterEntry);
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(bonus->OwnerList, &FighterEntry->BonusFeats);
    EXPECT_EQ(bonus->LevelTag, 2);
    EXPECT_EQ(bonus->Parameter, "dagger");

    // Already taken as a bonus feat: learning it as a general feat returns that one.
    EXPECT_EQ(C.LearnFeat(Focus, "dagger"), bonus);
    EXPECT_EQ(C.ChosenFeatCount(), 0);
    EXPECT_EQ(C.HasFeat(Focus, "dagger"), bonus);
}

// The search runs through the chosen feats first and then the bonus feats of each class in the
// order taken, keeping the last match. The rogue's entry therefore wins over the fighter's and
// over the general one.
TEST_F(FeatLearningTest, SearchesReturnTheLastMatchWithBonusFeatsAfterChosenFeats) {
    TTrainedClass* rogue = Take(Rogue, 1);
    // Duplicates as a loaded file may hold them.
    (new TTrainedFeat(Focus, &C.Feats))->Parameter = "dagger";
    (new TTrainedFeat(Focus, &FighterEntry->BonusFeats))->Parameter = "dagger";
    auto* last = new TTrainedFeat(Focus, &rogue->BonusFeats);
    last->Parameter = "dagger";
    auto* plain = new TTrainedFeat(Focus, &C.Feats);

    EXPECT_EQ(C.FindFeat(Focus, "dagger"), last);
    EXPECT_EQ(C.HasFeat(Focus, "dagger"), last);
    EXPECT_EQ(C.HasFeat(Focus, ""), plain); // an empty parameter matches only an empty one
    // Parameters are compared whole, so the beginning of "dagger" finds nothing.
    EXPECT_EQ(C.HasFeat(Focus, "dag"), nullptr);
}

// The flag is static and so shared by all characters. Each search has to set it anew, or the
// answer about one feat would cling to the next.
TEST_F(FeatLearningTest, FindFeatClearsTheAutomaticFlag) {
    MakeRace()->AutomaticFeats.AddFeat(Focus);
    C.Recalculate();
    C.FindFeat(Focus, "");
    // An assertion, because the check after the second search proves nothing unless the flag was
    // set before.
    ASSERT_TRUE(TCharacter::FeatIsAutomatic);
    C.FindFeat(Toughness, "");
    EXPECT_FALSE(TCharacter::FeatIsAutomatic);
}

// ---- Feat availability

class FeatAvailabilityTest : public SkillsAndFeatsFixture {
protected:
    void SetUp() override {
        SkillsAndFeatsFixture::SetUp();
        // The campaign makes every new feat selectable for the classes it has.
        Strong = World.FindOrCreateFeat("Power Attack");
        Strong->Prerequisites().Abilities.SetStrBase(13);
        Free = World.FindOrCreateFeat("Alertness");
        // Starts out marked although it has no prerequisite, so the tests can see that marking
        // also clears the flag.
        Free->Unavailable = true;
    }
    TBaseFeat* Strong = nullptr;
    TBaseFeat* Free = nullptr;
};

// Checking prerequisites normally shows a hint about what is missing. Marking a whole list has to
// suppress that and afterwards put SuppressRequirementHint back to the value it found.
TEST_F(FeatAvailabilityTest, MarksUnmetFeatsWithoutShowingTheHint) {
    TBaseFeatList list;
    list.AddFeat(Strong);
    list.AddFeat(Free);
    Take(Fighter, 1);
    C.Recalculate();

    C.MarkUnavailableFeats(list);
    EXPECT_TRUE(Strong->Unavailable);
    EXPECT_FALSE(Free->Unavailable);
    EXPECT_FALSE(HintPanel().Visible);
    EXPECT_FALSE(SuppressRequirementHint);

    C.BaseValues.Abilities.SetStrBase(13);
    C.Recalculate();
    // Starts with the flag already set: a method that simply cleared it at the end would pass the
    // first half of this test but fail here.
    SuppressRequirementHint = true;
    C.MarkUnavailableFeats(list);
    EXPECT_FALSE(Strong->Unavailable);
    EXPECT_TRUE(SuppressRequirementHint); // restored, not cleared
}

TEST_F(FeatAvailabilityTest, RefreshMarksTheSelectableListsAndAsksForRepaints) {
    int featRepaints = 0, bonusRepaints = 0;
    C.OnFeatSelectorRepaint = [&] { ++featRepaints; };
    C.OnBonusFeatSelectorRepaint = [&] { ++bonusRepaints; };
    // With no class taken there are no selectable feats, and then neither selector is asked to
    // repaint.
    C.RefreshFeatAvailability(); // nothing selectable yet
    EXPECT_EQ(featRepaints + bonusRepaints, 0);

    Fighter->SelectableBonusFeats.AddFeat(Strong);
    Take(Fighter, 1);
    C.Recalculate();
    C.RefreshFeatAvailability();
    // One repaint for the whole refresh, not one per feat marked.
    EXPECT_EQ(featRepaints, 1);
    EXPECT_EQ(bonusRepaints, 1);
    // Alertness was never put into a list here. It is reached through the general selectable feats
    // of the class, while Power Attack is also on the bonus list.
    EXPECT_FALSE(Free->Unavailable);
    EXPECT_TRUE(Strong->Unavailable);
}

// ---- Languages

TEST_F(LanguageTest, SlotsFollowIntelligence) {
    // Two slots plus the Intelligence modifier if it is positive: Int 14 gives 2 + 2 = 4, while
    // Int 3 still gives 2 because a penalty takes no slot away.
    const struct { int32_t Int, Slots; } cases[] = {{8, 2}, {10, 2}, {13, 3}, {14, 4}, {3, 2}};
    for (const auto& p : cases) {
        C.BaseValues.Abilities.SetIntBase(p.Int);
        C.Recalculate();
        EXPECT_EQ(C.LanguageSlots(), p.Slots) << "Int " << p.Int;
    }
}

// Chosen languages are kept in BaseValues, and Recalculate joins them with the race's into the
// character's AutomaticLanguages. A change shows in the joined list only after the next
// Recalculate.
TEST_F(LanguageTest, ChosenJoinTheRacialOnesAndCanBeForgotten) {
    TLanguage* common = World.FindOrCreateLanguage("Common");
    TLanguage* elven = World.FindOrCreateLanguage("Elven");
    MakeRace()->AutomaticLanguages.AddUnique(common);
    C.LearnLanguage(elven);
    // Learning the same language again must not add a second entry, which the count of 1 confirms.
    C.LearnLanguage(elven);
    EXPECT_EQ(C.BaseValues.AutomaticLanguages.Count(), 1);
    C.Recalculate();
    EXPECT_TRUE(C.AutomaticLanguages.Contains(common));
    EXPECT_TRUE(C.AutomaticLanguages.Contains(elven));

    C.ForgetLanguage(common); // not chosen: nothing to forget
    C.ForgetLanguage(elven);
    EXPECT_TRUE(C.BaseValues.AutomaticLanguages.IsEmpty());
    C.Recalculate();
    // Common comes from the race, so trying to forget it changed nothing and the recalculated list
    // holds it again.
    EXPECT_TRUE(C.AutomaticLanguages.Contains(common));
    EXPECT_FALSE(C.AutomaticLanguages.Contains(elven));
}

} // namespace

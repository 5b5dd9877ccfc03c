// The class editor's progression table, the quick class editor's grids and the class ability
// editor's overrule lists.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "campaign/editor/ClassEditor.h"
#include "campaign/editor/ClassGrids.h"
#include "model/Classes.h"
#include "model/Skills.h"
#include "support/Campaign.h"

namespace {

using Texts = std::vector<std::string>;

// Creates the ability through the level that will hold it, fills in its fields, and only then adds
// it to that same level's list. Levels are numbered from 1 here, unlike the grid rows in the tests
// below, which start at 0.
TClassAbility* Ability(TBaseClass& cls, int32_t level, const std::string& name, int32_t group,
                       bool optional = false) {
    TClassAbility* ability = cls.Levels(level).NewAbility();
    ability->SetName(name);
    ability->AbilityGroup = group;
    ability->Optional = optional;
    cls.Levels(level).ClassAbilities.Add(ability);
    return ability;
}

TEST(ProgressionTable, AttackTextsSavesAndSpecials) {
    TBaseClass cls;
    // Level 1 stores 1, -1, -1, -1, -1 (a new class's -1 in the other four), levels 2 to 5 add 1 to
    // the first attack, level 6 adds 1 and starts the second attack at +1.
    cls.Levels(1).OtherPoints.SetToHit(0, 1);
    for (int32_t level = 2; level <= 5; ++level)
        cls.Levels(level).OtherPoints.SetToHit(0, 1);
    // The stored values are increments and the table shows running totals. At level 6 the first
    // attack is six times 1, so 6, and the second is -1 from level 1 plus 2, so 1, which gives
    // "+6/+1". Before that the second attack's total is still -1 and is left out of the text.
    cls.Levels(6).OtherPoints.SetToHit(0, 1);
    cls.Levels(6).OtherPoints.SetToHit(1, 2);
    cls.Levels(1).SavingThrows.SetFortBase(2);
    cls.Levels(1).SavingThrows.SetWillBase(-1);
    Ability(cls, 6, "Bonus Feat", 0);
    Ability(cls, 6, "Evasion", 0);

    const std::vector<TProgressionRow> rows = FillProgressionTable(cls);
    ASSERT_EQ(rows.size(), 20u);
    const Texts bab = {"+1", "+2", "+3", "+4", "+5", "+6/+1"};
    for (size_t i = 0; i < bab.size(); ++i)
        EXPECT_EQ(rows[i].BAB, bab[i]) << "level " << i + 1;
    EXPECT_EQ(rows[0].Fort, "+2");
    EXPECT_EQ(rows[0].Ref, "+0");
    // The plus sign is put in front of whatever the total is, so a total of -1 reads "+-1".
    EXPECT_EQ(rows[0].Will, "+-1");
    EXPECT_EQ(rows[5].Special, "Bonus Feat, Evasion");
    EXPECT_EQ(rows[4].Special, "");

    // 11, 12 and 13 take "th" although they end in 1, 2 and 3, so the last digit alone cannot
    // choose the suffix.
    const Texts ordinals = {"1st", "2nd", "3rd", "4th", "11th", "12th", "13th", "20th"};
    const int32_t levels[] = {1, 2, 3, 4, 11, 12, 13, 20};
    for (size_t i = 0; i < ordinals.size(); ++i)
        EXPECT_EQ(Ordinal(levels[i]), ordinals[i]);
    EXPECT_EQ(rows[10].Lvl, "11th");
}

// A class from the shared builders: full attacks, good Fortitude, and spells.
TBaseClass& Caster(TWorld& w) {
    TBaseClass* cls =
        testcampaign::AddClass(w, "Paladin", 10, testcampaign::Bab::Full, testcampaign::GoodFort, 2);
    testcampaign::SetSpellsPerDay(*cls, testcampaign::FullCasterSpells);
    // Spell level 0 is forced to -1 whatever the shared table gives; the other spell levels pass
    // through unchanged.
    testcampaign::SetSpellsKnown(*cls, [](int32_t level, int32_t spell) {
        return spell == 0 ? -1 : testcampaign::FullCasterSpells(level, spell);
    });
    cls->Levels(4).OtherPoints.SetBareHandToHit(0, 1);
    cls->Levels(9).SavingThrows.SetRefBase(-3); // a total that dips
    return *cls;
}

// Loading turns per-level increments into running totals and storing turns them back into
// differences, so a load followed by a store must reproduce each increment exactly, including
// negative ones and the -1 starting values.
TEST(QuickClassEditor, LoadingAndStoringWithoutEditsChangesNoLevel) {
    TWorld w;
    TBaseClass& cls = Caster(w);
    // A second world built by the same calls gives a class that StoreGrids never touches, so the
    // comparison below is against the original values and not against the stored ones.
    TWorld fresh;
    const TBaseClass& reference = Caster(fresh);
    const TClassGrids grids = LoadGrids(cls);
    // Rows count from 0, so row 5 is level 6. The columns are attacks here, saves in the Saves
    // grid and spell levels in LearnedGrid.
    EXPECT_EQ(grids.BaB.Cell(5, 0), "6");
    EXPECT_EQ(grids.BaB.Cell(5, 1), "1");
    EXPECT_EQ(grids.BaB.Cell(4, 1), ""); // a total of -1 is empty
    EXPECT_EQ(grids.Saves.Cell(1, 0), "3");
    EXPECT_EQ(grids.LearnedGrid.Cell(0, 1), "1");
    EXPECT_EQ(grids.LearnedGrid.Cell(1, 2), ""); // second-level spells from level 3
    EXPECT_EQ(grids.Barehanded.Cell(3, 0), "0"); // -1 from level 1, +1 at level 4
    StoreGrids(grids, cls);
    for (int32_t level = 1; level <= 20; ++level) {
        const TLevel& a = cls.Levels(level);
        const TLevel& b = reference.Levels(level);
        for (int32_t i = 0; i < 5; ++i) {
            EXPECT_EQ(a.OtherPoints.GetToHit(i), b.OtherPoints.GetToHit(i)) << level;
            EXPECT_EQ(a.OtherPoints.GetBareHandToHit(i), b.OtherPoints.GetBareHandToHit(i)) << level;
        }
        for (int32_t i = 0; i < 10; ++i) {
            EXPECT_EQ(a.OtherPoints.GetArcane(i), b.OtherPoints.GetArcane(i)) << level;
            EXPECT_EQ(a.OtherPoints.GetKnownArcane(i), b.OtherPoints.GetKnownArcane(i)) << level;
        }
        EXPECT_EQ(a.SavingThrows.FortBase(), b.SavingThrows.FortBase()) << level;
        EXPECT_EQ(a.SavingThrows.RefBase(), b.SavingThrows.RefBase()) << level;
        EXPECT_EQ(a.SavingThrows.WillBase(), b.SavingThrows.WillBase()) << level;
        EXPECT_EQ(a.OtherPoints.SkillPoints(), b.OtherPoints.SkillPoints()) << level;
    }
    // Reading the stored class again must also give the same cell texts, which covers empty cells
    // that have to stay empty and not turn into numbers.
    EXPECT_EQ(LoadGrids(cls), grids);
}

// Each stored value is the typed total minus the total of the level before. For attack 1 the
// totals are 1, -1 and 3, so the levels store 1, then -1 - 1 = -2, then 3 - (-1) = 4.
TEST(QuickClassEditor, TypedTotalsBecomePerLevelIncrements) {
    TBaseClass cls;
    TClassGrids grids = LoadGrids(cls);
    // Attack 1: +1 at level 1, nothing typed at 2 (counts -1), +3 at 3; attack 2 left empty.
    grids.BaB.Cell(0, 0) = "1";
    grids.BaB.Cell(2, 0) = "3";
    // Column 1 is Reflex. Text that is no number counts as 0 in this grid, so level 2 stores 0 - 2
    // = -2.
    grids.Saves.Cell(0, 1) = "2";
    grids.Saves.Cell(1, 1) = "x"; // not a number: 0
    StoreGrids(grids, cls);
    EXPECT_EQ(cls.Levels(1).OtherPoints.GetToHit(0), 1);
    EXPECT_EQ(cls.Levels(2).OtherPoints.GetToHit(0), -2);
    EXPECT_EQ(cls.Levels(3).OtherPoints.GetToHit(0), 4);
    EXPECT_EQ(cls.Levels(1).OtherPoints.GetToHit(1), -1); // an empty level-1 cell stores -1
    EXPECT_EQ(cls.Levels(2).OtherPoints.GetToHit(1), 0);  // empty under empty stores 0
    EXPECT_EQ(cls.Levels(1).SavingThrows.RefBase(), 2);
    EXPECT_EQ(cls.Levels(2).SavingThrows.RefBase(), -2);
}

TEST(QuickClassEditor, QuickFillsOfTheFirstRowAndWipe) {
    struct Case {
        const char* Typed;
        Texts Levels2To6;
        const char* Level20;
    };
    // The typed first cell selects the progression. "2" gives 2 plus half the level, rounded down:
    // 3 at levels 2 and 3, and 2 + 10 = 12 at level 20. "0" gives a third of the level, rounded
    // down: 0 at level 2, 1 at level 3, 6 at level 20.
    const Case cases[] = {{"2", {"3", "3", "4", "4", "5"}, "12"}, {"0", {"0", "1", "1", "1", "2"}, "6"}};
    for (const Case& c : cases) {
        TClassGrids grids;
        grids.Saves.Cell(0, 0) = c.Typed;
        QuickFill(grids, TClassGridKind::Saves, 0);
        for (int32_t row = 1; row <= 5; ++row)
            EXPECT_EQ(grids.Saves.Cell(row, 0), c.Levels2To6[static_cast<size_t>(row - 1)]) << c.Typed;
        EXPECT_EQ(grids.Saves.Cell(19, 0), c.Level20);
        EXPECT_EQ(grids.Saves.Cell(1, 1), ""); // other columns untouched
    }
    TClassGrids grids;
    grids.Saves.Cell(0, 2) = "1"; // fills nothing
    QuickFill(grids, TClassGridKind::Saves, 2);
    EXPECT_EQ(grids.Saves.Cell(1, 2), "");
    // The skill grid has no progression to work out; the first row's value is repeated down to
    // level 20.
    grids.SkillList.Cell(0, 0) = "4";
    QuickFill(grids, TClassGridKind::SkillList, 0);
    EXPECT_EQ(grids.SkillList.Cell(19, 0), "4");

    grids.BaB.Cell(3, 2) = "7";
    // A wiped attack cell becomes empty, since an empty attack counts as -1, while a wiped save
    // becomes "0". The first row is cleared as well: the "1" typed into the third save column
    // above is gone afterwards.
    Wipe(grids, TClassGridKind::BaB);
    Wipe(grids, TClassGridKind::Saves);
    EXPECT_EQ(grids.BaB.Cell(3, 2), "");
    EXPECT_EQ(grids.Saves.Cell(0, 2), "0");
    EXPECT_EQ(grids.Saves.Cell(19, 1), "0");
}

TEST(ClassAbilityEditor, OverruleListsOfALevelFiveGroupTwoAbility) {
    TBaseClass cls;
    Ability(cls, 1, "Rage 1/day", 2);
    Ability(cls, 1, "Fast Movement", 0);
    Ability(cls, 2, "Uncanny Dodge", 0);
    Ability(cls, 3, "Rage 2/day", 2);
    Ability(cls, 3, "Trap Sense", 7, true); // optional: never listed
    Ability(cls, 4, "Rage 3/day", 2);
    Ability(cls, 5, "Greater Rage", 2);
    Ability(cls, 8, "Mighty Rage", 2);
    Ability(cls, 9, "Tireless Rage", 2);
    Ability(cls, 9, "Indomitable Will", 300); // groups above 255 are groups like any other
    Ability(cls, 12, "Indomitable Will II", 300);

    // Each list walks away from level 5 and keeps the nearest ability of each group, so Rage 3/day
    // hides the two earlier Rage entries and Mighty Rage hides Tireless Rage. Group 0 is the
    // exception: Uncanny Dodge and Fast Movement both appear. Greater Rage, at level 5 itself, is
    // in neither list.
    const TOverruleLists lists = FillOverruleLists(cls, 5);
    EXPECT_EQ(lists.Lower, (Texts{"[2] Rage 3/day", "[0] Uncanny Dodge", "[0] Fast Movement"}));
    EXPECT_EQ(lists.Higher, (Texts{"[2] Mighty Rage", "[300] Indomitable Will"}));
    EXPECT_TRUE(FillOverruleLists(cls, 1).Lower.empty());
}

} // namespace

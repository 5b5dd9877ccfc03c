/*
 * Checks how a TAffected compares its requirement set with a character, takes over the effects of
 * another object, and stores itself as bytes. The fixture supplies a world that finds or creates
 * named feats, skills, languages and weapons, plus a character built on that world. A requirement
 * check returns a bool and also writes its findings to the shared hint panel, so the tests read
 * the panel right after the check they mean. The storage tests compare exact bytes and then read
 * them back through the same world.
 */
#include <gtest/gtest.h>

#include "campaign/World.h"
#include "engine/Character.h"
#include "model/Affected.h"
#include "model/Classes.h"
#include "model/Feats.h"
#include "model/Languages.h"
#include "model/Skills.h"
#include "model/Weapons.h"
#include "support/TestSupport.h"

namespace {
// Members are built in declaration order and destroyed in reverse, so world must stay above
// character, which is constructed from it.
struct AffectedTest : testing::Test {
    TWorld world;
    TCharacter character{world};
    HintCollector hint;

    // Ties the new entry to the list through its constructor. Most callers drop the returned
    // pointer and reach the entry through the list, as with need.Skills[0].
    TTrainedSkill* Ranks(TSkillList& list, const std::string& skill, const std::string& sub, double ranks) {
        auto* t = new TTrainedSkill(world.FindOrCreateSkill(skill), &list);
        t->SubSkill = sub;
        t->Ranks = ranks;
        return t;
    }
};
} // namespace

TEST_F(AffectedTest, AnEmptyRequirementSetIsMetAndClearsThePanel) {
    // Old text is shown first, so the test passes only if the check itself clears the panel.
    ShowUnmetRequirement("left over");
    TAffected object;
    EXPECT_TRUE(object.MeetsRequirements(character));
    EXPECT_EQ(HintPanel().Title, "");
    EXPECT_FALSE(HintPanel().Visible);
}

TEST_F(AffectedTest, ReportsInOrderUnderUnmetRequirements) {
    TAffected object;
    TPrerequisites& need = object.Prerequisites();
    need.OtherPoints.SetToHit(0, 6);
    need.OtherPoints.SetBareHandToHit(0, 2);
    need.AutomaticFeats.AddFeat(world.FindOrCreateFeat("Dodge"));
    Ranks(need.Skills, "Craft", "alchemy", 4);
    character.OtherPoints.SetToHit(0, 4);
    Ranks(character.Skills, "Craft", "weaving", 4);
    // All four requirements fail: attack 4 is below 6, unarmed attack 0 is below 2, Dodge is
    // absent, and the Craft ranks are for weaving, which do not count towards alchemy. The text
    // follows a fixed order of attack, unarmed attack, feats, then skills.
    EXPECT_FALSE(object.MeetsRequirements(character));
    EXPECT_EQ(HintPanel().Title, "Unmet Requirements");
    EXPECT_EQ(hint.Text(), "Base Attack Bonus +6, Base Unarmed Attack Bonus +2, Dodge, Craft (alchemy)(4)");
    EXPECT_TRUE(HintPanel().Visible);

    // Meeting each: the feat as a chosen feat, a class bonus feat or an automatic feat of the totals.
    character.OtherPoints.SetToHit(0, 6);
    character.OtherPoints.SetBareHandToHit(0, 2);
    new TTrainedFeat(world.FindOrCreateFeat("Dodge"), &character.Feats);
    // More ranks than needed are enough: 4.5 meets the required 4.
    Ranks(character.Skills, "Craft", "alchemy", 4.5);
    EXPECT_TRUE(object.MeetsRequirements(character));
    EXPECT_EQ(HintPanel().Title, "");
    // The previous source of Dodge is removed before the next is added, so each later check passes
    // on one source alone.
    character.Feats.Clear();
    auto* fighter = character.AddClass(world.FindOrCreateClass("Fighter"));
    new TTrainedFeat(world.FindOrCreateFeat("Dodge"), &fighter->BonusFeats);
    EXPECT_TRUE(object.MeetsRequirements(character));
    character.Classes.Clear();
    character.AutomaticFeats.AddFeat(world.FindOrCreateFeat("Dodge"));
    EXPECT_TRUE(object.MeetsRequirements(character));

    // Half ranks are shown as such.
    need.Skills[0]->Ranks = 5.5;
    // The character has 4.5 ranks in alchemy and 4 in weaving. Together they would exceed 5.5, so
    // the failure also shows that ranks of different subskills are not added up.
    EXPECT_FALSE(object.MeetsRequirements(character));
    EXPECT_EQ(hint.Text(), "Craft (alchemy)(5.5)");
}

TEST_F(AffectedTest, AFailingSaveHidesAbilityAndOtherFailures) {
    TAffected object;
    object.Prerequisites().Abilities.SetStrBase(13);
    object.Prerequisites().SavingThrows.SetWillBase(2);
    object.Prerequisites().OtherPoints.SetCharacterLevel(5);
    // A fresh character meets none of the three, yet the text names only the save. Reading the
    // hint therefore does not give the full list of failures.
    EXPECT_FALSE(object.MeetsRequirements(character));
    EXPECT_EQ(hint.Text(), "Willpower 2");
    // Not a character: only the records are compared, so a missing feat is not reported.
    TAffected other;
    other.Prerequisites().AutomaticFeats.AddFeat(world.FindOrCreateFeat("Dodge"));
    TAffected plain;
    EXPECT_TRUE(other.MeetsRequirements(plain));
}

TEST_F(AffectedTest, SuppressedReportsFillTheTextButKeepThePanelHidden) {
    TAffected object;
    object.Prerequisites().Abilities.SetDexBase(15);
    SuppressRequirementHint = true;
    EXPECT_FALSE(object.MeetsRequirements(character));
    // The flag affects display only: the check still returns false and the collector still
    // receives the reason.
    EXPECT_EQ(hint.Text(), "Dex 15+");
    EXPECT_FALSE(HintPanel().Visible);
}

TEST_F(AffectedTest, AddAffectsUnitesListsAndCombinesRecords) {
    TAffected mine, theirs;
    TLanguage* common = world.FindOrCreateLanguage("Common");
    TWeapon* axe = world.FindOrCreateWeapon("Axe");
    TBaseFeat* dodge = world.FindOrCreateFeat("Dodge");
    TBaseFeat* alert = world.FindOrCreateFeat("Alertness");
    mine.AutomaticLanguages.Add(common);
    mine.AutomaticWeapons.Add(axe);
    // AddFeat returns the index of the entry, which SetEntryValue needs to attach a number to it.
    mine.SelectableBonusFeats.SetEntryValue(mine.SelectableBonusFeats.AddFeat(dodge), 0);
    theirs.AutomaticLanguages.Add(common);
    theirs.SelectableLanguages.Add(world.FindOrCreateLanguage("Elven"));
    theirs.AutomaticWeapons.Add(axe);
    // The same axe also goes into the trainable list, to show that the two weapon lists are united
    // separately.
    theirs.TrainableWeapons.Add(axe);
    theirs.SelectableBonusFeats.SetEntryValue(theirs.SelectableBonusFeats.AddFeat(alert), 2);
    // Here Alertness is at index 0 and Dodge at 1, the reverse of what the merge must give: Dodge
    // already holds index 0 in mine, so Alertness is appended after it.
    theirs.SelectableBonusFeats.SetEntryValue(theirs.SelectableBonusFeats.AddFeat(dodge), 3);
    theirs.Abilities.SetStrBase(2);
    theirs.SavingThrows.SetWillBase(1);
    theirs.Extra = 9;
    Ranks(theirs.Skills, "Tumble", "", 4);
    int changes = 0;
    mine.OnChange = [&] { ++changes; };
    mine.AddAffects(theirs);
    EXPECT_EQ(mine.AutomaticLanguages.Count(), 1);
    EXPECT_EQ(mine.SelectableLanguages.Count(), 1);
    EXPECT_EQ(mine.AutomaticWeapons.Count(), 1);
    EXPECT_EQ(mine.TrainableWeapons.Count(), 1);
    ASSERT_EQ(mine.SelectableBonusFeats.Count(), 2);
    EXPECT_EQ(mine.SelectableBonusFeats[0], dodge); // kept its place, took the new number
    EXPECT_EQ(mine.SelectableBonusFeats.GetEntryValue(0), 3);
    EXPECT_EQ(mine.SelectableBonusFeats.GetEntryValue(1), 2);
    EXPECT_EQ(mine.Abilities.StrBase(), 2);
    EXPECT_EQ(mine.SavingThrows.WillBase(), 1);
    EXPECT_EQ(mine.Skills.Count(), 1);
    // Extra is not part of the merge: theirs holds 9, but mine keeps its 0.
    EXPECT_EQ(mine.Extra, 0);
    EXPECT_GT(changes, 0);

    // Clear empties the data, silently, and keeps the name and the requirement set.
    mine.SetName("kept");
    mine.Prerequisites().Abilities.SetStrBase(13);
    // The setters above may have notified, so the counter restarts here to measure Clear alone.
    changes = 0;
    mine.Clear();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(mine.GetName(), "kept");
    EXPECT_EQ(mine.Prerequisites().Abilities.StrBase(), 13);
    EXPECT_TRUE(mine.SelectableBonusFeats.IsEmpty());
    EXPECT_TRUE(mine.Skills.IsEmpty());
    EXPECT_EQ(mine.Abilities.StrBase(), 0);
}

TEST_F(AffectedTest, RecordIsByteExactAndSortsFeatListsWithTheirNumbers) {
    TAffected empty;
    TDNDStream w;
    empty.SaveToStream(w);
    // Default sub-records are written by their own classes, so this test fixes where they sit in
    // the record and not what they contain.
    auto records = [] {
        TDNDStream r;
        TOtherPoints().SaveToStream(r);
        TAbilities().SaveToStream(r);
        TSavingThrows().SaveToStream(r);
        return r.Bytes();
    };
    const std::string common = Hex("00000000 00000000 0000000000000000 00000000 00000000 FFFFFFFF");
    const std::string rows = common + I32(0) + records() + Hex("00000000") +
                             Hex("00000000 00000000 00000000") + Hex("00000000") +
                             Hex("00000000 00000000 00000000");
    EXPECT_EQ(ToHex(w.Bytes()), ToHex(rows + rows)); // the requirement set repeats rows 1 to 13

    TAffected object;
    object.SetName("Obj");
    object.Extra = 7;
    object.AutomaticLanguages.Add(world.FindOrCreateLanguage("Common"));
    // Toughness is added before Dodge, so sorting by name must swap them and carry the numbers
    // along: 5 stays with Toughness and 3 with Dodge.
    object.SelectableFeats.SetEntryValue(object.SelectableFeats.AddFeat(world.FindOrCreateFeat("Toughness")),
                                         5);
    object.SelectableFeats.SetEntryValue(object.SelectableFeats.AddFeat(world.FindOrCreateFeat("Dodge")), 3);
    object.AutomaticWeapons.Add(world.FindOrCreateWeapon("Club"));
    object.TrainableWeapons.Add(world.FindOrCreateWeapon("Axe"));
    object.SelectableLanguages.Add(world.FindOrCreateLanguage("Elven"));
    Ranks(object.Skills, "Tumble", "", 2);
    object.Prerequisites().AutomaticFeats.AddFeat(world.FindOrCreateFeat("Alertness"));
    TDNDStream out;
    object.SaveToStream(out);
    EXPECT_EQ(object.SelectableFeats[0]->GetName(), "Dodge"); // sorted in place by saving
    EXPECT_EQ(object.SelectableFeats.GetEntryValue(0), 3);

    TAffected back;
    TDNDStream in = TDNDStream::FromBytes(out.Bytes());
    // The resolver has to be in place before loading, since the record refers to objects of the
    // world. The pointer comparison for Common below shows that the loaded entry is the world's
    // own instance.
    in.Resolver = &world;
    back.LoadFromStream(in);
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(back.GetName(), "Obj");
    EXPECT_EQ(back.Extra, 7);
    ASSERT_EQ(back.SelectableFeats.Count(), 2);
    EXPECT_EQ(back.SelectableFeats[1]->GetName(), "Toughness");
    EXPECT_EQ(back.SelectableFeats.GetEntryValue(1), 5);
    EXPECT_EQ(back.AutomaticLanguages[0], world.FindOrCreateLanguage("Common"));
    EXPECT_EQ(back.SelectableLanguages[0]->GetName(), "Elven");
    EXPECT_EQ(back.AutomaticWeapons[0]->GetName(), "Club");
    EXPECT_EQ(back.TrainableWeapons[0]->GetName(), "Axe");
    EXPECT_EQ(back.Skills[0]->GetName(), "Tumble");
    EXPECT_EQ(back.Prerequisites().AutomaticFeats[0]->GetName(), "Alertness");
    TDNDStream again;
    // Saving the loaded copy gives identical bytes, which shows that nothing stored was lost or
    // reordered on the way.
    back.SaveToStream(again);
    EXPECT_EQ(ToHex(again.Bytes()), ToHex(out.Bytes()));
    ExpectEveryTruncationFails<TAffected>(out.Bytes(), world);
}

// Requirement sets are made only when needed: a set never made, one made and left empty and one
// emptied again store the same bytes, and read back as none. Bytes that differ from the empty set
// by one byte are read into a set.
TEST_F(AffectedTest, AnEmptyRequirementSetIsStoredButNotMadeWhenRead) {
    TAffected never, madeEmpty, emptied;
    madeEmpty.Prerequisites();
    emptied.Prerequisites().Abilities.SetStrBase(13);
    // Saved while Strength is still 13, because the next line empties the set again.
    const std::string withStrength = Saved(emptied);
    emptied.Prerequisites().Abilities.SetStrBase(0);
    const std::string empty = Saved(never);
    EXPECT_EQ(ToHex(Saved(madeEmpty)), ToHex(empty));
    EXPECT_EQ(ToHex(Saved(emptied)), ToHex(empty));
    EXPECT_NE(withStrength, empty);

    TAffected back;
    ReadAll(back, empty, world);
    // FindPrerequisites only looks, while Prerequisites makes a set when there is none, so absence
    // can be tested only with the former.
    EXPECT_EQ(back.FindPrerequisites(), nullptr);
    EXPECT_TRUE(back.MeetsRequirements(character));
    ReadAll(back, withStrength, world); // a set already made is read into
    ASSERT_NE(back.FindPrerequisites(), nullptr);
    EXPECT_EQ(back.FindPrerequisites()->Abilities.StrBase(), 13);
    // Reading an empty record over a filled set must reset it; otherwise the 13 from the previous
    // read would survive.
    ReadAll(back, empty, world);
    EXPECT_EQ(back.Prerequisites().Abilities.StrBase(), 0);

    TPrerequisites set;
    // A requirement set cannot have requirements of its own, so sets never nest; asking for one
    // throws and makes nothing.
    EXPECT_FALSE(set.CanHavePrerequisites());
    EXPECT_THROW(set.Prerequisites(), std::logic_error);
}

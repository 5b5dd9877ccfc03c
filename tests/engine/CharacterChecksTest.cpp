// Tests of the checks and changes behind the class page, the feats page and the spells page. The
// table of checks shared with the window and the command-line tool (support/CheckCases.h) covers
// their verdicts and texts; these cover what it cannot show.
#include <gtest/gtest.h>

#include "engine/CharacterChecks.h"
#include "model/Hint.h"
#include "support/CheckCases.h"
#include "support/TestSupport.h"

namespace {
using TVerdict = TCheckResult::TVerdict;

struct CharacterChecks : testing::Test {
    TWorld world;
    TCharacter c{world};
    TScriptedUserInterface ui;
    HintCollector hint;

    void SetUp() override {
        checkcases::BuildCampaign(world);
        c.Reset();
        c.Race = world.FindRace("Human");
        SetUserInterface(&ui);
    }
    void TearDown() override { SetUserInterface(nullptr); }
    TTrainedClass* Take(const char* name, int32_t level) {
        TTrainedClass* cls = checkcases::Take(world, c, name, level);
        c.Recalculate();
        return cls;
    }
};

TEST_F(CharacterChecks, ARaceWhoseLevelsTakeTheCharacterPastTwentyIsRefused) {
    TBaseRace* elf = world.FindRace("High elf");
    Take("Fighter", 19);
    EXPECT_EQ(CheckRace(c, *elf).Verdict, TVerdict::Allowed);
    c.Classes[0]->SetLevel(20);
    const TCheckResult refused = CheckRace(c, *elf);
    const std::string message = "This race costs several levels to have, which would take you over the 20 "
                                "maximum. Please remove 1 character level(s) before selecting this race.";
    EXPECT_EQ(refused.Verdict, TVerdict::Refused);
    EXPECT_EQ(refused.Shown, std::vector<std::string>{message});
    EXPECT_EQ(ui.Messages, std::vector<std::string>{message});
    // The old race's own adjustment comes off: from the elf back to a human is always possible.
    c.Race = elf;
    c.Classes[0]->SetLevel(19);
    EXPECT_EQ(CheckRace(c, *world.FindRace("Human")).Verdict, TVerdict::Allowed);
    c.Race = nullptr;
    EXPECT_EQ(CheckRace(c, *elf).Verdict, TVerdict::Allowed);
}

TEST_F(CharacterChecks, AddingClassLevels) {
    TBaseClass* fighter = world.FindClass("Fighter");
    fighter->ImageIndex = 12;
    TTrainedClass* first = AddClassLevel(c, *fighter);
    EXPECT_EQ(first->Level, 1);
    EXPECT_EQ(first->HitPointRolls[1], 10); // the full hit die for a new character's first level
    EXPECT_EQ(first->ImageIndex, 12);
    EXPECT_EQ(AddClassLevel(c, *fighter), first);
    EXPECT_EQ(first->Level, 2);
    EXPECT_GE(first->HitPointRolls[2], 1);
    EXPECT_LE(first->HitPointRolls[2], 10);

    // A second class rolls its first level, and remembers the class it improves.
    TBaseClass* loremaster = world.FindClass("Loremaster");
    c.Recalculate();
    EXPECT_TRUE(ImprovedClassChoices(c, *loremaster).empty()); // nothing casts: refused before asking
    TTrainedClass* wizard = AddClassLevel(c, *world.FindClass("Wizard"));
    EXPECT_LE(wizard->HitPointRolls[1], 4);
    EXPECT_EQ(wizard->AdvancedClassName, "");
    c.Recalculate();
    EXPECT_TRUE(ImprovedClassChoices(c, *world.FindClass("Fighter")).empty());
    EXPECT_EQ(ImprovedClassChoices(c, *loremaster), std::vector<std::string>{"Wizard"});
    EXPECT_EQ(AddClassLevel(c, *loremaster, "Wizard")->AdvancedClassName, "Wizard");
    EXPECT_TRUE(ImprovedClassChoices(c, *loremaster).empty()); // a further level asks nothing
}

TEST_F(CharacterChecks, RaisingAndLoweringLeaveTheHintPanelClearWhenAllowed) {
    TTrainedClass* fighter = Take("Fighter", 2);
    ShowUnmetRequirement("an earlier refusal");
    EXPECT_EQ(CheckRaiseClass(c, *fighter).Verdict, TVerdict::Allowed);
    EXPECT_FALSE(HintPanel().Visible);
    EXPECT_EQ(CheckLowerClass(c, *fighter).Verdict, TVerdict::Allowed);
    EXPECT_TRUE(ui.Messages.empty());
}

TEST_F(CharacterChecks, TheBonusFeatEntryAClickTakes) {
    const TTrainedClass& fighter = *Take("Fighter", 1);
    const TBaseFeatList& offered = fighter.SelectableBonusFeats;
    TBaseFeat* toughness = world.FindFeat("Toughness");
    const int32_t entry = offered.IndexOf(toughness);
    ASSERT_GE(entry, 1);
    EXPECT_EQ(offered.GetEntryValue(entry), 2);
    EXPECT_EQ(BonusFeatEntry(fighter, *toughness, entry), entry);
    EXPECT_EQ(BonusFeatEntry(fighter, *toughness, 0), entry); // the row moved: the feat's own entry
    EXPECT_EQ(BonusFeatEntry(fighter, *toughness, 999), entry);
    EXPECT_EQ(BonusFeatEntry(fighter, *world.FindFeat("Dodge")), -1);
    const TCheckResult refused = CheckBonusFeat(c, *world.FindFeat("Dodge"), std::nullopt, &fighter, -1);
    EXPECT_EQ(refused.Shown,
              std::vector<std::string>{"Dodge is not among the bonus feats Fighter can select."});
}

TEST_F(CharacterChecks, OnlySpellsTheClassIsOfferedCanBeLearned) {
    TBaseSpell* light = world.FindSpell("Light");
    TBaseSpell* shield = world.FindSpell("Shield");
    EXPECT_EQ(CheckSpell(c, nullptr, *light).Shown,
              std::vector<std::string>{"Light is not among the spells this character can learn."});
    const TTrainedClass* fighter = Take("Fighter", 1);
    EXPECT_EQ(CheckSpell(c, fighter, *light).Shown,
              std::vector<std::string>{"Light is not among the spells Fighter can learn."});
    const TTrainedClass* wizard = Take("Wizard", 1);
    EXPECT_EQ(CheckSpell(c, wizard, *shield).Verdict, TVerdict::Allowed);
    c.ProhibitedSchool = "Abjuration, Conjuration";
    EXPECT_EQ(CheckSpell(c, wizard, *shield).Shown,
              std::vector<std::string>{"Shield is not among the spells Wizard can learn."});
    EXPECT_TRUE(ui.Questions.empty());
}

// The class list's "only what I can take" asks the class page's question without a word: each class
// case of the shared table gets the verdict the click gets (a script's question counts as answered
// OK), and the hint panel, the messages and the questions stay as they were.
TEST_F(CharacterChecks, TakingAClassLevelIsAskedQuietly) {
    int asked = 0;
    for (const checkcases::TCase& k : checkcases::Cases()) {
        if (k.Action != checkcases::TAction::Class) continue;
        SCOPED_TRACE(k.Label);
        TWorld w;
        checkcases::BuildCampaign(w);
        TCharacter character(w);
        character.Reset();
        for (int32_t i = 0; i < 6; ++i)
            character.BaseValues.Abilities.SetBase(i, 12);
        for (const auto& [name, build] : checkcases::Characters())
            if (name == k.Character) build(w, character);
        character.Recalculate();
        HintCollector::Reset();
        ShowUnmetRequirement("an earlier refusal");
        int updates = 0;
        HintPanel().OnUpdate = [&updates] { ++updates; };

        EXPECT_EQ(CanTakeClassLevel(character, *w.FindClass(k.Name)), k.Allowed || k.Decline);
        EXPECT_EQ(HintPanel().Text, "an earlier refusal");
        EXPECT_TRUE(HintPanel().Visible);
        EXPECT_EQ(updates, 0);
        EXPECT_TRUE(ui.Messages.empty());
        EXPECT_TRUE(ui.Questions.empty());
        EXPECT_EQ(&UserInterface(), &ui);
        HintPanel().OnUpdate = nullptr;
        ++asked;
    }
    EXPECT_EQ(asked, 7);
}

} // namespace

// Tests of the character engine: the class requirement script.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Character.h"
#include "engine/PrestigeScript.h"
#include "model/Spells.h"
#include "model/UserInterface.h"
#include "support/Campaign.h"

using namespace testcampaign;

namespace {
// A class whose level table gives one ability at `level`.
void GiveAbility(TBaseClass& cls, int32_t level, const std::string& name, int32_t group = 0,
                 bool optional = false) {
    // The row is taken by reference, so the ability lands in the class's own level table; a
    // character gains it on reaching `level` in that class.
    TLevel& row = cls.Levels(level);
    TClassAbility* ability = row.NewAbility();
    ability->SetName(name);
    // Abilities that share a nonzero group are steps of one ability, as the sneak attack group
    // test relies on.
    ability->AbilityGroup = group;
    ability->Optional = optional;
    row.ClassAbilities.Add(ability);
}

// Holds a world with two races, four ordinary classes and the class being asked for. A test builds
// up `c`, then calls Refused, which puts the script on `prestige` and checks it; messages and
// questions collect in `ui`. Nothing clears them between calls, so a test that compares the whole
// list must have a single refusal behind it or clear the list first.
class PrestigeScriptTest : public ::testing::Test {
protected:
    PrestigeScriptTest() {
        elf = AddRace(world, "Elf");
        dwarf = AddRace(world, "Dwarf");
        fighter = AddClass(world, "Fighter", 10, Bab::Full, GoodFort, 2);
        wizard = AddClass(world, "Wizard", 4, Bab::Half, GoodWill, 2);
        // DivineCaster is left alone here, which makes the wizard the arcane caster; the cleric
        // and druid below set it and count for "divine" lines.
        SetSpellsPerDay(*wizard, FullCasterSpells);
        cleric = AddClass(world, "Cleric", 8, Bab::ThreeQuarter, GoodFort | GoodWill, 2);
        SetSpellsPerDay(*cleric, FullCasterSpells);
        cleric->DivineCaster = true;
        // The capitals are deliberate: "druid 1" must find this class by its name whatever the
        // case.
        druid = AddClass(world, "DRUID", 8, Bab::ThreeQuarter, GoodFort | GoodWill, 4);
        SetSpellsPerDay(*druid, FullCasterSpells);
        druid->DivineCaster = true;
        prestige = AddClass(world, "Arcane Archer", 8, Bab::Full, GoodFort | GoodRef, 4);
        SetUserInterface(&ui);
        c.Reset();
    }
    // The destructor body runs before the members are destroyed, so the global pointer is cleared
    // while `ui` still exists.
    ~PrestigeScriptTest() override { SetUserInterface(nullptr); }

    // Returns the entry so that a test can move the level up or down later; the change counts from
    // the next Refused, which recalculates.
    TTrainedClass* Take(TBaseClass* cls, int32_t level) {
        TTrainedClass* entry = c.AddClass(cls);
        entry->SetLevel(level);
        return entry;
    }

    // Runs the script `lines` against the character as it is now.
    bool Refused(const std::vector<std::string>& lines, const std::string& races = "") {
        // Both limits are overwritten on each call, so leaving out `races` also removes the race
        // limit of an earlier call.
        prestige->PrestigeScript = lines;
        prestige->AllowedRaces = races;
        // Tests change race, classes and levels without recalculating, so it has to happen here,
        // before the script reads the character.
        c.Recalculate();
        // Check returns true when the class is refused, not when it is allowed.
        return TPrestigeScript(c).Check(*prestige);
    }

    // Declared before `c`, which is built on it and must be destroyed first.
    TWorld world;
    TCharacter c{world};
    TScriptedUserInterface ui;
    TBaseRace *elf, *dwarf;
    TBaseClass *fighter, *wizard, *cleric, *druid, *prestige;
};

TEST_F(PrestigeScriptTest, EmptyScriptAndRaceLimitAcceptEveryone) {
    EXPECT_FALSE(Refused({}));
    c.SetRace(dwarf);
    Take(fighter, 1);
    EXPECT_FALSE(Refused({}));
    EXPECT_TRUE(ui.Messages.empty());
    EXPECT_TRUE(ui.Questions.empty());
}

// Every refusal, word for word, for a 5th-level fighter who casts nothing.
TEST_F(PrestigeScriptTest, EachFailingLineShowsItsMessage) {
    c.SetRace(elf);
    Take(fighter, 5);
    const std::string head = "Unable to select this class: ";
    struct Case {
        std::string line, message;
    } cases[] = {
        {"arcane 3", head + "You must be able to cast level 3 arcane spells."},
        {"ARCANE 1", head + "You must be able to cast level 1 arcane spells."},
        {"arcane many", head + "You must be able to cast level 0 arcane spells."},
        {"divine 1", head + "You must be able to cast level 1 divine spells."},
        {"Divine 0", head + "You must be able to cast level 0 divine spells."},
        {"druid 2", head + "You must be druid, and able to cast level 2 druid spells."},
        {"spell  Magic MISSILE ", head + "You must be able to cast the spell 'magic missile' "},
        {"sneak 2", head + "You need to be able to do a sneak attack of at least +2d6."},
        {"sneak d6", head + "You need to be able to do a sneak attack of at least +0d6."},
        {"rage", head + "You need the barbarian 'rage' ability."},
        {"Favored", head + "You need a favored enemy, like the ranger."},
    };
    for (const Case& k : cases) {
        // Without this the second case would find two messages, and the comparison with a
        // one-element list would fail.
        ui.Messages.clear();
        EXPECT_TRUE(Refused({k.line})) << k.line;
        EXPECT_EQ(ui.Messages, std::vector<std::string>{k.message}) << k.line;
    }
}

TEST_F(PrestigeScriptTest, OtherLinesAreIgnoredAndTheFirstFailureStops) {
    Take(fighter, 5);
    // This fighter has no rage, so a line read as "rage" would refuse. Passing shows that the
    // keyword must be the whole first word and start the line: "rage3" and " rage" are not it.
    EXPECT_FALSE(Refused({"", "Requires a bow", "rage3", "# rage", " rage"}));
    EXPECT_TRUE(ui.Messages.empty());

    // "arcane" without an argument is "arcane 0"; it fails before "rage" is looked at.
    EXPECT_TRUE(Refused({"Requires a bow", "arcane", "rage"}));
    EXPECT_EQ(ui.Messages,
              std::vector<std::string>{
                  "Unable to select this class: You must be able to cast level 0 arcane spells."});
}

TEST_F(PrestigeScriptTest, CastingLevelIsTheHighestCastableSpellLevelOfTheRightKind) {
    TTrainedClass* wiz = Take(wizard, 4); // spell levels 0 to 2
    EXPECT_TRUE(Refused({"arcane 3"}));
    EXPECT_FALSE(Refused({"arcane 2"}));
    EXPECT_FALSE(Refused({"arcane 0"}));
    wiz->SetLevel(5);
    EXPECT_FALSE(Refused({"arcane 3"}));
    // Level 20 rules out a lack of spell levels: only the kind of casting can refuse the next two
    // lines.
    wiz->SetLevel(20);
    EXPECT_TRUE(Refused({"divine 1"}));
    EXPECT_TRUE(Refused({"druid 1"}));

    wiz->SetLevel(1);
    Take(cleric, 3);
    EXPECT_FALSE(Refused({"divine 2"}));
    EXPECT_TRUE(Refused({"divine 3"}));
    // The cleric is divine and casts level 2 spells, but a "druid" line looks only at the class of
    // that name.
    EXPECT_TRUE(Refused({"druid 1"}));
    Take(druid, 1);
    EXPECT_FALSE(Refused({"druid 1"})); // class name compared in lower case
    EXPECT_TRUE(Refused({"druid 2"}));
}

TEST_F(PrestigeScriptTest, SpellNamesAreComparedTrimmedAndInLowerCase) {
    TTrainedClass* wiz = Take(wizard, 1);
    // The new spell is entered in the known list through the constructor's second argument; the
    // test keeps no pointer to it.
    new TTrainedSpell(world.FindOrCreateSpell(" Magic Missile"), &wiz->KnownSpells);
    EXPECT_FALSE(Refused({"spell magic missile  "}));
    EXPECT_FALSE(Refused({"SPELL MAGIC MISSILE"}));
    // The whole name must match; the start of a known spell's name is not enough.
    EXPECT_TRUE(Refused({"spell magic"}));
    EXPECT_EQ(ui.Messages.back(), "Unable to select this class: You must be able to cast the spell 'magic' ");
}

TEST_F(PrestigeScriptTest, SneakReadsTheDiceCountAfterThePlus) {
    struct Case {
        std::string ability;
        int32_t enough;
    } cases[] = {
        {"Sneak Attack +1d6", 1},
        {"Sneak Attack +3d6", 3},
        {"Death sneak attack +12d6 extra", 12},
        {"Sneak strike", 0}, // no "+": no count
    };
    for (const Case& k : cases) {
        // Drops the class of the previous case; otherwise the +12d6 would still satisfy "sneak 1"
        // in the last case, which must be refused.
        c.Reset();
        TBaseClass* cls = AddClass(world, k.ability + " class", 6, Bab::ThreeQuarter, GoodRef, 8);
        GiveAbility(*cls, 1, k.ability);
        Take(cls, 1);
        // The two checks pin the count from both sides: for +3d6, "sneak 3" passes and "sneak 4"
        // is refused.
        EXPECT_FALSE(Refused({"sneak " + std::to_string(k.enough)})) << k.ability;
        EXPECT_TRUE(Refused({"sneak " + std::to_string(k.enough + 1)})) << k.ability;
    }

    c.Reset();
    TBaseClass* thug = AddClass(world, "Thug", 6, Bab::ThreeQuarter, GoodRef, 8);
    GiveAbility(*thug, 1, "Backstab +5d6");
    Take(thug, 1);
    EXPECT_TRUE(Refused({"sneak 0"})) << "the name must contain sneak";
}

TEST_F(PrestigeScriptTest, SneakCountsTheHighestAbilityOfAGroup) {
    TBaseClass* rogue = AddClass(world, "Rogue", 6, Bab::ThreeQuarter, GoodRef, 8);
    GiveAbility(*rogue, 1, "Sneak Attack +1d6", 1);
    GiveAbility(*rogue, 3, "Sneak Attack +2d6", 1);
    TTrainedClass* entry = Take(rogue, 1);
    EXPECT_TRUE(Refused({"sneak 2"}));
    // Level 4 is past both rows, 1 and 3, so the +2d6 step is now gained.
    entry->SetLevel(4);
    EXPECT_FALSE(Refused({"sneak 2"}));
}

TEST_F(PrestigeScriptTest, RageAndFavoredEnemyCountOnlyGainedAbilities) {
    TBaseClass* barbarian = AddClass(world, "Barbarian", 12, Bab::Full, GoodFort, 4);
    GiveAbility(*barbarian, 1, "Frenzy of Rage", 0, true); // optional: offered, not gained
    GiveAbility(*barbarian, 2, "Greater RAGE");
    TTrainedClass* entry = Take(barbarian, 1);
    EXPECT_TRUE(Refused({"rage"}));
    entry->SetLevel(2);
    EXPECT_FALSE(Refused({"rage"}));

    TBaseClass* ranger = AddClass(world, "Ranger", 8, Bab::Full, GoodFort | GoodRef, 6);
    GiveAbility(*ranger, 1, "1st Favored Enemy");
    EXPECT_TRUE(Refused({"favored"}));
    Take(ranger, 1);
    // Each line may be met by a different class: favored comes from the ranger, rage from the
    // barbarian.
    EXPECT_FALSE(Refused({"favored", "rage"}));
}

TEST_F(PrestigeScriptTest, SpecialAsksWithTheTextAfterTheFirstBlank) {
    // The answer has to be queued first, because the question is asked while Refused runs.
    ui.QueueAnswer(TUserInterface::Answer::Ok);
    EXPECT_FALSE(Refused({"Special This class is for  elves only. "}));
    // The text keeps its capitals, double blank and trailing blank, unlike the name in a "spell"
    // line.
    EXPECT_EQ(ui.Questions, std::vector<std::string>{"This class is for  elves only. "});

    // Cancel refuses silently, before later lines are looked at.
    ui.QueueAnswer(TUserInterface::Answer::Cancel);
    EXPECT_TRUE(Refused({"special Are you sure?", "rage"}));
    EXPECT_EQ(ui.Questions.back(), "Are you sure?");
    // The character has no rage, so a message here would mean the second line was reached.
    EXPECT_TRUE(ui.Messages.empty());
}

TEST_F(PrestigeScriptTest, RaceLimitIgnoresCaseAndEmptyNames) {
    const std::string limit = "Elf,,half-ELF,";
    const std::string message =
        "Unable to select this class: Your race must be one of the following: (" + limit + ")";
    Take(fighter, 1);

    EXPECT_FALSE(Refused({}, limit)) << "no race: the limit is not checked";

    c.SetRace(dwarf);
    // The race is checked before the script, so the question is never put and no answer is queued.
    EXPECT_TRUE(Refused({"special never asked"}, limit));
    EXPECT_EQ(ui.Messages, std::vector<std::string>{message});
    EXPECT_TRUE(ui.Questions.empty());

    c.SetRace(elf);
    EXPECT_FALSE(Refused({}, limit));
    c.SetRace(AddRace(world, "Half-Elf"));
    EXPECT_FALSE(Refused({}, limit));
    // The trailing blank makes this a different name from the "Elf" in the limit.
    c.SetRace(AddRace(world, "Elf "));
    EXPECT_TRUE(Refused({}, limit)) << "names are not trimmed";
    c.SetRace(AddRace(world, "Wood Elf"));
    // Splitting at the comma leaves " Wood Elf" with its leading blank, which does not equal "Wood
    // Elf".
    EXPECT_TRUE(Refused({}, "Elf, Wood Elf")) << "names are not trimmed";
}

} // namespace

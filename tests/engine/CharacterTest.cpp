/*
 * Checks how a character is put together from a race, trained classes, abilities and feats, and
 * how it reacts to bad or changing input. Each test fills a fresh world with rules data, attaches
 * some of it to the character, calls Recalculate and reads the totals. Inputs such as levels,
 * ability increases and domains are set directly on the character, so most totals are valid only
 * after that call. Two cases run the other way: levels that are too high must make Recalculate
 * throw, and a change handler that calls it again must not start a second pass.
 */
#include <gtest/gtest.h>

#include "campaign/World.h"
#include "engine/Character.h"
#include "model/Classes.h"
#include "model/Domains.h"
#include "model/Feats.h"
#include "model/Races.h"
#include "support/Campaign.h"
#include "support/TestSupport.h"

using namespace testcampaign;

namespace {
// The world is declared before the character because members are built in declaration order and
// destroyed in reverse: the character is constructed with a reference to the world and must not
// outlive it.
struct CharacterTest : testing::Test {
    TWorld world;
    TCharacter c{world};
    HintCollector hint;
    int changes = 0;
    void SetUp() override {
        // Counts change notifications. Tests set the counter back to 0 just before the step they
        // measure, so that the setup calls are not included.
        c.OnChange = [this] { ++changes; };
    }
    // The ability is created by a level row and added to that same row, so it counts as gained
    // once the class reaches that level. The group number makes abilities compete with each other;
    // optional ones are offered for choice instead of being granted.
    TClassAbility* Ability(TBaseClass* cls, int32_t level, const std::string& name, int32_t group,
                           bool optional = false) {
        TClassAbility* a = cls->Levels(level).NewAbility();
        a->SetName(name);
        a->AbilityGroup = group;
        a->Optional = optional;
        cls->Levels(level).ClassAbilities.Add(a);
        return a;
    }
    std::vector<std::string> Names(const TClassAbilityList& list) {
        std::vector<std::string> names;
        for (auto* a : list)
            names.push_back(a->GetName());
        return names;
    }
};
} // namespace

TEST_F(CharacterTest, ResetGivesAnEmptyCharacterWithTheDefaultDomains) {
    for (const char* d : {"(none)", "Air", "Animal", "Chaos"})
        world.FindOrCreateDomain(d);
    c.SetRace(AddRace(world, "Elf"));
    c.AddClass(AddClass(world, "Fighter", 10, Bab::Full, GoodFort, 2))->SetLevel(4);
    c.AbilityIncrease[1] = 2;
    c.Alignment = 8;
    c.SetName("Gimble");
    c.Money.Gold = 5;
    c.Recalculate();
    changes = 0;
    c.Reset();
    // At least one notification is required, not an exact number, so Reset may report several
    // partial changes.
    EXPECT_GE(changes, 1);
    EXPECT_EQ(c.CharacterLevel(), 0);
    EXPECT_EQ(c.Race, nullptr);
    EXPECT_TRUE(c.Classes.IsEmpty());
    EXPECT_EQ(c.GetName(), "");
    EXPECT_EQ(c.Alignment, 0);
    EXPECT_EQ(c.Money.Gold, 0);
    EXPECT_TRUE(c.Inventory.IsEmpty());
    // An unused slot holds -1 because 0 is a real choice: it stands for Strength, as the ability
    // increase test shows.
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(c.AbilityIncrease[i], -1);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(c.BaseValues.Abilities.GetBase(i), 10);
    EXPECT_EQ(c.Domain1, "Air");
    EXPECT_EQ(c.Domain2, "Animal");
}

TEST_F(CharacterTest, LevelsRaceCounterAndAdjustment) {
    TBaseRace* drow = AddRace(world, "Drow");
    drow->LevelAdjustment = 2;
    drow->OtherPoints.SetCharacterLevel(1);
    TBaseClass* fighter = AddClass(world, "Fighter", 10, Bab::Full, GoodFort, 2);
    TBaseClass* rogue = AddClass(world, "Rogue", 6, Bab::ThreeQuarter, GoodRef, 8);
    EXPECT_EQ(c.CharacterLevel(), 0);
    c.SetRace(drow);
    // The race's counter of 1 is left out as long as there is no class. Later the sum is 1 + 5 + 2
    // = 8, the level adjustment of 2 makes the effective level 10, and 8 / 4 gives two ability
    // increases.
    EXPECT_EQ(c.CharacterLevel(), 0); // no class, no level
    changes = 0;
    TTrainedClass* f = c.AddClass(fighter);
    EXPECT_EQ(changes, 1);
    f->SetLevel(5);
    EXPECT_EQ(c.AddClass(fighter), f); // the same entry, level unchanged
    EXPECT_EQ(f->Level, 5);
    c.AddClass(rogue)->SetLevel(2);
    EXPECT_EQ(c.CharacterLevel(), 8);
    EXPECT_EQ(c.EffectiveLevel(), 10);
    EXPECT_EQ(c.AbilityIncreaseCount(), 2);
    c.Recalculate();
    EXPECT_EQ(c.OtherPoints.CharacterLevel(), 8);
    changes = 0;
    // Setting the race that is already set must not notify.
    c.SetRace(drow);
    EXPECT_EQ(changes, 0);

    // The prohibited alignments are a bit mask indexed by alignment number, so bit 8 forbids
    // alignment 8 and leaves 0 allowed.
    fighter->ProhibitedAlignments = 1 << 8;
    EXPECT_TRUE(c.AlignmentForbidden(8));
    EXPECT_FALSE(c.AlignmentForbidden(0));
}

TEST_F(CharacterTest, IntelligenceNeverDropsBelowThreeAndIncreasesRaiseAbilities) {
    TBaseRace* ogre = AddRace(world, "Dim");
    ogre->Abilities.SetIntBase(-8);
    ogre->Abilities.SetStrBase(2);
    c.SetRace(ogre);
    c.Recalculate();
    // 10 - 8 would be 2, and the floor lifts it to 3.
    EXPECT_EQ(c.Abilities.IntBase(), 3);

    c.AddClass(AddClass(world, "Fighter", 10, Bab::Full, GoodFort, 2))->SetLevel(8);
    c.AbilityIncrease[1] = 0;
    c.AbilityIncrease[2] = 0;
    c.AbilityIncrease[3] = 3; // beyond the character's two increases
    c.Recalculate();
    // 10 base + 2 from the race + 2 increases = 14. Level 8 pays for the increases in slots 1 and
    // 2 only.
    EXPECT_EQ(c.Abilities.StrBase(), 14);
    EXPECT_EQ(c.Abilities.IntBase(), 3);
    EXPECT_EQ(c.AbilityModifier(0), 2);
    EXPECT_EQ(c.AbilityModifier(9), c.AbilityModifier(5)); // any index above 5 is Charisma

    c.Classes[0]->SetLevel(20);
    // 20 class levels and 4 from the race make 24, and 24 / 4 = 6 increases are more than the five
    // slots a character has, so the calculation throws.
    ogre->OtherPoints.SetCharacterLevel(4); // 24 levels: six increases
    EXPECT_THROW(c.Recalculate(), DNDException);
}

TEST_F(CharacterTest, OneUnarmedStrikeLeadsTheInventoryAndKitsFollowIt) {
    c.SetRace(AddRace(world, "Gnome", 3));
    auto* kitStrike = new TDNDItem();
    kitStrike->SetName("Strike, unarmed");
    c.CombatKits[2].Add(kitStrike);
    auto* rope = new TDNDItem();
    rope->SetName("Rope");
    c.Inventory.Add(rope);
    // Repeating the call shows that the strike is refreshed and not added again: the inventory
    // stays at two items with the strike in front. The strike lying in a kit is found by its name
    // and gets the same damage die.
    for (int i = 0; i < 3; ++i)
        c.Recalculate();
    ASSERT_EQ(c.Inventory.Count(), 2);
    TDNDItem* strike = c.Inventory[0];
    EXPECT_EQ(strike->GetName(), "Strike, unarmed");
    EXPECT_EQ(strike->WeaponProficiency, "Strike, unarmed");
    EXPECT_EQ(strike->ItemSize, 3);
    EXPECT_EQ(strike->DamageDice, 1);
    EXPECT_EQ(strike->DamageDie, 2); // small races hit for 1d2
    EXPECT_EQ(strike->CritMultiplier, 2);
    EXPECT_EQ(strike->CriticalRange, 20);
    EXPECT_EQ(strike->Flags, TDNDItem::UseUnarmedAttack);
    EXPECT_EQ(c.Inventory[1], rope);
    EXPECT_EQ(kitStrike->DamageDie, 2);
}

// Within a class only the highest reached ability of a group stays: a monk of level 4 has 1d8 from
// level 3, not 1d6, and 1d10 at level 5 is out of reach. Flurry has group 0 and stays beside it.
// Groups are separate for each class, so the rogue's group 7 does not displace the monk's.
TEST_F(CharacterTest, GainedAbilitiesKeepTheHighestOfEachGroup) {
    TBaseClass* monk = AddClass(world, "Monk", 8, Bab::ThreeQuarter, GoodFort | GoodRef | GoodWill, 4);
    Ability(monk, 1, "Flurry", 0);
    Ability(monk, 1, "Unarmed 1d6", 7);
    Ability(monk, 3, "Unarmed 1d8", 7);
    Ability(monk, 5, "Unarmed 1d10", 7);
    Ability(monk, 2, "Style", 3, true);
    TBaseClass* rogue = AddClass(world, "Rogue", 6, Bab::ThreeQuarter, GoodRef, 8);
    Ability(rogue, 1, "Sneak +1d6", 7);
    Ability(rogue, 3, "Sneak +2d6", 7);
    c.AddClass(monk)->SetLevel(4);
    c.AddClass(rogue)->SetLevel(3);
    c.Recalculate();
    EXPECT_EQ(Names(c.Classes[0]->GainedAbilities), (std::vector<std::string>{"Unarmed 1d8", "Flurry"}));
    EXPECT_EQ(Names(c.Classes[0]->SelectableAbilities), (std::vector<std::string>{"Style"}));
    EXPECT_EQ(Names(c.Classes[1]->GainedAbilities), (std::vector<std::string>{"Sneak +2d6"}));
}

TEST_F(CharacterTest, ClassesAddTheirLevelsDomainsAndAdvancedCasting) {
    for (const char* d : {"(none)", "War", "Sun"})
        world.FindOrCreateDomain(d);
    world.FindDomain("War")->Affects->SavingThrows.SetWillMisc(1);
    TBaseClass* cleric = AddClass(world, "Cleric", 8, Bab::ThreeQuarter, GoodFort | GoodWill, 2);
    cleric->SelectDomains = true;
    SetSpellsPerDay(*cleric, FullCasterSpells);
    TBaseClass* theurge = AddClass(world, "Theurge", 4, Bab::Half, GoodWill, 2);
    for (int l = 1; l <= 2; ++l)
        theurge->Levels(l).OtherPoints.SetBonusCasterLevels(1);
    c.Domain1 = "War";
    c.Domain2 = "Unknown"; // ignored
    TTrainedClass* cl = c.AddClass(cleric);
    cl->SetLevel(3);
    c.Recalculate();
    EXPECT_EQ(c.SavingThrows.WillMisc(), 1);
    EXPECT_EQ(cl->SavingThrows.WillMisc(), 1);
    EXPECT_EQ(cl->OtherPoints.GetArcane(2), FullCasterSpells(3, 2));
    EXPECT_EQ(c.OtherPoints.GetToHit(0), 2);

    TTrainedClass* th = c.AddClass(theurge);
    th->SetLevel(2);
    th->AdvancedClassName = "CLERIC"; // compared without case
    c.Recalculate();
    EXPECT_EQ(cl->OtherPoints.GetArcane(3), FullCasterSpells(5, 3)); // the rows of levels 4 and 5 added
    EXPECT_EQ(cl->OtherPoints.GetArcane(1), FullCasterSpells(5, 1));

    cl->SetLevel(19);
    EXPECT_THROW(c.Recalculate(), DNDException); // 19 + 2 bonus levels pass the table's end
    cl->SetLevel(3);
    // Writing the field directly goes around SetLevel, which is how the test gets a level beyond
    // the class table into the character.
    th->Level = 21; // only a file can hold such a level
    try {
        c.Recalculate();
        ADD_FAILURE();
    } catch (const DNDException& e) {
        EXPECT_STREQ(e.what(), "Level higher than maximum levels");
    }
    th->Level = 2;
    c.Recalculate(); // and it recovers
    EXPECT_EQ(c.CharacterLevel(), 5);
}

// A grant with a group number is given only while an ability of that group is among the chosen
// ones. Track has no group number and is given without any choice.
TEST_F(CharacterTest, GroupBoundAutomaticFeatsNeedAChosenAbilityOfTheirGroup) {
    // A ranger-like class: the combat style chosen at level 2 decides which feat it grants.
    // The group is the number of the grant in AutomaticFeats; the feats' own Extra stays 0.
    TBaseClass* ranger = AddClass(world, "Ranger", 8, Bab::Full, GoodFort | GoodRef, 6);
    TBaseFeat* rapidShot = world.FindOrCreateFeat("Rapid Shot");
    TBaseFeat* twoWeapon = world.FindOrCreateFeat("Two-Weapon Fighting");
    TBaseFeat* track = world.FindOrCreateFeat("Track");
    TBaseFeatList& granted = ranger->Levels(2).AutomaticFeats;
    granted.SetEntryValue(granted.AddFeat(rapidShot), 5);
    granted.SetEntryValue(granted.AddFeat(twoWeapon), 6);
    ranger->Levels(1).AutomaticFeats.AddFeat(track);
    TClassAbility* archery = Ability(ranger, 2, "Combat style: archery", 5, true);
    TClassAbility* twoWeaponStyle = Ability(ranger, 2, "Combat style: two-weapon", 6, true);
    TTrainedClass* r = c.AddClass(ranger);
    r->SetLevel(2);

    c.Recalculate();
    EXPECT_FALSE(c.AutomaticFeats.Contains(rapidShot));
    EXPECT_FALSE(c.AutomaticFeats.Contains(twoWeapon));
    EXPECT_TRUE(c.AutomaticFeats.Contains(track));

    r->ChosenAbilities.Add(archery);
    c.Recalculate();
    EXPECT_TRUE(c.AutomaticFeats.Contains(rapidShot));
    EXPECT_FALSE(c.AutomaticFeats.Contains(twoWeapon));

    r->ChosenAbilities.Clear();
    r->ChosenAbilities.Add(twoWeaponStyle);
    // The number 6 equals the group chosen now, so Rapid Shot would be granted here if the feat's
    // own number were used in place of the grant's group 5.
    rapidShot->Extra = 6; // a feat's own number says nothing about the group of its grant
    c.Recalculate();
    EXPECT_FALSE(c.AutomaticFeats.Contains(rapidShot));
    EXPECT_TRUE(c.AutomaticFeats.Contains(twoWeapon));
}

TEST_F(CharacterTest, RecalculateFromItsOwnChangeEventReturnsAtOnce) {
    c.AddClass(AddClass(world, "Fighter", 10, Bab::Full, GoodFort, 2))->SetLevel(3);
    int calls = 0;
    // This handler replaces the counter from SetUp. Without a guard in Recalculate the two would
    // call each other endlessly. The to-hit of 3 and the single inventory item, the unarmed
    // strike, show that the nested call added nothing twice.
    c.OnChange = [&] {
        ++calls;
        c.Recalculate();
    };
    c.Recalculate();
    EXPECT_GT(calls, 0);
    EXPECT_EQ(c.OtherPoints.GetToHit(0), 3);
    EXPECT_EQ(c.Inventory.Count(), 1);
}

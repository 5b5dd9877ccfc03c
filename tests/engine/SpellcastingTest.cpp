// Tests of the character engine: Spellcasting.
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "campaign/World.h"
#include "engine/Character.h"
#include "engine/Spellcasting.h"
#include "model/Classes.h"
#include "model/Domains.h"
#include "model/Spells.h"
#include "support/Campaign.h"
#include "support/TestSupport.h"

using namespace testcampaign;

namespace {

// Casting ability number given to Caster. The tests also pass 5, which reads Charisma, and -1 and
// 6, for which the expected results hold no ability modifier at all.
constexpr int32_t Int = 3;

// Each test gets its own world and character. The world is declared first because the character is
// built on a reference to it, and members are destroyed in reverse order, so the character goes
// first.
class Spellcasting : public ::testing::Test {
protected:
    TWorld world;
    TCharacter c{world};

    // A wizard-like class casting with `ability`.
    TBaseClass* Caster(const std::string& name, int32_t ability) {
        TBaseClass* cls = AddClass(world, name, 4, Bab::Half, GoodWill, 2);
        cls->CastingAbility = ability;
        SetSpellsPerDay(*cls, FullCasterSpells);
        return cls;
    }

    // Adds the class to the character and sets the level of the new entry. It does not
    // recalculate, so tests that read calculated values call c.Recalculate() once their classes
    // and scores are set.
    TTrainedClass* Take(TBaseClass* cls, int32_t level) {
        TTrainedClass* entry = c.AddClass(cls);
        entry->SetLevel(level);
        return entry;
    }
};

TEST_F(Spellcasting, BonusSpellsByCastingModifierAndSpellLevel) {
    struct Case {
        int32_t score;                 // of the casting ability
        std::array<int32_t, 10> bonus; // spell levels 0..9
    };
    // With modifier m = (score - 10) / 2 rounded down, spell level L from 1 up to m gets (m - L) /
    // 4 + 1 bonus spells, in whole division; level 0 gets none. Score 28 gives m = 9: level 1 gets
    // 8 / 4 + 1 = 3, level 5 gets 4 / 4 + 1 = 2 and level 6 gets 3 / 4 + 1 = 1. Score 50 shows the
    // cap: +20 would give level 2 five spells, +17 gives four.
    const Case cases[] = {
        {8, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  {10, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {12, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0}}, {14, {0, 1, 1, 0, 0, 0, 0, 0, 0, 0}},
        {18, {0, 1, 1, 1, 1, 0, 0, 0, 0, 0}}, {20, {0, 2, 1, 1, 1, 1, 0, 0, 0, 0}},
        {28, {0, 3, 2, 2, 2, 2, 1, 1, 1, 1}}, {38, {0, 4, 4, 3, 3, 3, 3, 2, 2, 2}},
        {44, {0, 5, 4, 4, 4, 4, 3, 3, 3, 3}}, {50, {0, 5, 4, 4, 4, 4, 3, 3, 3, 3}}, // +20 reads as +17
    };
    // One class level is enough, since the bonus is expected for spell levels the class cannot
    // cast yet.
    TTrainedClass* wizard = Take(Caster("Wizard", Int), 1);
    for (const Case& k : cases) {
        c.BaseValues.Abilities.SetIntBase(k.score);
        c.Recalculate();
        for (int32_t level = 0; level <= 9; ++level)
            EXPECT_EQ(c.BonusSpells(wizard, level), k.bonus[static_cast<size_t>(level)])
                << "Int " << k.score << ", spell level " << level;
    }
}

TEST_F(Spellcasting, BonusSpellsReadTheClassCastingAbilityOnly) {
    // The two scores give different answers, so reading the wrong one shows: Int 20 would give 2
    // and 1 bonus spells at levels 1 and 2, Cha 12 gives 1 and 0.
    c.BaseValues.Abilities.SetIntBase(20);
    c.BaseValues.Abilities.SetChaBase(12);
    TTrainedClass* sorcerer = Take(Caster("Sorcerer", 5), 1);
    TTrainedClass* fighter = Take(Caster("Fighter", -1), 1);
    TTrainedClass* odd = Take(Caster("Odd", 6), 1);
    c.Recalculate();
    EXPECT_EQ(c.BonusSpells(sorcerer, 1), 1);
    EXPECT_EQ(c.BonusSpells(sorcerer, 2), 0);
    EXPECT_EQ(c.BonusSpells(fighter, 1), 0);
    EXPECT_EQ(c.BonusSpells(odd, 1), 0);
    // Without a casting ability the DC is 10 + 3 + 0 = 13; had Intelligence been used, it would be
    // 18.
    EXPECT_EQ(c.SpellSaveDC(fighter, 3), 13);
    EXPECT_EQ(c.SpellSaveDC(odd, 3), 13);
}

TEST_F(Spellcasting, SpellsPerDayComeFromTheClassEntryWithBonusInTheText) {
    c.BaseValues.Abilities.SetIntBase(16); // +3
    TTrainedClass* wizard = Take(Caster("Wizard", Int), 3);
    TBaseClass* bard = Caster("Bard", Int);
    // Two known spells of spell level 1, gained at class level 1. The wizard gets three below, so
    // that mixing up the two classes would show.
    bard->Levels(1).OtherPoints.SetKnownArcane(1, 2);
    TTrainedClass* bardEntry = Take(bard, 1);
    wizard->BaseClass->Levels(1).OtherPoints.SetKnownArcane(1, 3);
    c.Recalculate();

    // Per class, not the character's totals (which hold both classes).
    EXPECT_EQ(c.ClassSpellsPerDay(wizard, 0), 2);
    // The bard adds one more spell of this level, so a character total would read 3 here.
    EXPECT_EQ(c.ClassSpellsPerDay(wizard, 1), 2);
    EXPECT_EQ(c.ClassSpellsPerDay(wizard, 2), 1);
    // A spell level out of the class's reach reads as -1, which keeps it apart from a count of 0.
    EXPECT_EQ(c.ClassSpellsPerDay(wizard, 3), -1);
    EXPECT_EQ(c.ClassSpellsPerDay(bardEntry, 1), 1);
    EXPECT_EQ(c.SpellsKnown(wizard, 1), 3);
    EXPECT_EQ(c.SpellsKnown(bardEntry, 1), 2);

    // A spell level without bonus spells shows the bare count, with no "+0". At Int 16 levels 1
    // and 2 each get one bonus spell, written after the count and not added into it.
    EXPECT_EQ(c.SpellsPerDayText(wizard, 0), "2");
    EXPECT_EQ(c.SpellsPerDayText(wizard, 1), "2+1");
    EXPECT_EQ(c.SpellsPerDayText(wizard, 2), "1+1");

    // Spell levels run from 0 to 9. Outside that range the call throws, unlike a valid level the
    // class has not reached, which returns -1.
    EXPECT_THROW_CONTAINING(c.ClassSpellsPerDay(wizard, 10), DNDException, "GetArcane out of Range");
    EXPECT_THROW_CONTAINING(c.ClassSpellsPerDay(wizard, -1), DNDException, "GetArcane out of Range");
}

TEST_F(Spellcasting, SaveDCIsTenPlusLevelPlusCastingModifier) {
    TTrainedClass* wizard = Take(Caster("Wizard", Int), 5);
    // Each row is score, spell level, DC. The third shows a negative modifier being subtracted: 10
    // + 1 - 1 = 10. The last asks for level 9 from a level 5 wizard and still gets 19, so the DC
    // does not depend on what the class can cast.
    const std::array<std::array<int32_t, 3>, 4> cases = {{{16, 3, 16}, {16, 0, 13}, {8, 1, 10}, {10, 9, 19}}};
    for (auto [score, level, dc] : cases) {
        c.BaseValues.Abilities.SetIntBase(score);
        c.Recalculate();
        EXPECT_EQ(c.SpellSaveDC(wizard, level), dc) << "Int " << score << ", spell level " << level;
    }
}

TEST_F(Spellcasting, LearnSpellCreatesOncePerClassAndFiresTheChange) {
    TBaseClass* wizard = Caster("Wizard", Int);
    TBaseClass* cleric = Caster("Cleric", 4);
    TBaseSpell* missile = world.FindOrCreateSpell("Magic Missile");
    missile->ImageIndex = 17;
    TTrainedClass* wizardEntry = Take(wizard, 3);
    TTrainedClass* clericEntry = Take(cleric, 3);
    int changes = 0;
    // Hooked up after both classes are taken, so the count covers only what LearnSpell does.
    c.OnChange = [&] { ++changes; };

    TTrainedSpell* learnt = c.LearnSpell(wizard, missile, 1);
    ASSERT_NE(learnt, nullptr);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(learnt->BaseSpell, missile);
    EXPECT_EQ(learnt->SpellLevel, 1.0);
    EXPECT_EQ(learnt->ImageIndex, 17);
    EXPECT_EQ(wizardEntry->KnownSpells.Count(), 1);
    EXPECT_EQ(wizardEntry->KnownSpells[0], learnt);

    // Again, even at another level: the same spell, unchanged, and no change event.
    EXPECT_EQ(c.LearnSpell(wizard, missile, 2), learnt);
    EXPECT_EQ(learnt->SpellLevel, 1.0);
    EXPECT_EQ(wizardEntry->KnownSpells.Count(), 1);
    EXPECT_EQ(changes, 1);

    // Whether a spell is already known is decided per class: the cleric gets an entry of its own,
    // with its own level, and the change event fires again.
    TTrainedSpell* other = c.LearnSpell(cleric, missile, 2);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, learnt);
    EXPECT_EQ(clericEntry->KnownSpells.Count(), 1);
    EXPECT_EQ(other->SpellLevel, 2.0);
    EXPECT_EQ(changes, 2);

    // A class the character has not taken learns nothing.
    EXPECT_EQ(c.LearnSpell(Caster("Druid", 4), missile, 1), nullptr);
    EXPECT_EQ(changes, 2);
}

TEST_F(Spellcasting, LearnSpellReturnsTheLastExistingEntryOfThatSpell) {
    TBaseClass* wizard = Caster("Wizard", Int);
    TTrainedClass* entry = Take(wizard, 5);
    TBaseSpell* shield = world.FindOrCreateSpell("Shield");
    TBaseSpell* sleep = world.FindOrCreateSpell("Sleep");
    // Constructing a trained spell with a list puts it into that list, which is why the first two
    // pointers need not be kept.
    new TTrainedSpell(shield, &entry->KnownSpells); // two copies, as an older file may hold
    new TTrainedSpell(sleep, &entry->KnownSpells);
    auto* last = new TTrainedSpell(shield, &entry->KnownSpells);
    // Shield stands at positions 0 and 2. The later one must come back, so a search that stops at
    // the first match would break this.
    EXPECT_EQ(c.LearnSpell(wizard, shield, 1), last);
    EXPECT_EQ(entry->KnownSpells.Count(), 3);
}

// The spells page's list: the class's spells of one level, of a school not prohibited and of the
// school and domain filtered on, each with its school's icon.
TEST_F(Spellcasting, OfferedSpellsFollowTheClassTheFiltersAndTheProhibitedSchools) {
    TBaseClass* wizard = Caster("Wizard", Int);
    TTrainedClass* entry = Take(wizard, 5);
    c.Recalculate();
    for (const char* domain : {"(none)", "Fire", "Sun"})
        world.FindOrCreateDomain(domain);
    // Puts a spell on the wizard's list at the given level. A domain goes into a second level
    // entry that names no class, so one spell can carry both kinds.
    auto spell = [&](const char* name, const char* school, int32_t level, const char* domain = "") {
        TBaseSpell* s = world.FindOrCreateSpell(name);
        s->School = school;
        TSpellLevel* at = s->SpellLevels.Add();
        at->BaseClass = wizard;
        at->Level = level;
        if (*domain) s->SpellLevels.Add()->Domain = domain;
    };
    spell("Fireball", "Evocation", 3, "Fire");
    spell("Haste", "Transmutation", 3);
    spell("Stinking Cloud", "Conjuration", 3);
    spell("Wish", "Universal", 9);
    world.FindOrCreateSpell("Cure Wounds")->School = "Conjuration"; // on no class's list

    // Shared by the calls to names, each of which fills it anew. The checks on offered[0]
    // therefore look at the result of the latest call and must stay right behind it.
    TSpellList offered;
    auto names = [&](const TSpellFilter& filter) {
        OfferedSpells(c, *entry, filter, offered);
        std::vector<std::string> found;
        for (const TTrainedSpell* s : offered)
            found.push_back(s->GetName());
        return found;
    };
    EXPECT_EQ(names({"", "", 3}), (std::vector<std::string>{"Fireball", "Haste", "Stinking Cloud"}));
    EXPECT_EQ(offered[0]->ImageIndex, 377);
    EXPECT_EQ(offered[0]->SpellLevel, 3.0);
    EXPECT_EQ(names({"Evocation", "", 3}), std::vector<std::string>{"Fireball"});
    EXPECT_EQ(names({"", "Fire", 3}), std::vector<std::string>{"Fireball"});
    EXPECT_TRUE(names({"", "", 9}).empty()); // beyond a wizard 5
    // Several schools are given in one string, separated by commas. Stinking Cloud drops out of
    // the next list, and both schools are missing from OfferedSchools below.
    c.ProhibitedSchool = "Conjuration, Illusion";
    EXPECT_EQ(names({"", "", 3}), (std::vector<std::string>{"Fireball", "Haste"}));
    EXPECT_EQ(OfferedSchools(c),
              (std::vector<std::string>{"Abjuration", "Divination", "Enchantment", "Evocation", "Necromancy",
                                        "Transmutation", "Universal"}));
    // This filter names domains to leave out, whatever their case: Sun goes although it is written
    // "SUN". The "(none)" domain is not offered either, so only Fire remains.
    c.DomainFilter = "SUN";
    EXPECT_EQ(OfferedDomains(c), std::vector<std::string>{"Fire"});
    EXPECT_EQ(SchoolIcon("Illusion"), 363);
    EXPECT_EQ(SchoolIcon("Psionics"), -1);
}

// A learned spell shows its school's icon; the campaign's spell keeps its own.
TEST_F(Spellcasting, LearningAnOfferedSpellLeavesTheCampaignsSpellAlone) {
    TBaseClass* wizard = Caster("Wizard", Int);
    TTrainedClass* entry = Take(wizard, 1);
    c.Recalculate();
    TBaseSpell* shield = world.FindOrCreateSpell("Shield");
    shield->School = "Abjuration";
    // Differs from the 367 of the school's icon, so the checks can tell which of the two spells
    // was changed.
    shield->ImageIndex = 5;
    TSpellLevel* at = shield->SpellLevels.Add();
    at->BaseClass = wizard;
    at->Level = 1;
    TSpellList offered;
    OfferedSpells(c, *entry, {"", "", 1}, offered);
    ASSERT_EQ(offered.Count(), 1);
    TTrainedSpell* learned = LearnOfferedSpell(c, *entry, *offered[0]);
    ASSERT_NE(learned, nullptr);
    EXPECT_EQ(learned->ImageIndex, 367);
    EXPECT_EQ(learned->SpellLevel, 1.0);
    EXPECT_EQ(shield->ImageIndex, 5);
    EXPECT_EQ(KnownSpellCount(*entry, 1), 1);
    EXPECT_EQ(KnownSpellCount(*entry, 0), 0);
    // A marker value: if learning again set the school's icon once more, this would turn back into
    // 367.
    learned->ImageIndex = 9; // learning it again changes nothing
    EXPECT_EQ(LearnOfferedSpell(c, *entry, *offered[0]), learned);
    EXPECT_EQ(learned->ImageIndex, 9);
}

// A class that knows its whole list knows what is within its reach again; other classes keep theirs.
TEST_F(Spellcasting, WholeSpellbooksAreFilledAgain) {
    TBaseClass* cleric = Caster("Cleric", 4);
    // Marks the cleric as a class that knows its whole list. The wizard is left without it, so its
    // spellbook must not be touched.
    cleric->AllClassSpells = 1;
    TBaseClass* wizard = Caster("Wizard", Int);
    TTrainedClass* clericEntry = Take(cleric, 1);
    TTrainedClass* wizardEntry = Take(wizard, 1);
    c.Recalculate();
    // Bless is within reach of a level 1 cleric, Flame Strike at spell level 5 is not.
    for (auto [name, level] : {std::pair{"Bless", 1}, std::pair{"Flame Strike", 5}}) {
        TSpellLevel* at = world.FindOrCreateSpell(name)->SpellLevels.Add();
        at->BaseClass = cleric;
        at->Level = level;
    }
    // Known beforehand though out of reach: filling must drop it as well as add Bless, so the
    // count ends at 1 and not 2.
    new TTrainedSpell(world.FindOrCreateSpell("Flame Strike"), &clericEntry->KnownSpells);
    new TTrainedSpell(world.FindOrCreateSpell("Shield"), &wizardEntry->KnownSpells);
    FillClassSpellbooks(c);
    ASSERT_EQ(clericEntry->KnownSpells.Count(), 1);
    EXPECT_EQ(clericEntry->KnownSpells[0]->GetName(), "Bless");
    EXPECT_EQ(clericEntry->KnownSpells[0]->SpellLevel, 1.0);
    EXPECT_EQ(wizardEntry->KnownSpells.Count(), 1);
}

TEST_F(Spellcasting, ClassOptionsFromAnyClass) {
    EXPECT_FALSE(c.CanSpecialise());
    EXPECT_FALSE(c.HasDomains());
    Take(Caster("Fighter", -1), 1);
    TBaseClass* wizard = Caster("Wizard", Int);
    TBaseClass* cleric = Caster("Cleric", 4);
    wizard->MaySpecialise = true;
    cleric->SelectDomains = true;
    // The flags are now set on classes in the world, but the character has taken only the fighter.
    // Just the classes taken count, and no Recalculate is needed between taking one and asking.
    EXPECT_FALSE(c.CanSpecialise());
    Take(wizard, 1);
    EXPECT_TRUE(c.CanSpecialise());
    EXPECT_FALSE(c.HasDomains());
    Take(cleric, 1);
    EXPECT_TRUE(c.HasDomains());
}

} // namespace

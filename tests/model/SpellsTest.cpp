// Tests of the spells model.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "campaign/World.h"
#include "model/Classes.h"
#include "model/Spells.h"
#include "model/UserInterface.h"
#include "persistence/DNDStream.h"
#include "support/TestSupport.h"

namespace {

// Puts a scripted interface in place for the length of a test, so messages are recorded. The
// destructor removes the global pointer before Ui itself is destroyed; otherwise later tests would
// reach a dead object.
struct ScriptedUi {
    ScriptedUi() { SetUserInterface(&Ui); }
    ~ScriptedUi() { SetUserInterface(nullptr); }
    TScriptedUserInterface Ui;
};
} // namespace

// ---- Records

TEST(SpellLevelRecord, ClassOrDomainEntriesAreByteExactAndResolveTheClass) {
    TWorld world;
    TBaseClass* wizard = world.FindOrCreateClass("Wizard");
    TSpellLevelList list;
    // Add creates the entry inside the list and returns it for filling in.
    TSpellLevel* byClass = list.Add();
    byClass->BaseClass = wizard;
    byClass->Level = 3;
    TSpellLevel* byDomain = list.Add();
    byDomain->Domain = "Fire";
    byDomain->Level = 1;
    // Each entry stores class name, level and domain. A class or domain that is not set is written
    // as a text of length zero, so every entry has the same three parts.
    const std::string bytes = Hex("02000000"                                // count
                                  "06000000 57697A617264 03000000 00000000" // Wizard, 3, no domain
                                  "00000000 01000000 04000000 46697265");   // no class, 1, Fire
    EXPECT_EQ(ToHex(Saved(list)), ToHex(bytes));

    TSpellLevelList back;
    back.Add()->Level = 9; // reading replaces what was there
    ReadAll(back, bytes, world);
    ASSERT_EQ(back.Count(), 2);
    // The class is found by name in the resolver, so the loaded entry points to the very object
    // that was saved.
    EXPECT_EQ(back[0]->BaseClass, wizard);
    EXPECT_EQ(back[0]->Level, 3);
    EXPECT_EQ(back[0]->Domain, "");
    EXPECT_EQ(back[1]->BaseClass, nullptr);
    EXPECT_EQ(back[1]->Level, 1);
    EXPECT_EQ(back[1]->Domain, "Fire");
    EXPECT_EQ(world.Classes.Count(), 1); // the absent class made no placeholder

    ExpectEveryTruncationFails<TSpellLevelList>(bytes, world);
}

TEST(SpellLevelRecord, AbsurdCountsFailBeforeReadingEntries) {
    TWorld world;
    // The twelve bytes behind the count are exactly one entry with empty texts. A count of 2 would
    // need at least twenty-four.
    for (int32_t count : {-1, 2, 0x7FFFFFFF}) {
        TDNDStream r = TDNDStream::FromBytes(I32(count) + Hex("00000000 01000000 00000000"));
        r.Resolver = &world;
        TSpellLevelList list;
        EXPECT_THROW(list.LoadFromStream(r), EStreamError) << count;
    }
}

TEST(SpellRecord, BaseSpellIsByteExactAfterTheAffectedRecord) {
    TWorld world;
    TBaseSpell spell;
    spell.SetName("Fireball");
    TSpellLevel* level = spell.SpellLevels.Add();
    level->BaseClass = world.FindOrCreateClass("Wizard");
    level->Level = 3;
    spell.School = "Evocation";
    spell.SaveEffect = 2;
    spell.SaveType = 2;
    spell.SaveFlags = 1;
    spell.SpellResistance = 1;
    spell.SpellSpare = 9;
    spell.SpellResistanceFlags = 2;
    spell.Components = 7;
    spell.Range = "Long";
    spell.CastTime = "1";
    spell.Area = "A";
    spell.Duration = "D";
    spell.Target = "T";
    spell.Effect = "E";
    // The level list comes directly after the inherited record, then the school, seven numbers and
    // six texts. The numbers include repeated values, so SpellSpare with 9 and Components with 7
    // help to show a shifted field.
    const std::string expected =
        AffectedPrefix("Fireball") +
        Hex("01000000 06000000 57697A617264 03000000 00000000"               // one level: Wizard 3
            "09000000 45766F636174696F6E"                                    // Evocation
            "02000000 02000000 01000000 01000000 09000000 02000000 07000000" // save .. components
            "04000000 4C6F6E67 01000000 31 01000000 41"                      // Long, 1, A
            "01000000 44 01000000 54 01000000 45");                          // D, T, E
    EXPECT_EQ(ToHex(Saved(spell)), ToHex(expected));
}

TEST(SpellRecord, BaseSpellRoundTripRestoresEveryField) {
    TWorld world;
    TBaseSpell spell;
    spell.SetName("Bless");
    spell.SetDescription("Allies gain +1");
    spell.Extra = 4;
    TSpellLevel* cleric = spell.SpellLevels.Add();
    cleric->BaseClass = world.FindOrCreateClass("Cleric");
    cleric->Level = 1;
    TSpellLevel* domain = spell.SpellLevels.Add();
    domain->Domain = "Good";
    domain->Level = 2;
    spell.School = "Enchantment";
    spell.SaveEffect = 3;
    spell.SaveType = 3;
    spell.SaveFlags = 2;
    spell.SpellResistance = 2;
    // A negative number checks that the sign survives, as the field is stored like any other
    // integer.
    spell.SpellSpare = -5;
    spell.SpellResistanceFlags = 3;
    spell.Components = 0x3F;
    spell.Range = "50 ft.";
    spell.CastTime = "1 action";
    spell.Area = "burst";
    spell.Duration = "1 min./level";
    spell.Target = "allies";
    spell.Effect = "morale";
    const std::string bytes = Saved(spell);

    TBaseSpell back;
    ReadAll(back, bytes, world);
    EXPECT_EQ(back.GetName(), "Bless");
    EXPECT_EQ(back.GetDescription(), "Allies gain +1");
    EXPECT_EQ(back.Extra, 4);
    ASSERT_EQ(back.SpellLevels.Count(), 2);
    // Comparing with the original entry's pointer works because both spells use the same world.
    EXPECT_EQ(back.SpellLevels[0]->BaseClass, cleric->BaseClass);
    EXPECT_EQ(back.SpellLevels[0]->Level, 1);
    EXPECT_EQ(back.SpellLevels[1]->BaseClass, nullptr);
    EXPECT_EQ(back.SpellLevels[1]->Domain, "Good");
    EXPECT_EQ(back.SpellLevels[1]->Level, 2);
    EXPECT_EQ(back.School, "Enchantment");
    EXPECT_EQ(back.SaveEffect, 3);
    EXPECT_EQ(back.SaveType, 3);
    EXPECT_EQ(back.SaveFlags, 2);
    EXPECT_EQ(back.SpellResistance, 2);
    EXPECT_EQ(back.SpellSpare, -5);
    EXPECT_EQ(back.SpellResistanceFlags, 3);
    EXPECT_EQ(back.Components, 0x3F);
    EXPECT_EQ(back.Range, "50 ft.");
    EXPECT_EQ(back.CastTime, "1 action");
    EXPECT_EQ(back.Area, "burst");
    EXPECT_EQ(back.Duration, "1 min./level");
    EXPECT_EQ(back.Target, "allies");
    EXPECT_EQ(back.Effect, "morale");

    ExpectEveryTruncationFails<TBaseSpell>(bytes, world);
}

TEST(SpellRecord, TrainedSpellIsByteExactAndResolvesItsSpellByName) {
    TWorld world;
    TBaseSpell* missile = world.FindOrCreateSpell("Magic Missile");
    TSpellList list;
    // The constructor enters the spell in the list, which then owns it, so the test does not
    // delete it.
    auto* known = new TTrainedSpell(missile, &list);
    known->SpellLevel = 1.0;
    known->Tag = 2;
    EXPECT_EQ(known->GetName(), "Magic Missile");
    EXPECT_EQ(known->GetDisplayValue(), 1.0);
    // The level is an 8-byte double, here 1.0, and the spell itself is represented by its name at
    // the end.
    const std::string bytes =
        Hex("02000000 00000000 0000000000000000 00000000 00000000 FFFFFFFF" // common record
            "000000000000F03F"                                              // level 1.0
            "0D000000 4D61676963204D697373696C65");                         // Magic Missile
    EXPECT_EQ(ToHex(Saved(*known)), ToHex(bytes));

    // A trained spell may exist without a base spell; its name is then empty until a record
    // supplies one.
    TTrainedSpell back(nullptr, nullptr);
    EXPECT_EQ(back.GetName(), "");
    ReadAll(back, bytes, world);
    EXPECT_EQ(back.BaseSpell, missile);
    EXPECT_EQ(back.SpellLevel, 1.0);
    EXPECT_EQ(back.Tag, 2);
    // Resolving the name finds the existing spell and does not add a second one.
    EXPECT_EQ(world.Spells.Count(), 1);

    ExpectEveryTruncationFails(bytes, [&](TDNDStream& s) {
        s.Resolver = &world;
        // Each shortened record is read into a new object, which must be given the resolver's
        // stream again because every attempt has its own.
        TTrainedSpell t(nullptr, nullptr);
        t.LoadFromStream(s);
    });
}

TEST(SpellRecord, TrainedSpellWithoutASpellCannotBeStored) {
    TTrainedSpell orphan(nullptr, nullptr);
    TDNDStream w;
    // The record identifies the spell by name, so without one there is nothing to write, and the
    // save throws instead of producing a record that could not be resolved.
    EXPECT_THROW(orphan.SaveToStream(w), EStreamError);
}

// ---- Lists

TEST(SpellList, TrainedSpellsAreReplacedByNewOnesTheListOwns) {
    TWorld world;
    TSpellList saved;
    for (const char* name : {"Sleep", "Light"}) {
        auto* spell = new TTrainedSpell(world.FindOrCreateSpell(name), &saved);
        // Sleep gets level 1 and Light level 0, so the two entries can be told apart by level as
        // well as name.
        spell->SpellLevel = name[0] == 'S' ? 1 : 0;
    }
    const std::string bytes = Saved(saved);

    TSpellList list;
    // This entry is already in the list and must be gone after the load, which leaves two entries
    // and not three.
    new TTrainedSpell(world.FindOrCreateSpell("Old"), &list);
    ReadAll(list, bytes, world);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list[0]->GetName(), "Sleep");
    EXPECT_EQ(list[0]->SpellLevel, 1);
    EXPECT_EQ(list[1]->GetName(), "Light");
    // Loaded entries point back to the list they were read into. They need this to remove
    // themselves when they are deleted.
    EXPECT_EQ(list[0]->OwnerList, &list);

    list.SortByName();
    EXPECT_EQ(list[0]->GetName(), "Light");
    // The entry leaves the list in its destructor, so the list does not keep a dangling pointer or
    // delete it again later. The remaining entry moves to index 0.
    delete list[0]; // an entry takes itself out of its list
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0]->GetName(), "Sleep");

    ExpectEveryTruncationFails<TSpellList>(bytes, world);
}

TEST(SpellList, FullListDefinesTheCampaignsSpellsAndNameListsReferToThem) {
    TWorld source;
    source.FindOrCreateSpell("Haste")->School = "Transmutation";
    source.FindOrCreateSpell("Slow")->School = "Transmutation";
    TDNDStream full, names;
    // The second argument picks the layout: true writes whole spells, false just their names. The
    // reader must be called with the same value.
    source.Spells.SaveToStream(full, true);
    source.Spells.SaveToStream(names, false);

    TWorld world;
    TDNDStream r = TDNDStream::FromBytes(full.Bytes());
    r.Resolver = &world;
    // The world resolves names and also owns the list being filled, so a spell created by the
    // lookup must not be added again by the loader.
    world.Spells.LoadFromStream(r, true);
    EXPECT_TRUE(r.AtEnd());
    ASSERT_EQ(world.Spells.Count(), 2); // the campaign's own list gets each spell once
    TBaseSpell* haste = world.Spells[0];
    EXPECT_EQ(haste->GetName(), "Haste");
    EXPECT_EQ(haste->School, "Transmutation");

    TBaseSpellList references;
    TDNDStream rn = TDNDStream::FromBytes(names.Bytes());
    rn.Resolver = &world;
    references.LoadFromStream(rn, false);
    ASSERT_EQ(references.Count(), 2);
    // A name list gives back the campaign's own spell objects, so the count of its spells stays at
    // 2.
    EXPECT_EQ(references[0], haste);
    EXPECT_EQ(world.Spells.Count(), 2);
}

// ---- Availability

TEST(SpellAvailability, FollowsTheClassEntriesUpToTheHighestSpellLevel) {
    TWorld world;
    TBaseClass* wizard = world.FindOrCreateClass("Wizard");
    TBaseClass* sorcerer = world.FindOrCreateClass("Sorcerer");
    TBaseClass* cleric = world.FindOrCreateClass("Cleric");
    TBaseSpell spell;
    // Each entry carries either a class or a domain here, which is why the domain call passes a
    // null class.
    auto add = [&](TBaseClass* cls, const std::string& domain, int32_t level) {
        TSpellLevel* l = spell.SpellLevels.Add();
        l->BaseClass = cls;
        l->Domain = domain;
        l->Level = level;
    };
    add(wizard, "", 5);
    add(wizard, "", 3); // the lower of two entries for one class counts
    add(sorcerer, "", 3);
    add(nullptr, "Fire", 1);

    struct Case {
        // A wizard with highest level 2 gets nothing, since the lower of its two entries is 3. The
        // last row has a null class and the domain entry has one too, yet two nulls must not count
        // as a match.
        TBaseClass* cls;
        int32_t highest; // -1: cannot cast
        bool available;
        int32_t level;
    } cases[] = {
        {wizard, 3, true, 3},   {wizard, 2, false, 0}, {wizard, 9, true, 3},   {wizard, -1, false, 0},
        {sorcerer, 3, true, 3}, {cleric, 9, false, 0}, {nullptr, 9, false, 0}, // a domain entry has no class
    };
    for (const Case& c : cases) {
        TTrainedClass trained(c.cls, nullptr);
        // Levels up to the highest get 0 and the rest -1. A 0 still means the level can be cast,
        // whereas -1 means it cannot; with highest -1 every level is closed.
        for (int32_t i = 0; i < TOtherPoints::SpellLevels; ++i)
            trained.OtherPoints.SetArcane(i, i <= c.highest ? 0 : -1);
        // Confirms that the setup gives the intended highest level before availability is judged
        // by it.
        ASSERT_EQ(HighestSpellLevel(trained), c.highest);
        const std::string label =
            (c.cls ? c.cls->GetName() : "no class") + " up to " + std::to_string(c.highest);
        EXPECT_EQ(spell.IsAvailableTo(trained), c.available) << label;
        // An unavailable spell reports level 0, which is also a real spell level, so callers need
        // IsAvailableTo to tell the two apart.
        EXPECT_EQ(spell.SpellLevelFor(trained), c.level) << label;
    }
}

TEST(SpellAvailability, DomainSpellNeedsTheExactDomainName) {
    TBaseSpell spell;
    // Only the domain is set; the entry has no class, and its level plays no part in this query.
    spell.SpellLevels.Add()->Domain = "Fire";
    EXPECT_TRUE(spell.IsDomainSpell("Fire"));
    EXPECT_FALSE(spell.IsDomainSpell("fire"));
    EXPECT_FALSE(spell.IsDomainSpell("Water"));
    EXPECT_FALSE(TBaseSpell().IsDomainSpell(""));
}

// ---- Prohibited schools

TEST(ProhibitedSchoolChoices, IllusionistGetsEveryPairWithoutIllusion) {
    // Six schools are left without Illusion, which makes 15 pairs. Transmutation with Necromancy
    // is never offered, so 14 remain.
    const std::vector<std::string> expected = {
        "Abjuration, Conjuration",   "Abjuration, Enchantment",    "Abjuration, Evocation",
        "Abjuration, Transmutation", "Abjuration, Necromancy",     "Conjuration, Enchantment",
        "Conjuration, Evocation",    "Conjuration, Transmutation", "Conjuration, Necromancy",
        "Enchantment, Evocation",    "Enchantment, Transmutation", "Enchantment, Necromancy",
        "Evocation, Transmutation",  "Evocation, Necromancy",
    };
    EXPECT_EQ(ProhibitedSchoolChoices("Illusion"), expected);
    EXPECT_EQ(ProhibitedSchoolChoices("iLLUSION"), expected);
}

TEST(ProhibitedSchoolChoices, ListsForEachSchool) {
    // This is the order in which schools are offered. It is not alphabetical, as Transmutation
    // stands before Necromancy, and the check on pairs below relies on it.
    static const std::vector<std::string> sequence = {
        "Abjuration", "Conjuration", "Enchantment", "Evocation", "Illusion", "Transmutation", "Necromancy"};
    // Necromancy and Transmutation get 15 because the excluded pair contains the school itself and
    // is already gone. Divination is treated differently and gets the seven schools singly instead
    // of in pairs.
    struct Case {
        const char* school;
        size_t count;
        const char* first;
        const char* last;
    } cases[] = {
        {"abjuration", 14, "Conjuration, Enchantment", "Illusion, Necromancy"},
        {"Conjuration", 14, "Abjuration, Enchantment", "Illusion, Necromancy"},
        {"ENCHANTMENT", 14, "Abjuration, Conjuration", "Illusion, Necromancy"},
        {"Evocation", 14, "Abjuration, Conjuration", "Illusion, Necromancy"},
        {"illusion", 14, "Abjuration, Conjuration", "Evocation, Necromancy"},
        {"necromancy", 15, "Abjuration, Conjuration", "Illusion, Transmutation"},
        {"Transmutation", 15, "Abjuration, Conjuration", "Illusion, Necromancy"},
        {"Divination", 7, "Abjuration", "Necromancy"},
    };
    // Installed for the whole loop so that the check at the end can show that no known school
    // raised a message.
    ScriptedUi ui;
    for (const Case& c : cases) {
        const std::vector<std::string> choices = ProhibitedSchoolChoices(c.school);
        // This stops the test on a wrong size, so front and back are not called on an empty list.
        ASSERT_EQ(choices.size(), c.count) << c.school;
        EXPECT_EQ(choices.front(), c.first) << c.school;
        EXPECT_EQ(choices.back(), c.last) << c.school;
        // The table mixes upper and lower case, so both the school and each choice are lowered
        // before searching one in the other.
        std::string own = c.school;
        std::transform(own.begin(), own.end(), own.begin(), ::tolower);
        for (const std::string& choice : choices) {
            std::string lower = choice;
            std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
            EXPECT_EQ(lower.find(own), std::string::npos) << c.school << ": " << choice;
            EXPECT_NE(choice, "Transmutation, Necromancy");
            // A pair names the earlier school of the sequence first.
            size_t comma = choice.find(", ");
            // Divination's choices are single schools without a comma and have no order to check.
            if (comma == std::string::npos) continue;
            auto at = [&](const std::string& s) {
                return std::find(sequence.begin(), sequence.end(), s) - sequence.begin();
            };
            // The second name starts two characters after the comma, past the blank. In "Illusion,
            // Necromancy" the positions are 4 and 6.
            EXPECT_LT(at(choice.substr(0, comma)), at(choice.substr(comma + 2))) << choice;
        }
    }
    EXPECT_TRUE(ui.Ui.Messages.empty());
}

TEST(ProhibitedSchoolChoices, UnknownSchoolShowsTheLowerCasedNameAndGivesNone) {
    // The interface must be in place before the calls, because an unknown school is reported
    // through it while the caller just receives an empty list.
    ScriptedUi ui;
    EXPECT_TRUE(ProhibitedSchoolChoices("Universal").empty());
    EXPECT_TRUE(ProhibitedSchoolChoices("").empty());
    // Each call leaves one message, in call order, and an empty name is reported like any other
    // unknown one.
    EXPECT_EQ(ui.Ui.Messages, (std::vector<std::string>{"InitProhibited: Illegal Group (universal)",
                                                        "InitProhibited: Illegal Group ()"}));
}

// Tests of the races model: race abilities, races and race lists.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "campaign/World.h"
#include "model/Races.h"
#include "persistence/DNDStream.h"
#include "support/TestSupport.h"

namespace {
// Tag 0, Group 0, Value 0, the name, no description, no image.
const std::string InfravisionBytes = "00000000 00000000 0000000000000000 0B000000 496E667261766973696F6E"
                                     "00000000 FFFFFFFF";

// An elf of size Small with two abilities, the bonus skill point and one level of adjustment.
void MakeElf(TBaseRace& elf) {
    // The fields are set so that each shows up in the record: size Small is stored as 3, the flag
    // as 1 and the adjustment as 2.
    elf.SetName("Elf");
    elf.FavoredClass = "Wizard";
    elf.Size = Small;
    elf.RaceFlags = TBaseRace::BonusSkillPointFlag;
    elf.LevelAdjustment = 2;
    for (const char* name : {"Infravision", "Keen Senses"}) {
        // The race creates the ability, but it joins the list only through the explicit Add below,
        // after its name is set.
        TRaceAbility* ability = elf.NewAbility();
        ability->SetName(name);
        elf.RaceAbilities.Add(ability);
    }
}

// Collects the names in list order and keeps duplicates, so a comparison also reveals reordering
// or repeated reading.
std::vector<std::string> AbilityNames(const TBaseRace& race) {
    std::vector<std::string> names;
    for (TRaceAbility* ability : race.RaceAbilities)
        names.push_back(ability->GetName());
    return names;
}
} // namespace

TEST(RaceAbility, RecordIsTheCommonRecord) {
    TRaceAbility ability;
    ability.SetName("Infravision");
    EXPECT_EQ(ToHex(Saved(ability)), ToHex(Hex(InfravisionBytes)));
    // A new ability is used for each shortened record, so no attempt sees what an earlier one had
    // read.
    ExpectEveryTruncationFails(Saved(ability), [](TDNDStream& s) { TRaceAbility().LoadFromStream(s); });
}

TEST(Race, RecordIsByteExact) {
    TBaseRace elf;
    MakeElf(elf);
    TRaceAbility keen;
    keen.SetName("Keen Senses");
    // The order is the inherited part, favoured class, size, ability count, the abilities, then
    // flags and level adjustment. The two numbers after Wizard are thus size 3 and count 2.
    const std::string expected = AffectedPrefix("Elf") + Str("Wizard") + I32(3) + I32(2) +
                                 Hex(InfravisionBytes) + Saved(keen) + I32(1) + I32(2);
    EXPECT_EQ(ToHex(Saved(elf)), ToHex(expected));
    // The names are indexed by the size constants, so changing the order of one without the other
    // breaks this lookup.
    EXPECT_STREQ(SizeNames[Diminutive], "Diminutive");
    EXPECT_STREQ(SizeNames[Fine], "Fine");
    EXPECT_STREQ(SizeNames[Colossal], "Colossal");
}

TEST(Race, RoundTripKeepsAbilitiesInOrderAndReadingAppendsToThem) {
    TBaseRace elf;
    MakeElf(elf);
    elf.SetDescription("graceful");
    elf.Abilities.SetDexBase(2);
    const std::string bytes = Saved(elf);

    TWorld world;
    TBaseRace* back = world.FindOrCreateRace("Elf");
    TDNDStream s = Reader(bytes, world);
    back->LoadFromStream(s);
    EXPECT_TRUE(s.AtEnd());
    // Saving the loaded race again must give the same bytes, which covers stored fields not
    // compared one by one below.
    EXPECT_EQ(Saved(*back), bytes);
    EXPECT_EQ(back->GetDescription(), "graceful");
    EXPECT_EQ(back->FavoredClass, "Wizard");
    EXPECT_EQ(back->Size, Small);
    EXPECT_EQ(back->RaceFlags, 1);
    EXPECT_EQ(back->LevelAdjustment, 2);
    EXPECT_EQ(back->Abilities.DexBase(), 2);
    EXPECT_EQ(AbilityNames(*back), (std::vector<std::string>{"Infravision", "Keen Senses"}));
    EXPECT_NE(back->RaceAbilities[0], elf.RaceAbilities[0]); // new objects, owned by the race

    // The ability list is not emptied before reading.
    TDNDStream again = Reader(bytes, world);
    // Single values are simply overwritten, but the two abilities are added again, giving four.
    // Code that reloads a race in place has to empty the list first.
    back->LoadFromStream(again);
    EXPECT_EQ(AbilityNames(*back),
              (std::vector<std::string>{"Infravision", "Keen Senses", "Infravision", "Keen Senses"}));
}

TEST(RaceList, NameAndFullLists) {
    TWorld source;
    MakeElf(*source.FindOrCreateRace("Elf"));
    source.FindOrCreateRace("Dwarf")->LevelAdjustment = 1;
    TDNDStream w;
    source.Races.SaveToStream(w, true);

    TWorld world;
    TDNDStream full = Reader(w.Bytes(), world);
    // The list being filled belongs to the resolver, so each race must appear once: two entries,
    // not four.
    world.Races.LoadFromStream(full, true);
    EXPECT_TRUE(full.AtEnd());
    ASSERT_EQ(world.Races.Count(), 2);
    TBaseRace* elf = world.FindOrCreateRace("Elf");
    EXPECT_EQ(world.Races[0], elf);
    EXPECT_EQ(AbilityNames(*elf), (std::vector<std::string>{"Infravision", "Keen Senses"}));
    EXPECT_EQ(world.FindOrCreateRace("Dwarf")->LevelAdjustment, 1);

    TDNDStream n;
    source.Races.SaveToStream(n, false);
    // A name list holds just the count and the names; abilities and other fields are left out.
    EXPECT_EQ(ToHex(n.Bytes()), ToHex(I32(2) + Str("Elf") + Str("Dwarf")));
    TBaseRaceList named;
    TDNDStream names = Reader(n.Bytes(), world);
    named.LoadFromStream(names, false);
    // Reading names gives the campaign's existing race, not a new one, and the campaign list does
    // not grow.
    EXPECT_EQ(named[0], elf);
    EXPECT_EQ(world.Races.Count(), 2);
}

TEST(RaceRecords, TruncatedOrAbsurdRecordsFail) {
    TWorld world;
    TBaseRace elf;
    MakeElf(elf);
    const std::string bytes = Saved(elf);
    ExpectEveryTruncationFails(bytes, [&world](TDNDStream& s) {
        s.Resolver = &world;
        TBaseRace().LoadFromStream(s);
    });

    // The ability count sits after the inherited part, the favoured class and the size.
    const size_t countAt = AffectedPrefix("Elf").size() + Str("Wizard").size() + 4;
    // The real count is 2. With 3, only the eight bytes of flags and adjustment are left after the
    // second ability, too few for a third one.
    for (int32_t count : {-1, 3, 0x7FFFFFFF}) {
        std::string broken = bytes;
        // Four bytes replace four, so everything behind the count keeps its position.
        broken.replace(countAt, 4, I32(count));
        TDNDStream s = Reader(broken, world);
        TBaseRace race;
        EXPECT_THROW(race.LoadFromStream(s), EStreamError) << count;
    }
}

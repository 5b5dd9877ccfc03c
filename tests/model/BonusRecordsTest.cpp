/*
 * Tests the records of numeric bonuses (abilities, saving throws and other points) along with the
 * helpers for modifiers, text fields and dice. For the records, the tests follow the same path:
 * set values, merge with Add, compare minimums with Satisfies, then save and load. Add sums some
 * fields and keeps the higher value in others, and the tests fix which rule applies where. Loading
 * also accepts older layouts, told apart by the first four bytes. Expected bytes are written out
 * in full, with numbers as 32-bit little-endian values.
 */
#include <climits>
#include <stdexcept>

#include <gtest/gtest.h>

#include "model/BonusRecords.h"
#include "model/Random.h"
#include "persistence/DNDStream.h"
#include "support/TestSupport.h"

TEST(BonusHelpers, AbilityModifierAndSplitField) {
    // The expected values match score / 2 - 5 in integer division: 9 gives 4 - 5 = -1 and 18 gives
    // 9 - 5 = 4. Division truncates towards zero, so -1 gives 0 - 5 = -5, the same as 0 and 1, and
    // -3 gives -1 - 5 = -6. Rounding down instead would change the results for negative odd
    // scores.
    for (auto [score, modifier] :
         {std::pair{10, 0}, {9, -1}, {1, -5}, {18, 4}, {11, 0}, {0, -5}, {-1, -5}, {-3, -6}})
        EXPECT_EQ(AbilityModifier(score), modifier) << score;

    struct Case {
        const char* text;
        const char* head;
        const char* rest;
    } cases[] = {{"DR|magic|5", "DR", "magic|5"},
                 {"plain", "plain", ""},
                 {"|x", "", "x"},
                 {"a|", "a", ""},
                 {"", "", ""}};
    for (const Case& c : cases) {
        // SplitField changes its argument, so each case works on a copy. It returns the part
        // before the first bar and leaves the part after it, without the bar. With no bar the
        // whole text is returned and the argument becomes empty, so "a" and "a|" look the same to
        // the caller.
        std::string text = c.text;
        EXPECT_EQ(SplitField(text), c.head) << c.text;
        EXPECT_EQ(text, c.rest) << c.text;
    }
}

TEST(BonusHelpers, DropLowestRollsUseTheDiceInOrder) {
    for (uint32_t seed : {1u, 7u, 99u}) {
        Random::Seed(seed);
        int d[5];
        for (int& x : d)
            x = Random::Die(6);
        // Seeding again with the same value replays the same dice, so the function under test must
        // see exactly the rolls recorded in d.
        Random::Seed(seed);
        // Only the first four dice matter here. Rolls of 4, 2, 6 and 1 would sum to 13, and
        // dropping the 1 leaves 12.
        int low = std::min({d[0], d[1], d[2], d[3]});
        EXPECT_EQ(Roll4d6DropLowest(), d[0] + d[1] + d[2] + d[3] - low);
        Random::Seed(seed);
        int sorted[5];
        std::copy(d, d + 5, sorted);
        std::sort(sorted, sorted + 5);
        // After the ascending sort the two lowest dice are at indexes 0 and 1, so the upper three
        // make up the result.
        EXPECT_EQ(Roll5d6DropTwoLowest(), sorted[2] + sorted[3] + sorted[4]);
    }
}

TEST(Abilities, StackingSatisfiesAndNotification) {
    TAbilities a, b;
    int changes = 0;
    a.OnChange = [&] { ++changes; };
    a.SetStrBase(12);
    a.SetStrBase(12); // same value: no notification
    a.SetDexEnhancement(2);
    // Two real changes were made, Strength and the Dexterity enhancement; the repeated 12 did not
    // count.
    EXPECT_EQ(changes, 2);
    b.SetStrBase(2);
    b.SetDexEnhancement(4);
    b.SetConEnhancement(1);
    // Base values add up, 12 + 2 = 14, while enhancements do not stack: of 2 and 4 the higher 4
    // remains.
    a.Add(b);
    EXPECT_EQ(a.StrBase(), 14);
    EXPECT_EQ(a.DexEnhancement(), 4);
    EXPECT_EQ(a.ConEnhancement(), 1);
    EXPECT_EQ(a.DexModifier(), -3); // 0 + 4 -> -3
    a.Clear();
    // The count rises by one across Add and Clear taken together.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(a.StrBase(), 0);

    // Only the first failing ability is reported.
    HintCollector hint;
    TAbilities need, have;
    need.SetStrBase(13);
    need.SetChaBase(20);
    have.SetStrBase(12);
    // Charisma 0 is below 20 as well, but the text stops at Strength.
    EXPECT_FALSE(need.Satisfies(have));
    EXPECT_EQ(hint.Text(), "Str 13+");
    have.SetStrBase(13);
    have.SetChaBase(20);
    have.SetDexEnhancement(-5); // enhancements are not compared
    EXPECT_TRUE(need.Satisfies(have));
}

TEST(Abilities, RecordLayoutsAndTruncation) {
    TAbilities a;
    for (int i = 0; i < 6; ++i) {
        // The six abilities are reached by index, with bases 10 to 15 and enhancements 1 to 6, so
        // a value stored in the wrong place shows up.
        a.SetBase(i, 10 + i);
        a.SetEnhancementValue(i, i + 1);
    }
    // A four-byte marker comes first, then all six bases, then all six enhancements.
    const std::string bytes = Hex("0100FFFF 0A000000 0B000000 0C000000 0D000000 0E000000 0F000000"
                                  "01000000 02000000 03000000 04000000 05000000 06000000");
    EXPECT_EQ(ToHex(Saved(a)), ToHex(bytes));
    TAbilities back;
    ReadAll(back, bytes);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(back.GetBase(i), 10 + i);
        EXPECT_EQ(back.GetEnhancementValue(i), i + 1);
    }
    // Older layout: six base values; the enhancements stay as they were.
    ReadAll(back, Hex("11000000 10000000 0F000000 0E000000 0D000000 0C000000"));
    EXPECT_EQ(back.StrBase(), 17);
    EXPECT_EQ(back.ChaBase(), 12);
    // The 6 comes from the earlier read into this same object, so it must not be replaced by a
    // fresh one here.
    EXPECT_EQ(back.ChaEnhancement(), 6);
    ExpectEveryTruncationFails(bytes, [](TDNDStream& s) { TAbilities().LoadFromStream(s); });
}

TEST(SavingThrows, StackingAndReports) {
    TSavingThrows a, b;
    a.SetFortBase(2);
    a.SetWillLuck(1);
    a.SetRefMisc(1);
    a.SetFortEnhancement(3);
    b.SetFortBase(1);
    b.SetWillLuck(2);
    b.SetRefMisc(1);
    b.SetFortEnhancement(1);
    // Base and misc values add up, while enhancement and luck keep the higher value. Fortitude
    // becomes base 2 + 1 = 3 plus enhancement 3, giving 6; Will has only the higher luck of 2;
    // Reflex has misc 1 + 1 = 2.
    a.Add(b);
    EXPECT_EQ(a.FortBase(), 3);
    EXPECT_EQ(a.FortEnhancement(), 3);
    EXPECT_EQ(a.WillLuck(), 2);
    EXPECT_EQ(a.RefMisc(), 2);
    EXPECT_EQ(a.Fortitude(), 6);
    EXPECT_EQ(a.Will(), 2);
    EXPECT_EQ(a.Reflex(), 2);

    HintCollector hint;
    TSavingThrows need, have;
    need.SetWillBase(2);
    need.SetRefBase(2);
    have.SetRefMisc(5); // only base values count
    EXPECT_FALSE(need.Satisfies(have));
    // Every failing save is listed, unlike abilities, where the first one ends the report. The
    // misc bonus of 5 does not help against a required base of 2.
    EXPECT_EQ(hint.Text(), "Willpower 2, Refex 2");
    HintCollector::Reset();
    need.SetFortBase(1);
    EXPECT_FALSE(need.Satisfies(have));
    // Fortitude appears between the other two although it was set last: the order of the text is
    // fixed and differs from the stored order.
    EXPECT_EQ(hint.Text(), "Willpower 2, Fortitude 1, Refex 2");
}

TEST(SavingThrows, RecordLayoutsAndTruncation) {
    TSavingThrows t;
    // Fortitude, Reflex, Will in every group: misc 1 2 3, base 4 5 6, enhancement 7 8 9, luck 10 11 12.
    t.SetFortMisc(1), t.SetRefMisc(2), t.SetWillMisc(3);
    t.SetFortBase(4), t.SetRefBase(5), t.SetWillBase(6);
    t.SetFortEnhancement(7), t.SetRefEnhancement(8), t.SetWillEnhancement(9);
    t.SetFortLuck(10), t.SetRefLuck(11), t.SetWillLuck(12);
    // The marker differs from the one in the layout below without misc values, and that difference
    // tells the loader whether the misc group is present.
    const std::string bytes = Hex("0000FFFF 01000000 02000000 03000000 04000000 05000000 06000000"
                                  "07000000 08000000 09000000 0A000000 0B000000 0C000000");
    EXPECT_EQ(ToHex(Saved(t)), ToHex(bytes));
    TSavingThrows back;
    ReadAll(back, bytes);
    EXPECT_EQ(back.WillMisc(), 3);
    EXPECT_EQ(back.RefBase(), 5);
    EXPECT_EQ(back.WillEnhancement(), 9);
    EXPECT_EQ(back.FortLuck(), 10);

    // The layout without misc values.
    TSavingThrows mid;
    ReadAll(mid,
            Hex("0100FFFF 04000000 05000000 06000000 07000000 08000000 09000000 0A000000 0B000000 0C000000"));
    // Misc values are absent from this layout, so a new object keeps its zeros.
    EXPECT_EQ(mid.FortMisc(), 0);
    EXPECT_EQ(mid.WillBase(), 6);
    EXPECT_EQ(mid.WillLuck(), 12);
    // The oldest layout: three base values, Fortitude, Reflex, Will.
    TSavingThrows old;
    // There is no marker here, so the first four bytes are already the Fortitude value.
    ReadAll(old, Hex("03000000 01000000 02000000"));
    EXPECT_EQ(old.FortBase(), 3);
    EXPECT_EQ(old.RefBase(), 1);
    EXPECT_EQ(old.WillBase(), 2);
    ExpectEveryTruncationFails(bytes, [](TDNDStream& s) { TSavingThrows().LoadFromStream(s); });
}

TEST(OtherPoints, IndexedEntriesRefuseOutOfRangeWithTheirMessage) {
    TOtherPoints p;
    using Get = int32_t (TOtherPoints::*)(int32_t) const;
    using Set = void (TOtherPoints::*)(int32_t, int32_t);
    // One row for each indexed field: its accessors, its number of entries, and the name that must
    // appear in the exception text.
    struct Case {
        Get get;
        Set set;
        int32_t size;
        const char* name;
    } cases[] = {
        {&TOtherPoints::GetToHit, &TOtherPoints::SetToHit, 5, "ToHit"},
        {&TOtherPoints::GetDamage, &TOtherPoints::SetDamage, 5, "Damage"},
        {&TOtherPoints::GetBareHandToHit, &TOtherPoints::SetBareHandToHit, 5, "BareHandToHit"},
        {&TOtherPoints::GetArcane, &TOtherPoints::SetArcane, 10, "Arcane"},
        {&TOtherPoints::GetDivine, &TOtherPoints::SetDivine, 10, "Divine"},
        {&TOtherPoints::GetKnownArcane, &TOtherPoints::SetKnownArcane, 10, "KnownArcane"},
        {&TOtherPoints::GetNonStackingAC, &TOtherPoints::SetNonStackingAC, 10, "NonStackingAC"},
    };
    for (const Case& c : cases) {
        // The tested indexes are the nearest invalid ones on either side: for a size of 5 these
        // are -1 and 5, while 4 must still work.
        for (int32_t bad : {-1, c.size}) {
            try {
                (p.*c.get)(bad);
                // Reached only when the call did not throw, so a missing range check is reported
                // instead of passing silently.
                ADD_FAILURE() << c.name << " accepted " << bad;
            } catch (const DNDException& e) {
                EXPECT_EQ(std::string(e.what()), std::string("Get") + c.name + " out of Range");
            }
            try {
                (p.*c.set)(bad, 1);
                ADD_FAILURE() << c.name << " accepted " << bad;
            } catch (const DNDException& e) {
                EXPECT_EQ(std::string(e.what()), std::string("Set") + c.name + " out of Range");
            }
        }
        (p.*c.set)(c.size - 1, 7);
        EXPECT_EQ((p.*c.get)(c.size - 1), 7) << c.name;
    }
    // Attack enhancement has three entries, 0 to 2. It stands outside the table because only the
    // throw is checked, not its type or message.
    EXPECT_ANY_THROW(p.SetAttackEnhancement(3, 1));
}

TEST(OtherPoints, AddSumsOrTakesTheHighestAndOverflowThrows) {
    TOtherPoints a, b;
    a.SetNonStackingAC(0, 4);
    b.SetNonStackingAC(0, 6);
    a.SetGeneralAC(1);
    b.SetGeneralAC(2);
    a.SetMagicResistance(12);
    b.SetMagicResistance(10);
    a.SetToHit(1, 3);
    b.SetToHit(1, 2);
    b.SetDivine(2, 1);
    b.SetAttackEnhancement(2, 3);
    b.Specials = {"SPECIAL|CLASSSKILL|Spot", "DR|magic|5"};
    int changes = 0;
    a.OnChange = [&] { ++changes; };
    // General AC and attack bonuses add up (1 + 2 = 3 and 3 + 2 = 5), but non-stacking AC and
    // magic resistance keep the higher value, 6 and 12. Several fields change, yet listeners are
    // told once.
    a.Add(b);
    EXPECT_EQ(a.GetNonStackingAC(0), 6);
    EXPECT_EQ(a.GeneralAC(), 3);
    EXPECT_EQ(a.MagicResistance(), 12);
    EXPECT_EQ(a.GetToHit(1), 5);
    EXPECT_EQ(a.GetDivine(2), 1);
    EXPECT_EQ(a.GetAttackEnhancement(2), 3);
    EXPECT_EQ(a.Specials, (std::vector<std::string>{"SPECIAL|CLASSSKILL|Spot", "DR|magic|5"}));
    EXPECT_EQ(changes, 1);

    TOtherPoints big, one;
    big.SetHitPoints(INT32_MAX);
    one.SetHitPoints(1);
    // INT32_MAX + 1 does not fit, and the sum must be refused by an exception instead of wrapping
    // to a negative number.
    EXPECT_THROW(big.Add(one), std::overflow_error);
}

TEST(OtherPoints, SatisfiesComparesTheListedMinimumsOnly) {
    TOtherPoints need, have;
    need.SetCharacterLevel(5);
    need.SetToHit(0, 6); // checked elsewhere, not here
    have.SetCharacterLevel(5);
    EXPECT_TRUE(need.Satisfies(have));
    using Setter = void (TOtherPoints::*)(int32_t);
    for (Setter set :
         {&TOtherPoints::SetSkillPoints, &TOtherPoints::SetClassFeats, &TOtherPoints::SetClassBonusFeats,
          &TOtherPoints::SetSpeed, &TOtherPoints::SetHitPoints, &TOtherPoints::SetGeneralAC,
          &TOtherPoints::SetCharacterLevel}) {
        // A fresh pair for each setter leaves a single field different, so each failure can be
        // traced to that field. An equal value is enough to pass.
        TOtherPoints n, h;
        (n.*set)(1);
        EXPECT_FALSE(n.Satisfies(h));
        (h.*set)(1);
        EXPECT_TRUE(n.Satisfies(h));
    }
}

TEST(OtherPoints, SpecialEntries) {
    TOtherPoints p;
    // Entries have the form kind|name|value. For DR and ENHANCEMENT, kind and name together
    // identify an entry and the higher value is kept, so magic and silver exist side by side.
    p.AddSpecial("DR|magic|10");
    p.AddSpecial("DR|magic|5"); // lower: no change
    EXPECT_EQ(p.Specials, (std::vector<std::string>{"DR|magic|10"}));
    p.AddSpecial("SPECIAL|CLASSSKILL|Spot");
    p.AddSpecial("DR|magic|15"); // higher: replaced in place
    EXPECT_EQ(p.Specials, (std::vector<std::string>{"DR|magic|15", "SPECIAL|CLASSSKILL|Spot"}));
    p.AddSpecial("SPECIAL|CLASSSKILL|Spot"); // other kinds append, even when equal
    EXPECT_EQ(p.Specials.size(), 3u);
    p.AddSpecial("DR|silver|10");
    p.AddSpecial("ENHANCEMENT|Strength|2");
    p.AddSpecial("ENHANCEMENT|Strength|4");
    p.AddSpecial("ENHANCEMENT|Bow|x"); // nothing to compare with yet: appended unchanged
    // This finds the entry for Bow and has to compare 3 with its "x", which is not a number, so it
    // throws. The "x" itself was accepted earlier because there was no entry to compare it with.
    EXPECT_THROW(p.AddSpecial("ENHANCEMENT|Bow|3"), std::invalid_argument);
    // The failed call leaves the magic entry as it was; the lookup below still gives 15.
    EXPECT_THROW(p.AddSpecial("DR|magic|lots"), std::invalid_argument);

    EXPECT_EQ(p.GetSpecial("DR", "magic"), "15");
    EXPECT_EQ(p.GetSpecial("DR", "cold iron"), "");
    EXPECT_EQ(p.GetEnhancement("Strength"), 4);
    EXPECT_EQ(p.GetEnhancement("Bow"), 0); // not a number
    EXPECT_EQ(p.GetEnhancement("Dex"), 0);
    // Each entry is turned round to value/name, and they are joined in the order they were added.
    EXPECT_EQ(p.DamageReductionText(), "15/magic, 10/silver");
    EXPECT_EQ(TOtherPoints().DamageReductionText(), "");

    TOtherPoints skills;
    skills.Specials = {"SPECIAL|CLASSSKILL|Craft (alchemy)", "SPECIAL|CLASSSKILL|Craft",
                       "SPECIAL|CLASSSKILL|Spot"};
    EXPECT_FALSE(skills.IsClassSkill("Craft")); // answered by the first entry that begins with it
    EXPECT_TRUE(skills.IsClassSkill("Craft (alchemy)"));
    EXPECT_TRUE(skills.IsClassSkill("Spot"));
    EXPECT_FALSE(skills.IsClassSkill("Listen"));
}

namespace {
// A record with a distinct value in every stored field, and the bytes it must give.
void Fill(TOtherPoints& p) {
    p.SetSkillPoints(1);
    p.SetMagicResistance(2);
    for (int i = 0; i < 3; ++i)
        p.SetAttackEnhancement(i, 3 + i), p.SetDamageEnhancement(i, 6 + i);
    p.SetConcealment(9);
    p.SetCover(10);
    p.Specials = {"DR|magic|5", "x"};
    p.SetClassFeats(11);
    p.SetClassBonusFeats(12);
    p.SetHitPoints(13);
    p.SetGeneralAC(14);
    for (int i = 0; i < 10; ++i)
        p.SetNonStackingAC(i, 20 + i);
    p.SetCharacterLevel(30);
    p.SetSpeed(31);
    p.SetClassAbilities(32);
    p.SetInitiative(33);
    p.SetBonusCasterLevels(34);
    for (int i = 0; i < 5; ++i)
        p.SetToHit(i, 40 + i), p.SetDamage(i, 50 + i), p.SetBareHandToHit(i, 60 + i);
    // Divine gets 90 to 99 although the expected bytes hold no such values, which proves that the
    // field is left out when saving.
    for (int i = 0; i < 10; ++i)
        p.SetArcane(i, 70 + i), p.SetKnownArcane(i, 80 + i), p.SetDivine(i, 90 + i);
}

// After the marker come ten numbers, then the count of special entries, each as a length and its
// characters. Attack rows are interleaved as to-hit, damage and bare-hand to-hit: 40, 50, 60, then
// 41, 51, 61. The last section opens with the highest spell level, not a count, so 9 is followed
// by ten pairs of arcane and known arcane.
const std::string OtherPointsBytes =
    Hex("0100FFFF 01000000 02000000 03000000 04000000 05000000 06000000 07000000 08000000 09000000 0A000000"
        "02000000 0A000000 44527C6D616769637C35 01000000 78"
        "0B000000 0C000000 0D000000 0E000000"
        "14000000 15000000 16000000 17000000 18000000 19000000 1A000000 1B000000 1C000000 1D000000"
        "1E000000 1F000000 20000000 21000000 22000000"
        "05000000 28000000 32000000 3C000000 29000000 33000000 3D000000 2A000000 34000000 3E000000"
        "2B000000 35000000 3F000000 2C000000 36000000 40000000"
        "09000000 46000000 50000000 47000000 51000000 48000000 52000000 49000000 53000000 4A000000 54000000"
        "4B000000 55000000 4C000000 56000000 4D000000 57000000 4E000000 58000000 4F000000 59000000");
} // namespace

TEST(OtherPoints, RecordIsByteExactAndRoundTripsAllButDivine) {
    TOtherPoints p;
    Fill(p);
    EXPECT_EQ(ToHex(Saved(p)), ToHex(OtherPointsBytes));
    TOtherPoints back;
    ReadAll(back, OtherPointsBytes);
    // Saving again must give the same bytes, which covers every stored field without reading each
    // one.
    EXPECT_EQ(ToHex(Saved(back)), ToHex(OtherPointsBytes));
    EXPECT_EQ(back.Specials, p.Specials);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(back.GetDivine(i), 0);
}

TEST(OtherPoints, OlderLayoutsFewerAttacksAndSpellLevels) {
    // No marker: the first value is SkillPoints, no resistances or special entries; then 2 attacks
    // and spell levels 0 to 1 only.
    const std::string older =
        Hex("07000000 0B000000 0C000000 0D000000 0E000000"
            "00000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000 01000000 00000000"
            "1E000000 1F000000 20000000 21000000 22000000"
            "02000000 28000000 32000000 3C000000 29000000 33000000 3D000000"
            "01000000 46000000 50000000 47000000 51000000");
    TOtherPoints p;
    ReadAll(p, older);
    EXPECT_EQ(p.SkillPoints(), 7);
    EXPECT_EQ(p.ClassFeats(), 11);
    EXPECT_EQ(p.GetNonStackingAC(8), 1);
    EXPECT_EQ(p.BonusCasterLevels(), 34);
    EXPECT_EQ(p.GetBareHandToHit(1), 61);
    // Only attacks 0 and 1 are in the record, so the third keeps the default of the new object;
    // the same holds for spell level 2 below.
    EXPECT_EQ(p.GetToHit(2), 0);
    EXPECT_EQ(p.GetKnownArcane(1), 81);
    EXPECT_EQ(p.GetArcane(2), 0);
    EXPECT_TRUE(p.Specials.empty());

    // A negative highest spell level means no pairs follow.
    std::string none = older.substr(0, older.size() - 20) + I32(-1);
    TOtherPoints q;
    // The 20 bytes cut off are the highest spell level and two pairs of 8 bytes each. With -1 in
    // their place the record ends straight after that number.
    ReadAll(q, none);
    EXPECT_EQ(q.GetArcane(0), 0);
}

TEST(OtherPoints, BrokenRecordsFailCleanly) {
    ExpectEveryTruncationFails(OtherPointsBytes, [](TDNDStream& s) { TOtherPoints().LoadFromStream(s); });
    // Offsets into the full record. The marker and ten numbers take 44 bytes. The special entries
    // use 4 + 14 + 5, followed by 4, 10 and 5 numbers, or 76 bytes, which gives 143. Five attacks
    // of 12 bytes fill the 60 before the spell level.
    const size_t specialsCount = 44, attackCount = 143, spellCount = attackCount + 4 + 60;
    // Overwrites four bytes in a copy, so the length stays the same and the failure can come only
    // from the changed number.
    auto patched = [](size_t at, int32_t value) {
        std::string b = OtherPointsBytes;
        b.replace(at, 4, I32(value));
        return b;
    };
    // Guards the offsets: if the layout shifts, the test stops here instead of damaging some other
    // field.
    ASSERT_EQ(OtherPointsBytes.substr(attackCount, 4), I32(5));
    ASSERT_EQ(OtherPointsBytes.substr(spellCount, 4), I32(9));
    // Covers values just past the limits, such as 6 attacks where 5 fit, as well as negative
    // counts and lengths larger than the remaining data. The offset specialsCount + 4 is the
    // length of the first string.
    struct Case {
        std::string bytes;
        const char* expected;
    } cases[] = {
        {patched(attackCount, 6), "attack count 6"},
        {patched(attackCount, -1), "attack count -1"},
        {patched(spellCount, 10), "highest spell level 10"},
        {patched(specialsCount, 0x7FFFFFFF), "impossible count 2147483647"},
        {patched(specialsCount, -3), "negative count -3"},
        {patched(specialsCount + 4, -2), "negative string length -2"},
        {patched(specialsCount + 4, 1000), "inside a string of 1000 bytes"},
    };
    for (const Case& c : cases) {
        TDNDStream s = TDNDStream::FromBytes(c.bytes, "record");
        try {
            TOtherPoints().LoadFromStream(s);
            ADD_FAILURE() << c.expected;
        } catch (const EStreamError& e) {
            // The message has to name the rejected value and, as the next check requires, mention
            // a byte, so a bad record can be diagnosed from the text.
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("byte"), std::string::npos) << e.what();
        }
    }
}

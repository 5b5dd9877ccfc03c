/*
 * Checks the search filter, which splits typed text into words, folds case and accents, and
 * accepts an entry when each word occurs in its name or its description. A table of cases drives
 * the plain-string form of Matches, one generated test per row. The other tests look at the folded
 * words themselves, at folding over the single-byte range, and at trained objects, whose match
 * also draws on the campaign object they were built from.
 */
#include <gtest/gtest.h>

#include "model/Feats.h"
#include "model/Skills.h"
#include "model/Spells.h"
#include "model/TextSearch.h"

namespace {

// Windows-1252 bytes from an escaped literal: "\xE9" is é.
struct TMatchCase {
    const char* Label;
    const char* Typed;
    const char* Name;
    const char* Description;
    bool Matches;
};

// "cleave extra" passes with one word from the name and one from the description. "cleavean" fails
// because the end of "Cleave" and the start of "An extra" are not run together.
const TMatchCase MatchCases[] = {
    {"NoWordsPassEverything", "  ", "Cleave", "", true},
    {"NamePart", "clea", "Cleave", "", true},
    {"LetterCase", "POWER attack", "Power Attack", "", true},
    {"DescriptionPart", "extra melee", "Cleave", "You get an extra melee attack.", true},
    {"EveryWordSomewhere", "cleave extra", "Cleave", "An extra attack.", true},
    {"OneWordMissing", "cleave ranged", "Cleave", "An extra melee attack.", false},
    {"WordsAcrossNameAndDescriptionDoNotJoin", "cleavean", "Cleave", "An extra attack.", false},
    {"AccentInName", "elan", "\xC9l\xE2n", "", true},
    {"AccentTyped", "\xE9l\xE2n", "Elan", "", true},
    {"CapitalAccentTyped", "\xC9LAN", "\xE9lan", "", true},
    {"Ligatures", "aether strasse", "\xC6ther",
     "Stra\xDF"
     "e",
     true},
    {"CurlyQuoteTypedStraight", "mordenkainen's", "Mordenkainen\x92s Sword", "", true},
    {"NoMatch", "fireball", "Cleave", "An extra attack.", false},
    {"TabsAndNewlinesSeparate", "extra\tmelee\n", "Cleave", "Extra melee attack.", true},
};

class TextFilterMatches : public testing::TestWithParam<TMatchCase> {};

TEST_P(TextFilterMatches, NameOrDescription) {
    const TMatchCase& c = GetParam();
    EXPECT_EQ(TTextFilter(c.Typed).Matches(c.Name, c.Description), c.Matches);
}

// The label becomes part of the test's name, so it must be unique and hold no blanks or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, TextFilterMatches, testing::ValuesIn(MatchCases),
                         [](const testing::TestParamInfo<TMatchCase>& info) { return info.param.Label; });

TEST(TextFilter, WordsAreFoldedAndSplitOnBlanks) {
    EXPECT_TRUE(TTextFilter().Empty());
    EXPECT_TRUE(TTextFilter(" \t ").Empty());
    // The no-break space \xA0 separates words like a blank. The literal is broken after it because
    // a hex escape takes in every hex digit that follows, and B and A are such digits; \x65 is a
    // plain e for the same reason.
    EXPECT_EQ(TTextFilter(" Fire\xA0"
                          "BALL  \xC9p\xE9\x65 ")
                  .Words(),
              (std::vector<std::string>{"fire", "ball", "epee"}));
    // Every byte of the code page folds to itself or to plain lower-case letters and signs.
    for (int b = 1; b < 256; ++b) {
        const std::string folded = FoldForSearch(std::string(1, static_cast<char>(b)));
        ASSERT_FALSE(folded.empty()) << b;
        // Folding twice must change nothing, or text that is already folded would stop matching
        // itself.
        EXPECT_EQ(FoldForSearch(folded), folded) << b;
    }
}

// Trained objects are found by their campaign object's text, as the rows describe them.
TEST(TextFilter, TrainedObjectsMatchTheirCampaignObjectsDescription) {
    const auto describe = [](auto& object, const char* name, const char* description) {
        object.SetName(name);
        object.SetDescription(description);
    };
    TBaseFeat feat;
    describe(feat, "Weapon Focus", "+1 bonus on attack rolls");
    TBaseSkill skill;
    describe(skill, "Knowledge", "Recall lore");
    TBaseSpell spell;
    describe(spell, "Sleep", "Puts creatures into a magical slumber");
    TFeatList feats;
    TSkillList skills;
    TSpellList spells;
    auto* focus = new TTrainedFeat(&feat, &feats);
    focus->Parameter = "Longsword";
    auto* arcana = new TTrainedSkill(&skill, &skills);
    arcana->SubSkill = "arcana";
    auto* sleep = new TTrainedSpell(&spell, &spells);

    EXPECT_EQ(RowDescription(*focus), "+1 bonus on attack rolls");
    // "longsword" comes from the feat's own parameter and "attack" from the campaign feat's
    // description.
    EXPECT_TRUE(TTextFilter("longsword attack").Matches(*focus));
    EXPECT_TRUE(TTextFilter("arcana lore").Matches(*arcana));
    EXPECT_TRUE(TTextFilter("slumber").Matches(*sleep));
    EXPECT_FALSE(TTextFilter("slumber").Matches(*focus));
    EXPECT_EQ(RowDescription(feat), "+1 bonus on attack rolls");
}

} // namespace

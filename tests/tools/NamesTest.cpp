// The syllable name maker and the random name generator.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/Random.h"
#include "tools/DefaultName.h"
#include "tools/NameLists.h"
#include "tools/RandomName.h"

namespace {

// A capital, then lower-case letters, never three non-vowels in a row.
bool HasSyllableShape(const std::string& name) {
    // A name needs at least three characters, so an empty string fails here and never counts as a
    // syllable name.
    if (name.size() < 3 || name[0] < 'A' || name[0] > 'Z') return false;
    int run = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        if (i > 0 && (name[i] < 'a' || name[i] > 'z')) return false;
        // The run counts the capital too and starts again at each vowel. "Linda" peaks at two with
        // "nd" and passes; "Ashcroft" reaches three at "shc" and fails.
        run = IsNameVowel(name[i]) ? 0 : run + 1;
        if (run > 2) return false;
    }
    return true;
}

} // namespace

TEST(DefaultName, IsACapitalAndTwoToFourSyllablesWithoutThreeNonVowelsInARow) {
    std::set<std::string> distinct;
    for (uint32_t seed = 0; seed < 2000; ++seed) {
        // Seeding inside the loop makes each name the first one drawn after its seed, so the set
        // below compares seeds rather than successive draws.
        Random::Seed(seed);
        std::string name = MakeDefaultName();
        EXPECT_TRUE(HasSyllableShape(name)) << name;
        EXPECT_LE(name.size(), 17u) << name; // a letter and four syllables of at most four letters
        distinct.insert(name);
    }
    // At most 99 of the 2000 seeds may give a name already seen.
    EXPECT_GT(distinct.size(), 1900u);
}

TEST(DefaultName, RepeatsWithTheSeed) {
    Random::Seed(99);
    // Braces evaluate their elements from left to right, so both vectors hold the draws in the
    // same order.
    std::vector<std::string> first{MakeDefaultName(), MakeDefaultName(), MakeDefaultName()};
    Random::Seed(99);
    std::vector<std::string> again{MakeDefaultName(), MakeDefaultName(), MakeDefaultName()};
    EXPECT_EQ(first, again);
}

TEST(RandomNames, KindsDrawFromTheirListOrTheSyllableMaker) {
    // Four non-vowels in a row: never a syllable name.
    const TRandomNames names({"ENGSTROM\t"}, {"ASHCROFT\t"});
    struct Case {
        TNameKind Kind;
        std::set<std::string> FromList; // the entry as written and reversed
        double ListShare;               // of all names
    } cases[] = {{TNameKind::Male, {"Engstrom", "Mortsgne"}, 2.0 / 3},
                 {TNameKind::Female, {"Ashcroft", "Tforchsa"}, 2.0 / 3},
                 {TNameKind::Neuter, {}, 0.0}};
    // One seed serves all three kinds, so reordering the cases or adding a draw changes the names
    // that later kinds get.
    Random::Seed(5);
    for (const Case& c : cases) {
        int fromList = 0;
        const int draws = 48 * 100;
        for (int round = 0; round < 100; ++round) {
            std::vector<std::string> drawn = names.DrawNames(c.Kind);
            ASSERT_EQ(drawn.size(), 48u);
            for (const std::string& name : drawn) {
                // Both spellings of a list entry fail the shape check, so the two sources can't be
                // confused. A list name in the wrong case, such as "ENGSTROM", lands in the else
                // branch and fails there.
                if (c.FromList.count(name)) {
                    ++fromList;
                } else {
                    EXPECT_TRUE(HasSyllableShape(name)) << name;
                }
            }
        }
        // With 4800 draws, a share of two thirds is 3200 names, and the tolerance allows 144
        // either way.
        EXPECT_NEAR(double(fromList) / draws, c.ListShare, 0.03) << static_cast<int>(c.Kind);
    }
}

TEST(RandomNames, OneListNameInTenIsReversed) {
    const TRandomNames names({"JAMES\t"}, {});
    Random::Seed(11);
    int plain = 0, reversed = 0;
    for (int i = 0; i < 6000; ++i) {
        std::string name = names.DrawName(TNameKind::Male);
        plain += name == "James";
        reversed += name == "Semaj";
    }
    // Syllable names are left out of the divisor, so the ratio is taken among list names only.
    // About 4000 of the 6000 draws come from the list, some 400 of them reversed.
    EXPECT_NEAR(double(reversed) / (plain + reversed), 0.1, 0.02);
}

TEST(RandomNames, ListEntriesAreTrimmedAndCapitalisedOnce) {
    const TRandomNames names({" \tMARY-ANN\t\r"}, {});
    Random::Seed(3);
    std::set<std::string> seen;
    for (int i = 0; i < 300; ++i)
        if (std::string name = names.DrawName(TNameKind::Male); name.find('-') != std::string::npos)
            seen.insert(name);
    // Syllable names contain no hyphen, so the filter leaves only list names. Only the first
    // letter is a capital, also after the hyphen and in the reversed form. The exact match needs
    // both forms to turn up within the 300 draws.
    EXPECT_EQ(seen, (std::set<std::string>{"Mary-ann", "Nna-yram"}));
}

TEST(RandomNames, RepeatWithTheSeed) {
    const TRandomNames names({"JAMES\t", "JOHN\t", "ROBERT\t"}, {"LINDA\t", "SUSAN\t"});
    Random::Seed(21);
    auto first = names.DrawNames(TNameKind::Female);
    // The first call has advanced the generator, so it must be seeded again before the second.
    Random::Seed(21);
    EXPECT_EQ(names.DrawNames(TNameKind::Female), first);
}

TEST(RandomNames, WithoutAListItsNamesAreSyllableNames) {
    const TRandomNames names({}, {"LINDA\t"});
    Random::Seed(1);
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(HasSyllableShape(names.DrawName(TNameKind::Male)));
}

// The lists are built in from data/names, byte for byte; the program needs no folder for them.
TEST(RandomNames, BuiltInListsAreTheShippedFiles) {
    for (const auto& [file, text] :
         {std::pair{"male-names.txt", MaleNamesText()}, std::pair{"female-names.txt", FemaleNamesText()}}) {
        // Binary mode keeps line ends untranslated, which a byte-for-byte comparison needs.
        std::ifstream in(std::filesystem::path(VESSMARK_DATA_DIR) / "names" / file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_TRUE(text == bytes) << file;
    }
    const TRandomNames& names = TRandomNames::Shipped();
    EXPECT_EQ(names.MaleNames().size(), 1219u);
    EXPECT_EQ(names.FemaleNames().size(), 3944u);
    // Stored entries keep their trailing tab; it is gone only from the names that are drawn.
    EXPECT_EQ(names.MaleNames().front(), "JAMES\t");
    EXPECT_EQ(names.FemaleNames()[2], "LINDA\t");
    // regex_match must cover the whole entry, so an empty entry, a stray carriage return or a
    // missing tab fails.
    const std::regex form("[A-Z]+\t");
    for (const auto* list : {&names.MaleNames(), &names.FemaleNames()})
        for (const std::string& entry : *list)
            EXPECT_TRUE(std::regex_match(entry, form)) << entry;
}

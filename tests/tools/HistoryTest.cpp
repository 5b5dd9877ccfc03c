// The background story generator, driven by seeds.
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "campaign/World.h"
#include "engine/Character.h"
#include "model/Random.h"
#include "tools/History.h"

namespace {

// Four non-vowels in a row: never a syllable name.
const TRandomNames Names({"ENGSTROM\t"}, {"ASHCROFT\t"});

// Stories of one character for the seeds 0 to count - 1.
std::vector<std::string> Stories(const TWorld& world, int32_t gender, int count = 3000) {
    TPronouns p = PronounsFor(gender);
    std::vector<std::string> stories;
    for (int seed = 0; seed < count; ++seed) {
        // Seeding before each story makes story n depend on seed n and the arguments alone, so the
        // counts below repeat from run to run.
        Random::Seed(static_cast<uint32_t>(seed));
        THistory history(world, Names, "Mira", p.Subject, p.Possessive, p.Object, false);
        stories.push_back(history.Story());
    }
    return stories;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Counts stories, not occurrences: a story holding the part twice adds 1.
int CountContaining(const std::vector<std::string>& stories, const std::string& part) {
    int n = 0;
    for (const auto& s : stories)
        n += Contains(s, part);
    return n;
}

// Every word of the text in lower case, without punctuation.
std::set<std::string> Words(const std::string& text) {
    std::set<std::string> words;
    std::string word;
    // The added blank ends the last word; without it a text ending in a letter would lose that
    // word.
    for (char c : text + " ") {
        // An apostrophe belongs to the word, so "Mira's" gives "mira's" and no stray "s". The cast
        // keeps a negative char from reaching isalpha, where it would be undefined.
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '\'') {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (!word.empty()) {
            words.insert(word);
            word.clear();
        }
    }
    return words;
}

// With a single race and a single skill in the campaign, a drawn one can be looked for by its
// exact name.
struct CampaignWithOneRaceAndSkill {
    TWorld World;
    CampaignWithOneRaceAndSkill() {
        World.FindOrCreateRace("Elf");
        World.FindOrCreateSkill("Tumble");
    }
};

} // namespace

TEST(History, RepeatsWithTheSeed) {
    TWorld world;
    EXPECT_EQ(Stories(world, 1, 5), Stories(world, 1, 5));
    std::vector<std::string> stories = Stories(world, 1, 50);
    // At least 46 of the 50 stories must differ, which leaves room for a few chance repeats but
    // not for a generator that ignores the seed.
    EXPECT_GT(std::set<std::string>(stories.begin(), stories.end()).size(), 45u);
}

TEST(History, SixPartsInOrderWithTheCharactersName) {
    CampaignWithOneRaceAndSkill c;
    // Birth, then "<name> grew up <place>.", then upbringing, childhood, adulthood and friends; the
    // friends part ends the story with one of its sentences.
    static const std::regex shape(
        "Mira('s)? [\\s\\S]*?\\. Mira grew up (in|on|near) [a-z ]+\\. [\\s\\S]*("
        "Mira's closest friend is [\\s\\S]*\\.|Mira has a large number of close friends\\.|"
        "Mira has some friends, none close\\.|Mira has no close friends\\.)");
    // regex_match must fit the whole story, so it has to begin with "Mira" and end with a full
    // stop. The pattern uses [\s\S] because a plain dot does not match a line break.
    for (const std::string& story : Stories(c.World, 0, 500))
        EXPECT_TRUE(std::regex_match(story, shape)) << story;
}

// Works in both directions: no story may hold a pronoun from Foreign, and over the 800 stories of
// a gender each pronoun in Own must turn up at least once.
TEST(History, PronounsFollowTheGender) {
    TWorld world;
    struct Case {
        int32_t Gender;
        std::set<std::string> Own, Foreign;
    } cases[] = {{0, {"he", "his", "him"}, {"she", "her", "it"}},
                 {1, {"she", "her"}, {"he", "his", "him", "it"}},
                 {2, {"it"}, {"he", "his", "him", "she", "her"}}};
    for (const Case& c : cases) {
        std::set<std::string> used;
        // Taken by value, since the fixed phrases are cut out of the story before it is split into
        // words. The first occurrence of each phrase is removed.
        for (std::string story : Stories(world, c.Gender, 800)) {
            // The wizard who summons the character is a he; an animal and a bad attitude are an it;
            // two fragments say "her" and "his" whatever the gender.
            for (const char* fixed : {"fight for him.", "befriended it.", "befriended with it.",
                                      "corrected it ", "making her aware", "account of his personality"})
                if (size_t at = story.find(fixed); at != std::string::npos)
                    story.erase(at, std::string(fixed).size());
            std::set<std::string> words = Words(story);
            for (const std::string& foreign : c.Foreign)
                ASSERT_FALSE(words.count(foreign)) << "gender " << c.Gender << ": " << story;
            used.insert(words.begin(), words.end());
        }
        for (const std::string& own : c.Own)
            EXPECT_TRUE(used.count(own)) << own;
    }
    // Lower case as generated, also at the start of the upbringing sentence.
    EXPECT_GT(CountContaining(Stories(world, 2, 300), "it was raised by it parents"), 0);
}

TEST(History, ADeadParentNeverRaisesTheCharacter) {
    TWorld world;
    int motherDied = 0, raisedByFather = 0;
    for (const std::string& story : Stories(world, 1)) {
        if (!Contains(story, "Mira's mother died during her birth.")) continue;
        ++motherDied;
        EXPECT_FALSE(Contains(story, "by her parents")) << story;
        EXPECT_FALSE(Contains(story, "by her mother")) << story;
        // Adds at most 1 for a story, even when both phrases stand in it.
        raisedByFather +=
            Contains(story, "raised by her father") || Contains(story, "mentored by her father");
    }
    // More than a tenth of the 3000 stories must have the dead mother. Without these two counts
    // the loop would pass when the sentence is never written.
    EXPECT_GT(motherDied, 300);
    EXPECT_GT(raisedByFather, 100);
    // The same seeds give the same stories again, now searched for a dead father.
    for (const std::string& story : Stories(world, 1)) {
        if (Contains(story, "Mira's father died protecting")) {
            EXPECT_FALSE(Contains(story, "her parents")) << story;
        }
    }
}

TEST(History, WithoutParentsMostUpbringingsAreEmpty) {
    TWorld world;
    int empty = 0;
    for (uint32_t seed = 0; seed < 500; ++seed) {
        Random::Seed(seed);
        THistory history(world, Names, "Mira", "she", "her", "her", false);
        // Both flags are set by hand and Upbringing is called on its own, so all 500 seeds test a
        // character without parents instead of the few whose story would lead there.
        history.MotherAlive = history.FatherAlive = false;
        std::string text = history.Upbringing();
        empty += text.empty();
        EXPECT_FALSE(Contains(text, "parents") || Contains(text, "her mother") ||
                     Contains(text, "her father"))
            << text;
    }
    EXPECT_GT(empty, 250); // rolls 2 to 65 and 75 to 77 write nothing
}

TEST(History, EmptyPartsLeaveTwoBlanks) {
    TWorld world;
    // When a part is empty, the blanks on either side of it meet, which gives the full stop with
    // two blanks searched for here.
    EXPECT_GT(CountContaining(Stories(world, 0, 500), ".  "), 50); // empty adulthoods are common
}

TEST(History, NamesRacesAndSkillsComeFromTheListsAndTheCampaign) {
    CampaignWithOneRaceAndSkill c;
    std::vector<std::string> stories = Stories(c.World, 1);
    EXPECT_GT(CountContaining(stories, "closest friend is a female Elf named Ashcroft."), 0);
    EXPECT_GT(CountContaining(stories, "closest friend is a male Elf named Engstrom."), 0);
    EXPECT_GT(CountContaining(stories, "skill at Tumble, which"), 0);
    EXPECT_GT(CountContaining(stories, "first encountered Elf."), 0);
    // Women, sisters, men and brothers get names of their own kind.
    for (const std::string& story : stories) {
        // "Mortsgne" and "Tforchsa" are the two listed names spelled backwards, so a wrong name is
        // caught in either direction. The male phrases start with "is a" because "male Elf named
        // Ashcroft" is also found inside "female Elf named Ashcroft", which is right.
        for (const char* wrong :
             {"female Elf named Engstrom", "female Elf named Mortsgne", "sister named Engstrom",
              "sister named Mortsgne", "is a male Elf named Ashcroft", "is a male Elf named Tforchsa",
              "brother named Ashcroft", "brother named Tforchsa"})
            EXPECT_FALSE(Contains(story, wrong)) << story;
    }
    EXPECT_GT(CountContaining(stories, "sister named Ashcroft "), 0);

    // A campaign without races and skills has nothing to draw, so the placeholders stay in the
    // text.
    TWorld empty;
    std::vector<std::string> bare = Stories(empty, 1);
    EXPECT_GT(CountContaining(bare, "a female [Race] named"), 0);
    EXPECT_GT(CountContaining(bare, "skill at [Skill], which"), 0);
}

TEST(History, FragmentsAreWrittenAsTheyStand) {
    // Whatever the gender, these fragments say "her" and "his"; one lacks its full stop and one
    // its blank.
    for (int32_t gender : {0, 2}) {
        // Gender 1 is left out because "her" would be its ordinary pronoun and prove nothing; for
        // "his" it is gender 2 that shows the word is fixed.
        std::vector<std::string> stories = Stories(TWorld(), gender, 3000);
        EXPECT_GT(CountContaining(stories, "took a large trip, making her aware of the areas afar."), 0);
        EXPECT_GT(CountContaining(stories, " but was rejected on account of his personality."), 0);
    }
    std::vector<std::string> men = Stories(TWorld(), 0, 3000);
    // Each fragment is looked for as it stands and its tidied form is ruled out, so correcting the
    // text makes this test fail.
    EXPECT_GT(CountContaining(men, ",who teached him all the basics."), 0);
    EXPECT_EQ(CountContaining(men, ", who teached"), 0);
    EXPECT_GT(CountContaining(men, " who learned him the virtues of [deity] "), 0);
    EXPECT_EQ(CountContaining(men, "the virtues of [deity]."), 0);
}

// A gender outside 0 to 2, such as 3 or -1, gets the same pronouns as 2.
TEST(History, PronounsForEveryGender) {
    struct Case {
        int32_t Gender;
        const char *Subject, *Possessive, *Object;
    } cases[] = {{0, "he", "his", "him"},
                 {1, "she", "her", "her"},
                 {2, "it", "it", "it"},
                 {3, "it", "it", "it"},
                 {-1, "it", "it", "it"}};
    for (const Case& c : cases) {
        TPronouns p = PronounsFor(c.Gender);
        EXPECT_EQ(p.Subject, c.Subject) << c.Gender;
        EXPECT_EQ(p.Possessive, c.Possessive) << c.Gender;
        EXPECT_EQ(p.Object, c.Object) << c.Gender;
    }
}

TEST(History, TraitsAreDrawnFromTheThirty) {
    std::set<std::string> drawn;
    Random::Seed(11);
    for (int i = 0; i < 600; ++i)
        drawn.insert(RandomTrait());
    // Comparing the sets checks both sides: nothing outside the table is drawn, and none of its
    // entries is missed. An even draw gives about 600 / 30 = 20 of each.
    EXPECT_EQ(drawn, std::set<std::string>(Traits, Traits + TraitCount));
    // The set above says nothing about order, so the first, an inner and the last position are
    // checked by name.
    EXPECT_EQ(std::string(Traits[0]), "Big Spender");
    EXPECT_EQ(std::string(Traits[10]), "Patriot");
    EXPECT_EQ(std::string(Traits[29]), "Blind");
}

TEST(History, ForACharacterUsesItsNameGenderAndCampaign) {
    CampaignWithOneRaceAndSkill c;
    TCharacter hero(c.World);
    hero.SetName("Ann");
    hero.Gender = 1;
    THistory history = THistory::ForCharacter(hero, Names);
    EXPECT_EQ(history.Name, "Ann");
    EXPECT_EQ(history.Possessive, "Ann's");
    EXPECT_EQ(history.SubjectPronoun, "she");
    EXPECT_EQ(history.PossessivePronoun, "her");
    EXPECT_EQ(history.ObjectPronoun, "her");
    EXPECT_FALSE(history.DarkUpbringing);
    EXPECT_TRUE(history.MotherAlive && history.FatherAlive);
    Random::Seed(4);
    // rfind from position 0 can match at the very start alone, so 0 means the story begins with
    // "Ann".
    EXPECT_EQ(history.Story().rfind("Ann", 0), 0u);
}

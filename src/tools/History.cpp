/*
 * Writes a random life story as a chain of sentences: birth, region, upbringing, childhood,
 * adulthood and friends. Each part rolls dice and picks fragments by the result, filling in the
 * name and pronouns given to the constructor. Birth may record a parent's death, which Upbringing
 * reads, so the two must run in that order. Personal names come from the name source, races and
 * skills from the world's lists. Bracketed words such as [deity] are part of the finished text and
 * are not filled in here.
 */
#include "tools/History.h"

#include "campaign/World.h"
#include "engine/Character.h"
#include "model/Races.h"
#include "model/Random.h"
#include "model/Skills.h"

namespace {

// A uniform draw from 0 to n - 1.
int32_t D(int32_t n) { return Random::Below(n); }

// The names every other guardian, friend or creature gets: the name window's first kind.
constexpr TNameKind AnyName = TNameKind::Male;

// An entry's weight is the number of times it is listed: "in a forested area" stands three times,
// so it comes up 3 times in 17. The size must agree with the die in Region.
const char* const Regions[17] = {
    "in a swampy area",   "on temperate grasslands", "on beautifull grasslands",
    "in a desert",        "in a tundric area",       "in a forested area",
    "in a large jungle",  "in a hilly region",       "in a mountainous region",
    "near a lake",        "near the coast",          "near the sea",
    "near the ocean",     "on arctic hills",         "in a large tropical jungle",
    "in a forested area", "in a forested area"};

// Each begins with a blank because Upbringing appends it straight to the place.
const char* const Surroundings[7] = {" not far from a forbidden forest",     " not far from a hostile race",
                                     " not far from a mysterious structure", " not far from a grand city",
                                     " which fell under constant attack",    " far from other civilisations",
                                     " infused with magical energies"};

// The last eight attitudes are listed twice and so are twice as likely: "noble" has 2 chances in
// 26, "stubborn" 1. Childhood rolls the matching D(26).
const char* const Attitudes[26] = {
    "hatefull", "vengefull", "stubborn", "explosive", "careless", "tempramental", "vane",
    "apathic",  "satanic",   "fearfull", "loving",    "loving",   "caring",       "caring",
    "fun",      "fun",       "angelic",  "angelic",   "amusing",  "amusing",      "noble",
    "noble",    "friendly",  "friendly", "forgiving", "forgiving"};

const char* const Guilds[8] = {"a guild of fighters", "the [king's] army",       "a guild of spellcasters",
                               "a craftguild",        "a guild of thieves",      "a band of adventurers",
                               "a band of thieves",   "a syndicate of merchants"};

// Expects a roll from 0 to 99. The first tests run upward, so each bound also means "above the one
// before": 13 to 16 give the streets. The town at the end is the most common result, with 43 of
// the 100 rolls.
std::string UpbringingPlace(int32_t roll) {
    if (roll <= 10) return "in a small hamlet";
    if (roll <= 12) return "deep in a forest";
    if (roll <= 16) return "on the streets";
    if (roll <= 20) return "in a tribal community";
    if (roll <= 25) return "in a pacifistic community";
    if (roll <= 28) return "in a dwarven city";
    switch (roll) {
    case 30:
        return "in a castle";
    case 31:
        return "on a boat";
    case 32:
        return "on a harbour";
    case 33:
        return "on a small isle";
    case 34:
        return "on frozen planes";
    case 35:
        return "in a hamstercage";
    case 36:
        return "in a clerigy";
    case 37:
        return "in a church";
    case 38:
        return "in a monistary";
    case 39:
        return "in a wizardstower";
    default:
        break;
    }
    if (roll >= 82 && roll <= 84) return "in a frontier town";
    if (roll >= 85 && roll <= 88) return "in a fortress";
    if (roll == 89) return "on the ethereal plane";
    if (roll >= 90) return "in a citadel";
    return "in a town called [townname]"; // 29 and 40 to 81
}

// Seven mentors, drawn by weight.
std::string Mentor() {
    static const struct {
        const char* Text;
        int32_t Weight;
    } mentors[] = {{"an insane mage", 3},      {"a cobbler", 3}, {"a hunter", 3}, {"a scolar", 3},
                   {"a respected warrior", 3}, {"a thief", 2},   {"a monk", 2}};
    // The die equals the sum of the weights, five times 3 plus twice 2. A roll of 16 loses 3 five
    // times, arrives at the thief as 1 and is below 2, so the thief is chosen; 17 arrives there as
    // 2 and passes on to the monk. Changing a weight means changing the die.
    int32_t roll = D(19);
    for (const auto& m : mentors) {
        if (roll < m.Weight) return m.Text;
        roll -= m.Weight;
    }
    // Not reached while the weights add up to the die; it gives the function a result on this path
    // too.
    return mentors[6].Text;
}

} // namespace

// The order in each result is subject, possessive, object. Any gender other than 0 and 1 gets "it"
// for all three.
TPronouns PronounsFor(int32_t gender) {
    switch (gender) {
    case 1:
        return {"she", "her", "her"};
    case 0:
        return {"he", "his", "him"};
    default:
        return {"it", "it", "it"};
    }
}

// Drawn with equal chance by the traits dice.
const char* const Traits[TraitCount] = {"Big Spender",
                                        "Bigot",
                                        "Clumsy",
                                        "Code of Behavior",
                                        "has debt",
                                        "Family Duties",
                                        "Phobia: crowds",
                                        "Phobia: darkness",
                                        "Phobia: enclosed spaces",
                                        "Phobia: fear",
                                        "Patriot",
                                        "Phobia: heights",
                                        "Phobia: insects",
                                        "Phobia: magic",
                                        "Phobia: psychic contact",
                                        "Phobia: snakes",
                                        "Phobia: spiders",
                                        "Phobia: undead",
                                        "Phobia: water",
                                        "Self-Sacrificing",
                                        "Slave",
                                        "Terminal Character",
                                        "Tongue-tied",
                                        "Unlucky",
                                        "Albino",
                                        "Allergic for Flowers",
                                        "Bruises Easily",
                                        "Colorblind",
                                        "Deep Sleeper",
                                        "Blind"};

std::string RandomTrait() { return Traits[D(TraitCount)]; }

// The possessive is formed once, by adding 's to whatever the name is, so "Boris" becomes
// "Boris's". The pronouns are used as given; nothing here checks that they belong together.
THistory::THistory(const TWorld& world, const TRandomNames& names, const std::string& name,
                   const std::string& subjectPronoun, const std::string& possessivePronoun,
                   const std::string& objectPronoun, bool darkUpbringing)
    : Name(name), Possessive(name + "'s"), SubjectPronoun(subjectPronoun),
      PossessivePronoun(possessivePronoun), ObjectPronoun(objectPronoun), DarkUpbringing(darkUpbringing),
      FWorld(world), FNames(names) {}

// Takes the world, name and gender from the character. The dark upbringing is off, so these
// stories never say "hatefully", and a place lies deep underground only by the 1 in 500 roll.
THistory THistory::ForCharacter(const TCharacter& character, const TRandomNames& names) {
    TPronouns p = PronounsFor(character.Gender);
    return THistory(character.GetWorld(), names, character.GetName(), p.Subject, p.Possessive, p.Object,
                    false);
}

std::string THistory::Story() {
    // Both flags start afresh, or a second story from the same object would inherit a parent's
    // death from the first. Birth then clears at most one of them.
    MotherAlive = true;
    FatherAlive = true;
    std::string story = Birth();
    story += " " + Region();
    story += " " + Upbringing();
    story += " " + Childhood();
    story += " " + Adulthood();
    story += " " + Friends();
    return story;
}

// The bounds are tested upward on a roll from 0 to 99, so a fragment's chance is the distance to
// the bound before it. The mother dies on 11 to 30, 20 in 100, and the father on 31 to 34, 4 in
// 100. The last line takes 96 to 99.
std::string THistory::Birth() {
    const std::string& NAME = Name;
    const std::string& POSS = Possessive;
    const std::string& HIS = PossessivePronoun;
    const std::string& HIM = ObjectPronoun;
    const int32_t roll = D(100);
    if (roll <= 10) return NAME + " cannot remember being told any details about " + HIS + " birth.";
    if (roll <= 30) {
        std::string text = POSS + " mother died during " + HIS + " birth.";
        // One in ten of these births adds the line of blame; the second die is rolled only in this
        // branch.
        if (D(10) == 1)
            text += " " + POSS + " father always blamed " + HIM + " for " + HIS + " mothers death.";
        // Upbringing reads this later and writes "father" where it would have written "parents".
        MotherAlive = false;
        return text;
    }
    if (roll <= 34) {
        std::string text = POSS + " father died protecting " + POSS + " mother during birth.";
        if (D(10) == 1)
            text += " " + POSS + " mother always blamed " + HIM + " for " + HIS + " fathers death.";
        // The counterpart of the mother's case: Upbringing is left with "mother".
        FatherAlive = false;
        return text;
    }
    if (roll <= 45) return POSS + " birth was uneventfull.";
    if (roll == 46) return NAME + " was born during an exclipse.";
    if (roll <= 48) return NAME + " was born during a fierce battle.";
    if (roll <= 54)
        return POSS + " birth was shadowed by the fact " + HIS + " mother didn't remember conception.";
    if (roll <= 63) return POSS + " birth had complications, which almost killed " + HIS + " mother.";
    if (roll <= 65) return NAME + " was born with a sign.";
    if (roll <= 69) return NAME + " was gifted to " + HIS + " parents by faeries.";
    if (roll <= 79) return NAME + " was delivered into this world by druids.";
    if (roll <= 89) return NAME + " was born during great famine.";
    if (roll <= 95) return NAME + " was born during [a big war].";
    return NAME + " was born during [a rare celestial event].";
}

std::string THistory::Region() { return Name + " grew up " + Regions[D(17)] + "."; }

// Draws the manner, the place and the guardian one after the other and joins them, as in "she was
// lovingly raised by her parents in a castle." The parents' flags matter only when the guardian
// roll lands on the parents.
std::string THistory::Upbringing() {
    const std::string& HE = SubjectPronoun;
    const std::string& HIS = PossessivePronoun;

    std::string verb = D(5) == 0 ? "mentored" : "raised";
    // One in three gets an adverb. With a dark upbringing it is "hatefully" nine times in ten;
    // otherwise it is "lovingly", and the second die is not rolled at all.
    if (D(3) == 0) verb = (DarkUpbringing && D(10) != 0 ? "hatefully " : "lovingly ") + verb;

    // Drawn before the guardian is known, so the dice are spent even when the chosen sentence has
    // no place in it, as with the barbarian clans, the extraplanar creature and the demon.
    std::string place = UpbringingPlace(D(100));
    // A dark upbringing gets two chances, 1 in 50 and then 1 in 500, about 2.2 in 100 together.
    // Without it only the second die is rolled.
    if ((DarkUpbringing && D(50) == 1) || D(500) == 1) place += " deep underground";
    if (D(2) == 1) place += Surroundings[D(7)];

    // The shared opening of nearly all the sentences below. The adoption line starts from the
    // pronoun instead, so the verb drawn above does not appear in it.
    const std::string by = HE + " was " + verb + " by ";
    std::string text;
    const int32_t roll = D(100);
    // Parents, barbarian clans and adoptive families come with a line about the family.
    bool family = roll == 68 || roll == 69 || roll == 95 || roll == 96;
    // The weights are uneven: a brother has 13 rolls, 80 to 92, and a sister 2, 78 and 79. The
    // parents, in the last branch, have 67 of the 100.
    if (roll == 0)
        text = by + "a goat named " + RandomName(AnyName) + " " + place + ".";
    else if (roll == 1)
        text = by + "a hamster named " + RandomName(AnyName) + " " + place + ".";
    else if (roll == 66)
        text = by + "a pixie named " + RandomName(AnyName) + " " + place + ".";
    else if (roll == 67)
        text = by + "a hill giant named " + RandomName(AnyName) + " " + place + ".";
    else if (roll == 68)
        text = by + "a clan of roaming barbarians.";
    else if (roll == 69)
        text = by + "a clan of barbarians.";
    else if (roll >= 70 && roll <= 72)
        text = by + "a extraplanar creature called " + RandomName(AnyName) + ".";
    else if (roll >= 73 && roll <= 74)
        text = by + "a demon called " + RandomName(AnyName) + ".";
    else if (roll >= 78 && roll <= 79)
        text = by + HIS + " sister named " + RandomName(TNameKind::Female) + " " + place + ".";
    else if (roll >= 80 && roll <= 92)
        text = by + HIS + " brother named " + RandomName(TNameKind::Male) + " " + place + ".";
    else if (roll >= 93 && roll <= 94)
        text = by + "a wild animal " + place + ".";
    else if (roll >= 95 && roll <= 96)
        text = HE + " was adopted by a family " + place + ".";
    else if (roll >= 97 && roll <= 98)
        text = by + "a highly respected person " + place + ".";
    else if (roll == 99)
        text = by + "a deity " + place + ".";
    else if (MotherAlive || FatherAlive) {
        // 2 to 65 and 75 to 77: whoever of the parents is alive; nobody when neither is.
        const char* who = MotherAlive && FatherAlive ? " parents " : MotherAlive ? " mother " : " father ";
        text = by + HIS + who + place + ".";
        // Set here and not with the rolls above, because it holds only when a parent was really
        // named. In a story that is always so, as Birth removes one parent at most.
        family = true;
    }
    if (family) text += FamilyLine();
    return text;
}

// Five separate rolls describe wealth, strength, religion, unity and standing. The first four each
// add a phrase ending in a comma and a blank, or nothing; the last always adds one that begins
// with "and" and ends the sentence. Rolls of 30, 50, 10, 60 and 80 give "family is ruled by a
// single familymember, and respected by the community."
std::string THistory::FamilyLine() {
    std::string text = " " + Possessive + " family is ";

    // From 26 to 49 nothing is said about wealth; the empty branch keeps those rolls out of the
    // next band.
    int32_t roll = D(100);
    if (roll <= 5)
        text += "broke, ";
    else if (roll <= 25)
        text += "poor, ";
    else if (roll <= 49) {
    } else if (roll <= 72)
        text += "middleclass, ";
    else if (roll <= 92)
        text += "noble, ";
    else
        text += "noble, rich beyond belief, ";

    // Here the silent band is 26 to 72, nearly half of all rolls.
    roll = D(100);
    if (roll <= 5)
        text += "defensively powerless, ";
    else if (roll <= 25)
        text += "defensively weak, ";
    else if (roll <= 72) {
    } else if (roll <= 92)
        text += "defensively powerfull, ";
    else
        text += "defensively mighty, ";

    // Seven in 100, rolls 93 to 99.
    if (D(100) >= 93) text += "highly religious, ";

    roll = D(100);
    if (roll <= 5)
        text += "in constant combat with itself, ";
    else if (roll <= 25)
        text += "torn by internal squabbles, ";
    else if (roll <= 50)
        text += "ruled by the elders, ";
    else if (roll <= 72)
        text += "ruled by a single familymember, ";
    else
        text += "focused in its intent, ";

    // Must stay last and must add text for each roll, since only these phrases carry the full
    // stop.
    roll = D(100);
    if (roll == 0)
        text += "and deemed irrelevant by the community.";
    else if (roll <= 5)
        text += "and hunted by the community.";
    else if (roll <= 25)
        text += "and disrespected by the community.";
    else if (roll <= 40)
        text += "and unnoticed by the community.";
    else if (roll <= 72)
        text += "and known by the community.";
    else if (roll <= 92)
        text += "and respected by the community.";
    else
        text += "and held in high regard by the community.";
    return text;
}

// One main memory, then in one of three stories a second event. Roll 0 gives no main memory, so
// the result can be empty or consist of the event alone. The carefree line takes 78 to 99, 22
// rolls in 100, and is the one memory that does not use the shared opening.
std::string THistory::Childhood() {
    const std::string& NAME = Name;
    const std::string& POSS = Possessive;
    const std::string& HIS = PossessivePronoun;
    const std::string& HIM = ObjectPronoun;
    const std::string C = "In " + HIS + " childhood, " + NAME;

    std::string text;
    const int32_t roll = D(100);
    if (roll == 0) {
    } else if (roll <= 10)
        text = C + " loved to explore " + HIS + " home and its surroundings.";
    else if (roll <= 20)
        text = C + " witnessed the horrors of war up close.";
    else if (roll <= 30)
        text = C + " met the love of " + HIS + " live.";
    else if (roll <= 40)
        text = C + " released an animal from a snare and befriended it.";
    else if (roll <= 42)
        text = C + " saved a magical beast named " + RandomName(AnyName) + " and became befriended with it.";
    else if (roll <= 50)
        text = C + " was praised for " + HIS + " skill at " + RandomSkill() + ", which caused " + HIM +
               " to be both admired and hated.";
    else if (roll <= 55)
        text = C + " was bullied a lot.";
    else if (roll <= 60)
        text = C + " had trouble reading and writing.";
    else if (roll <= 70)
        text = C + " was abducted by a band of [nasty critters] and later rescued by [rescuer].";
    else if (roll <= 72)
        text = C + " was caught stealing and was punished severly.";
    else if (roll <= 76)
        text = C + " had trouble making friends.";
    else if (roll == 77)
        text = C + " made a lot of friends.";
    else
        text = NAME + " had a worryless childhood.";

    if (D(3) == 1) {
        // Starts with a blank because it follows the main memory's full stop.
        const std::string During = " During this time, ";
        // Rolls 0 to 4 are one event each, 5 to 15 all lead to an attitude, and 16 is the rescue,
        // so the attitude has 11 chances in 17 before its own die picks the word.
        const int32_t event = D(17);
        if (event == 0)
            text += During + NAME + " discovered the delights of playing music.";
        else if (event == 1)
            text += During + NAME + " discovered the delights of music.";
        else if (event == 2)
            text += During + POSS + " destiny was influenced by an unknown entity.";
        else if (event == 3)
            text += During + NAME + " lost " + HIS + " best friend.";
        else if (event == 4)
            text += During + NAME + " discovered " + HIS + " bad attitude and corrected it " + HIM + "self.";
        else if (event <= 15)
            text += During + POSS + " " + Attitudes[D(26)] +
                    " attitude surfaced, and influenced the way people looked at " + HIM + ".";
        else
            text += During + NAME + " saved a younger child from death, and tasted " + HIS +
                    " first days of being a hero.";
    }
    return text;
}

// Single rolls are settled in the switch and the wide ranges after it. Apprenticeship gets 16
// rolls in 100, adventure 26 and the guild 19; the 15 single cases share the rest with 24 rolls
// that return an empty text. A caller must therefore accept a story without this part.
std::string THistory::Adulthood() {
    const std::string& NAME = Name;
    const std::string& HIS = PossessivePronoun;
    const std::string M = "At a mature age, ";

    const int32_t roll = D(100);
    switch (roll) {
    case 0:
        return NAME + " left " + HIS + " life behind to learn a trade.";
    case 1:
        return NAME + " met and married " + HIS + " love.";
    case 2:
        return NAME + " left " + HIS + " life behind to live in solitude.";
    case 3:
        return NAME + " fought in a grand and terrible war.";
    case 4:
        return M + NAME + " set out to explore the world.";
    case 5:
        return M + NAME + " joined a band of merchants to gain some money.";
    case 6:
        return M + NAME + " had to run from the law.";
    case 7:
        return NAME + " left " + HIS + " life behind to become a [class].";
    case 8:
        return NAME + " left " + HIS + " life behind to live with " + HIS + " love.";
    // "her" whatever the gender: the fragment is written that way.
    case 9:
        return NAME + " took a large trip, making her aware of the areas afar.";
    case 71:
        return NAME + " took a large trip.";
    case 72:
        return NAME + " was abducted by an unknown entity.";
    case 73:
        return NAME + " was held and tortured for many months.";
    case 75:
        return NAME + " discovered a dark secret.";
    case 76:
        return NAME + " was summoned by a wizard to fight for him.";
    default:
        break;
    }
    if (roll >= 10 && roll <= 25) return Apprenticeship();
    if (roll >= 26 && roll <= 51) return Adventure();
    if (roll >= 52 && roll <= 70) return Guild();
    return ""; // 74 and 77 to 99
}

// The mentor and the outcome are drawn independently, so any mentor can go with any outcome. The
// opening ends in a comma, and each branch supplies whatever follows it, including its own blank
// and full stop where it has them.
std::string THistory::Apprenticeship() {
    const std::string& HE = SubjectPronoun;
    const std::string& HIS = PossessivePronoun;
    const std::string& HIM = ObjectPronoun;

    std::string text = Name + " became an apprentice of " + Mentor() + ",";
    // Upper bounds again: the passion for adventuring covers 21 to 50, 30 rolls in 100, while the
    // experiments have only roll 0.
    const int32_t roll = D(100);
    if (roll == 0)
        text += " where " + HE + " was used for horrible experiments.";
    else if (roll <= 10)
        text += " where " + HE + " learned the value of life.";
    else if (roll <= 20)
        text += " where " + HE + " first encountered " + RandomRace() + ".";
    else if (roll <= 50)
        text += " where " + HIS + " passion for adventuring was set aflame.";
    // These two are written as the fragments stand: no full stop, no blank after the comma.
    else if (roll <= 60)
        text += " who learned " + HIM + " the virtues of [deity]";
    else if (roll <= 80)
        text += " who abused " + HIM + " for lowly tasks.";
    else
        text += "who teached " + HIM + " all the basics.";
    return text;
}

// Two sentences from two independent dice: who went along, then what happened. Setting out alone
// is the common case, with rolls 4 to 9 of 10; the five happenings are equally likely.
std::string THistory::Adventure() {
    const std::string M = "At a mature age, ";
    const std::string& HE = SubjectPronoun;
    const std::string& HIS = PossessivePronoun;

    std::string text;
    const int32_t roll = D(10);
    if (roll == 0)
        text = M + HE + " and a close friend set out on adventure.";
    else if (roll == 1)
        text = M + HE + " and a family member set out on adventure.";
    else if (roll == 2)
        text = M + HE + " and " + HIS + " mentor set out on adventure.";
    else if (roll == 3)
        text = M + HE + " was send out on adventure.";
    else
        text = M + HE + " set out on adventure.";

    // Ends without a blank, so each happening below begins with one.
    const std::string T = "During " + HIS + " travels " + Name;
    switch (D(5)) {
    case 0:
        return text + " " + T + " saved a [person], who became " + HIS + " close friend.";
    case 1:
        return text + " " + T + " made a lifelong enemy.";
    case 2:
        return text + " " + T + " encountered and helped [a community].";
    case 3:
        return text + " " + T + " fought in [a war].";
    default:
        return text + " " + T + " fought in name of a [deity/king].";
    }
}

// The guild and its answer are drawn separately. The die has 23 sides to fit the weights: 5 for a
// pupil, 3 for an apprentice, 1 for each of the cases from 9 to 15, and 7, rolls 16 to 22, for the
// good performance at the end.
std::string THistory::Guild() {
    std::string text = Name + " applied to " + Guilds[D(8)];
    const int32_t roll = D(23);
    if (roll == 0)
        text += " and was accepted as a member.";
    else if (roll <= 5)
        text += " and was accepted in its ranks as a pupil.";
    else if (roll <= 8)
        text += " and was accepted as an apprentice.";
    // "his" whatever the gender: the fragment is written that way.
    else if (roll == 9)
        text += " but was rejected on account of his personality.";
    else if (roll == 10)
        text += " and was accepted as a member, but left after a conflict with one of the other members.";
    else if (roll == 11)
        text += " and was accepted as a member, but was casted out after (unknowingly) insulting a high "
                "ranking member.";
    else if (roll == 12)
        text += " and was accepted as a member, but was casted out after insulting a high ranking member.";
    else if (roll == 13)
        text += " and was accepted as a member, but was casted out after attacking a high ranking member.";
    else if (roll == 14)
        text += " but was rejected.";
    else if (roll == 15)
        text += " but failed the initiation ritual.";
    else
        text += " and performed above average in " + PossessivePronoun + " initiation ritual.";
    return text;
}

// The first 60 rolls of 100 name one closest friend and share the opening; the other 40 speak of
// friends in general and start from the name. A female friend has 26 rolls, 0 to 25, and a male
// one 25, 26 to 50.
std::string THistory::Friends() {
    const std::string F = Possessive + " closest friend is ";
    const int32_t roll = D(100);
    if (roll <= 25) {
        // Drawn in a statement of its own, so the race always comes before the name. Inside one
        // expression the compiler could call the two in either order, and the same dice could then
        // give another story.
        std::string race = RandomRace();
        return F + "a female " + race + " named " + RandomName(TNameKind::Female) + ".";
    }
    if (roll <= 50) {
        std::string race = RandomRace();
        return F + "a male " + race + " named " + RandomName(TNameKind::Male) + ".";
    }
    if (roll == 51) return F + "a goat named " + RandomName(AnyName) + ".";
    if (roll == 52) return F + "an extradimensional chinchilla with choochoo powers.";
    if (roll <= 58) return F + "an extraplanar creature called " + RandomName(AnyName) + ".";
    if (roll == 59) return F + "a pixie called " + RandomName(AnyName) + ".";
    if (roll <= 75) return Name + " has a large number of close friends.";
    if (roll <= 85) return Name + " has some friends, none close.";
    return Name + " has no close friends.";
}

std::string THistory::RandomName(TNameKind kind) const { return FNames.DrawName(kind); }

// Each race in the world's list is equally likely. An empty list has no valid index to draw, so
// the text gets the placeholder "[Race]" and no die is rolled.
std::string THistory::RandomRace() const {
    const int32_t count = FWorld.Races.Count();
    return count == 0 ? "[Race]" : FWorld.Races[D(count)]->GetName();
}

// Works like RandomRace on the skill list, with "[Skill]" standing in when the world has none.
std::string THistory::RandomSkill() const {
    const int32_t count = FWorld.Skills.Count();
    return count == 0 ? "[Skill]" : FWorld.Skills[D(count)]->GetName();
}

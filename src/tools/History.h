#pragma once

#include <cstdint>
#include <string>

#include "tools/RandomName.h"

class TWorld;
class TCharacter;

// Subject, possessive and object pronoun for a gender (0 male, 1 female, any other neuter).
struct TPronouns {
    std::string Subject;
    std::string Possessive;
    std::string Object;
};
TPronouns PronounsFor(int32_t gender);

// The traits the appearance page's dice adds, one at a time.
constexpr int32_t TraitCount = 30;
extern const char* const Traits[TraitCount];
std::string RandomTrait();

// A random background story of six parts (birth, home region, upbringing, childhood, adulthood,
// friends) from fixed sentence fragments, the character's name and pronouns, random names, and
// random races and skills of the campaign. Every draw goes through the program's random source.
class THistory {
public:
    THistory(const TWorld& world, const TRandomNames& names, const std::string& name,
             const std::string& subjectPronoun, const std::string& possessivePronoun,
             const std::string& objectPronoun, bool darkUpbringing);
    // The story of a character: its name, the pronouns of its gender, its campaign; the wizard
    // never asks for a dark upbringing.
    static THistory ForCharacter(const TCharacter& character,
                                 const TRandomNames& names = TRandomNames::Shipped());

    std::string Name;
    std::string Possessive; // Name + "'s"
    std::string SubjectPronoun;
    std::string PossessivePronoun;
    std::string ObjectPronoun;
    bool MotherAlive = true;
    bool FatherAlive = true;
    // Makes hateful guardians and underground homes likelier.
    bool DarkUpbringing = false;

    // The six parts joined by single blanks. Both parents start alive; the birth may take one of
    // them, which the upbringing then reads. Any part may be empty.
    std::string Story();

    // The parts, each drawn anew; Story calls them in this order.
    std::string Birth();
    std::string Region();
    std::string Upbringing();
    std::string Childhood();
    std::string Adulthood();
    std::string Friends();

private:
    std::string FamilyLine();
    std::string Apprenticeship();
    std::string Adventure();
    std::string Guild();
    std::string RandomName(TNameKind kind) const;
    std::string RandomRace() const;
    std::string RandomSkill() const;

    const TWorld& FWorld;
    const TRandomNames& FNames;
};

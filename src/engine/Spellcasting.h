#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TCharacter;
class TSpellList;
class TTrainedClass;
class TTrainedSpell;

// What a class may learn and know: the spells page's lists and the spellbooks of classes that know
// every spell of their list. The numbers (spells per day, known, save DCs) are TCharacter's.

// The icon of a school's spells; -1 for a name that is not a school.
int32_t SchoolIcon(const std::string& school);

// The schools a spell may come from: the nine schools, in order, less those the character's
// prohibited schools name.
std::vector<std::string> OfferedSchools(const TCharacter& character);
// The domains whose spells a list may be narrowed to: the campaign's domains from the second on
// (the first stands for none), less those the character's domain filter names (without case).
std::vector<std::string> OfferedDomains(const TCharacter& character);

struct TSpellFilter {
    std::string School; // empty: every offered school
    std::string Domain; // empty: any domain
    int32_t Level = 0;
};

// Replaces `spells` with the campaign spells `trainedClass` can learn at the filter's spell level,
// in campaign order: on its list, of an offered school, of the school and domain filtered on. Each
// entry carries its spell level for the class and its school's icon.
void OfferedSpells(const TCharacter& character, const TTrainedClass& trainedClass, const TSpellFilter& filter,
                   TSpellList& spells);

// The class's known spells of one spell level.
int32_t KnownSpellCount(const TTrainedClass& trainedClass, int32_t level);

// Learns the offered entry `offered` for `trainedClass` (see TCharacter::LearnSpell); a newly known
// spell shows the entry's icon. The campaign's spell is left as it is.
TTrainedSpell* LearnOfferedSpell(TCharacter& character, TTrainedClass& trainedClass,
                                 const TTrainedSpell& offered);

// A class that knows every spell of its list knows exactly those within its reach again; other
// classes keep what they learned. Run before the spells page shows the class and before a sheet
// lists the spells.
void FillClassSpellbook(TCharacter& character, TTrainedClass& trainedClass);
void FillClassSpellbooks(TCharacter& character);

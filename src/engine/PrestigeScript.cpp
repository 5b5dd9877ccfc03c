// The class requirement script: a race limit and script lines checked before a class is first taken.
#include "engine/PrestigeScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <functional>
#include <string>

#include "engine/Character.h"
#include "model/Classes.h"
#include "model/Races.h"
#include "model/Spells.h"
#include "model/TextCase.h"
#include "model/UserInterface.h"

namespace {
const std::string Refusal = "Unable to select this class: ";

// Blanks and control characters off both ends.
std::string Trim(const std::string& text) {
    // Without the cast, bytes of 0x80 and above, as in UTF-8 letters, would be negative where char
    // is signed and be trimmed as blanks.
    auto isSpace = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    auto first = std::find_if_not(text.begin(), text.end(), isSpace);
    auto last = std::find_if_not(text.rbegin(), text.rend(), isSpace).base();
    // For text of blanks alone, first stands at the end and last at the beginning, so the
    // comparison gives an empty string instead of an invalid range.
    return first < last ? std::string(first, last) : std::string();
}

// A decimal integer; anything that is not one counts as 0.
int32_t NumberOrZero(const std::string& text) {
    std::string number = Trim(text);
    // from_chars takes a minus sign but no plus, so "+3" loses its plus and reads as 3. "+-3"
    // keeps it and so ends as 0.
    if (number.size() > 1 && number[0] == '+' && number[1] != '-') number.erase(0, 1);
    int32_t value = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The whole text has to be used up: "3rd" gives 0, and so does a number too large for int32_t.
    return error == std::errc() && end == number.data() + number.size() ? value : 0;
}

// "sneak attack +3d6" gives 3: the count before the "d", after the first "+".
int32_t SneakDice(const std::string& lowerName) {
    const size_t plus = lowerName.find('+');
    // Without a plus the count is read from the start of the name, so "3d6" gives 3 while "sneak
    // attack" holds no number there and gives 0.
    std::string dice = lowerName.substr(plus == std::string::npos ? 0 : plus + 1, 10);
    return NumberOrZero(dice.substr(0, dice.find('d')));
}

// Splits the limit at commas and compares whole names without regard to case: with "Elf,Dwarf" the
// race "dwarf" matches the second piece. Blanks beside a comma count as part of the name, and
// empty pieces match nothing.
bool RaceAllowed(const std::string& raceName, const std::string& limit) {
    const std::string race = LowerCase(raceName);
    size_t start = 0;
    while (start <= limit.size()) {
        size_t comma = limit.find(',', start);
        // The last name has no comma after it, so the end of the text closes it; start then
        // becomes size + 1, which ends the loop.
        if (comma == std::string::npos) comma = limit.size();
        const std::string name = limit.substr(start, comma - start);
        if (!name.empty() && LowerCase(name) == race) return true;
        start = comma + 1;
    }
    return false;
}

// Classes without a BaseClass are skipped before the test runs, so the tests passed in may use
// cls.BaseClass unchecked. A character with no classes gives false.
bool AnyClass(const TCharacter& character, const std::function<bool(const TTrainedClass&)>& test) {
    return std::any_of(character.Classes.begin(), character.Classes.end(),
                       [&](const TTrainedClass* cls) { return cls->BaseClass && test(*cls); });
}

bool CastsLevel(const TTrainedClass& cls, int32_t level) { return HighestSpellLevel(cls) >= level; }

// Some gained class ability's lower-case name passes `test`.
bool AnyGainedAbility(const TCharacter& character, const std::function<bool(const std::string&)>& test) {
    return AnyClass(character, [&](const TTrainedClass& cls) {
        return std::any_of(cls.GainedAbilities.begin(), cls.GainedAbilities.end(),
                           [&](const TClassAbility* ability) { return test(LowerCase(ability->GetName())); });
    });
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }
} // namespace

// The race limit comes first, then the script lines in their order, and each has to pass. Order
// matters to the user, since a "special" line asks its question only when the lines before it
// passed.
bool TPrestigeScript::Check(const TBaseClass& baseClass) {
    TUserInterface& ui = UserInterface();
    // An empty limit allows every race, and a character without a race yet is not held to it.
    if (!baseClass.AllowedRaces.empty() && FCharacter.Race &&
        !RaceAllowed(FCharacter.Race->GetName(), baseClass.AllowedRaces)) {
        ui.ShowMessage(Refusal + "Your race must be one of the following: (" + baseClass.AllowedRaces + ")");
        return true;
    }

    for (const std::string& line : baseClass.PrestigeScript) {
        // "arcane 3" splits into the keyword "arcane" and the argument "3". A line without a blank
        // is all keyword, with an empty argument.
        const size_t blank = line.find(' ');
        const std::string keyword = LowerCase(line.substr(0, blank));
        const std::string argument = blank == std::string::npos ? std::string() : line.substr(blank + 1);

        // The argument is put to the user as a question, and his answer decides; OK moves on to
        // the next line.
        if (keyword == "special") {
            // Cancel refuses without a message of its own.
            if (!ui.AskOkCancel(argument)) return true;
            continue;
        }

        // Stays empty when the line's rule is met. An unknown keyword or an empty line sets
        // nothing either, so it passes.
        std::string failure;
        if (keyword == "arcane" || keyword == "divine" || keyword == "druid") {
            const int32_t n = NumberOrZero(argument);
            const std::string shown = std::to_string(n);
            // One class has to reach the level by itself; levels are not added up across classes.
            // Any class not marked DivineCaster counts as arcane here.
            if (keyword == "arcane" && !AnyClass(FCharacter, [&](const TTrainedClass& cls) {
                    return !cls.BaseClass->DivineCaster && CastsLevel(cls, n);
                }))
                failure = "You must be able to cast level " + shown + " arcane spells.";
            else if (keyword == "divine" && !AnyClass(FCharacter, [&](const TTrainedClass& cls) {
                         return cls.BaseClass->DivineCaster && CastsLevel(cls, n);
                     }))
                failure = "You must be able to cast level " + shown + " divine spells.";
            else if (keyword == "druid" && !AnyClass(FCharacter, [&](const TTrainedClass& cls) {
                         return LowerCase(cls.BaseClass->GetName()) == "druid" && CastsLevel(cls, n);
                     }))
                failure = "You must be druid, and able to cast level " + shown + " druid spells.";
        } else if (keyword == "spell") {
            // Both names are trimmed and lower-cased before comparing, so the message shows the
            // wanted spell in lower case.
            const std::string wanted = LowerCase(Trim(argument));
            const bool known = AnyClass(FCharacter, [&](const TTrainedClass& cls) {
                return std::any_of(
                    cls.KnownSpells.begin(), cls.KnownSpells.end(),
                    [&](const TTrainedSpell* spell) { return LowerCase(Trim(spell->GetName())) == wanted; });
            });
            if (!known) failure = "You must be able to cast the spell '" + wanted + "' ";
        } else if (keyword == "sneak") {
            const int32_t n = NumberOrZero(argument);
            // The dice of separate abilities are not summed: "+2d6" and "+1d6" together do not
            // meet a need of 3. With a need of 0, a name holding "sneak" without a count is
            // enough.
            if (!AnyGainedAbility(FCharacter, [&](const std::string& name) {
                    return Contains(name, "sneak") && SneakDice(name) >= n;
                }))
                failure =
                    "You need to be able to do a sneak attack of at least +" + std::to_string(n) + "d6.";
        } else if (keyword == "rage") {
            if (!AnyGainedAbility(FCharacter, [](const std::string& name) { return Contains(name, "rage"); }))
                failure = "You need the barbarian 'rage' ability.";
        } else if (keyword == "favored") {
            // Looked for as part of the name, so an ability such as "Favored Enemy (Orc)" counts
            // too.
            if (!AnyGainedAbility(FCharacter,
                                  [](const std::string& name) { return Contains(name, "favored enemy"); }))
                failure = "You need a favored enemy, like the ranger.";
        }

        if (!failure.empty()) {
            ui.ShowMessage(Refusal + failure);
            return true;
        }
    }
    // Reached when no rule refused, which includes a class with no limit and no script.
    return false;
}

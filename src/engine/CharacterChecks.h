#pragma once

#include <optional>
#include <string>
#include <vector>

class TCharacter;
class TBaseClass;
class TBaseFeat;
class TTrainedClass;

// What the wizard's checks showed before an action, in the order shown. Texts are the rules' own
// (Windows-1252): a hint panel refusal is its title and its text, a message box or a question its
// text. A refusal the wizard makes silently gets a line of its own saying why.
struct TCheckResult {
    enum class TVerdict {
        Allowed,
        Refused,
        Unusable, // the question does not fit the feat (a parameter missing or superfluous); Shown says why
    };
    TVerdict Verdict = TVerdict::Allowed;
    std::vector<std::string> Shown;
};

// The class page's checks before a level of `baseClass` is added: the level cap, the class's
// requirement set and, for a class the character does not have yet, the class requirement script
// and the choice of a spellcasting class to improve. Refusals go to the hint panel; messages and the
// script's questions go through the installed user interface, which answers them, and are also
// recorded in the result.
TCheckResult CheckClassLevel(TCharacter& character, TBaseClass& baseClass);

// A class whose levels raise another class's caster level asks which class it improves.
bool ImprovesSpellcasting(const TBaseClass& baseClass);
// The character's classes that cast spells (spells per day at spell level 0 defined), in order.
std::vector<std::string> SpellcastingClassNames(const TCharacter& character);

// The feats page's checks before `feat` is taken as a general feat with `parameter`, while
// `selectedClass` is the class being edited: a free feat slot, the feat being offered, its
// requirement set, the parameter choice, and whether learning would add anything (a feat taken
// already or granted automatically adds nothing).
TCheckResult CheckFeat(TCharacter& character, TBaseFeat& feat, const std::optional<std::string>& parameter,
                       const TTrainedClass* selectedClass);

// What the feats page offers as a feat's parameter. `Message` is the hint the page gives when there
// is nothing to offer (empty: it gives none); `Takes` is false for a feat without a parameter.
// Class weapon feats offer the weapons of `selectedClass` only (none without one): the feat is
// taken while that class is being edited, and another class's weapons are its own business.
struct TParameterChoice {
    bool Takes = true;
    std::vector<std::string> Candidates;
    std::string Message;
};
TParameterChoice FeatParameterChoice(const TCharacter& character, const TBaseFeat& feat,
                                     const TTrainedClass* selectedClass);

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TCharacter;
class TBaseClass;
class TBaseFeat;
class TBaseRace;
class TBaseSpell;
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

// A refusal reported in the hint panel (cleared first), and one said in a message box through the
// installed user interface; each as the result records it.
TCheckResult HintPanelRefusal(const std::string& text);
TCheckResult MessageRefusal(const std::string& text);

// ---- Race and class levels

// The most levels a character may have, its race's level adjustment counted.
constexpr int32_t MaxCharacterLevel = 20;

// Before the character takes `race`: a race whose level adjustment would take the character past
// the level cap is refused in a message box.
TCheckResult CheckRace(TCharacter& character, const TBaseRace& race);

// The class page's checks before a level of `baseClass` is added: the level cap, the class's
// requirement set and, for a class the character does not have yet, the class requirement script
// and the choice of a spellcasting class to improve. Refusals go to the hint panel; messages and the
// script's questions go through the installed user interface, which answers them, and are also
// recorded in the result. A further level of a class taken already is not held to the class's own
// maximum: only the class list's adjuster is (CheckRaiseClass).
TCheckResult CheckClassLevel(TCharacter& character, TBaseClass& baseClass);

// Whether CheckClassLevel would let a level of `baseClass` be added, asked without a word to the
// user: for lists that show only what the character can take. The class requirement script's
// refusals count, its questions count as answered OK; the hint panel and the installed user
// interface are left exactly as they were.
bool CanTakeClassLevel(TCharacter& character, TBaseClass& baseClass);

// A class whose levels raise another class's caster level asks which class it improves.
bool ImprovesSpellcasting(const TBaseClass& baseClass);
// The character's classes that cast spells (spells per day at spell level 0 defined), in order.
std::vector<std::string> SpellcastingClassNames(const TCharacter& character);
// The spellcasting classes a new level of `baseClass` asks the user to choose from (the class it
// improves); empty when adding it asks nothing.
std::vector<std::string> ImprovedClassChoices(const TCharacter& character, const TBaseClass& baseClass);

// Adds a level of `baseClass` once CheckClassLevel allowed it: a class the character has goes up a
// level; a new class shows the class's icon and improves `improvedClass` (empty for none). The first
// class of a new character starts with its full hit die. Returns the class's entry.
TTrainedClass* AddClassLevel(TCharacter& character, TBaseClass& baseClass,
                             const std::string& improvedClass = {});

// The class list's up adjuster on `trainedClass`: refused in the hint panel at the class's own
// maximum and at the level cap. The hint panel is cleared either way.
TCheckResult CheckRaiseClass(TCharacter& character, const TTrainedClass& trainedClass);
// The class list's down adjuster: a class at level 1 goes altogether, unless another class improves
// it (refused in a message box).
TCheckResult CheckLowerClass(TCharacter& character, const TTrainedClass& trainedClass);

// ---- Feats

// The feats page's checks before `feat` is taken as a general feat with `parameter`, while
// `selectedClass` is the class being edited: a free feat slot, the feat being offered, its
// requirement set, the parameter choice, and whether learning would add anything (a feat taken
// already or granted automatically adds nothing, and the page says nothing of it).
// Without a parameter, a feat that takes one comes back Unusable once every check before the choice
// passed: the page asks for it then and checks again with the answer.
TCheckResult CheckFeat(TCharacter& character, TBaseFeat& feat, const std::optional<std::string>& parameter,
                       const TTrainedClass* selectedClass);

// The entry of `feat` among `selectedClass`'s selectable bonus feats that a click on row `row` takes:
// the row itself when it holds the feat, else the feat's first entry; -1 when the class does not
// offer the feat. An entry's number is its level tag.
int32_t BonusFeatEntry(const TTrainedClass& selectedClass, const TBaseFeat& feat, int32_t row = -1);
// The same for `feat` taken as a bonus feat of `selectedClass` through its entry `entry`
// (BonusFeatEntry): a free bonus feat slot, requirements for an entry of level tag 0 only, and one
// feat per class level for a tag above 0.
TCheckResult CheckBonusFeat(TCharacter& character, TBaseFeat& feat,
                            const std::optional<std::string>& parameter, const TTrainedClass* selectedClass,
                            int32_t entry);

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

// ---- Spells

// The spells page's check before `spell` is learned for `trainedClass`: the class must be offered
// the spell; learning past the known-spell limit of its level asks first (No refuses); a spell the
// class knows already adds nothing.
TCheckResult CheckSpell(TCharacter& character, const TTrainedClass* trainedClass, const TBaseSpell& spell);

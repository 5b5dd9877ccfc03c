// The checks the wizard runs before a race, a class level, a feat or a spell is taken, and the
// changes that follow the class page's. The command-line tool reads back what they showed; the
// pages let the user see it.
#include "engine/CharacterChecks.h"

#include <algorithm>

#include "campaign/World.h"
#include "engine/Character.h"
#include "engine/PrestigeScript.h"
#include "engine/Spellcasting.h"
#include "model/Classes.h"
#include "model/Feats.h"
#include "model/Hint.h"
#include "model/Races.h"
#include "model/Skills.h"
#include "model/Spells.h"
#include "model/TextCase.h"
#include "model/UserInterface.h"
#include "model/Weapons.h"

namespace {
using TVerdict = TCheckResult::TVerdict;

// Shared by CheckClassLevel and CheckRaiseClass, so adding a new class and raising an existing one
// give the same text at the cap.
const char* const LevelCap = "Your total levels cannot exceed 20.";

// Records messages and questions in the order they were put and passes them on to the interface
// installed before it, which shows and answers them. Installs itself while it lives.
class TRecordingUserInterface : public TUserInterface {
public:
    // FPrevious is bound in the initialiser, before SetUserInterface replaces the installed
    // interface. Bound afterwards, it would refer to this object and every forwarded call would
    // recurse.
    TRecordingUserInterface() : FPrevious(UserInterface()) { SetUserInterface(this); }
    // Reinstalls the interface found at construction, so nested instances must end in the reverse
    // order of their creation, as local variables do.
    ~TRecordingUserInterface() override { SetUserInterface(&FPrevious); }
    // A copy would reinstall the previous interface when it was destroyed, cutting off the
    // original while that was still recording.
    TRecordingUserInterface(const TRecordingUserInterface&) = delete;
    TRecordingUserInterface& operator=(const TRecordingUserInterface&) = delete;

    void ShowMessage(const std::string& text) override {
        Shown.push_back(text);
        FPrevious.ShowMessage(text);
    }
    // Only the question is kept in Shown. The answer goes back to the caller and shows up in a
    // check's result only through the verdict it leads to.
    bool AskOkCancel(const std::string& text) override {
        Shown.push_back(text);
        return FPrevious.AskOkCancel(text);
    }
    Answer AskYesNoCancel(const std::string& text) override {
        Shown.push_back(text);
        return FPrevious.AskYesNoCancel(text);
    }
    bool AskYesNo(const std::string& text) override {
        Shown.push_back(text);
        return FPrevious.AskYesNo(text);
    }

    std::vector<std::string> Shown;

private:
    // Not owned: the previous interface must outlive this object, because both the forwarding and
    // the destructor use it.
    TUserInterface& FPrevious;
};

// Says nothing while it lives: messages go nowhere, questions are answered OK, and the hint panel is
// put back as it was, its owner never told.
class TQuietUserInterface : public TUserInterface {
public:
    // The panel, its callback included, and the suppress flag are copied in the initialiser list
    // before the body changes them. Moving those copies below the assignments would save the
    // silenced state instead of the user's.
    TQuietUserInterface()
        : FPrevious(UserInterface()), FPanel(HintPanel()), FSuppress(SuppressRequirementHint) {
        SetUserInterface(this);
        // Detaches the panel's listener, so changes made to the panel during a silent check are
        // not reported to it.
        HintPanel().OnUpdate = nullptr;
        SuppressRequirementHint = true;
    }
    ~TQuietUserInterface() override {
        // Assigning the whole saved panel brings back OnUpdate together with the title and text.
        // The assignment itself does not call the listener.
        HintPanel() = FPanel;
        // Puts back the saved value rather than false, so a quiet object created inside another
        // leaves the outer one still suppressing.
        SuppressRequirementHint = FSuppress;
        SetUserInterface(&FPrevious);
    }
    TQuietUserInterface(const TQuietUserInterface&) = delete;
    TQuietUserInterface& operator=(const TQuietUserInterface&) = delete;

    void ShowMessage(const std::string&) override {}
    bool AskOkCancel(const std::string&) override { return true; }
    Answer AskYesNoCancel(const std::string&) override { return Answer::Yes; }

private:
    TUserInterface& FPrevious;
    THintPanel FPanel;
    bool FSuppress;
};

// The hint panel as the user sees it after a refusal.
TCheckResult HintRefusal() {
    // Reads the panel as it stands, so call this straight after the check that filled it. The
    // result holds either the title and the text as two entries or, when the title is empty, one
    // explanatory line.
    const THintPanel& panel = HintPanel();
    TCheckResult result{TVerdict::Refused, {}};
    if (panel.Title.empty())
        result.Shown.push_back("The requirements are not met; the hint panel names none of them.");
    else
        result.Shown = {panel.Title, panel.Text};
    return result;
}

// A refusal the wizard makes without a word.
TCheckResult Refusal(const std::string& text) { return {TVerdict::Refused, {text}}; }

// The weapons of the class being edited whose campaign weapon has this category; a class weapon
// that the character's race treats as martial counts for martial and exotic feats too.
std::vector<std::string> ClassWeaponNames(const TCharacter& character, const TTrainedClass* selectedClass,
                                          int32_t category) {
    // With no class selected the list stays empty, which CheckFeatParameter turns into a refusal
    // because the feat still takes a parameter.
    std::vector<std::string> names;
    if (!selectedClass) return names;
    const std::string race = character.Race ? character.Race->GetName() : std::string();
    for (const TWeapon* trainable : selectedClass->TrainableWeapons) {
        // The class's entry supplies only the name; category and racial treatment are read from
        // the campaign's weapon of that name.
        const TWeapon* weapon = character.GetWorld().FindOrCreateWeapon(trainable->GetName());
        // The racial match is an extra way in, not a replacement. A category 2 weapon that is
        // martial for the character's race is therefore listed for category 1 and for category 2,
        // while category 0 accepts exact matches only.
        if (weapon->Category == category ||
            (category != 0 && character.Race && weapon->MartialForRace == race))
            names.push_back(weapon->GetName());
    }
    return names;
}

// The parameter stage of a feat check: the choice the page offers, and whether learning the feat
// with the chosen parameter adds anything.
TCheckResult CheckFeatParameter(TCharacter& character, TBaseFeat& feat,
                                const std::optional<std::string>& parameter,
                                const TTrainedClass* selectedClass) {
    // The candidates are worked out afresh on each call, so a parameter picked earlier is tested
    // against what the character can choose now.
    const TParameterChoice choice = FeatParameterChoice(character, feat, selectedClass);
    if (choice.Takes && choice.Candidates.empty()) {
        if (choice.Message.empty())
            return Refusal("There is no parameter this character can choose for " + feat.GetName() + ".");
        return HintPanelRefusal(choice.Message);
    }
    std::string chosen;
    if (choice.Takes) {
        // A missing parameter is Unusable rather than Refused, which lets the caller tell "ask the
        // user and call again" from "not allowed". The candidates are joined with commas for that
        // prompt.
        if (!parameter) {
            std::string choices;
            for (const std::string& candidate : choice.Candidates)
                choices += (choices.empty() ? "" : ", ") + candidate;
            return {TVerdict::Unusable, {feat.GetName() + " takes a parameter, one of: " + choices}};
        }
        // The comparison is exact, including case, so callers should pass back a candidate string
        // unchanged.
        if (std::find(choice.Candidates.begin(), choice.Candidates.end(), *parameter) ==
            choice.Candidates.end())
            return Refusal("\"" + *parameter + "\" is not a parameter this character can choose for " +
                           feat.GetName() + ".");
        chosen = *parameter;
    } else if (parameter && !parameter->empty()) {
        return {TVerdict::Unusable, {feat.GetName() + " takes no parameter."}};
    }

    // FindFeat also sets FeatIsAutomatic as a side effect. The flag test below depends on this
    // call having just been made for the same feat and parameter, so keep the two together and in
    // this order.
    if (const TTrainedFeat* taken = character.FindFeat(&feat, chosen))
        return Refusal(taken->GetName() + " is taken already.");
    if (TCharacter::FeatIsAutomatic)
        return Refusal(feat.GetName() + " is granted to this character already.");
    return {};
}

} // namespace

TCheckResult HintPanelRefusal(const std::string& text) {
    // Clears whatever an earlier check left, so the result is read from a panel filled for this
    // refusal.
    ShowUnmetRequirement("");
    ShowUnmetRequirement(text);
    return HintRefusal();
}

TCheckResult MessageRefusal(const std::string& text) {
    UserInterface().ShowMessage(text);
    return Refusal(text);
}

TCheckResult CheckRace(TCharacter& character, const TBaseRace& race) {
    // Without a current race no level total is compared and the choice is allowed.
    if (!character.Race) return {};
    // Swaps the old race's adjustment for the new one. With an effective level of 19, an old
    // adjustment of 2 and a new one of 4, the total is 19 - 2 + 4 = 21, so the message asks for 1
    // level to be removed.
    const int32_t levels =
        character.EffectiveLevel() - character.Race->LevelAdjustment + race.LevelAdjustment;
    if (levels <= MaxCharacterLevel) return {};
    return MessageRefusal("This race costs several levels to have, which would take you over the 20 maximum. "
                          "Please remove " +
                          std::to_string(levels - MaxCharacterLevel) +
                          " character level(s) before selecting this race.");
}

bool ImprovesSpellcasting(const TBaseClass& baseClass) {
    // Class levels are numbered from 1, and one level with a nonzero bonus is enough.
    for (int32_t level = 1; level <= TBaseClass::LevelCount; ++level)
        if (baseClass.Levels(level).OtherPoints.BonusCasterLevels() != 0) return true;
    return false;
}

std::vector<std::string> SpellcastingClassNames(const TCharacter& character) {
    std::vector<std::string> names;
    for (const TTrainedClass* cls : character.Classes)
        if (cls->OtherPoints.GetArcane(0) >= 0) names.push_back(cls->GetName());
    // Zero spells per day still counts as casting; a negative entry marks a class without spells
    // at level 0.
    return names;
}

TParameterChoice FeatParameterChoice(const TCharacter& character, const TBaseFeat& feat,
                                     const TTrainedClass* selectedClass) {
    TParameterChoice choice;
    // The sources are tried in this order and the first match wins, so a feat with a
    // ParameterSource never reaches its option flags. Takes stays true in all branches but the
    // last, even when no candidate is found; that is how callers tell "nothing to choose from"
    // from "no parameter needed".
    if (!feat.ParameterSource.empty()) {
        // Gathers the parameters of the feats already learned under the source name, general feats
        // first and then each class's bonus feats. Duplicates are kept: the same parameter learned
        // in both places is listed twice.
        auto collect = [&](const TFeatList& feats) {
            for (const TTrainedFeat* learned : feats)
                if (learned->BaseFeat &&
                    SameTextIgnoringCase(learned->BaseFeat->GetName(), feat.ParameterSource))
                    choice.Candidates.push_back(learned->Parameter);
        };
        collect(character.Feats);
        for (const TTrainedClass* cls : character.Classes)
            collect(cls->BonusFeats);
        choice.Message = feat.ParameterSource;
    } else if (feat.Options & TBaseFeat::WeaponProficiencies) {
        choice.Candidates = character.ProficientWeaponNames();
        choice.Message = "You need to be proficient with at least ONE weapon.";
    } else if (feat.Options & TBaseFeat::WorldSkills) {
        for (const TBaseSkill* skill : character.GetWorld().Skills)
            choice.Candidates.push_back(skill->GetName());
    } else if (feat.Options & TBaseFeat::ClassSimpleWeapons) {
        choice.Candidates = ClassWeaponNames(character, selectedClass, 0);
    } else if (feat.Options & TBaseFeat::ClassMartialWeapons) {
        choice.Candidates = ClassWeaponNames(character, selectedClass, 1);
    } else if (feat.Options & TBaseFeat::ClassExoticWeapons) {
        choice.Candidates = ClassWeaponNames(character, selectedClass, 2);
    } else {
        choice.Candidates = feat.Parameters;
        choice.Takes = !choice.Candidates.empty();
    }
    return choice;
}

TCheckResult CheckClassLevel(TCharacter& character, TBaseClass& baseClass) {
    if (character.EffectiveLevel() >= MaxCharacterLevel) return HintPanelRefusal(LevelCap);
    // On failure the reason is taken from the hint panel, so nothing may write to the panel
    // between this call and HintRefusal.
    if (!baseClass.MeetsRequirements(character)) return HintRefusal();
    // A further level of a class taken already raises it as it is; its own maximum is the
    // class list's adjuster's business.
    if (character.Classes.FindByBaseClass(&baseClass)) return {};

    // Must exist before the script runs, since the script's messages reach Shown only while the
    // recorder is installed. A true result from Check means refusal, and the spellcasting test
    // runs only if the script did not refuse.
    TRecordingUserInterface ui;
    TCheckResult result;
    if (TPrestigeScript(character).Check(baseClass)) {
        result.Verdict = TVerdict::Refused;
    } else if (ImprovesSpellcasting(baseClass) && SpellcastingClassNames(character).empty()) {
        ui.ShowMessage(
            "There are no spellcasting classes available. You need at least one spellcasting class to "
            "select this class.");
        result.Verdict = TVerdict::Refused;
    }
    // Copied for an allowed level too, so a result can be Allowed and still list the questions
    // that were answered on the way.
    result.Shown = ui.Shown;
    return result;
}

bool CanTakeClassLevel(TCharacter& character, TBaseClass& baseClass) {
    if (character.EffectiveLevel() >= MaxCharacterLevel) return false;
    // Created before MeetsRequirements, which can write to the hint panel; each return below then
    // restores the panel and interface through the destructor. Keep the tests in step with
    // CheckClassLevel.
    TQuietUserInterface quiet;
    if (!baseClass.MeetsRequirements(character)) return false;
    if (character.Classes.FindByBaseClass(&baseClass)) return true;
    if (TPrestigeScript(character).Check(baseClass)) return false;
    return !ImprovesSpellcasting(baseClass) || !SpellcastingClassNames(character).empty();
}

std::vector<std::string> ImprovedClassChoices(const TCharacter& character, const TBaseClass& baseClass) {
    // A class already taken asks nothing, because its improved class was stored when its first
    // level was added.
    if (character.Classes.FindByBaseClass(&baseClass) || !ImprovesSpellcasting(baseClass)) return {};
    return SpellcastingClassNames(character);
}

TTrainedClass* AddClassLevel(TCharacter& character, TBaseClass& baseClass, const std::string& improvedClass) {
    // For a class already taken, improvedClass is ignored and the stored AdvancedClassName stays
    // as it is.
    if (TTrainedClass* taken = character.Classes.FindByBaseClass(&baseClass)) {
        taken->SetValue(taken->Level + 1);
        return taken;
    }
    TTrainedClass* trained = character.AddClass(&baseClass);
    trained->ImageIndex = baseClass.ImageIndex;
    trained->AdvancedClassName = improvedClass;
    // Tested after AddClass, so a count of 1 means the new entry is the only class. With a hit die
    // of 8, the roll for level 1 is set to 8; classes added later do not get this.
    if (character.Classes.Count() == 1 && trained->Level == 1) trained->HitPointRolls[1] = baseClass.HitDie;
    return trained;
}

TCheckResult CheckRaiseClass(TCharacter& character, const TTrainedClass& trainedClass) {
    // An entry without a base class has no maximum to compare with, so it is allowed before the
    // hint panel is touched.
    if (!trainedClass.BaseClass) return {};
    ShowUnmetRequirement("");
    if (trainedClass.Level == trainedClass.BaseClass->MaxClassLevels)
        return HintPanelRefusal("This class cannot raise above level " +
                                std::to_string(trainedClass.BaseClass->MaxClassLevels));
    if (character.EffectiveLevel() == MaxCharacterLevel) return HintPanelRefusal(LevelCap);
    return {};
}

TCheckResult CheckLowerClass(TCharacter& character, const TTrainedClass& trainedClass) {
    // Only a drop from level 1 removes the class; going from 3 to 2 leaves it in place for any
    // class that improves it.
    if (trainedClass.Level != 1) return {};
    const std::string name = trainedClass.GetName();
    // The link between classes is kept by name, not by pointer, hence the text comparison. The
    // first dependent class in the list is the one reported.
    for (const TTrainedClass* other : character.Classes)
        if (SameTextIgnoringCase(other->AdvancedClassName, name))
            return MessageRefusal("The " + other->GetName() + " requires this class. Please remote " +
                                  other->GetName() + " first.");
    return {};
}

TCheckResult CheckFeat(TCharacter& character, TBaseFeat& feat, const std::optional<std::string>& parameter,
                       const TTrainedClass* selectedClass) {
    ShowUnmetRequirement("");
    // With 3 slots and 3 chosen feats the difference is 0, which refuses. Slots are tested first,
    // so a full character hears about that before anything specific to the feat.
    if (character.FeatSlots() - character.ChosenFeatCount() < 1)
        return HintPanelRefusal("No featpoints left");
    // The page lists the selectable feats only while the character has a class to select.
    if (character.Classes.IsEmpty() || !character.SelectableFeats.Contains(&feat))
        return Refusal(feat.GetName() + " is not among the feats this character can select.");
    if (!feat.MeetsRequirements(character)) return HintRefusal();
    return CheckFeatParameter(character, feat, parameter, selectedClass);
}

int32_t BonusFeatEntry(const TTrainedClass& selectedClass, const TBaseFeat& feat, int32_t row) {
    const TBaseFeatList& offered = selectedClass.SelectableBonusFeats;
    // One feat can occupy several entries with different level tags, so the clicked row is
    // preferred to keep its tag. A row that is out of range or holds another feat falls back to
    // the first entry.
    if (row >= 0 && row < offered.Count() && offered[row] == &feat) return row;
    return offered.IndexOf(&feat);
}

TCheckResult CheckBonusFeat(TCharacter& character, TBaseFeat& feat,
                            const std::optional<std::string>& parameter, const TTrainedClass* selectedClass,
                            int32_t entry) {
    ShowUnmetRequirement("");
    if (!selectedClass)
        return Refusal(feat.GetName() + " is not among the bonus feats this character can select.");
    if (character.BonusFeatSlots(selectedClass) - character.ChosenBonusFeatCount(selectedClass) <= 0)
        return HintPanelRefusal("No featpoints left");
    const TBaseFeatList& offered = selectedClass->SelectableBonusFeats;
    // The bounds are tested before indexing, which also catches the -1 that BonusFeatEntry returns
    // for a feat not offered.
    if (entry < 0 || entry >= offered.Count() || offered[entry] != &feat)
        return Refusal(feat.GetName() + " is not among the bonus feats " + selectedClass->GetName() +
                       " can select.");
    // Entries of a class level's own choice skip the requirements; one feat per such level.
    const int32_t tag = offered.GetEntryValue(entry);
    if (tag == 0 && !feat.MeetsRequirements(character)) return HintRefusal();
    // With tag 3, one bonus feat already learned with LevelTag 3 blocks a second, even if bonus
    // slots remain. Entries with tag 0 are limited by the slot count alone.
    if (tag > 0)
        for (const TTrainedFeat* learned : selectedClass->BonusFeats)
            if (learned->LevelTag == tag)
                return HintPanelRefusal("You can only select one level " + std::to_string(tag) +
                                        " bonus feat.");
    return CheckFeatParameter(character, feat, parameter, selectedClass);
}

TCheckResult CheckSpell(TCharacter& character, const TTrainedClass* trainedClass, const TBaseSpell& spell) {
    if (!trainedClass) return Refusal(spell.GetName() + " is not among the spells this character can learn.");
    const int32_t level = spell.SpellLevelFor(*trainedClass);
    TSpellList offered;
    // The offer list is rebuilt for the level this class learns the spell at, and the spell is
    // looked up by identity, not by name.
    OfferedSpells(character, *trainedClass, {{}, {}, level}, offered);
    if (std::none_of(offered.begin(), offered.end(),
                     [&](const TTrainedSpell* s) { return s->BaseSpell == &spell; }))
        return Refusal(spell.GetName() + " is not among the spells " + trainedClass->GetName() +
                       " can learn.");

    TRecordingUserInterface ui;
    TCheckResult result;
    const int32_t limit = trainedClass->OtherPoints.GetKnownArcane(level);
    // A negative limit means no question is asked. With a limit of 4, the fourth spell is added
    // silently and the fifth asks, because the count is then already 4.
    if (limit >= 0 && KnownSpellCount(*trainedClass, level) >= limit &&
        !ui.AskYesNo("That would cross your 'known spells' limit for that level. Add it anyway?"))
        result.Verdict = TVerdict::Refused;
    result.Shown = ui.Shown;
    // Runs only if the limit question did not refuse. A known spell at a full level can therefore
    // ask first and still be refused here, leaving both texts in Shown.
    if (result.Verdict == TVerdict::Allowed &&
        std::any_of(trainedClass->KnownSpells.begin(), trainedClass->KnownSpells.end(),
                    [&](const TTrainedSpell* s) { return s->BaseSpell == &spell; })) {
        result.Verdict = TVerdict::Refused;
        result.Shown.push_back(spell.GetName() + " is known to " + trainedClass->GetName() + " already.");
    }
    return result;
}

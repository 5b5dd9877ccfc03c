// The checks the wizard runs before adding a class level or taking a feat. The command-line tool
// reads back what they showed; the pages let the user see it.
#include "engine/CharacterChecks.h"

#include <algorithm>
#include <cctype>

#include "campaign/World.h"
#include "engine/Character.h"
#include "engine/PrestigeScript.h"
#include "model/Classes.h"
#include "model/Feats.h"
#include "model/Hint.h"
#include "model/Races.h"
#include "model/Skills.h"
#include "model/UserInterface.h"
#include "model/Weapons.h"

namespace {
using TVerdict = TCheckResult::TVerdict;

constexpr int32_t MaxEffectiveLevel = 20;

// Records messages and questions in the order they were put and passes them on to the interface
// installed before it, which shows and answers them. Installs itself while it lives.
class TRecordingUserInterface : public TUserInterface {
public:
    TRecordingUserInterface() : FPrevious(UserInterface()) { SetUserInterface(this); }
    ~TRecordingUserInterface() override { SetUserInterface(&FPrevious); }
    TRecordingUserInterface(const TRecordingUserInterface&) = delete;
    TRecordingUserInterface& operator=(const TRecordingUserInterface&) = delete;

    void ShowMessage(const std::string& text) override {
        Shown.push_back(text);
        FPrevious.ShowMessage(text);
    }
    bool AskOkCancel(const std::string& text) override {
        Shown.push_back(text);
        return FPrevious.AskOkCancel(text);
    }
    Answer AskYesNoCancel(const std::string& text) override {
        Shown.push_back(text);
        return FPrevious.AskYesNoCancel(text);
    }

    std::vector<std::string> Shown;

private:
    TUserInterface& FPrevious;
};

// The hint panel as the user sees it after a refusal.
TCheckResult HintRefusal() {
    const THintPanel& panel = HintPanel();
    TCheckResult result{TVerdict::Refused, {}};
    if (panel.Title.empty())
        result.Shown.push_back("The requirements are not met; the hint panel names none of them.");
    else
        result.Shown = {panel.Title, panel.Text};
    return result;
}

TCheckResult HintRefusal(const std::string& text) {
    ShowUnmetRequirement("");
    ShowUnmetRequirement(text);
    return HintRefusal();
}

TCheckResult Refusal(const std::string& text) { return {TVerdict::Refused, {text}}; }

bool SameTextIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The weapons of the class being edited whose campaign weapon has this category; a class weapon
// that the character's race treats as martial counts for martial and exotic feats too.
std::vector<std::string> ClassWeaponNames(const TCharacter& character, const TTrainedClass* selectedClass,
                                          int32_t category) {
    std::vector<std::string> names;
    if (!selectedClass) return names;
    const std::string race = character.Race ? character.Race->GetName() : std::string();
    for (const TWeapon* trainable : selectedClass->TrainableWeapons) {
        const TWeapon* weapon = character.GetWorld().FindOrCreateWeapon(trainable->GetName());
        if (weapon->Category == category ||
            (category != 0 && character.Race && weapon->MartialForRace == race))
            names.push_back(weapon->GetName());
    }
    return names;
}

} // namespace

bool ImprovesSpellcasting(const TBaseClass& baseClass) {
    for (int32_t level = 1; level <= TBaseClass::LevelCount; ++level)
        if (baseClass.Levels(level).OtherPoints.BonusCasterLevels() != 0) return true;
    return false;
}

std::vector<std::string> SpellcastingClassNames(const TCharacter& character) {
    std::vector<std::string> names;
    for (const TTrainedClass* cls : character.Classes)
        if (cls->OtherPoints.GetArcane(0) >= 0) names.push_back(cls->GetName());
    return names;
}

TParameterChoice FeatParameterChoice(const TCharacter& character, const TBaseFeat& feat,
                                     const TTrainedClass* selectedClass) {
    TParameterChoice choice;
    if (!feat.ParameterSource.empty()) {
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
    if (character.EffectiveLevel() >= MaxEffectiveLevel)
        return HintRefusal("Your total levels cannot exceed 20.");
    if (!baseClass.MeetsRequirements(character)) return HintRefusal();
    // A further level of a class taken already raises it as it is; its own maximum is the
    // class list's adjuster's business.
    if (character.Classes.FindByBaseClass(&baseClass)) return {};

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
    result.Shown = ui.Shown;
    return result;
}

TCheckResult CheckFeat(TCharacter& character, TBaseFeat& feat, const std::optional<std::string>& parameter,
                       const TTrainedClass* selectedClass) {
    ShowUnmetRequirement("");
    if (character.FeatSlots() - character.ChosenFeatCount() < 1) return HintRefusal("No featpoints left");
    // The page lists the selectable feats only while the character has a class to select.
    if (character.Classes.IsEmpty() || !character.SelectableFeats.Contains(&feat))
        return Refusal(feat.GetName() + " is not among the feats this character can select.");
    if (!feat.MeetsRequirements(character)) return HintRefusal();

    const TParameterChoice choice = FeatParameterChoice(character, feat, selectedClass);
    if (choice.Takes && choice.Candidates.empty()) {
        if (choice.Message.empty())
            return Refusal("There is no parameter this character can choose for " + feat.GetName() + ".");
        return HintRefusal(choice.Message);
    }
    std::string chosen;
    if (choice.Takes) {
        if (!parameter) {
            std::string choices;
            for (const std::string& candidate : choice.Candidates)
                choices += (choices.empty() ? "" : ", ") + candidate;
            return {TVerdict::Unusable, {feat.GetName() + " takes a parameter, one of: " + choices}};
        }
        if (std::find(choice.Candidates.begin(), choice.Candidates.end(), *parameter) ==
            choice.Candidates.end())
            return Refusal("\"" + *parameter + "\" is not a parameter this character can choose for " +
                           feat.GetName() + ".");
        chosen = *parameter;
    } else if (parameter && !parameter->empty()) {
        return {TVerdict::Unusable, {feat.GetName() + " takes no parameter."}};
    }

    if (const TTrainedFeat* taken = character.FindFeat(&feat, chosen))
        return Refusal(taken->GetName() + " is taken already.");
    if (TCharacter::FeatIsAutomatic)
        return Refusal(feat.GetName() + " is granted to this character already.");
    return {};
}

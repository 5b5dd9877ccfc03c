// Skill points, class skills, ranks, feat slots, finding and learning feats, languages.
#include <algorithm>

#include "engine/Character.h"
#include "model/Arithmetic.h"
#include "model/Classes.h"
#include "model/Feats.h"
#include "model/Hint.h"
#include "model/Languages.h"
#include "model/Races.h"
#include "model/Skills.h"

namespace {
constexpr int32_t IntelligenceIndex = 3;

// Class levels beyond the table (never allowed by the wizard) add nothing.
int32_t TableLevels(const TTrainedClass& entry) { return std::clamp(entry.Level, 0, TBaseClass::LevelCount); }

bool IsRepeatable(const TBaseFeat& feat) { return (feat.Options & TBaseFeat::MultipleSameParameter) != 0; }

// Restores the hint panel's silence however the marking ends.
struct TSuppressHint {
    // Initialised before the constructor body sets the flag, so it holds the earlier value. Nested
    // guards therefore restore the outer silence rather than ending it.
    bool Saved = SuppressRequirementHint;
    TSuppressHint() { SuppressRequirementHint = true; }
    ~TSuppressHint() { SuppressRequirementHint = Saved; }
    TSuppressHint(const TSuppressHint&) = delete;
    TSuppressHint& operator=(const TSuppressHint&) = delete;
};
} // namespace

// ---- Skill points

int32_t TCharacter::ClassSkillPoints(const TTrainedClass* trainedClass) const {
    // The modifier is read once and applied to all levels, so a change in Intelligence also alters
    // the points of levels already taken. With modifier +1, 2 points a level and the race's bonus
    // flag, a first class at level 3 gives 12 + 2 + 3 + 3 = 20, before the race's own skill
    // points. The same class taken second gives 3 + 3 + 3 + 3 = 12.
    if (Classes.IsEmpty() || !trainedClass || !trainedClass->BaseClass) return 0;
    const TBaseClass& base = *trainedClass->BaseClass;
    const int32_t level = TableLevels(*trainedClass);
    if (level < 1) return 0;
    const int32_t intMod = AbilityModifier(IntelligenceIndex);
    // Being first is decided by position in Classes, so reordering that list moves the quadrupled
    // first level to another class.
    const bool first = Classes[0] == trainedClass;
    auto levelPoints = [&](int32_t i) { return base.Levels(i).OtherPoints.SkillPoints(); };

    const int32_t firstLevel = CheckedAdd(intMod, levelPoints(1));
    // The minimum of 1 is applied after the multiplication: a first level worth 0 gives 1 point,
    // not 4.
    int32_t points = std::max(1, first ? CheckedMul(firstLevel, 4) : firstLevel);
    if (Race && (Race->RaceFlags & TBaseRace::BonusSkillPointFlag))
        points = CheckedAdd(points, first ? level - 1 : level);
    for (int32_t i = 2; i <= level; ++i)
        points = CheckedAdd(points, std::max(1, CheckedAdd(intMod, levelPoints(i))));
    if (Race && first) points = CheckedAdd(points, Race->OtherPoints.SkillPoints());
    return points;
}

int32_t TCharacter::TotalSkillPoints() const {
    int32_t total = 0;
    for (const TTrainedClass* entry : Classes)
        total = CheckedAdd(total, ClassSkillPoints(entry));
    return total;
}

int32_t TCharacter::SpentSkillPoints(const TTrainedClass* trainedClass) const {
    if (!trainedClass) return 0;
    int32_t spent = 0;
    // Ranks are counted as points, with no difference for cross-class skills. Each skill is
    // rounded half to even before it is added, so 1.5 and 2.5 both cost 2.
    for (const TTrainedSkill* skill : trainedClass->TrainedSkills)
        spent = CheckedAdd(spent, RoundHalfEven(skill->Ranks));
    return spent;
}

int32_t TCharacter::TotalSpentSkillPoints() const {
    int32_t total = 0;
    for (const TTrainedClass* entry : Classes)
        total = CheckedAdd(total, SpentSkillPoints(entry));
    return total;
}

// ---- Class and cross-class skills

bool TCharacter::IsCrossClassSkillFor(const TBaseSkill* baseSkill, const TTrainedClass* trainedClass) const {
    if (!baseSkill || !trainedClass) return false;
    // A class skill granted through the totals, matched by name, is a class skill for all of the
    // character's classes, whatever their own lists say.
    if (OtherPoints.IsClassSkill(baseSkill->GetName())) return false;
    return trainedClass->IsCrossClassSkill(baseSkill);
}

bool TCharacter::IsCrossClassSkill(const TBaseSkill* baseSkill) const {
    // The granted skills must be tested here too: with no classes, all_of below is true and would
    // call even a granted skill cross-class.
    if (!baseSkill || OtherPoints.IsClassSkill(baseSkill->GetName())) return false;
    return std::all_of(Classes.begin(), Classes.end(),
                       [&](const TTrainedClass* entry) { return IsCrossClassSkillFor(baseSkill, entry); });
}

// The flag is stored when a skill is trained, so it goes stale when the classes' lists or the
// granted class skills change, until this runs.
void TCharacter::RefreshCrossClassFlags() {
    for (TTrainedClass* entry : Classes)
        for (TTrainedSkill* skill : entry->TrainedSkills)
            skill->CrossClass = IsCrossClassSkillFor(skill->BaseSkill, entry);
}

bool TCharacter::CanUseSkill(const TBaseSkill* baseSkill) const {
    if (!baseSkill) return false;
    // Three sources make a skill usable: the character's own list, a grant in the totals, or
    // either list of one of the classes.
    for (const TTrainedSkill* skill : Skills)
        if (skill->BaseSkill == baseSkill) return true;
    if (OtherPoints.IsClassSkill(baseSkill->GetName())) return true;
    return std::any_of(Classes.begin(), Classes.end(), [&](const TTrainedClass* entry) {
        return entry->BaseClass && (entry->BaseClass->ClassSkills.Contains(baseSkill) ||
                                    entry->BaseClass->CrossClassSkills.Contains(baseSkill));
    });
}

// ---- Ranks

double TCharacter::SkillRanks(const TBaseSkill* baseSkill, const std::string& parameter) const {
    double ranks = 0.0;
    // The same skill can be trained under several classes, each entry with its own ranks, so they
    // are summed. The parameter must match exactly.
    for (const TTrainedClass* entry : Classes)
        if (const TTrainedSkill* skill = entry->TrainedSkills.Find(baseSkill, parameter))
            ranks += skill->GetDisplayValue();
    return ranks;
}

double TCharacter::MaxSkillRanks(const TBaseSkill* baseSkill) const {
    if (!baseSkill) return 0.0;
    // One class that lists the skill as its own, or a grant, lifts the halving for the whole sum.
    // Cross-class at level 4 gives (4 + 3) / 2 = 3.5; adding 3 levels of a class that owns the
    // skill gives 7 + 3 = 10.
    bool cross = !OtherPoints.IsClassSkill(baseSkill->GetName());
    int32_t total = 0;
    for (const TTrainedClass* entry : Classes) {
        if (!entry->BaseClass) continue;
        // A skill in both lists counts the level twice.
        if (entry->BaseClass->CrossClassSkills.Contains(baseSkill)) total = CheckedAdd(total, entry->Level);
        if (entry->BaseClass->ClassSkills.Contains(baseSkill)) {
            total = CheckedAdd(total, entry->Level);
            cross = false;
        }
    }
    // A skill that no class lists stays at 0 instead of gaining the flat 3.
    if (total > 0) total = CheckedAdd(total, 3);
    return cross ? total / 2.0 : total;
}

TTrainedSkill* TCharacter::TrainSkill(TBaseClass* baseClass, TBaseSkill* baseSkill,
                                      const std::string& parameter) {
    TTrainedClass* entry = Classes.FindByBaseClass(baseClass);
    if (!entry) return nullptr;
    TSkillList& skills = entry->TrainedSkills;
    // An entry with the same skill and parameter is returned untouched, so training twice neither
    // adds a rank nor reports a change.
    for (int32_t i = skills.Count() - 1; i >= 0; --i)
        if (skills[i]->BaseSkill == baseSkill && skills[i]->SubSkill == parameter) return skills[i];
    auto* skill = new TTrainedSkill(baseSkill, &skills);
    skill->Ranks = 1.0;
    skill->CrossClass = IsCrossClassSkillFor(baseSkill, entry);
    skill->SubSkill = parameter;
    // Called once the new entry is filled in, so whatever reacts to the change sees its rank, flag
    // and parameter.
    Changed();
    return skill;
}

// ---- Skill totals

int32_t TCharacter::SkillAbilityModifier(const TBaseSkill* baseSkill) const {
    if (!baseSkill) return 0;
    return AbilityModifier(baseSkill->KeyAbilityIndex());
}

double TCharacter::SkillTotal(const TTrainedSkill* trainedSkill) const {
    if (!trainedSkill) return 0.0;
    return SkillAbilityModifier(trainedSkill->BaseSkill) + trainedSkill->Ranks + trainedSkill->Bonus;
}

int32_t TCharacter::UntrainedSkillTotal(const TBaseSkill* baseSkill) const {
    return SkillAbilityModifier(baseSkill);
}

// ---- Feat slots

int32_t TCharacter::FeatSlots() const {
    // Integer division grants a slot at each third character level: level 5 gives 1 + 1 = 2 and
    // level 6 gives 3, before class feats.
    int32_t slots = CheckedAdd(CheckedAdd(OtherPoints.ClassFeats(), 1), std::max(0, CharacterLevel() / 3));
    // The class level records are already in the totals; they count a second time here.
    if (Race) {
        for (const TTrainedClass* entry : Classes) {
            if (entry->BaseClass)
                for (int32_t i = 1; i <= TableLevels(*entry); ++i)
                    slots = CheckedAdd(slots, entry->BaseClass->Levels(i).OtherPoints.ClassFeats());
            // Added with the first class and taken off again after the loop, so the pair leaves
            // the count unchanged; alter both or neither.
            if (entry == Classes[0]) slots = CheckedAdd(slots, Race->OtherPoints.ClassFeats());
        }
        if (!Classes.IsEmpty()) slots = CheckedSub(slots, Race->OtherPoints.ClassFeats());
    }
    return slots;
}

int32_t TCharacter::ChosenFeatCount() const { return Feats.Count(); }

int32_t TCharacter::BonusFeatSlots(const TTrainedClass* trainedClass) const {
    return trainedClass ? trainedClass->OtherPoints.ClassBonusFeats() : 0;
}

int32_t TCharacter::ChosenBonusFeatCount(const TTrainedClass* trainedClass) const {
    return trainedClass ? trainedClass->BonusFeats.Count() : 0;
}

int32_t TCharacter::ChosenClassAbilityCount(const TTrainedClass* trainedClass) const {
    return trainedClass ? trainedClass->ChosenAbilities.Count() : 0;
}

// ---- Finding and learning feats

TTrainedFeat* TCharacter::FindFeat(TBaseFeat* baseFeat, const std::string& parameter) {
    // Null has several meanings here, and this flag singles out the automatic feat. It is cleared
    // first so that an earlier search cannot colour this one, and callers must read it before
    // searching again.
    FeatIsAutomatic = false;
    if (!baseFeat) return nullptr;
    // Repeatable feats are reported as not found even when owned, which lets the learning methods
    // add another. The test precedes the automatic one, so an automatic feat that is repeatable
    // can still be learned.
    if (IsRepeatable(*baseFeat)) return nullptr;
    if (AutomaticFeats.Contains(baseFeat)) {
        FeatIsAutomatic = true;
        return nullptr;
    }
    return HasFeat(baseFeat, parameter);
}

TTrainedFeat* TCharacter::LearnFeat(TBaseFeat* baseFeat, const std::string& parameter) {
    if (TTrainedFeat* found = FindFeat(baseFeat, parameter)) return found;
    if (FeatIsAutomatic || !baseFeat) return nullptr;
    auto* feat = new TTrainedFeat(baseFeat, &Feats);
    feat->Parameter = parameter;
    return feat;
}

TTrainedFeat* TCharacter::LearnBonusFeat(TBaseFeat* baseFeat, const std::string& parameter, int32_t levelTag,
                                         TTrainedClass* trainedClass) {
    // The search covers the general feats and the bonus feats of all classes. A feat found there
    // is returned with its old level tag and is not moved to this class.
    if (TTrainedFeat* found = FindFeat(baseFeat, parameter)) return found;
    if (FeatIsAutomatic || !baseFeat || !trainedClass) return nullptr;
    auto* feat = new TTrainedFeat(baseFeat, &trainedClass->BonusFeats);
    feat->Parameter = parameter;
    feat->LevelTag = levelTag;
    return feat;
}

TTrainedFeat* TCharacter::HasFeat(const TBaseFeat* baseFeat, const std::string& parameter) const {
    // The scan does not stop at a match, so the last one wins: a bonus feat is preferred to the
    // same feat in the general list.
    TTrainedFeat* match = nullptr;
    auto scan = [&](const TFeatList& list) {
        for (TTrainedFeat* feat : list)
            if (feat->BaseFeat == baseFeat && feat->Parameter == parameter) match = feat;
    };
    scan(Feats);
    for (const TTrainedClass* entry : Classes)
        scan(entry->BonusFeats);
    return match;
}

void TCharacter::MarkUnavailableFeats(const TBaseFeatList& featList) {
    TSuppressHint silence;
    // The mark is written on the shared feat object, not on the character, so marking for another
    // character overwrites it.
    for (TBaseFeat* feat : featList)
        feat->Unavailable = !feat->MeetsRequirements(*this);
}

void TCharacter::RefreshFeatAvailability() {
    if (!SelectableFeats.IsEmpty()) {
        // Marks are renewed before the repaint so the selector draws current ones. An empty list
        // skips both steps.
        MarkUnavailableFeats(SelectableFeats);
        if (OnFeatSelectorRepaint) OnFeatSelectorRepaint();
    }
    if (!SelectableBonusFeats.IsEmpty()) {
        MarkUnavailableFeats(SelectableBonusFeats);
        if (OnBonusFeatSelectorRepaint) OnBonusFeatSelectorRepaint();
    }
}

// ---- Languages

int32_t TCharacter::LanguageSlots() const { return std::max(0, AbilityModifier(IntelligenceIndex)) + 2; }

// The chosen languages reach the totals' automatic languages through BaseValues.
void TCharacter::LearnLanguage(TLanguage* language) {
    // Learning a language twice keeps one entry.
    if (language) BaseValues.AutomaticLanguages.AddUnique(language);
}

void TCharacter::ForgetLanguage(TLanguage* language) { BaseValues.AutomaticLanguages.Remove(language); }

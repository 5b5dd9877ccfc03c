// Spellcasting: spells per day, bonus spells, save DCs, learning spells, class options.
#include <algorithm>

#include "engine/Character.h"
#include "model/Arithmetic.h"
#include "model/Classes.h"
#include "model/Spells.h"

namespace {
bool HasCastingAbility(const TTrainedClass* trainedClass) {
    return trainedClass && trainedClass->BaseClass && trainedClass->BaseClass->CastingAbility >= 0 &&
           trainedClass->BaseClass->CastingAbility <= 5;
}
} // namespace

// A missing class entry reads as a class that casts nothing.
int32_t TCharacter::ClassSpellsPerDay(const TTrainedClass* trainedClass, int32_t level) const {
    return trainedClass ? trainedClass->OtherPoints.GetArcane(level) : -1;
}

int32_t TCharacter::SpellsKnown(const TTrainedClass* trainedClass, int32_t level) const {
    return trainedClass ? trainedClass->OtherPoints.GetKnownArcane(level) : -1;
}

int32_t TCharacter::BonusSpells(const TTrainedClass* trainedClass, int32_t level) const {
    if (level < 1 || level > 9 || !HasCastingAbility(trainedClass)) return 0;
    const int32_t modifier = AbilityModifier(trainedClass->BaseClass->CastingAbility);
    if (modifier < 1) return 0;
    const int32_t row = std::min(modifier, 17);
    return row >= level ? (row - level) / 4 + 1 : 0;
}

std::string TCharacter::SpellsPerDayText(const TTrainedClass* trainedClass, int32_t level) const {
    std::string text = std::to_string(ClassSpellsPerDay(trainedClass, level));
    const int32_t bonus = BonusSpells(trainedClass, level);
    if (bonus > 0) text += "+" + std::to_string(bonus);
    return text;
}

int32_t TCharacter::SpellSaveDC(const TTrainedClass* trainedClass, int32_t level) const {
    const int32_t dc = CheckedAdd(10, level);
    if (!HasCastingAbility(trainedClass)) return dc;
    return CheckedAdd(dc, AbilityModifier(trainedClass->BaseClass->CastingAbility));
}

TTrainedSpell* TCharacter::LearnSpell(TBaseClass* baseClass, TBaseSpell* baseSpell, int32_t level) {
    TTrainedClass* entry = Classes.FindByBaseClass(baseClass);
    if (!entry || !baseSpell) return nullptr;
    TSpellList& spells = entry->KnownSpells;
    for (int32_t i = spells.Count() - 1; i >= 0; --i)
        if (spells[i]->BaseSpell == baseSpell) return spells[i];
    auto* spell = new TTrainedSpell(baseSpell, &spells);
    spell->SpellLevel = level;
    spell->ImageIndex = baseSpell->ImageIndex;
    Changed();
    return spell;
}

bool TCharacter::CanSpecialise() const {
    return std::any_of(Classes.begin(), Classes.end(), [](const TTrainedClass* cls) {
        return cls->BaseClass && cls->BaseClass->MaySpecialise;
    });
}

bool TCharacter::HasDomains() const {
    return std::any_of(Classes.begin(), Classes.end(), [](const TTrainedClass* cls) {
        return cls->BaseClass && cls->BaseClass->SelectDomains;
    });
}

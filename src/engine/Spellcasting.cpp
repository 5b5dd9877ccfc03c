// Spellcasting: spells per day, bonus spells, save DCs, learning spells, class options, the spells
// a class is offered and the spellbooks of classes that know their whole list.
#include "engine/Spellcasting.h"

#include <algorithm>

#include "campaign/World.h"
#include "engine/Character.h"
#include "model/Arithmetic.h"
#include "model/Classes.h"
#include "model/Domains.h"
#include "model/Spells.h"
#include "model/TextCase.h"

namespace {
// The icon of each school's spells, in the schools' order.
const struct {
    // Compared letter for letter with a spell's school, so spelling and case must match.
    const char* School;
    int32_t Icon;
} SchoolIcons[] = {{"Abjuration", 367},  {"Conjuration", 401},   {"Divination", 398},
                   {"Enchantment", 396}, {"Evocation", 377},     {"Illusion", 363},
                   {"Necromancy", 380},  {"Transmutation", 391}, {"Universal", 394}};

// Guards both the class pointer and the ability index. An index outside 0 to 5 counts as having no
// casting ability, which means no bonus spells and no modifier on the save DC.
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
    // Each spell level gains its first bonus spell when the modifier reaches that level, and one
    // more for each 4 points beyond. Modifier 5 gives (5 - 1) / 4 + 1 = 2 at level 1, one each at
    // levels 2 to 5, and none at level 6. The cap of 17 holds level 1 to 5.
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
    // A level 3 spell with modifier +4 has DC 10 + 3 + 4 = 17; without a casting ability it stays
    // at 13.
    if (!HasCastingAbility(trainedClass)) return dc;
    return CheckedAdd(dc, AbilityModifier(trainedClass->BaseClass->CastingAbility));
}

TTrainedSpell* TCharacter::LearnSpell(TBaseClass* baseClass, TBaseSpell* baseSpell, int32_t level) {
    TTrainedClass* entry = Classes.FindByBaseClass(baseClass);
    if (!entry || !baseSpell) return nullptr;
    TSpellList& spells = entry->KnownSpells;
    // Only the spell is compared, not the level, so a spell already known keeps its stored level
    // whatever level is passed.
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

// ---- What a class is offered, and whole spellbooks

int32_t SchoolIcon(const std::string& school) {
    for (const auto& entry : SchoolIcons)
        if (school == entry.School) return entry.Icon;
    return -1;
}

std::vector<std::string> OfferedSchools(const TCharacter& character) {
    std::vector<std::string> schools;
    for (const auto& entry : SchoolIcons)
        if (character.ProhibitedSchool.find(entry.School) == std::string::npos)
            schools.push_back(entry.School);
    return schools;
}

std::vector<std::string> OfferedDomains(const TCharacter& character) {
    const std::string filter = LowerCase(character.DomainFilter);
    const TDomainList& domains = character.GetWorld().Domains;
    std::vector<std::string> names;
    // Counting starts at 1, so the domain at position 0 is never offered.
    for (int32_t i = 1; i < domains.Count(); ++i) {
        const std::string name = domains[i]->GetName();
        // Case is ignored, and a name is dropped wherever it occurs in the filter text, even
        // inside a longer word.
        if (filter.find(LowerCase(name)) == std::string::npos) names.push_back(name);
    }
    return names;
}

void OfferedSpells(const TCharacter& character, const TTrainedClass& trainedClass, const TSpellFilter& filter,
                   TSpellList& spells) {
    spells.Clear();
    // Spells of a prohibited school never appear, whatever the school filter says.
    const std::vector<std::string> schools = OfferedSchools(character);
    for (TBaseSpell* spell : character.GetWorld().Spells) {
        if (!spell->IsAvailableTo(trainedClass)) continue;
        if (!filter.School.empty() && spell->School != filter.School) continue;
        if (!filter.Domain.empty() && !spell->IsDomainSpell(filter.Domain)) continue;
        // The level belongs to the pairing of spell and class, so one spell can appear at
        // different levels for different classes. It is read only once the spell is known to be
        // available to this class.
        const int32_t level = spell->SpellLevelFor(trainedClass);
        if (level != filter.Level) continue;
        // The allowed schools come from the icon table, so a spell whose school is not in that
        // table is left out as well.
        if (std::find(schools.begin(), schools.end(), spell->School) == schools.end()) continue;
        auto* entry = new TTrainedSpell(spell, &spells);
        entry->SpellLevel = level;
        entry->ImageIndex = SchoolIcon(spell->School);
    }
}

int32_t KnownSpellCount(const TTrainedClass& trainedClass, int32_t level) {
    return static_cast<int32_t>(
        std::count_if(trainedClass.KnownSpells.begin(), trainedClass.KnownSpells.end(),
                      [level](const TTrainedSpell* s) { return s->SpellLevel == level; }));
}

TTrainedSpell* LearnOfferedSpell(TCharacter& character, TTrainedClass& trainedClass,
                                 const TTrainedSpell& offered) {
    // Learning refreshes the pages, which may rebuild the offered list: take what the entry holds.
    TBaseSpell* const spell = offered.BaseSpell;
    const int32_t level = RoundHalfEven(offered.SpellLevel), icon = offered.ImageIndex;
    // LearnSpell returns old and new entries alike, so growth of the list is what reveals a new
    // one. Only a new entry takes the offered icon; one already known keeps its own.
    const int32_t known = trainedClass.KnownSpells.Count();
    TTrainedSpell* learned = character.LearnSpell(trainedClass.BaseClass, spell, level);
    if (learned && trainedClass.KnownSpells.Count() > known) learned->ImageIndex = icon;
    return learned;
}

void FillClassSpellbook(TCharacter& character, TTrainedClass& trainedClass) {
    // Classes that choose their spells leave here before the clearing, so their picks survive a
    // refill.
    if (!trainedClass.BaseClass || !trainedClass.BaseClass->AllClassSpells) return;
    trainedClass.KnownSpells.Clear();
    for (TBaseSpell* spell : character.GetWorld().Spells) {
        if (!spell->IsAvailableTo(trainedClass)) continue;
        // Entries are made directly instead of through LearnSpell: the list was just emptied, so
        // no search for an existing entry is needed, and Changed is not called for each spell.
        auto* known = new TTrainedSpell(spell, &trainedClass.KnownSpells);
        known->SpellLevel = spell->SpellLevelFor(trainedClass);
        known->ImageIndex = spell->ImageIndex; // as a learned spell shows it
    }
}

void FillClassSpellbooks(TCharacter& character) {
    for (TTrainedClass* trainedClass : character.Classes)
        FillClassSpellbook(character, *trainedClass);
}

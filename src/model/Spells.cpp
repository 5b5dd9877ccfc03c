/*
 * Stores spells and works out which of them a trained class may take, and at what level. A spell
 * holds a list of spell levels, and IsAvailableTo and SpellLevelFor scan it against the class and
 * its highest spell level. A trained spell links a definition into an owner list, entering it in
 * the constructor and leaving it in the destructor. ProhibitedSchoolChoices stands apart and
 * builds the choices a specialist is offered. Loading must read fields in the order saving wrote
 * them.
 */
#include "model/Spells.h"

#include <algorithm>
#include <cctype>

#include "model/Classes.h"
#include "model/TextCase.h"
#include "model/UserInterface.h"
#include "persistence/DNDStream.h"
#include "persistence/ListPatterns.h"

// ---- TSpellLevel

void TSpellLevel::SaveToStream(TDNDStream& s) const {
    // BaseClass is null for a domain entry.
    s.WriteClassRef(BaseClass);
    s.WriteInteger(Level);
    s.WriteString(Domain);
}

void TSpellLevel::LoadFromStream(TDNDStream& s) {
    BaseClass = s.ReadClassRef();
    Level = s.ReadInteger();
    Domain = s.ReadString();
}

// ---- TSpellLevelList

TSpellLevel* TSpellLevelList::Add() {
    // Each level is its own heap object, so the returned pointer survives later additions; Delete
    // of that entry or Clear ends it.
    FItems.push_back(std::make_unique<TSpellLevel>());
    return FItems.back().get();
}

void TSpellLevelList::Delete(int32_t index) {
    // Checked before erasing, because erase has undefined behaviour for a position outside the
    // vector. A negative index turns into a huge size_t and is refused too.
    FItems.at(static_cast<size_t>(index)); // throws std::out_of_range for a bad index
    FItems.erase(FItems.begin() + index);
}

void TSpellLevelList::SaveToStream(TDNDStream& s) const {
    s.WriteInteger(Count());
    for (const auto& level : FItems)
        level->SaveToStream(s);
}

void TSpellLevelList::LoadFromStream(TDNDStream& s) {
    Clear();
    // A record is at least a class name, a level and a domain name.
    int32_t count = s.ReadCount("spell levels", 12);
    for (int32_t i = 0; i < count; ++i)
        Add()->LoadFromStream(s);
}

// ---- SpellSchools

const char* const SpellSchools[9] = {"Abjuration", "Conjuration", "Divination",    "Enchantment", "Evocation",
                                     "Illusion",   "Necromancy",  "Transmutation", "Universal"};

// ---- TBaseSpell

bool TBaseSpell::IsDomainSpell(const std::string& domain) const {
    // The domain name must match exactly, case included.
    return std::any_of(SpellLevels.begin(), SpellLevels.end(),
                       [&](const auto& l) { return l->Domain == domain; });
}

bool TBaseSpell::IsAvailableTo(const TTrainedClass& trainedClass) const {
    const int32_t highest = HighestSpellLevel(trainedClass);
    // A domain entry has no class; it must not match a class entry that lacks one either.
    return std::any_of(SpellLevels.begin(), SpellLevels.end(), [&](const auto& l) {
        return l->BaseClass && l->BaseClass == trainedClass.BaseClass && l->Level <= highest;
    });
}

// Applies the same test as IsAvailableTo and keeps the lowest level that passes. With entries for
// the class at 2, 3 and 5 and a highest level of 4, the result is 2. No match gives 0, which an
// entry of level 0 gives as well, so only IsAvailableTo tells the two apart.
int32_t TBaseSpell::SpellLevelFor(const TTrainedClass& trainedClass) const {
    const int32_t highest = HighestSpellLevel(trainedClass);
    bool found = false;
    int32_t lowest = 0;
    for (const auto& l : SpellLevels) {
        if (!l->BaseClass || l->BaseClass != trainedClass.BaseClass || l->Level > highest) continue;
        // The first match must be taken whatever its level: lowest starts at 0, and no positive
        // level would ever be below that.
        if (!found || l->Level < lowest) lowest = l->Level;
        found = true;
    }
    return lowest;
}

void TBaseSpell::SaveToStream(TDNDStream& s) {
    TAffected::SaveToStream(s);
    SpellLevels.SaveToStream(s);
    s.WriteString(School);
    // The order of this list is the record's layout. The loop in LoadFromStream names the same
    // fields in the same order, so change both together.
    for (int32_t v :
         {SaveEffect, SaveType, SaveFlags, SpellResistance, SpellSpare, SpellResistanceFlags, Components})
        s.WriteInteger(v);
    // Pointers keep the strings from being copied into the braced list.
    for (const std::string* text : {&Range, &CastTime, &Area, &Duration, &Target, &Effect})
        s.WriteString(*text);
}

void TBaseSpell::LoadFromStream(TDNDStream& s) {
    TAffected::LoadFromStream(s);
    SpellLevels.LoadFromStream(s);
    School = s.ReadString();
    // A braced list copies its values, so it holds pointers for the reads to reach the members.
    for (int32_t* v : {&SaveEffect, &SaveType, &SaveFlags, &SpellResistance, &SpellSpare,
                       &SpellResistanceFlags, &Components})
        *v = s.ReadInteger();
    for (std::string* text : {&Range, &CastTime, &Area, &Duration, &Target, &Effect})
        *text = s.ReadString();
}

// ---- TTrainedSpell

TTrainedSpell::TTrainedSpell(TBaseSpell* baseSpell, TSpellList* ownerList)
    : BaseSpell(baseSpell), OwnerList(ownerList) {
    // With a null list the spell is not listed anywhere, and whoever made it must delete it.
    if (OwnerList) OwnerList->Add(this);
}

TTrainedSpell::~TTrainedSpell() {
    // Leaves the list so that it does not keep a pointer to a destroyed spell.
    if (OwnerList) OwnerList->Release(this);
}

std::string TTrainedSpell::GetName() const { return BaseSpell ? BaseSpell->GetName() : std::string(); }

void TTrainedSpell::SaveToStream(TDNDStream& s) {
    TDNDObject::SaveToStream(s);
    s.WriteDouble(SpellLevel);
    // The reference below is made from the spell itself, so a missing one is reported as a stream
    // error instead of being dereferenced.
    if (!BaseSpell) throw EStreamError("A trained spell without a spell cannot be stored");
    s.WriteSpellRef(*BaseSpell);
}

void TTrainedSpell::LoadFromStream(TDNDStream& s) {
    TDNDObject::LoadFromStream(s);
    SpellLevel = s.ReadDoubleInIntRange("spell level");
    BaseSpell = s.ReadSpellRef();
}

// ---- TSpellList

TSpellList::TSpellList() = default;
TSpellList::~TSpellList() = default;

void TSpellList::SaveToStream(TDNDStream& s) const { WriteOwnedList(s, *this); }

void TSpellList::LoadFromStream(TDNDStream& s) {
    // The constructor has already listed the entry; its spell stays null until the record is read.
    ReadOwnedList(s, *this, [this] { return new TTrainedSpell(nullptr, this); });
}

// ---- TBaseSpellList

void TBaseSpellList::SaveToStream(TDNDStream& s, bool full) const { WriteNameList(s, *this, full); }

void TBaseSpellList::LoadFromStream(TDNDStream& s, bool full) {
    ReadNameList(s, *this, full,
                 [](IReferenceResolver& r, const std::string& name) { return r.FindOrCreateSpell(name); });
}

// ---- Prohibited schools

std::vector<std::string> ProhibitedSchoolChoices(const std::string& school) {
    const std::string key = LowerCase(school);

    // The order the choices are offered in; divination and universal are never prohibited in pairs.
    static const char* const sequence[] = {"Abjuration", "Conjuration",   "Enchantment", "Evocation",
                                           "Illusion",   "Transmutation", "Necromancy"};
    std::vector<std::string> choices;
    // A diviner gives up one school, so the seven names are offered singly; every other specialist
    // gets pairs.
    if (key == "divination") {
        choices.assign(std::begin(sequence), std::end(sequence));
        return choices;
    }
    // An evoker gives up a pair like every other specialist; an empty list would make the school
    // impossible to choose.
    if (key != "abjuration" && key != "conjuration" && key != "enchantment" && key != "evocation" &&
        key != "illusion" && key != "necromancy" && key != "transmutation") {
        UserInterface().ShowMessage("InitProhibited: Illegal Group (" + key + ")");
        return choices;
    }
    auto own = [&](const char* name) { return LowerCase(name) == key; };
    const size_t n = std::size(sequence);
    for (size_t i = 0; i < n; ++i) {
        if (own(sequence[i])) continue;
        // Starting after i offers each pair once, in sequence order. An evoker has six other
        // schools and so 15 pairs, from "Abjuration, Conjuration" on; the pair skipped below
        // leaves 14.
        for (size_t j = i + 1; j < n; ++j) {
            if (own(sequence[j])) continue;
            const std::string first = sequence[i], second = sequence[j];
            // Transmutation comes before Necromancy in the sequence, so the pair can only turn up
            // this way round. Specialists in either school never meet it and keep all 15 pairs.
            if (first == "Transmutation" && second == "Necromancy") continue;
            choices.push_back(first + ", " + second);
        }
    }
    return choices;
}

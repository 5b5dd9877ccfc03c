/*
 * Holds the field tables of the race, skill, feat and spell editors, and the functions that change
 * the lists inside those objects. Most members go through a TObjectForm, which loads and stores by
 * table. A spell level is different: its class, or else its domain, is picked from the campaign's
 * lists, so TSpellLevelForm loads and stores it by hand. There the window adds an entry, loads it
 * into the form and stores it back by index, and an entry that still names nothing is deleted by
 * the store.
 */
#include "campaign/editor/ObjectEditors.h"

#include <algorithm>

#include "campaign/World.h"
#include "campaign/editor/ListChoices.h"
#include "model/Classes.h"
#include "model/Domains.h"
#include "model/Feats.h"
#include "model/Races.h"
#include "model/Skills.h"
#include "model/Spells.h"

using formfield::Bit;
using formfield::Check;
using formfield::Choice;
using formfield::Number;

// ---- Race

const TFormFields<TBaseRace>& RaceFields() {
    static const TFormFields<TBaseRace> fields = {
        formfield::Name<TBaseRace>("Edit2"),
        formfield::Text("Edit1", &TBaseRace::FavoredClass),
        Choice("ComboBox1", &TBaseRace::Size),
        Number("Edit3", &TBaseRace::LevelAdjustment, 2),
        Bit("CheckBox1", &TBaseRace::RaceFlags, TBaseRace::BonusSkillPointFlag),
    };
    return fields;
}

const TFormFields<TRaceAbility>& RaceAbilityFields() {
    static const TFormFields<TRaceAbility> fields = {formfield::Name<TRaceAbility>("Edit1")};
    return fields;
}

// The new ability comes from the race itself and is then listed; the returned pointer lets the
// caller go on to edit it.
TRaceAbility* AddRaceAbility(TBaseRace& race) {
    TRaceAbility* ability = race.NewAbility();
    race.RaceAbilities.Add(ability);
    return ability;
}

void RemoveRaceAbility(TBaseRace& race, TRaceAbility& ability) { race.RaceAbilities.Remove(&ability); }

// ---- Skill and feat

const TFormFields<TBaseSkill>& SkillFields() {
    static const TFormFields<TBaseSkill> fields = {
        formfield::Name<TBaseSkill>("Edit1"),
        Choice("ComboBox1", &TBaseSkill::KeyAbility),
        Check("CheckBox1", &TBaseSkill::ArmorCheckPenalty),
        Check("CheckBox2", &TBaseSkill::TrainedOnly),
    };
    return fields;
}

const TFormFields<TBaseFeat>& FeatFields() {
    // The six boxes share the Options member, each changing one bit, so bits without a box survive
    // a store.
    static const TFormFields<TBaseFeat> fields = {
        formfield::Name<TBaseFeat>("Edit1"),
        Bit("CheckBox1", &TBaseFeat::Options, TBaseFeat::MultipleSameParameter),
        Bit("CheckBox2", &TBaseFeat::Options, TBaseFeat::WorldSkills),
        Bit("CheckBox3", &TBaseFeat::Options, TBaseFeat::ClassSimpleWeapons),
        Bit("CheckBox4", &TBaseFeat::Options, TBaseFeat::ClassMartialWeapons),
        Bit("CheckBox5", &TBaseFeat::Options, TBaseFeat::ClassExoticWeapons),
        Bit("CheckBox6", &TBaseFeat::Options, TBaseFeat::WeaponProficiencies),
        formfield::Text("Edit2", &TBaseFeat::ParameterSource),
        formfield::Description<TBaseFeat>("Edit6"),
    };
    return fields;
}

// ---- Spell

namespace {
// Compares the text exactly; one that is not in the table gives 0, the first school.
int32_t SchoolPosition(const std::string& school) {
    auto at = std::find(std::begin(SpellSchools), std::end(SpellSchools), school);
    return at == std::end(SpellSchools) ? 0 : static_cast<int32_t>(at - std::begin(SpellSchools));
}

TFormFields<TBaseSpell> MakeSpellFields() {
    TFormFields<TBaseSpell> f;
    f.push_back(formfield::Name<TBaseSpell>("Edit1"));
    TFormField<TBaseSpell> school{
        "SpellSchoolSelector", [](const TBaseSpell& s) { return std::to_string(SchoolPosition(s.School)); },
        [](TBaseSpell& s, const std::string& text) {
            const int32_t p = TextToInt(text, 0);
            // A position outside 0 to 8 stores the first school, so the index stays within the
            // nine positions. Together with Always, a spell whose school is not in the table loads
            // as position 0 and gets the first school at the next store, even with no edit.
            s.School = SpellSchools[p >= 0 && p < 9 ? p : 0];
        }};
    school.Always = true; // the selector cannot show another text; closing puts it right
    f.push_back(school);
    f.push_back(Choice("ComboBox1", &TBaseSpell::SaveEffect));
    f.push_back(Choice("ComboBox2", &TBaseSpell::SaveType));
    f.push_back(Bit("CheckBox1", &TBaseSpell::SaveFlags, 1));
    f.push_back(Bit("CheckBox2", &TBaseSpell::SaveFlags, 2));
    f.push_back(Choice("ComboBox3", &TBaseSpell::SpellResistance));
    f.push_back(Bit("CheckBox3", &TBaseSpell::SpellResistanceFlags, 1));
    f.push_back(Bit("CheckBox4", &TBaseSpell::SpellResistanceFlags, 2));
    // Entry i of the check list is bit i of Components: entry 0 is 1, entry 3 is 8 and entry 5 is
    // 32.
    for (int32_t i = 0; i < 6; ++i)
        f.push_back(Bit(IndexedControl("CheckListBox1", i), &TBaseSpell::Components, 1 << i));
    f.push_back(formfield::Text("Edit2", &TBaseSpell::Range));
    f.push_back(formfield::Text("Edit3", &TBaseSpell::CastTime));
    f.push_back(formfield::Text("Edit4", &TBaseSpell::Area));
    f.push_back(formfield::Text("Edit5", &TBaseSpell::Duration));
    f.push_back(formfield::Text("Edit6", &TBaseSpell::Target));
    f.push_back(formfield::Text("Edit7", &TBaseSpell::Effect));
    return f;
}
} // namespace

const TFormFields<TBaseSpell>& SpellFields() {
    static const TFormFields<TBaseSpell> fields = MakeSpellFields();
    return fields;
}

// Rows keep the order of SpellLevels, so a row's position is the index the delete and store
// functions take. A class comes before a domain; an entry without a class and with the domain
// "Fire" reads "Domain: Fire".
std::vector<TSpellLevelRow> SpellLevelRows(const TBaseSpell& spell) {
    std::vector<TSpellLevelRow> rows;
    for (const auto& entry : spell.SpellLevels)
        rows.push_back({entry->BaseClass ? entry->BaseClass->GetName() : "Domain: " + entry->Domain,
                        std::to_string(entry->Level)});
    return rows;
}

// The entry goes to the end, so its index is the new count less one.
int32_t AddSpellLevel(TBaseSpell& spell) {
    spell.SpellLevels.Add();
    return spell.SpellLevels.Count() - 1;
}

void DeleteSpellLevel(TBaseSpell& spell, int32_t index) {
    if (index >= 0 && index < spell.SpellLevels.Count()) spell.SpellLevels.Delete(index);
}

// ---- Spell level

namespace {
// Returns the first entry of that name, or -1, which callers treat as nothing chosen.
template <class List> int32_t PositionOfName(const List& list, const std::string& name) {
    for (int32_t i = 0; i < list.Count(); ++i)
        if (list[i]->GetName() == name) return i;
    return -1;
}
} // namespace

std::vector<std::string> TSpellLevelForm::ClassNames() const { return ObjectNames(FWorld.Classes); }

std::vector<std::string> TSpellLevelForm::DomainNames() const { return ObjectNames(FWorld.Domains); }

void TSpellLevelForm::Load(const TSpellLevel& entry) {
    Clear();
    // An entry with neither class nor domain, such as one not filled in yet, is shown as a class.
    const bool isClass = entry.BaseClass || entry.Domain.empty();
    // Both selectors start at their first entry.
    int32_t cls = FWorld.Classes.IsEmpty() ? -1 : 0;
    // An empty campaign list has no first entry, so its selector gets -1.
    int32_t domain = FWorld.Domains.IsEmpty() ? -1 : 0;
    // Looked up by name, not by pointer. A class or domain the campaign lacks gives -1, which
    // Store does not write, so the entry keeps its old name unless another is picked.
    if (entry.BaseClass)
        cls = PositionOfName(FWorld.Classes, entry.BaseClass->GetName());
    else if (!isClass)
        domain = PositionOfName(FWorld.Domains, entry.Domain);
    Define("RadioButton1", isClass ? "1" : "0");
    Define("ComboBox1", std::to_string(cls));
    Define("ComboBox2", std::to_string(domain));
    Define("ComboBox3", std::to_string(entry.Level));
}

// Picking a class also switches the entry to the class kind. The domain selector keeps its
// position, but Store does not read it while the radio button is checked.
void TSpellLevelForm::ChooseClass(int32_t position) {
    SetPosition("ComboBox1", position);
    SetChecked("RadioButton1", true);
}

void TSpellLevelForm::ChooseDomain(int32_t position) {
    SetPosition("ComboBox2", position);
    SetChecked("RadioButton1", false);
}

// The index must be that of an existing entry. Returns false when the entry was deleted, after
// which the index no longer refers to it and later entries have moved down by one.
bool TSpellLevelForm::Store(TBaseSpell& spell, int32_t index) const {
    TSpellLevel& entry = *spell.SpellLevels[index];
    // The level is stored on its own, so changing only the level leaves the class or domain
    // untouched.
    if (Edited("ComboBox3")) entry.Level = Position("ComboBox3");
    // An entry that names nothing is stored even without edits, because the window already shows a
    // first choice. With classes in the campaign, a new entry closed untouched loads as class
    // position 0 and gets the first class.
    const bool namesNothing = !entry.BaseClass && entry.Domain.empty();
    if (namesNothing || Edited("RadioButton1") || Edited("ComboBox1") || Edited("ComboBox2")) {
        if (Checked("RadioButton1")) {
            const int32_t p = Position("ComboBox1");
            if (p >= 0 && p < FWorld.Classes.Count()) {
                // Class and domain are set as a pair, one filled and the other emptied, so the
                // entry never names both after a change.
                entry.BaseClass = FWorld.Classes[p];
                entry.Domain.clear();
            }
        } else {
            const int32_t p = Position("ComboBox2");
            if (p >= 0 && p < FWorld.Domains.Count()) {
                entry.BaseClass = nullptr;
                entry.Domain = FWorld.Domains[p]->GetName();
            }
        }
    }
    if (entry.BaseClass || !entry.Domain.empty()) return true;
    // Reached when the list of the chosen kind had no usable position, for instance a new entry in
    // a campaign without classes. The reference taken above must not be used after this.
    spell.SpellLevels.Delete(index);
    return false;
}

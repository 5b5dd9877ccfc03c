#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "campaign/editor/Form.h"

class TWorld;
class TBaseRace;
class TRaceAbility;
class TBaseSkill;
class TBaseFeat;
class TBaseSpell;
class TSpellLevel;

// The race, skill, feat and spell editors, the race ability editor and the spell level editor.
// Their list entries (synergy skills, sub-skills, parameters) go through ListChoices.h.

// Race: "Edit2" Name, "Edit1" FavoredClass, "ComboBox1" Size, "Edit3" LevelAdjustment (2 for text
// that is no number), "CheckBox1" bit 0 of RaceFlags (the other bits stay).
const TFormFields<TBaseRace>& RaceFields();
using TRaceForm = TObjectForm<TBaseRace>;
// The race ability editor ("Race Ability Editor - Vessmark 3e"): "Edit1" Name.
const TFormFields<TRaceAbility>& RaceAbilityFields();
using TRaceAbilityForm = TObjectForm<TRaceAbility>;
constexpr const char* RaceAbilityEditorCaption = "Race Ability Editor - Vessmark 3e";
// A new ability appended to the race; removing one takes it out of the list (the race keeps it).
TRaceAbility* AddRaceAbility(TBaseRace& race);
void RemoveRaceAbility(TBaseRace& race, TRaceAbility& ability);

// Skill: "Edit1" Name, "ComboBox1" KeyAbility, "CheckBox1" ArmorCheckPenalty, "CheckBox2" TrainedOnly.
const TFormFields<TBaseSkill>& SkillFields();
using TSkillForm = TObjectForm<TBaseSkill>;

// Feat: "Edit1" Name, "CheckBox1" to "CheckBox6" the Options bits 1 to 32, "Edit2"
// ParameterSource, "Edit6" Description.
const TFormFields<TBaseFeat>& FeatFields();
using TFeatForm = TObjectForm<TBaseFeat>;

// Spell: "Edit1" Name, "SpellSchoolSelector" (a school that is not one of the nine shows, and is
// stored as, "Abjuration" on every close), the save and spell resistance choices and flags,
// "CheckListBox1[0]" to "[5]" the components, and the six texts.
const TFormFields<TBaseSpell>& SpellFields();
using TSpellForm = TObjectForm<TBaseSpell>;
// A row of the spell's level list: "Class/Domain" (the class's name, or "Domain: " and the domain)
// and "Lvl".
struct TSpellLevelRow {
    std::string Name, Level;
};
std::vector<TSpellLevelRow> SpellLevelRows(const TBaseSpell& spell);
// "&Add": a new entry at the end (the window opens the spell level editor on it); "&Delete".
int32_t AddSpellLevel(TBaseSpell& spell);
void DeleteSpellLevel(TBaseSpell& spell, int32_t index);

// The spell level editor ("Spell Level Editor - Vessmark 3e"): "RadioButton1" ("Class") checked
// or not ("Domain"), "ComboBox1" the position among the campaign's classes, "ComboBox2" among its
// domains, "ComboBox3" the level 0 to 9.
constexpr const char* SpellLevelEditorCaption = "Spell Level Editor - Vessmark 3e";
class TSpellLevelForm : public TForm {
public:
    explicit TSpellLevelForm(const TWorld& world) : FWorld(world) {}
    // The selectors' entries.
    std::vector<std::string> ClassNames() const;
    std::vector<std::string> DomainNames() const;

    void Load(const TSpellLevel& entry);
    // Choosing in a selector checks its radio button.
    void ChooseClass(int32_t position);
    void ChooseDomain(int32_t position);
    // Stores into entry `index` of the spell's levels. The chosen class or domain is stored when the
    // choice was edited or the entry names neither yet (a new entry takes the first class); with
    // nothing to choose it stays as it was. An entry that then names neither a class nor a domain
    // is dropped from the spell; returns whether the entry was kept.
    bool Store(TBaseSpell& spell, int32_t index) const;

private:
    const TWorld& FWorld;
};

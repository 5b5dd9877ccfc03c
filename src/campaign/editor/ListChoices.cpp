/*
 * Works out what the Add dialogs offer and applies the choices directly to an object's lists.
 * Campaign lists are walked in order and entries already held are left out, so repeating an
 * addition adds no second copy of a weapon. The text functions work on plain string lists and
 * report positions.
 */
#include "campaign/editor/ListChoices.h"

#include "campaign/World.h"
#include "campaign/editor/EditorText.h"
#include "model/Affected.h"
#include "model/Skills.h"
#include "model/Weapons.h"

bool Holds(const TPrimalDNDList<TWeapon>& list, const TWeapon* weapon) {
    const std::string name = weapon->GetName();
    return std::any_of(list.begin(), list.end(), [&](const TWeapon* w) { return w->GetName() == name; });
}

std::vector<TSkillChoice> AutomaticSkillCandidates(const TWorld& world, const TSkillList& list) {
    std::vector<TSkillChoice> offered;
    for (TBaseSkill* skill : world.Skills) {
        // A skill without sub-skills is matched by name alone; the others are looked up once per
        // sub-skill, so one with some sub-skills already held still offers the rest.
        if (skill->SubSkills.empty()) {
            if (std::none_of(list.begin(), list.end(),
                             [&](const TTrainedSkill* t) { return t->GetName() == skill->GetName(); }))
                offered.push_back({skill, {}, skill->GetName()});
            continue;
        }
        for (const std::string& sub : skill->SubSkills)
            if (!list.Find(skill, sub)) offered.push_back({skill, sub, skill->GetName() + " (" + sub + ")"});
    }
    return offered;
}

void AddAutomaticSkills(TSkillList& list, const std::vector<TSkillChoice>& chosen) {
    for (const TSkillChoice& choice : chosen) {
        // The constructor is given the list, so no Add follows here.
        auto* skill = new TTrainedSkill(choice.Skill, &list);
        skill->SubSkill = choice.SubSkill;
    }
    // Called once after the whole batch, and not at all when nothing was chosen.
    if (!chosen.empty() && list.OnChange) list.OnChange();
}

void AddWeaponsByGroup(const TWorld& world, TWeaponList& automaticWeapons, int32_t group) {
    for (TWeapon* weapon : world.Weapons)
        if (weapon->Category == group && !Holds(automaticWeapons, weapon)) automaticWeapons.Add(weapon);
}

void BuildInvertedWeapons(const TWorld& world, TAffected& object) {
    object.TrainableWeapons.Clear();
    for (TWeapon* weapon : world.Weapons)
        if (!Holds(object.AutomaticWeapons, weapon)) object.TrainableWeapons.Add(weapon);
}

std::string EntryValueLabel(const TBaseFeatList& list, int32_t index, bool bonusFeats) {
    const int32_t value = list.GetEntryValue(index);
    if (value == 0) return {};
    return (bonusFeats ? "lvl " : "group ") + std::to_string(value);
}

void SetEntryValueText(TBaseFeatList& list, int32_t index, const std::string& text) {
    list.SetEntryValue(index, TextToInt(text, 0));
}

int32_t AddTextEntry(std::vector<std::string>& list) {
    list.push_back("Empty");
    return static_cast<int32_t>(list.size()) - 1;
}

int32_t ReplaceTextEntry(std::vector<std::string>& list, int32_t index, const std::string& text) {
    // Replacing entry 0 of A, B with C gives B, C and returns 1. An index out of range removes
    // nothing, but the text is still appended.
    DeleteTextEntry(list, index);
    list.push_back(text);
    return static_cast<int32_t>(list.size()) - 1;
}

void DeleteTextEntry(std::vector<std::string>& list, int32_t index) {
    if (index >= 0 && static_cast<size_t>(index) < list.size()) list.erase(list.begin() + index);
}

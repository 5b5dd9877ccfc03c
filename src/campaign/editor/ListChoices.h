#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Lists.h"

class TWorld;
class TAffected;
class TBaseSkill;
class TWeapon;

// What the editors' Add and Remove buttons offer for the lists of an object, and what they do
// with the choice. The lists are changed at once; campaign objects are never freed by them.

// The names of a list's objects, in list order (what a selector or pick dialog lists).
template <class List> std::vector<std::string> ObjectNames(const List& list) {
    std::vector<std::string> names;
    for (const auto* object : list)
        names.push_back(object->GetName());
    return names;
}

// Whether a list holds an object. Weapon lists compare names: a campaign read from a file fills
// the other objects' weapon lists with stand-ins that carry the names of the campaign's weapons.
template <class T> bool Holds(const TPrimalDNDList<T>& list, const T* object) {
    return list.Contains(object);
}
bool Holds(const TPrimalDNDList<TWeapon>& list, const TWeapon* weapon);

// The objects of the campaign list that `list` does not hold, in campaign order.
template <class T>
std::vector<T*> AddCandidates(const TPrimalDNDList<T>& campaign, const TPrimalDNDList<T>& list) {
    std::vector<T*> offered;
    for (T* object : campaign)
        if (!Holds(list, object)) offered.push_back(object);
    return offered;
}

// Appends each chosen object that the list does not hold yet, in the order given (entries of a
// numbered feat list get the number 0).
template <class T> void AddEntries(TPrimalDNDList<T>& list, const std::vector<T*>& chosen) {
    for (T* object : chosen)
        if (!Holds(list, object)) list.Add(object);
}

// Takes each chosen entry out of the list (trained skills, which the list owns, are freed).
template <class T> void RemoveEntries(TPrimalDNDList<T>& list, const std::vector<T*>& chosen) {
    for (T* object : chosen)
        list.Remove(object);
}

// A line of the "Automatic Skills" Add dialog: a skill, or one of its sub-skills.
struct TSkillChoice {
    TBaseSkill* Skill;
    std::string SubSkill;
    std::string Text; // "Craft (Alchemy)"
};
// Each campaign skill without sub-skills, and each sub-skill of the others as "Name (Sub)", that
// the list holds no trained skill for; in campaign order.
std::vector<TSkillChoice> AutomaticSkillCandidates(const TWorld& world, const TSkillList& list);
// A trained skill per choice (its initial ranks; the list's adjusters set them).
void AddAutomaticSkills(TSkillList& list, const std::vector<TSkillChoice>& chosen);

// "Add Simple" (0), "Add Martial" (1), "Add Exotic" (2): every campaign weapon of that group that
// the automatic weapons do not hold, in campaign order.
void AddWeaponsByGroup(const TWorld& world, TWeaponList& automaticWeapons, int32_t group);
// "Build inverted 'Free Weapons' list": the trainable weapons become every campaign weapon whose
// name is that of no automatic weapon.
void BuildInvertedWeapons(const TWorld& world, TAffected& object);

// The number shown at the right of a feat entry: "lvl 3" in the selectable bonus feats, "group 2"
// in the automatic feats, nothing for 0.
std::string EntryValueLabel(const TBaseFeatList& list, int32_t index, bool bonusFeats);
// "Set Group...": the number typed in the dialog (0 for text that is no whole number).
void SetEntryValueText(TBaseFeatList& list, int32_t index, const std::string& text);

// A list of texts edited in place (sub-skills, a feat's fixed parameters).
// "&Add": appends "Empty" and returns its position (the window then edits it).
int32_t AddTextEntry(std::vector<std::string>& list);
// Edit: the entry is taken out and the dialog's text appended, so an edited entry moves to the
// end; returns its new position.
int32_t ReplaceTextEntry(std::vector<std::string>& list, int32_t index, const std::string& text);
void DeleteTextEntry(std::vector<std::string>& list, int32_t index);

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "campaign/editor/Form.h"

class TWorld;
class TBaseClass;
class TClassAbility;

// The class editor and the class ability editor.

// The class's own fields, in store order: "ComboBox2" ParentCasting, "ListBox1" AllowedRaces (the
// list's entries joined with ","), "Memo1" PrestigeScript, "Edit2" Name, ... , "CheckBox7"
// MonkFastMovement, then "Image1". The alignments are "CheckListBox1[0]" to "[8]" (checked = the
// alignment is allowed). The description is kept whole, line breaks and all.
const TFormFields<TBaseClass>& ClassFields();
using TClassForm = TObjectForm<TBaseClass>;

// "1st", "2nd", "3rd", "4th" ... "20th".
std::string Ordinal(int32_t level);

// A row of "Level Advancement": "Lvl", "BAB" ("+6/+1"), "Fort", "Ref", "Will" (running totals with
// a sign: "+2", "+-1") and "Special" (the level's class abilities joined with ", ").
struct TProgressionRow {
    std::string Lvl, BAB, Fort, Ref, Will, Special;
};
std::vector<TProgressionRow> FillProgressionTable(const TBaseClass& cls);

// "Limit to races": the entries of AllowedRaces, and the campaign races the list does not hold.
std::vector<std::string> AllowedRaceEntries(const std::string& allowedRaces);
std::string JoinAllowedRaces(const std::vector<std::string>& entries);
std::vector<std::string> AllowedRaceCandidates(const TWorld& world, const std::vector<std::string>& entries);

// "Mirror inverted Class Skills": the cross-class skills become every campaign skill that is not a
// class skill, in campaign order.
void MirrorInvertedClassSkills(const TWorld& world, TBaseClass& cls);

// The class ability editor: "Edit1" Name, "Edit2" AbilityGroup (0 for text that is no number),
// "CheckBox1" Optional.
const TFormFields<TClassAbility>& ClassAbilityFields();
using TClassAbilityForm = TObjectForm<TClassAbility>;
constexpr const char* ClassAbilityEditorCaption = "Class Ability Editor - Vessmark 3e";

// "May overrule lower level abilities:" and "May be overruled by higher level abilities:" for an
// ability of level `level`: the other levels' abilities walked away from it, optional ones
// skipped, each group above 0 listed once (the nearest level's ability), as "[group] name".
struct TOverruleLists {
    std::vector<std::string> Lower, Higher;
};
TOverruleLists FillOverruleLists(const TBaseClass& cls, int32_t level);

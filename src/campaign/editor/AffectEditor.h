#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "campaign/editor/Form.h"

class TAffected;
class TLevel;
class TClassAbility;

// The affect editor: the bonus record values of an affecting object (or of its requirement set) as
// one field table, and the class ability rows of a class level. Its lists are changed at once
// through ListChoices.h.

// Every value the window edits, in store order: the edit fields ("Edit29" MagicResistance first,
// "Edit17" BonusCasterLevels last, with "Memo1" the special entries among them), then the cells of
// "AttackRoll" column by column (ToHit, then Damage) and of "SpellGrid" (Arcane, then KnownArcane).
// Edit fields read text that is no whole number as 0; a grid cell that is no whole number throws
// EConvertError, leaving the values stored before it stored.
const TFormFields<TAffected>& AffectFields();
using TAffectForm = TObjectForm<TAffected>;

// Whether the window marks the value with the hint "Value stacks, increasing/decreasing the final
// value" (ability base, save base and misc, the bonus column, general AC, the attack rows, both
// enhancement columns and the magic page).
bool AffectFieldStacks(const std::string& control);
constexpr const char* StackingHint = "Value stacks, increasing/decreasing the final value";

// The two grids: cells are CellControl(Name, column, row).
struct TAffectGrid {
    const char* Name;
    int32_t Columns;
    const char* RowHeadings[2];
};
constexpr TAffectGrid AttackRollGrid{"AttackRoll", 5, {"BaB", "Dam"}};
constexpr TAffectGrid SpellGridGrid{"SpellGrid", 10, {"Extra Castable Spells", "Extra Spells"}};

// The "Class Abilities" page is shown only for a class level; "&Edit requirements" is enabled only
// for an object with a requirement set (the red "Requirements" strip shows when it is not).
bool ShowsClassAbilities(const TAffected& object);
bool HasRequirements(const TAffected& object);

constexpr const char* AffectEditorCaption = "Effects Editor - Vessmark 3e";
constexpr const char* RequirementEditorCaption = "Affect Requirement Editor - Vessmark 3.5e";

// A row of the class abilities list: "Class Ability", "Ability Group", "Optional" ("*" or empty).
struct TClassAbilityRow {
    std::string Name, Group, Optional;
};
TClassAbilityRow ClassAbilityRow(const TClassAbility& ability);
// A new empty ability appended to the level (the window then opens the class ability editor).
TClassAbility* AddClassAbility(TLevel& level);
// Takes the ability out of the level's list; the level keeps it alive for a character that
// gained it.
void RemoveClassAbility(TLevel& level, TClassAbility& ability);

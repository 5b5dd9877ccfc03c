#pragma once

#include <cstdint>
#include <string>

class TWorld;

// The customize window's resource groups. An object's Group is a position in the campaign's name
// list, so nothing is renumbered when a name goes: the objects of later groups move up a name.

constexpr const char* NewResourceGroupName = "--";
constexpr const char* DeleteResourceGroupQuestion = "Are you sure you want to delete this resource group?";

// The selector, its label and "&Edit.." show only with more than one group; otherwise the strip
// shows "Editing: " and the campaign file.
bool ShowsGroupSelector(const TWorld& world);
// Appends "--" and returns its position (the window selects it and opens the rename dialog).
int32_t AddResourceGroup(TWorld& world);
// Names the group at `position`; nothing when no such group exists.
void RenameResourceGroup(TWorld& world, int32_t position, const std::string& name);
// Asks DeleteResourceGroupQuestion (Yes, No, Cancel) and on Yes removes the name at `position`.
// Returns whether it was removed (the window then selects the first entry). CurrentGroup stays
// until the user selects another group.
bool DeleteResourceGroup(TWorld& world, int32_t position);

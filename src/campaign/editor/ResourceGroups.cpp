/*
 * Edits the campaign's resource group names by position; adding appends, while renaming and
 * deleting first check that the position exists and otherwise leave the list as it is.
 */
#include "campaign/editor/ResourceGroups.h"

#include "campaign/World.h"
#include "model/UserInterface.h"

namespace {
bool Exists(const TWorld& world, int32_t position) {
    return position >= 0 && static_cast<size_t>(position) < world.ResourceGroups.size();
}
} // namespace

bool ShowsGroupSelector(const TWorld& world) { return world.ResourceGroups.size() > 1; }

int32_t AddResourceGroup(TWorld& world) {
    world.ResourceGroups.push_back(NewResourceGroupName);
    return static_cast<int32_t>(world.ResourceGroups.size()) - 1;
}

void RenameResourceGroup(TWorld& world, int32_t position, const std::string& name) {
    if (Exists(world, position)) world.ResourceGroups[static_cast<size_t>(position)] = name;
}

bool DeleteResourceGroup(TWorld& world, int32_t position) {
    // Checked before the question, so the user is not asked about a group that does not exist.
    if (!Exists(world, position)) return false;
    using Answer = TUserInterface::Answer;
    const Answer answer = UserInterface().AskYesNoCancel(DeleteResourceGroupQuestion);
    // Cancel has the same effect as No.
    if (answer == Answer::No || answer == Answer::Cancel) return false;
    world.ResourceGroups.erase(world.ResourceGroups.begin() + position);
    return true;
}

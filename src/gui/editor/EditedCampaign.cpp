/*
 * Holds one program-wide campaign pointer, null until set and not owned.
 */
#include "gui/editor/EditedCampaign.h"

namespace {
TWorld* Campaign = nullptr;
} // namespace

TWorld* EditedCampaign() { return Campaign; }

void SetEditedCampaign(TWorld* world) { Campaign = world; }

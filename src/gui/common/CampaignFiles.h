#pragma once

#include <QString>
#include <filesystem>

#include "gui/common/FileDialogs.h"

class TWorld;

// What the main window and the campaign editor share about campaign files.

// Asked before another campaign is loaded (OK / Cancel).
constexpr const char* CampaignLoadQuestion =
    "This will clear the current character. Do you wish to load this campaign setting?";
// Asked before a save replaces a file.
constexpr const char* OverwriteQuestion = "This file already exists. overwrite?";

// The campaign file dialog: "Vessmark Campaign World(*.vw3)" in the campaigns folder.
TFileDialogRequest CampaignFileRequest(bool save);
// The chosen name as a path; a name the dialog handed back without an extension gets ".vw3".
std::filesystem::path CampaignPath(const QString& chosen);
// Loads a campaign into `world`; on failure says why and leaves everything as it was (the file
// name included). Messages the file's rules raised are shown after a load that worked.
bool LoadCampaignFile(TWorld& world, const std::filesystem::path& file);

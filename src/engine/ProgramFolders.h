#pragma once

#include <filesystem>
#include <string>

// The folder the running program lives in (the executable's folder); campaigns, templates, icons
// and help are found beside it.
std::filesystem::path ProgramFolder();
// Tests run the program in a folder of their own; an empty path restores the executable's folder.
void SetProgramFolder(const std::filesystem::path& folder);
// Where campaign files are found: the program folder's "campaigns" folder unless set otherwise.
std::filesystem::path CampaignsFolder();
void SetCampaignsFolder(const std::filesystem::path& folder);
// The file-name part of a stored path, which may come from Windows ("C:\x\corerules.vw3").
std::string FileNamePart(const std::string& path);

#pragma once

// A campaign as a folder of JSON files, one per list plus campaign.json, for game masters who keep
// a campaign under version control or write content with a script. docs/campaign-text.md describes
// every key. Export and import are lossless: a campaign written out and read back saves to the same
// campaign file bytes.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

class TWorld;

// One problem of an import: the file, a JSON pointer into it ("" for the whole file) and why.
struct TCampaignTextError {
    std::string File;
    std::string Pointer;
    std::string Reason;
    // "feats.json: /3/Name: reason"
    std::string Text() const;
};

// File name -> UTF-8 contents.
using TCampaignTextFiles = std::map<std::string, std::string>;

// The files of a campaign folder, in the order they are read.
extern const char* const CampaignTextFileNames[10];

// The campaign's files. Same campaign, same bytes.
TCampaignTextFiles ExportCampaignText(const TWorld& world);
// Writes the files into `folder` (made when missing), each atomically; throws std::runtime_error
// saying which file could not be written.
void WriteCampaignText(const TWorld& world, const std::filesystem::path& folder);

// Reads the files into `world`, which must be empty. Every error of every file is listed; when the
// list is not empty the world holds a partial campaign and must be thrown away. A reference to a
// name no list defines is an error unless `allowDangling`, which makes an empty object of that name
// as reading a campaign file does. A missing list file is an empty list.
std::vector<TCampaignTextError> ImportCampaignText(const TCampaignTextFiles& files, TWorld& world,
                                                   bool allowDangling);
// The same from a folder; a missing folder or a .json file that is no campaign file is an error.
std::vector<TCampaignTextError> ReadCampaignText(const std::filesystem::path& folder, TWorld& world,
                                                 bool allowDangling);

#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class TWorld;
class TCharacter;

// What became of loading a file. Whatever failed (a missing file, a wrong header, a broken file, a
// missing campaign), `Message` says why in one text; the open campaign and character are unchanged.
struct TLoadResult {
    bool Loaded = false;
    std::string Message;
    // Messages the rules showed while reading a file that did load.
    std::vector<std::string> Warnings;
};

// Runs `load`, which returns false when the rules refused the file (after saying why through the
// user interface) and throws when the file is broken. A missing file or a folder fails before
// `load` runs. The rules' messages are collected into the result instead of being shown.
TLoadResult RunLoad(const std::filesystem::path& file, const std::function<bool()>& load);

TLoadResult LoadCampaign(TWorld& world, const std::filesystem::path& file);
// Also loads the campaign the character names, when it is not the open one.
TLoadResult LoadCharacter(TCharacter& character, const std::filesystem::path& file);

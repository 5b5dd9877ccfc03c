#pragma once

// A small campaign with real-looking names, and two characters in it, to look at character sheets
// and to run the sheet command on: a human fighter with several combat kits, and an elf wizard,
// cleric and sorcerer who knows enough spells to need continuation pages.

class TWorld;
class TCharacter;

namespace sheetsamples {
constexpr const char* CampaignFileName = "sheet-sample.vw3";

// Fills an empty campaign.
void BuildCampaign(TWorld& world);
// Both characters name CampaignFileName as their campaign.
void BuildFighter(TWorld& world, TCharacter& character);
void BuildCaster(TWorld& world, TCharacter& character);
} // namespace sheetsamples

#pragma once

#include <iosfwd>

#include <nlohmann/json.hpp>

class TWorld;
class TCharacter;
class TBaseFeat;

// What a command prints, in the order it is printed. Keys are the rules' member and operation
// names; `--json` prints the report as it is, the text form walks it (PrintText), so the two never
// differ in content. Every string in it is UTF-8.
using TReport = nlohmann::ordered_json;

// The campaign's strings, the number of objects of each kind and the resource groups.
TReport CampaignReport(const TWorld& world);
// One feat of the campaign: its name, resource group and hint text.
TReport FeatReport(const TWorld& world, const TBaseFeat& feat);
// The character's choices, totals and derived numbers; call it on a recalculated character. The
// weapon queries use the character's scratch state (the weapon last looked up).
TReport CharacterReport(TCharacter& character);

// "Label: value" lines; nested groups are indented by two blanks.
void PrintText(std::ostream& out, const TReport& report);
void PrintJson(std::ostream& out, const TReport& report);

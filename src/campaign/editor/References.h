#pragma once

#include <string>
#include <vector>

class TWorld;
class TPrimalDNDObject;

// Deleting a campaign object. The file refers to objects by name and reading creates an empty
// object for every name it does not know, so an object is deleted together with every mention of
// it: list entries, spell level entries, allowed races, the special entries that name a required
// feat or a class skill, and the single name fields (favoured class, weapon proficiency, armour
// feat, martial race, parameter source). A class's prestige script lines are free text and stay.

// Every place in the campaign that names `object`, as the delete dialog shows it:
// "Class Fighter, bonus feats", "Feat Cleave, required feats", "Class Fighter, level 2, class skills".
std::vector<std::string> PlacesNaming(TWorld& world, const TPrimalDNDObject& object);

// Takes `object` out of its campaign list and out of every place that names it. Nothing is freed:
// the campaign keeps the object alive for a character that still points to it.
void DeleteObject(TWorld& world, TPrimalDNDObject& object);

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "campaign/editor/Form.h"

class TWorld;
class TDNDItem;
class TWeapon;
class TDomain;
class TLanguage;

// The item editor ("Item Editor", stored on every close) and the weapon, domain and language
// editors (stored only by "&Ok").

// Item: "General" ("Edit1" Name, the price "Edit3" to "Edit6", "ComboBox1" type, "ComboBox3" size,
// "Edit2" weight, "ComboBox5" material, "ComboBox2" wear location, "ChkMagical"), "Weapon" (the
// flag boxes, "Wield" 0 light / 1 one-handed / 2 two-handed, damage, critical and range fields,
// "ShieldEnchantment") and "Armor" ("ComboBox4" armour feat, "Edit16" to "Edit20", "CheckBox6"
// shield), then "Image1". Each flag box sets or clears only its own bit; every close clears the
// bits no control shows ("Flags": wielded in two hands 2048, the format bit 0x100000). The wear
// location, whose selector offers nothing, is kept.
const TFormFields<TDNDItem>& ItemFields();
using TItemForm = TObjectForm<TDNDItem>;
constexpr const char* ItemEditorCaption = "Item Editor";

// The size selector and its label show for every type but "Weapons" (0); the weight label then
// reads "Weight", else "Weight (M)".
bool ShowsItemSize(int32_t itemType);
std::string WeightCaption(int32_t itemType);
// "Weapon Proficiency Needed" offers the campaign's weapon names; "Feat Needed" every campaign
// feat whose name, in lower case, contains "armor proficiency" or "shield proficiency".
std::vector<std::string> WeaponProficiencyChoices(const TWorld& world);
std::vector<std::string> ArmorFeatChoices(const TWorld& world);

constexpr const char* CloneQuestion =
    "This button finds a comparable weapon from the non magical weapons items "
    "list and tries to fill out all the fields. continue?";
// "Clone >": on Yes, finds the first non-magical campaign weapon item other than `edited` whose
// weapon proficiency is the form's "Edit7" exactly, and copies its flag boxes, damage lines,
// critical range, range increment, weight, composite bonus and wield method into the form (not
// into the item). Shows "Edit7" + "not found" when there is none. Returns whether it copied.
bool CloneWeapon(const TWorld& world, const TDNDItem* edited, TForm& form);

// Weapon: "Edit1" Name, "ComboBox1" Category, "ComboBox2" RangeKind, "ComboBox3" WeaponSize (not
// shown, still kept), "MartialFor" MartialForRace (offering the campaign's race names).
const TFormFields<TWeapon>& WeaponFields();
using TWeaponForm = TObjectForm<TWeapon>;
std::vector<std::string> MartialForChoices(const TWorld& world);

// Domain ("Domain Editor") and language ("Language Editor"): "Edit1" Name.
const TFormFields<TDomain>& DomainFields();
using TDomainForm = TObjectForm<TDomain>;
const TFormFields<TLanguage>& LanguageFields();
using TLanguageForm = TObjectForm<TLanguage>;

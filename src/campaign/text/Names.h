/*
 * Pairs the numbers held in campaign data with their text. An entry's place in its table is the
 * value it stands for, or the bit number in the flag tables. A table is handed over as a TNames
 * view, which carries the length along with the pointer. Moving or inserting an entry therefore
 * changes what existing numbers mean, and renaming one makes text with the old name fail to match.
 */
#pragma once

// The names the campaign text gives to enumerations and bit sets.

#include <cstddef>
#include <cstdint>
#include <string>

namespace CampaignText {

// Borrows the table without copying it, so the array must outlive the view. The length comes from
// the array's type and cannot drift when entries are added.
struct TNames {
    const char* const* Names;
    int32_t Count;
    template <size_t N> constexpr TNames(const char* const (&names)[N]) : Names(names), Count(N) {}
};

inline constexpr const char* AbilityNames[] = {"STR", "DEX", "CON", "INT", "WIS", "CHA"};
inline constexpr const char* AlignmentNames[] = {"Lawful Good",    "Neutral Good", "Chaotic Good",
                                                 "Lawful Neutral", "Neutral",      "Chaotic Neutral",
                                                 "Lawful Evil",    "Neutral Evil", "Chaotic Evil"};
inline constexpr const char* ParentCastingNames[] = {"No", "Arcane", "Divine", "Any"};
inline constexpr const char* FeatOptionNames[] = {"MultipleSameParameter", "WorldSkills",
                                                  "ClassSimpleWeapons",    "ClassMartialWeapons",
                                                  "ClassExoticWeapons",    "WeaponProficiencies"};
inline constexpr const char* RaceFlagNames[] = {"BonusSkillPoint"};
inline constexpr const char* SaveEffectNames[] = {"None",    "Partial",   "Half",
                                                  "Negates", "Disbelief", "See Text"};
inline constexpr const char* SaveTypeNames[] = {"None", "Fort", "Ref", "Will"};
inline constexpr const char* SpellFlagNames[] = {"Object", "Harmless"};
inline constexpr const char* SpellResistanceNames[] = {"No", "Yes", "See Text"};
inline constexpr const char* ComponentNames[] = {"V", "S", "M", "F", "DF", "XP"};
inline constexpr const char* CategoryNames[] = {"Simple", "Martial", "Exotic"};
inline constexpr const char* RangeKindNames[] = {"Melee", "Ranged"};
inline constexpr const char* WeaponSizeNames[] = {"Unarmed", "Tiny", "Small", "Medium-size", "Large"};
inline constexpr const char* ItemFlagNames[] = {
    "DoubleWeapon", "ReachWeapon",      "SpecialRules",      "SubdualDamage",    "RangeWeapon",
    "Shield",       "ThrownWeapon",     "NoStrengthEffects", "UseUnarmedAttack", "Light",
    "TwoHanded",    "WieldedTwoHanded", "Magical",           "Finesse"};
inline constexpr const char* MaterialNames[] = {"None",       "Metal",     "Adamantine", "Darkwood",
                                                "Dragonhide", "Cold iron", "Mithral",    "Alchemical Silver"};
// The index is not the bonus: "+1" stands for 2 and "+5" for 6, because "None" and "Masterwork"
// come first.
inline constexpr const char* EnchantmentNames[] = {"None", "Masterwork", "+1", "+2", "+3", "+4", "+5"};
// The columns keep the order of AbilityNames, so one ability index serves both rows: column 3 is
// INT, IntBase and IntEnhancement.
inline constexpr const char* AbilityKeys[2][6] = {
    {"StrBase", "DexBase", "ConBase", "IntBase", "WisBase", "ChaBase"},
    {"StrEnhancement", "DexEnhancement", "ConEnhancement", "IntEnhancement", "WisEnhancement",
     "ChaEnhancement"}};

// A bit without a name of its own is "Bit" and its number, so no set bit is lost.
inline std::string BitName(int32_t bit, const TNames& names) {
    // The bit must not be negative, as only the upper end is tested. With the two SpellFlagNames,
    // bit 1 gives "Harmless" and bit 2 gives "Bit2".
    return bit < names.Count ? names.Names[bit] : "Bit" + std::to_string(bit);
}

} // namespace CampaignText

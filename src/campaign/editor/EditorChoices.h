/*
 * Supplies the texts the editors offer for values kept as positions, so inserting or reordering
 * entries changes the meaning of values already stored. The array sizes are explicit: too many
 * entries fail to compile, while too few leave null pointers at the end.
 */
#pragma once

// The fixed entries of the editors' drop-down lists, check lists and radio groups; a value is the
// entry's position. Sizes are SizeNames, item types ItemTypeNames and schools SpellSchools.

inline constexpr const char* AbilityNames[6] = {"STR", "DEX", "CON", "INT", "WIS", "CHA"};

// Runs through good, neutral and evil in threes, with lawful, neutral and chaotic inside each
// three: position 5 is 1 * 3 + 2, "Chaotic Neutral".
inline constexpr const char* AlignmentNames[9] = {"Lawful Good",    "Neutral Good", "Chaotic Good",
                                                  "Lawful Neutral", "Neutral",      "Chaotic Neutral",
                                                  "Lawful Evil",    "Neutral Evil", "Chaotic Evil"};

inline constexpr const char* ParentCastingNames[4] = {"No", "Arcane", "Divine", "Any"};

inline constexpr const char* ComponentNames[6] = {"V (Verbal)", "S (Somatic)",       "M (Material)",
                                                  "F (Focus)",  "DF (Divine Focus)", "XP (XP Cost)"};
// "--" takes position 0, so "Fort" is 1 here, whereas the class editor's saves grid has F in
// column 0.
inline constexpr const char* SaveTypeNames[4] = {"--", "Fort", "Ref", "Will"};
inline constexpr const char* SaveEffectNames[6] = {"None",    "Partial",   "Half",
                                                   "Negates", "Disbelief", "See Text"};
inline constexpr const char* SpellResistanceNames[3] = {"No", "Yes", "See Text"};

// The blanks inside these texts are shown as written; the value depends on the position alone.
inline constexpr const char* MaterialNames[8] = {
    "None / Organic", "Metal",     "Adamantine (Damage reduction)",      "Darkwood ( half weight shields )",
    "Dragonhide ",    "Cold iron", "Mithral ( decreases armor weight )", "Alchemical Silver ( -1 damage )"};
inline constexpr const char* WieldNames[3] = {"Light", "One-Handed", "Two-Handed"};
// From position 2 on, the bonus is the position minus 1: "+3 Weapon Bonus" is at 4.
inline constexpr const char* EnchantmentNames[7] = {"None",
                                                    "Masterwork",
                                                    "+1 Weapon Bonus",
                                                    "+2 Weapon Bonus",
                                                    "+3 Weapon Bonus",
                                                    "+4 Weapon Bonus",
                                                    "+5 Weapon Bonus"};

inline constexpr const char* WeaponCategoryNames[3] = {"Simple", "Martial", "Exotic"};
inline constexpr const char* RangeKindNames[2] = {"Melee", "Ranged"};
// "Unarmed Attacks" comes first, so "Tiny" is 1.
inline constexpr const char* WeaponSizeNames[5] = {"Unarmed Attacks", "Tiny", "Small", "Medium-size",
                                                   "Large"};

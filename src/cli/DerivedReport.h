#pragma once

#include "cli/Report.h"

// The groups of the character report that hold derived numbers, keyed by the query's name. Some
// weapon queries change the character's scratch state, hence the non-const character.
void AddSaves(TReport& report, TCharacter& character);
void AddArmorClassAndInitiative(TReport& report, TCharacter& character);
void AddSize(TReport& report, TCharacter& character);
void AddAttacks(TReport& report, TCharacter& character);
void AddHitPoints(TReport& report, TCharacter& character);
void AddMovementAndResistance(TReport& report, TCharacter& character);
void AddLoads(TReport& report, TCharacter& character);
void AddUnarmedDamage(TReport& report, TCharacter& character);
void AddPointsAndSlots(TReport& report, TCharacter& character);
// Into each element of the report's "Classes", in class order (run after the classes group).
void AddClassNumbers(TReport& report, TCharacter& character);
void AddSkillTotals(TReport& report, TCharacter& character);
void AddPrimaryKitWeapons(TReport& report, TCharacter& character);
void AddArmorAndDamageReduction(TReport& report, TCharacter& character);

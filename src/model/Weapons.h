#pragma once

#include <cstdint>
#include <string>

#include "model/Lists.h"
#include "persistence/DNDObject.h"

// A weapon proficiency entry.
class TWeapon : public TDNDObject {
public:
    int32_t Category = 0;   // 0 Simple, 1 Martial, 2 Exotic
    int32_t RangeKind = 0;  // 0 Melee, 1 Ranged
    int32_t WeaponSize = 0; // 0 Unarmed Attacks, 1 Tiny, 2 Small, 3 Medium-size, 4 Large
    std::string MartialForRace;

    void SaveToStream(TDNDStream& stream) override;
    void LoadFromStream(TDNDStream& stream) override;
};

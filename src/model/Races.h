#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/Affected.h"

// A named, described entry of a race.
class TRaceAbility : public TDNDObject {};

// Size categories, in the order every size table uses.
enum TSize : int32_t { Diminutive, Fine, Tiny, Small, MediumSize, Large, Huge, Gargantuan, Colossal };
extern const char* const SizeNames[9];

// A race defined by the campaign.
class TBaseRace : public TAffected {
public:
    static constexpr int32_t BonusSkillPointFlag = 1;

    std::string FavoredClass;
    int32_t Size = 0;
    TRaceAbilityList RaceAbilities;
    int32_t RaceFlags = 0;
    int32_t LevelAdjustment = 0;

    // A new ability owned by this race (not yet listed).
    TRaceAbility* NewAbility();

    void SaveToStream(TDNDStream& stream) override;
    void LoadFromStream(TDNDStream& stream) override;

private:
    std::vector<std::unique_ptr<TRaceAbility>> FAbilities;
};

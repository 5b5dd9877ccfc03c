#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "model/Affected.h"
#include "model/Items.h"

class TWorld;
class TBaseRace;

// The one character being built: the user's choices, and the totals recomputed from everything
// that affects the character (its inherited records and lists).
class TCharacter : public TAffected {
public:
    static constexpr int32_t KitCount = 11;
    static constexpr int32_t IncreaseCount = 5;

    // The character resolves names and domains against `world` (the one campaign in the program).
    explicit TCharacter(TWorld& world);
    ~TCharacter() override;

    TCharacter* AsCharacter() override { return this; }
    TWorld& GetWorld() const { return FWorld; }

    std::string CampaignFile;
    TBaseRace* Race = nullptr;
    TClassList Classes;
    TAffected BaseValues;
    int32_t Alignment = 0;
    std::array<int32_t, IncreaseCount + 1> AbilityIncrease{}; // [1] .. [5]; -1 = not chosen
    TFeatList Feats;
    std::string SpecialistSchool;
    std::string ProhibitedSchool;
    std::string DomainFilter;
    std::string SpareText;
    std::string Domain1;
    std::string Domain2;
    int32_t Gender = 0; // 0 Male, 1 Female, 2 Neuter
    int32_t RollMethod = 0;
    TItemList Inventory;
    std::array<TItemList, KitCount> CombatKits;
    TItemList EquippedGear;
    TMoney Money;
    int32_t SpareNumber = 0;
    bool LastWeaponBothHands = false;
    bool Modified = false;
    std::string PersonalityTraits;
    std::string History;
    std::string Goals;

    void Reset();
    void Recalculate();
    void SetRace(TBaseRace* race);
    TTrainedClass* AddClass(TBaseClass* baseClass);
    int32_t CharacterLevel() const;
    int32_t EffectiveLevel() const;
    int32_t AbilityIncreaseCount() const;
    int32_t AbilityModifier(int32_t index) const;
    bool AlignmentForbidden(int32_t index) const;

    void SaveToStream(TDNDStream& stream) override;
    void LoadFromStream(TDNDStream& stream) override;

private:
    TWorld& FWorld;
};

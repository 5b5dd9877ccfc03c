#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Affected.h"

// A feat defined by the campaign.
class TBaseFeat : public TAffected {
public:
    // Option bits.
    static constexpr int32_t MultipleSameParameter = 1;
    static constexpr int32_t WorldSkills = 2;
    static constexpr int32_t ClassSimpleWeapons = 4;
    static constexpr int32_t ClassMartialWeapons = 8;
    static constexpr int32_t ClassExoticWeapons = 16;
    static constexpr int32_t WeaponProficiencies = 32;

    std::vector<std::string> Parameters;
    int32_t Options = 0;
    std::string ParameterSource;

    // Adds the check of a required feat named by REQUIREMENT|FEAT (and REQUIREMENT|PARAMETER).
    bool MeetsRequirements(TAffected& character) override;

    void SaveToStream(TDNDStream& stream) override;
    void LoadFromStream(TDNDStream& stream) override;
};

// A feat a character took, with its parameter; owned by the feat list it was created in.
class TTrainedFeat : public TDNDObject {
public:
    TTrainedFeat(TBaseFeat* baseFeat, TFeatList* ownerList);
    ~TTrainedFeat() override;

    int32_t LevelTag = 0;
    std::string Parameter;
    TBaseFeat* BaseFeat;
    TFeatList* OwnerList;

    // The base feat's name, with " (parameter)" when there is one.
    std::string GetName() const override;

    void SaveToStream(TDNDStream& stream) override;
    void LoadFromStream(TDNDStream& stream) override;
};

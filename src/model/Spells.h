#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/Affected.h"

class TTrainedClass;

// Where a spell is available: a class list or a domain list, and the level on it.
class TSpellLevel {
public:
    TBaseClass* BaseClass = nullptr;
    std::string Domain;
    int32_t Level = 0;

    void SaveToStream(TDNDStream& stream) const;
    void LoadFromStream(TDNDStream& stream);
};

// Owns its spell levels.
class TSpellLevelList {
public:
    int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
    TSpellLevel* operator[](int32_t index) const { return FItems.at(static_cast<size_t>(index)).get(); }
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }
    TSpellLevel* Add();
    void Delete(int32_t index);
    void Clear() { FItems.clear(); }

    void SaveToStream(TDNDStream& stream) const;
    void LoadFromStream(TDNDStream& stream);

private:
    std::vector<std::unique_ptr<TSpellLevel>> FItems;
};

extern const char* const SpellSchools[9];

// A spell defined by the campaign.
class TBaseSpell : public TAffected {
public:
    TSpellLevelList SpellLevels;
    std::string School;
    int32_t SaveEffect = 0;
    int32_t SaveType = 0;
    int32_t SaveFlags = 0;
    int32_t SpellResistance = 0;
    int32_t SpellSpare = 0;
    int32_t SpellResistanceFlags = 0;
    int32_t Components = 0;
    std::string Range;
    std::string CastTime;
    std::string Area;
    std::string Duration;
    std::string Target;
    std::string Effect;

    bool IsDomainSpell(const std::string& domain) const;
    bool IsAvailableTo(const TTrainedClass& trainedClass) const;
    int32_t SpellLevelFor(const TTrainedClass& trainedClass) const;

    void SaveToStream(TDNDStream& stream) override;
    void LoadFromStream(TDNDStream& stream) override;
};

// A spell a character knows through a class; owned by the spell list it was created in.
class TTrainedSpell : public TDNDObject {
public:
    TTrainedSpell(TBaseSpell* baseSpell, TSpellList* ownerList);
    ~TTrainedSpell() override;

    double SpellLevel = 0.0;
    TBaseSpell* BaseSpell;
    TSpellList* OwnerList;

    std::string GetName() const override;
    double GetDisplayValue() const override { return SpellLevel; }

    void SaveToStream(TDNDStream& stream) override;
    void LoadFromStream(TDNDStream& stream) override;
};

// The prohibited-school choices a specialist of `school` may make (compared without case).
// An unknown school shows "InitProhibited: Illegal Group (school)" and gives none.
std::vector<std::string> ProhibitedSchoolChoices(const std::string& school);

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "model/BonusRecords.h"
#include "model/Lists.h"
#include "persistence/DNDObject.h"

class TPrerequisites;

// What a requirement check asks of a character beyond the totals it holds as an affecting object:
// the feats it chose and its class entries with their bonus feats. The character implements it, so
// the rules objects never depend on the character engine.
class ICharacterFeats {
public:
    virtual const TFeatList& ChosenFeats() const = 0;
    virtual const TClassList& TrainedClasses() const = 0;

protected:
    ~ICharacterFeats() = default;
};

// A rules object that changes a character: bonus records, granted and selectable skills, feats,
// languages and weapons, and the requirement set a character must meet to take it.
class TAffected : public TDNDObject {
public:
    TAffected();
    ~TAffected() override;

    int32_t Extra = 0;
    TSavingThrows SavingThrows;
    TAbilities Abilities;
    TSkillList Skills;
    TOtherPoints OtherPoints;
    std::function<void()> OnChange;
    TBaseFeatList AutomaticFeats;
    TBaseFeatList SelectableFeats;
    TBaseFeatList SelectableBonusFeats;
    TLanguageList AutomaticLanguages;
    TLanguageList SelectableLanguages;
    TWeaponList TrainableWeapons;
    TWeaponList AutomaticWeapons;

    // The requirement set a character must meet to take this object. It is made on first use:
    // most objects have none, and an empty set would cost as much memory as the object itself.
    // A TPrerequisites has no set of its own (asking it for one is a logic error).
    TPrerequisites& Prerequisites();
    // The set when one was made, else nullptr (which requires what an empty set requires).
    TPrerequisites* FindPrerequisites() const { return FPrerequisites.get(); }
    bool CanHavePrerequisites() const { return FCanHavePrerequisites; }

    // Empties the bonus records and lists (not the name, description or requirement set); silent.
    virtual void Clear();
    // Whether `character` meets this object's requirement set; unmet requirements are reported
    // through ShowUnmetRequirement.
    virtual bool MeetsRequirements(TAffected& character);

    void SaveToStream(TDNDStream& stream) override;
    void LoadFromStream(TDNDStream& stream) override;

    void Changed();
    // Adds another object's bonuses and lists to this one.
    void AddAffects(const TAffected& other);

    // The character behind this object, when it is one (the requirement checks that need a
    // character's feats and classes run only then).
    virtual ICharacterFeats* AsCharacter() { return nullptr; }

protected:
    // For TPrerequisites: builds everything but the nested requirement set.
    struct NoRequirements {};
    explicit TAffected(NoRequirements);

private:
    void WireChanges();
    // The stored form of an empty requirement set: reading passes over it without making one.
    static const std::string& EmptyPrerequisiteBytes();
    void SaveAffects(TDNDStream& stream);
    void LoadAffects(TDNDStream& stream);

    std::unique_ptr<TPrerequisites> FPrerequisites;
    bool FCanHavePrerequisites = true;
};

// A requirement set: its records hold minimums, its AutomaticFeats the feats and its Skills the
// ranks a character must have.
class TPrerequisites : public TAffected {
public:
    TPrerequisites() : TAffected(NoRequirements{}) {}
};

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/Affected.h"

// An ability a class level gives (or offers, when optional).
class TClassAbility : public TDNDObject {
public:
    int32_t AbilityGroup = 0; // 0 stands alone; abilities of one group replace each other
    bool Optional = false;

    void SaveToStream(TDNDStream& stream) override;
    void LoadFromStream(TDNDStream& stream) override;
};

// One row of a class's level table.
class TLevel : public TAffected {
public:
    TClassAbilityList ClassAbilities;

    // A new ability owned by this level (not yet listed).
    TClassAbility* NewAbility();

    void SaveToStream(TDNDStream& stream) override;
    void LoadFromStream(TDNDStream& stream) override;

private:
    std::vector<std::unique_ptr<TClassAbility>> FAbilities;
};

// A class defined by the campaign, with its twenty levels.
class TBaseClass : public TAffected {
public:
    static constexpr int32_t LevelCount = 20;

    TBaseClass();
    ~TBaseClass() override;

    TBaseSkillList CrossClassSkills;
    TBaseSkillList ClassSkills;
    // Levels(1) to Levels(20).
    TLevel& Levels(int32_t level) const;
    int32_t CastingAbility = 0;       // 0 STR .. 5 CHA
    int32_t ProhibitedAlignments = 0; // bit i: alignment i (0 Lawful Good .. 8 Chaotic Evil) not allowed
    bool MaySpecialise = false;
    bool SelectDomains = false;
    bool AddCharismaToSaves = false;
    bool AddWisdomToAC = false;
    bool GainDomainBonusSpell = false;
    int32_t HitDie = 0;
    int32_t GoldDice = 0;
    int32_t GoldDieSize = 0;
    int32_t GoldMultiplier = 0;
    int32_t MonkUnarmedDamage = 0;
    int32_t MonkFastMovement = 0;
    int32_t AllClassSpells = 0;
    int32_t MaxClassLevels = 0;
    bool DivineCaster = false;
    int32_t ParentCasting = 0; // 0 No, 1 Arcane, 2 Divine, 3 Any
    bool SpareFlag = false;
    std::string AllowedRaces; // race names separated by ","; empty = any
    std::vector<std::string> PrestigeScript;

    // Clears the twenty levels and the three per-class flags; the class's own data stays.
    void Clear() override;

    void SaveToStream(TDNDStream& stream) override;
    void LoadFromStream(TDNDStream& stream) override;

private:
    std::array<std::unique_ptr<TLevel>, LevelCount> FLevels;
};

// A class a character took: level, hit point rolls and the per-class choices. Owned by the class
// list it was created in.
class TTrainedClass : public TAffected {
public:
    TTrainedClass(TBaseClass* baseClass, TClassList* ownerList);
    ~TTrainedClass() override;

    TBaseClass* BaseClass;
    TClassList* OwnerList;
    int32_t Level = 0;
    TSkillList TrainedSkills;
    TSpellList KnownSpells;
    TFeatList BonusFeats;
    TClassAbilityList ChosenAbilities;
    TClassAbilityList GainedAbilities;     // rebuilt by ApplyToCharacter; not stored
    TClassAbilityList SelectableAbilities; // rebuilt by ApplyToCharacter; not stored
    std::array<int32_t, 21> HitPointRolls{}; // [1] .. [20]; 0 = not rolled yet
    std::string AdvancedClassName;

    // Sets the level (at most 20) and rolls the hit points of every level up to it not rolled yet.
    void SetLevel(int32_t level);
    void SetValue(double value) override;
    double GetValue() const override { return Level; }
    std::string GetName() const override;
    bool IsCrossClassSkill(const TBaseSkill* skill) const;
    // Adds this class entry to the character's totals (the character engine).
    void ApplyToCharacter(TCharacter& character);

    void SaveToStream(TDNDStream& stream) override;
    void LoadFromStream(TDNDStream& stream) override;

private:
    // Abilities read from a character file belong to the entry that read them.
    std::vector<std::unique_ptr<TClassAbility>> FReadAbilities;
};

// The highest index from 9 down whose Arcane entry is 0 or more; -1 when all are negative.
int32_t HighestSpellLevel(const TAffected& affected);

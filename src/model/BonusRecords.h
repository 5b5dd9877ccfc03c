#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "persistence/DNDList.h"

class TDNDStream;
class TBaseSkill;

// Ability modifier: score div 2 (truncated) minus 5.
int32_t AbilityModifier(int32_t score);
// 4d6, the lowest die (first among equals) dropped.
int32_t Roll4d6DropLowest();
// 5d6, the two lowest dropped.
int32_t Roll5d6DropTwoLowest();
// Returns the text up to the first "|" and leaves what follows it in `text`; without "|" returns
// all of it and leaves `text` empty.
std::string SplitField(std::string& text);

// Ability bonuses. Base values stack; enhancement values do not (the highest applies).
// Indexes: 0 Str, 1 Dex, 2 Con, 3 Int, 4 Wis, 5 Cha.
class TAbilities {
public:
    static constexpr int32_t FormatMarker = -65535;

    TAbilities() { Clear(); }
    TAbilities(const TAbilities&) = delete;
    TAbilities& operator=(const TAbilities&) = delete;

    std::function<void()> OnChange;

    int32_t GetBase(int32_t ability) const { return FBase.at(static_cast<size_t>(ability)); }
    int32_t GetEnhancementValue(int32_t ability) const {
        return FEnhancement.at(static_cast<size_t>(ability));
    }
    void SetBase(int32_t ability, int32_t value);
    void SetEnhancementValue(int32_t ability, int32_t value);
    // Base plus enhancement.
    int32_t Total(int32_t ability) const;
    int32_t Modifier(int32_t ability) const { return AbilityModifier(Total(ability)); }

#define VESSMARK_ABILITY(Name, Index)                                                                        \
    int32_t Name##Base() const { return FBase[Index]; }                                                      \
    int32_t Name##Enhancement() const { return FEnhancement[Index]; }                                        \
    void Set##Name##Base(int32_t value) { SetBase(Index, value); }                                           \
    void Set##Name##Enhancement(int32_t value) { SetEnhancementValue(Index, value); }                        \
    int32_t Name##Modifier() const { return Modifier(Index); }
    VESSMARK_ABILITY(Str, 0)
    VESSMARK_ABILITY(Dex, 1)
    VESSMARK_ABILITY(Con, 2)
    VESSMARK_ABILITY(Int, 3)
    VESSMARK_ABILITY(Wis, 4)
    VESSMARK_ABILITY(Cha, 5)
#undef VESSMARK_ABILITY

    // Every number 0, without notification.
    void Clear();
    // Each base value 4d6-drop-lowest, Str first; one notification.
    void RollAll();
    // Bases summed (overflow throws), enhancements the higher of both.
    void Add(const TAbilities& other);
    // Called on a requirement record: compares base values only, reports the first shortfall.
    bool Satisfies(const TAbilities& character) const;

    void SaveToStream(TDNDStream& stream) const;
    void LoadFromStream(TDNDStream& stream);

private:
    void Changed() const {
        if (OnChange) OnChange();
    }
    std::array<int32_t, 6> FBase{};
    std::array<int32_t, 6> FEnhancement{};
};

// Saving throw bonuses. Index order of the accessors: 0 Fortitude, 1 Will, 2 Reflex.
class TSavingThrows {
public:
    static constexpr int32_t FormatMarker = -65536;
    static constexpr int32_t OlderFormatMarker = -65535;
    enum Save { SaveFort = 0, SaveWill = 1, SaveRef = 2 };
    enum Kind { KindBase = 0, KindEnhancement = 1, KindLuck = 2, KindMisc = 3 };

    TSavingThrows() { Clear(); }
    TSavingThrows(const TSavingThrows&) = delete;
    TSavingThrows& operator=(const TSavingThrows&) = delete;

    std::function<void()> OnChange;

    int32_t Get(Kind kind, Save save) const { return FValues[kind][save]; }
    void Set(Kind kind, Save save, int32_t value);

#define VESSMARK_SAVE(Name, Index)                                                                           \
    int32_t Name##Base() const { return FValues[KindBase][Index]; }                                          \
    int32_t Name##Enhancement() const { return FValues[KindEnhancement][Index]; }                            \
    int32_t Name##Luck() const { return FValues[KindLuck][Index]; }                                          \
    int32_t Name##Misc() const { return FValues[KindMisc][Index]; }                                          \
    void Set##Name##Base(int32_t v) { Set(KindBase, Index, v); }                                             \
    void Set##Name##Enhancement(int32_t v) { Set(KindEnhancement, Index, v); }                               \
    void Set##Name##Luck(int32_t v) { Set(KindLuck, Index, v); }                                             \
    void Set##Name##Misc(int32_t v) { Set(KindMisc, Index, v); }
    VESSMARK_SAVE(Fort, SaveFort)
    VESSMARK_SAVE(Will, SaveWill)
    VESSMARK_SAVE(Ref, SaveRef)
#undef VESSMARK_SAVE

    int32_t Total(Save save) const;
    int32_t Fortitude() const { return Total(SaveFort); }
    int32_t Will() const { return Total(SaveWill); }
    int32_t Reflex() const { return Total(SaveRef); }

    void Clear();
    // Base and misc summed (overflow throws); enhancement and luck the higher of both.
    void Add(const TSavingThrows& other);
    // Called on a requirement record: base values only; reports every failing save.
    bool Satisfies(const TSavingThrows& character) const;

    void SaveToStream(TDNDStream& stream) const;
    void LoadFromStream(TDNDStream& stream);

private:
    void Changed() const {
        if (OnChange) OnChange();
    }
    std::array<std::array<int32_t, 3>, 4> FValues{};
};

// Every other number an object gives a character, and the special entries (KIND|KEY|VALUE lines).
class TOtherPoints {
public:
    static constexpr int32_t FormatMarker = -65535;
    static constexpr int32_t AttackCount = 5;
    static constexpr int32_t SpellLevels = 10;
    static constexpr int32_t ACKinds = 10;

    TOtherPoints() { Clear(); }
    TOtherPoints(const TOtherPoints&) = delete;
    TOtherPoints& operator=(const TOtherPoints&) = delete;

    std::function<void()> OnChange;
    std::vector<std::string> Specials;

#define VESSMARK_SCALAR(Name)                                                                                \
    int32_t Name() const { return F##Name; }                                                                 \
    void Set##Name(int32_t value) { Store(F##Name, value); }
    VESSMARK_SCALAR(SkillPoints)
    VESSMARK_SCALAR(ClassFeats)
    VESSMARK_SCALAR(ClassBonusFeats)
    VESSMARK_SCALAR(ClassAbilities)
    VESSMARK_SCALAR(HitPoints)
    VESSMARK_SCALAR(GeneralAC)
    VESSMARK_SCALAR(CharacterLevel)
    VESSMARK_SCALAR(Speed)
    VESSMARK_SCALAR(Initiative)
    VESSMARK_SCALAR(BonusCasterLevels)
    VESSMARK_SCALAR(MagicResistance)
    VESSMARK_SCALAR(Concealment)
    VESSMARK_SCALAR(Cover)
#undef VESSMARK_SCALAR

    // Indexed entries; an index out of range throws DNDException("GetToHit out of Range") and so on.
    int32_t GetToHit(int32_t i) const;
    void SetToHit(int32_t i, int32_t value);
    int32_t GetDamage(int32_t i) const;
    void SetDamage(int32_t i, int32_t value);
    int32_t GetBareHandToHit(int32_t i) const;
    void SetBareHandToHit(int32_t i, int32_t value);
    int32_t GetArcane(int32_t i) const;
    void SetArcane(int32_t i, int32_t value);
    int32_t GetDivine(int32_t i) const;
    void SetDivine(int32_t i, int32_t value);
    int32_t GetKnownArcane(int32_t i) const;
    void SetKnownArcane(int32_t i, int32_t value);
    int32_t GetNonStackingAC(int32_t i) const;
    void SetNonStackingAC(int32_t i, int32_t value);
    // 0 melee, 1 ranged, 2 unarmed.
    int32_t GetAttackEnhancement(int32_t i) const;
    void SetAttackEnhancement(int32_t i, int32_t value);
    int32_t GetDamageEnhancement(int32_t i) const;
    void SetDamageEnhancement(int32_t i, int32_t value);

    // Every number 0 and no special entries, without notification.
    void Clear();
    // Field by field: sums (overflow throws) or the highest; then AddSpecial of each special entry.
    void Add(const TOtherPoints& other);
    // Called on a requirement record: skill points, feats, bonus feats, speed, hit points, general
    // AC and character level must each be reached. Reports nothing.
    bool Satisfies(const TOtherPoints& character) const;

    void AddSpecial(const std::string& entry);
    std::string GetSpecial(const std::string& kind, const std::string& key) const;
    int32_t GetEnhancement(const std::string& name) const;
    bool IsClassSkill(const std::string& skillName) const;
    // Appends the campaign skill of each class-skill entry, found by `findSkill` (unknown: skipped).
    void GetClassSkills(TPrimalDNDList<TBaseSkill>& list,
                        const std::function<TBaseSkill*(const std::string&)>& findSkill) const;
    std::string DamageReductionText() const;

    void SaveToStream(TDNDStream& stream) const;
    void LoadFromStream(TDNDStream& stream);

private:
    void Store(int32_t& field, int32_t value) {
        if (field == value) return;
        field = value;
        if (OnChange) OnChange();
    }

    int32_t FSkillPoints, FClassFeats, FClassBonusFeats, FClassAbilities, FHitPoints, FGeneralAC;
    int32_t FCharacterLevel, FSpeed, FInitiative, FBonusCasterLevels, FMagicResistance, FConcealment, FCover;
    std::array<int32_t, ACKinds> FNonStackingAC;
    std::array<int32_t, AttackCount> FToHit, FDamage, FBareHandToHit;
    std::array<int32_t, SpellLevels> FArcane, FKnownArcane, FDivine;
    std::array<int32_t, 3> FAttackEnhancement, FDamageEnhancement;
};

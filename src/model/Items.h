#pragma once

#include <cstdint>
#include <string>

#include "model/Affected.h"

// An amount in four coins. 1 pp = 1000 cp, 1 gp = 100 cp, 1 sp = 10 cp.
class TMoney {
public:
    int32_t Platinum = 0;
    int32_t Gold = 0;
    int32_t Silver = 0;
    int32_t Copper = 0;

    void Add(const TMoney& other);
    void Assign(const TMoney& other);
    void Clear();
    int64_t TotalCopper() const;
    bool CanAfford(const TMoney& price) const;
    // Pays when affordable and re-expresses the rest greedily in the larger coins.
    bool Pay(const TMoney& price);
    // " 5 gp  3 sp " style; empty when nothing is above 0.
    std::string ToText() const;

    void SaveToStream(TDNDStream& stream) const;
    void LoadFromStream(TDNDStream& stream);
};

// A piece of equipment. Items in lists are separate copies, never shared.
class TDNDItem : public TAffected {
public:
    // Flag bits.
    static constexpr int32_t DoubleWeapon = 0x1;
    static constexpr int32_t ReachWeapon = 0x2;
    static constexpr int32_t SpecialRules = 0x4;
    static constexpr int32_t SubdualDamage = 0x8;
    static constexpr int32_t RangeWeapon = 0x10;
    static constexpr int32_t ShieldFlag = 0x20;
    static constexpr int32_t ThrownWeapon = 0x40;
    static constexpr int32_t NoStrengthEffects = 0x80;
    static constexpr int32_t UseUnarmedAttack = 0x100;
    static constexpr int32_t LightWeapon = 0x200;
    static constexpr int32_t TwoHandedWeapon = 0x400;
    static constexpr int32_t WieldedTwoHanded = 0x800;
    static constexpr int32_t MagicalFlag = 0x1000;
    static constexpr int32_t FinesseFlag = 0x2000;
    static constexpr int32_t HasMaterials = 0x100000;

    TMoney Price;
    int32_t Weight = 0;
    int32_t ItemType = 0;
    int32_t ItemSize = 0;
    int32_t WearLocation = 0;
    std::string WeaponProficiency;
    int32_t Flags = 0;
    int32_t DamageDice = 0;
    int32_t DamageDie = 0;
    int32_t CritMultiplier = 0;
    int32_t SecondaryDamageDice = 0;
    int32_t SecondaryDamageDie = 0;
    int32_t SecondaryCritMultiplier = 0;
    int32_t CriticalRange = 0;
    int32_t RangeIncrement = 0;
    std::string ArmorFeat;
    int32_t MaxDexBonus = -1;
    int32_t CheckPenalty = 0;
    int32_t ArcaneSpellFailure = 0;
    int32_t SpeedPenalty30 = 0;
    int32_t SpeedPenalty20 = 0;
    int32_t MaxCompositeBonus = 0;
    int32_t Enchantment = 0;
    int32_t SourceIndex = 0; // the campaign editor's; not stored
    int32_t Material = 0;
    int32_t MaterialOtherSide = 0;

    void CopyFrom(const TDNDItem& other);

    bool IsMagical() const { return Flags & MagicalFlag; }
    void SetMagical(bool on) { SetFlag(MagicalFlag, on); }
    bool IsFinesse() const { return Flags & FinesseFlag; }
    void SetFinesse(bool on) { SetFlag(FinesseFlag, on); }
    bool IsLight() const { return Flags & LightWeapon; }
    bool IsShield() const { return Flags & ShieldFlag; }
    bool IsWieldedTwoHanded() const { return Flags & WieldedTwoHanded; }
    void SetWieldedTwoHanded(bool on) { SetFlag(WieldedTwoHanded, on); }
    bool IsWeapon() const { return ItemType == 0; }
    bool IsDoubleWieldedTwoHanded() const { return (Flags & WieldedTwoHanded) && (Flags & DoubleWeapon); }
    bool IsSingleWieldedTwoHanded() const {
        return (Flags & WieldedTwoHanded) && !(Flags & DoubleWeapon) && !(Flags & ThrownWeapon);
    }
    // 0 light, 1 one-handed, 2 two-handed.
    int32_t WeaponHanded() const;
    // 0 light or none, 1 medium, 2 heavy (from ArmorFeat).
    int32_t ArmorGroup() const;

    // Sets bit 0x100000 in Flags (permanently) and writes the materials.
    void SaveToStream(TDNDStream& stream) override;
    void LoadFromStream(TDNDStream& stream) override;

private:
    void SetFlag(int32_t bit, bool on) {
        if (on)
            Flags |= bit;
        else if (Flags & bit)
            Flags &= ~bit;
    }
};

extern const char* const ItemTypeNames[19];

#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/Affected.h"
#include "model/Items.h"

class TWorld;
class TBaseRace;
class TBaseSkill;
class TBaseFeat;
class TBaseSpell;
class TLanguage;

// The one character being built: the user's choices, and the totals recomputed from everything
// that affects the character (its inherited records and lists). Every derived number is a query
// on the totals, computed on demand.
class TCharacter : public TAffected, public ICharacterFeats {
public:
    static constexpr int32_t KitCount = 11;
    static constexpr int32_t IncreaseCount = 5;
    static constexpr const char* Magic = "VessmarkCharacterfilev1.01";
    static constexpr const char* UnarmedStrikeName = "Strike, unarmed";

    // The character resolves names and domains against `world` (the one campaign in the program).
    explicit TCharacter(TWorld& world);
    ~TCharacter() override;

    TCharacter* AsCharacter() override { return this; }
    const TFeatList& ChosenFeats() const override { return Feats; }
    const TClassList& TrainedClasses() const override { return Classes; }
    TWorld& GetWorld() const { return FWorld; }

    std::string CampaignFile;
    TBaseRace* Race = nullptr;
    TClassList Classes;
    TAffected BaseValues;
    int32_t Alignment = 0;                                    // 2^(k+1) for alignment k; 0 = none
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
    // Set while a restored state is refreshed: Recalculate keeps the money as restored instead of
    // rolling the starting gold again.
    bool KeepMoney = false;
    std::string PersonalityTraits;
    std::string History;
    std::string Goals;

    // ---- Core (Character.cpp)
    void Reset();
    void Recalculate();
    void SetRace(TBaseRace* race);
    TTrainedClass* AddClass(TBaseClass* baseClass);
    int32_t CharacterLevel() const;
    int32_t EffectiveLevel() const;
    int32_t AbilityIncreaseCount() const;
    int32_t AbilityModifier(int32_t index) const;
    bool AlignmentForbidden(int32_t index) const;
    // Sets the unarmed damage of every "Strike, unarmed" in the combat kits.
    void RefreshUnarmedStrikes();

    // ---- The character file (CharacterFile.cpp)
    // Fields after the header, read straight into this character: names the campaign lacks are
    // added to it as they are met. LoadFromFile is the all-or-nothing load.
    void SaveToStream(TDNDStream& stream) override;
    void LoadFromStream(TDNDStream& stream) override;
    // Writes the file atomically.
    void SaveToFile(const std::filesystem::path& path);
    // Reads a character file: a wrong header shows "Not a valid Character file.", a missing
    // campaign shows "Cannot find ..."; both return false. A broken file throws. In every failure
    // the character (and the campaign) stay as they were; on success the change event fires.
    bool LoadFromFile(const std::filesystem::path& path);
    // The same for a whole character file held by `stream`, read from its header on.
    bool ReadFile(TDNDStream& stream);
    // The bytes SaveToFile would write now.
    std::string FileBytes();
    // Makes the character what `bytes` (from FileBytes) hold, read against the open campaign as it
    // is: no campaign is loaded, no name is added to it, and CampaignFile stays. A name the campaign
    // does not know, or broken bytes, throw EStreamError and leave the character as it was. On
    // success the change event fires once.
    void RestoreFileBytes(const std::string& bytes);

    // ---- Derived statistics (DerivedStats.cpp)
    int32_t RaceSize() const; // the race's size index; 0 without a race
    int32_t BaseFortitude() const;
    int32_t BaseReflex() const;
    int32_t BaseWill() const;
    int32_t CharismaSaveBonus() const;
    int32_t FortitudeSave() const;
    int32_t ReflexSave() const;
    int32_t WillSave() const;
    int32_t ArmorDexModifier() const;
    int32_t WisdomACBonus() const;
    int32_t ArmorClass() const;
    int32_t InitiativeBonus() const;
    int32_t Initiative() const;
    int32_t SizeModifier() const;
    int32_t GrappleSizeModifier() const;
    double CarryMultiplier() const;
    int32_t BaseAttackBonus(int32_t index) const;
    std::string BaseAttackText() const;
    int32_t MeleeAttack() const;
    int32_t RangedAttack() const;
    int32_t LevelHitPoints(int32_t n) const;
    void SetLevelHitPoints(int32_t n, int32_t value);
    int32_t HitDiceTotal() const;
    int32_t ConstitutionHitPoints() const;
    int32_t HitPoints() const;
    int32_t BaseSpeed() const;
    int32_t Speed() const;
    int32_t SpellResistance() const;
    int32_t LightLoad() const;
    int32_t MediumLoad() const;
    int32_t HeavyLoad() const;
    int32_t UnarmedDiceCount() const;
    int32_t UnarmedDieSize() const;
    // Raises the second to fourth base attacks of a multiclass character (run by Recalculate).
    void ApplyIterativeAttacks();

    // ---- Skill points, feat slots and languages (SkillsAndFeats.cpp)
    int32_t ClassSkillPoints(const TTrainedClass* trainedClass) const;
    int32_t TotalSkillPoints() const;
    int32_t SpentSkillPoints(const TTrainedClass* trainedClass) const;
    int32_t TotalSpentSkillPoints() const;
    bool IsCrossClassSkillFor(const TBaseSkill* baseSkill, const TTrainedClass* trainedClass) const;
    bool IsCrossClassSkill(const TBaseSkill* baseSkill) const;
    void RefreshCrossClassFlags();
    bool CanUseSkill(const TBaseSkill* baseSkill) const;
    double SkillRanks(const TBaseSkill* baseSkill, const std::string& parameter) const;
    double MaxSkillRanks(const TBaseSkill* baseSkill) const;
    TTrainedSkill* TrainSkill(TBaseClass* baseClass, TBaseSkill* baseSkill, const std::string& parameter);
    int32_t SkillAbilityModifier(const TBaseSkill* baseSkill) const;
    double SkillTotal(const TTrainedSkill* trainedSkill) const;
    int32_t UntrainedSkillTotal(const TBaseSkill* baseSkill) const;
    int32_t FeatSlots() const;
    int32_t ChosenFeatCount() const;
    int32_t BonusFeatSlots(const TTrainedClass* trainedClass) const;
    int32_t ChosenBonusFeatCount(const TTrainedClass* trainedClass) const;
    int32_t ChosenClassAbilityCount(const TTrainedClass* trainedClass) const;
    // Also sets FeatIsAutomatic (the module-wide already-automatic flag).
    TTrainedFeat* FindFeat(TBaseFeat* baseFeat, const std::string& parameter);
    TTrainedFeat* LearnFeat(TBaseFeat* baseFeat, const std::string& parameter);
    TTrainedFeat* LearnBonusFeat(TBaseFeat* baseFeat, const std::string& parameter, int32_t levelTag,
                                 TTrainedClass* trainedClass);
    TTrainedFeat* HasFeat(const TBaseFeat* baseFeat, const std::string& parameter) const;
    void MarkUnavailableFeats(const TBaseFeatList& featList);
    // Marks the totals' selectable and selectable bonus feats, then asks the feats page to repaint.
    void RefreshFeatAvailability();
    std::function<void()> OnFeatSelectorRepaint;
    std::function<void()> OnBonusFeatSelectorRepaint;
    static inline bool FeatIsAutomatic = false;
    int32_t LanguageSlots() const;
    void LearnLanguage(TLanguage* language);
    void ForgetLanguage(TLanguage* language);

    // ---- Spellcasting (Spellcasting.cpp)
    int32_t ClassSpellsPerDay(const TTrainedClass* trainedClass, int32_t level) const;
    int32_t SpellsKnown(const TTrainedClass* trainedClass, int32_t level) const;
    int32_t BonusSpells(const TTrainedClass* trainedClass, int32_t level) const;
    std::string SpellsPerDayText(const TTrainedClass* trainedClass, int32_t level) const;
    int32_t SpellSaveDC(const TTrainedClass* trainedClass, int32_t level) const;
    TTrainedSpell* LearnSpell(TBaseClass* baseClass, TBaseSpell* baseSpell, int32_t level);
    bool CanSpecialise() const;
    bool HasDomains() const;

    // ---- Equipment and money (Equipment.cpp)
    void RollStartingGold();
    TDNDItem* WornArmor() const;
    void ApplyArmorDR();
    TDNDItem* CombatKitWeapon(int32_t hand, int32_t kit);
    bool KitWieldsTwoWeapons(int32_t kit) const;
    bool KitHasTwoHandedWield(int32_t kit) const;
    bool OffHandIsLight(int32_t kit);
    int32_t MainHandPenalty(int32_t kit);
    int32_t OffHandPenalty(int32_t kit);
    bool IsFinesseWeapon(const TDNDItem* item) const;
    bool HasMartialProficiency() const;
    bool HasWeaponFocus(const TDNDItem* item) const;
    bool HasGreaterWeaponFocus(const TDNDItem* item) const;
    bool HasWeaponSpecialization(const TDNDItem* item) const;
    bool HasGreaterWeaponSpecialization(const TDNDItem* item) const;
    bool HasTwoWeaponFighting() const;
    bool HasImprovedTwoWeaponFighting() const;
    bool HasGreaterTwoWeaponFighting() const;
    bool IsProficient(const TDNDItem* item) const;
    std::vector<std::string> ProficientWeaponNames() const;
    int32_t WeaponRaceClassBonus(const TDNDItem* item) const;
    int32_t WeaponAttackBonus(const TDNDItem* item, int32_t hand, int32_t kit);
    int32_t WeaponDamageBonus(const TDNDItem* item, int32_t hand, int32_t kit);
    std::string WeaponAttackText(int32_t hand, int32_t kit);
    std::string WeaponDamageText(int32_t hand, int32_t kit);
    std::string WeaponCriticalText(int32_t hand, int32_t kit);
    std::string WeaponRangeText(int32_t hand, int32_t kit);
    std::string WeaponWeightText(int32_t hand, int32_t kit);
    std::string WeaponSizeText(int32_t hand, int32_t kit);

private:
    // Fields 3 to 28 of the file, resolved through stream.Resolver.
    void ReadBody(TDNDStream& stream);
    // The whole file: header, then SaveToStream.
    void WriteFile(TDNDStream& stream);
    // A "Strike, unarmed" weapon item for the current race and unarmed damage.
    void MakeUnarmedStrike(TDNDItem& item) const;

    TWorld& FWorld;
    std::unique_ptr<TDNDItem> FUnarmedStrike; // CombatKitWeapon(-1, ...)
};

// Whether `item` is the unarmed strike every character carries (known by its name): never sold,
// never put back into the inventory, held in one hand only.
bool IsUnarmedStrike(const TDNDItem& item);

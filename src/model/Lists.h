#pragma once

// The lists of rules objects. Element types are only declared here; each list's operations live
// with its kind (Skills.cpp, Feats.cpp, ...). Lists of trained objects and items own their entries;
// every other list only references objects that something else owns.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "persistence/DNDList.h"

class TDNDStream;
class TAffected;
class TCharacter;
class TBaseSkill;
class TTrainedSkill;
class TLanguage;
class TDomain;
class TBaseFeat;
class TTrainedFeat;
class TWeapon;
class TClassAbility;
class TRaceAbility;
class TBaseClass;
class TTrainedClass;
class TBaseRace;
class TBaseSpell;
class TTrainedSpell;
class TDNDItem;

// Trained skills, owned. Ranks from several sources are added up here.
class TSkillList : public TOwnerList<TTrainedSkill> {
public:
    TSkillList();
    ~TSkillList() override;
    std::function<void()> OnChange;

    TTrainedSkill* Find(const TBaseSkill* baseSkill, const std::string& subSkill) const;
    void AddRanks(const TTrainedSkill& skill);
    void AddBonus(const TTrainedSkill& skill);
    void Merge(const TSkillList& list);
    void AddSynergies(const TSkillList& list);
    void SaveToStream(TDNDStream& stream) const;
    void LoadFromStream(TDNDStream& stream);
};

// Ascending by ranks, equal ranks by name.
void SortByRanks(TPrimalDNDList<TTrainedSkill>& list);

class TBaseSkillList : public TDNDList<TBaseSkill> {
public:
    void SaveToStream(TDNDStream& stream, bool full) const;
    void LoadFromStream(TDNDStream& stream, bool full);
};

class TLanguageList : public TDNDList<TLanguage> {
public:
    void AddUnique(TLanguage* language);
    void AddAll(const TLanguageList& list);
    void SaveToStream(TDNDStream& stream, bool full) const;
    void LoadFromStream(TDNDStream& stream, bool full);
};

class TDomainList : public TDNDList<TDomain> {
public:
    static constexpr int32_t FormatMarker = -65535;
    void SaveToStream(TDNDStream& stream, bool full) const;
    void LoadFromStream(TDNDStream& stream, bool full);
};

// Feat definitions with one number per entry (a group number, or the class level a bonus feat is
// offered from); the numbers move with their feats.
class TBaseFeatList : public TDNDList<TBaseFeat> {
public:
    void Insert(int32_t index, TBaseFeat* feat) override;
    void Delete(int32_t index) override;
    void Exchange(int32_t i, int32_t j) override;
    void Clear() override;
    void SwapContents(TPrimalDNDList<TBaseFeat>& other) override;

    int32_t AddFeat(TBaseFeat* feat);
    int32_t AddUnique(TBaseFeat* feat);
    // Takes the feat and its number out; returns the feat, or nullptr when it was not listed.
    TBaseFeat* RemoveFeat(TBaseFeat* feat);
    int32_t GetEntryValue(int32_t index) const;
    void SetEntryValue(int32_t index, int32_t value);
    void AddAll(const TBaseFeatList& list);
    void SaveToStream(TDNDStream& stream, bool full) const;
    void LoadFromStream(TDNDStream& stream, bool full);

private:
    // The position of each feat, kept while the list only grows: a class's selectable feats may
    // name every feat of the campaign, and the character's totals add them on every recalculation.
    int32_t IndexOfFeat(const TBaseFeat* feat) const;

    struct TFeatIndex {
        std::unordered_map<const TBaseFeat*, int32_t> Positions;
        uint64_t Stamp = UINT64_MAX;
    };

    std::vector<int32_t> FEntryValues;
    // Made on first lookup: every rules object holds three feat lists, most never searched.
    mutable std::unique_ptr<TFeatIndex> FIndex;
};

// Trained feats, owned.
class TFeatList : public TOwnerList<TTrainedFeat> {
public:
    TFeatList();
    ~TFeatList() override;
    void SaveToStream(TDNDStream& stream) const;
    void LoadFromStream(TDNDStream& stream);
};

class TWeaponList : public TDNDList<TWeapon> {
public:
    void AddUnique(TWeapon* weapon);
    void AddAll(const TWeaponList& list);
    void SaveToStream(TDNDStream& stream, bool full) const;
    void LoadFromStream(TDNDStream& stream, bool full);
};

// Class abilities are owned by the level (or trained class) that read them; the list references.
class TClassAbilityList : public TDNDList<TClassAbility> {
public:
    void SaveToStream(TDNDStream& stream) const;
    // Appends a new ability per record, made by `make` (which decides who owns it).
    void LoadFromStream(TDNDStream& stream, const std::function<TClassAbility*()>& make);
};

class TRaceAbilityList : public TDNDList<TRaceAbility> {
public:
    void SaveToStream(TDNDStream& stream) const;
    void LoadFromStream(TDNDStream& stream, const std::function<TRaceAbility*()>& make);
};

// A character's class entries in the order taken, owned.
class TClassList : public TOwnerList<TTrainedClass> {
public:
    TClassList();
    ~TClassList() override;
    std::function<void()> OnChange;

    TTrainedClass* FindByBaseClass(const TBaseClass* baseClass) const;
    void ApplyAll(TCharacter& character);
    // Each entry's name with the entry, in order.
    std::vector<std::pair<std::string, TTrainedClass*>> FillStrings() const;
    void SaveToStream(TDNDStream& stream) const;
    void LoadFromStream(TDNDStream& stream);
};

class TBaseClassList : public TDNDList<TBaseClass> {
public:
    void SaveToStream(TDNDStream& stream, bool full) const;
    void LoadFromStream(TDNDStream& stream, bool full);
};

class TBaseRaceList : public TDNDList<TBaseRace> {
public:
    void SaveToStream(TDNDStream& stream, bool full) const;
    void LoadFromStream(TDNDStream& stream, bool full);
};

// Trained spells, owned.
class TSpellList : public TOwnerList<TTrainedSpell> {
public:
    TSpellList();
    ~TSpellList() override;
    void SaveToStream(TDNDStream& stream) const;
    void LoadFromStream(TDNDStream& stream);
};

class TBaseSpellList : public TDNDList<TBaseSpell> {
public:
    void SaveToStream(TDNDStream& stream, bool full) const;
    void LoadFromStream(TDNDStream& stream, bool full);
};

// Items, owned: an item in a list is never shared with another list.
class TItemList : public TOwnerList<TDNDItem> {
public:
    TItemList();
    ~TItemList() override;
    void SaveToStream(TDNDStream& stream) const;
    void LoadFromStream(TDNDStream& stream);
};

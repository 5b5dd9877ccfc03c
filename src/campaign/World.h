#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/Lists.h"
#include "persistence/ReferenceResolver.h"

// Name -> first object of that name in one list, rebuilt when the list or a listed name changed.
template <class T> struct TNameIndex {
    std::unordered_map<std::string, T*> Map;
    uint64_t ListStamp = UINT64_MAX;
    uint64_t NameStamp = UINT64_MAX;
};

// The loaded campaign: every rules object, the campaign's strings and resource groups, and the
// lookups that turn names into objects.
class TWorld : public IReferenceResolver {
public:
    TWorld();
    ~TWorld() override;
    TWorld(const TWorld&) = delete;
    TWorld& operator=(const TWorld&) = delete;

    TBaseRaceList Races;
    TBaseClassList Classes;
    TBaseSkillList Skills;
    TBaseFeatList Feats;
    TLanguageList Languages;
    TBaseSpellList Spells;
    TDomainList Domains;
    TWeaponList Weapons;
    TItemList Items;
    std::string Author;
    std::string Email;
    std::string Url;
    std::string CampaignName;
    std::string FileName;
    std::vector<std::string> ResourceGroups;
    int32_t CurrentGroup = 0;

    // Find the first object of exactly that name, or make an empty one in CurrentGroup and list it.
    TWeapon* FindOrCreateWeapon(const std::string& name) override;
    TDNDItem* FindOrCreateItem(const std::string& name);
    TLanguage* FindOrCreateLanguage(const std::string& name) override;
    TBaseRace* FindOrCreateRace(const std::string& name) override;
    TBaseClass* FindOrCreateClass(const std::string& name) override;
    TBaseSkill* FindOrCreateSkill(const std::string& name) override;
    TBaseSpell* FindOrCreateSpell(const std::string& name) override;
    // A new feat is also made selectable (number 0) for every class.
    TBaseFeat* FindOrCreateFeat(const std::string& name) override;
    TDomain* FindOrCreateDomain(const std::string& name) override;
    // Lookups that never create: the first object of exactly that name, or nullptr.
    TWeapon* FindWeapon(const std::string& name);
    TDNDItem* FindItem(const std::string& name);
    TLanguage* FindLanguage(const std::string& name);
    TBaseRace* FindRace(const std::string& name);
    TBaseClass* FindClass(const std::string& name);
    TBaseSkill* FindSkill(const std::string& name);
    TBaseSpell* FindSpell(const std::string& name);
    TBaseFeat* FindFeat(const std::string& name);
    TDomain* FindDomain(const std::string& name);

    bool IsCampaignList(const void* list) const override;

    static constexpr const char* Magic = "VessmarkWorldfilev1.00";
    static constexpr int32_t FileVersion = 2;

    // Reads a campaign file. The file is read into a fresh campaign that replaces this one's
    // contents only when all of it was read; the objects replaced stay alive for whoever still
    // points at them. A file with the wrong header shows "Not a valid World file." and returns
    // false; any other failure throws and leaves this campaign (and FileName) as it was.
    bool LoadFromFile(const std::filesystem::path& path);
    // The two halves of LoadFromFile: read a campaign file into a new campaign (nullptr after the
    // wrong-header message), then make it this campaign's contents.
    std::unique_ptr<TWorld> ReadFile(const std::filesystem::path& path) const;
    void Replace(std::unique_ptr<TWorld> loaded, const std::filesystem::path& path);
    // Writes the campaign atomically; sorts the skill, feat, spell and item lists in place first.
    void SaveToFile(const std::filesystem::path& path);
    void SaveToStream(TDNDStream& stream);
    void LoadFromStream(TDNDStream& stream);

    // "Campaign: " + CampaignName, for the status line.
    std::string StatusText() const { return "Campaign: " + CampaignName; }
    // Called after a campaign was loaded (the main window shows StatusText and refreshes its
    // resource group selector).
    std::function<void(TWorld&)> OnLoaded;

    // Takes ownership of an object made elsewhere (the campaign editor) for the campaign's life.
    template <class T> T* Adopt(std::unique_ptr<T> object) {
        T* raw = object.get();
        FObjects.push_back(std::move(object));
        return raw;
    }

private:
    void SwapContents(TWorld& other);

    template <class T, class List> T* FindOrCreate(List& list, TNameIndex<T>& index, const std::string& name);
    template <class T, class List> T* Find(const List& list, TNameIndex<T>& index, const std::string& name);

    // Every base object this campaign made. Objects are never freed while the campaign lives, so a
    // list that dropped one (or a character that still points at it) never dangles.
    std::vector<std::unique_ptr<TPrimalDNDObject>> FObjects;
    TNameIndex<TBaseRace> FRaceIndex;
    TNameIndex<TBaseClass> FClassIndex;
    TNameIndex<TBaseSkill> FSkillIndex;
    TNameIndex<TBaseFeat> FFeatIndex;
    TNameIndex<TLanguage> FLanguageIndex;
    TNameIndex<TBaseSpell> FSpellIndex;
    TNameIndex<TDomain> FDomainIndex;
    TNameIndex<TWeapon> FWeaponIndex;
    TNameIndex<TDNDItem> FItemIndex;
    // The contents of campaigns loaded before, kept alive.
    std::vector<std::unique_ptr<TWorld>> FRetired;
};

#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "persistence/ReferenceResolver.h"

class TWorld;
class TPrimalDNDObject;

// What a name the campaign does not know becomes.
enum class TUnknownNames {
    Stage,  // an empty object of that name, kept beside the campaign
    Refuse, // an error (EStreamError): the bytes were made against this very campaign
};

// Resolves names against a campaign without changing it: a name the campaign knows gives its
// object; any other name gives an empty object of that name kept here, the same one for every
// reference to that name, or with Refuse an error naming it. A file read against it can fail
// half-way and leave the campaign exactly as it was; the staged objects go when this goes.
class TStagedNames : public IReferenceResolver {
public:
    explicit TStagedNames(TWorld& world, TUnknownNames unknown = TUnknownNames::Stage);
    ~TStagedNames() override;
    TStagedNames(const TStagedNames&) = delete;
    TStagedNames& operator=(const TStagedNames&) = delete;

    TBaseClass* FindOrCreateClass(const std::string& name) override;
    TBaseSpell* FindOrCreateSpell(const std::string& name) override;
    TBaseSkill* FindOrCreateSkill(const std::string& name) override;
    TBaseFeat* FindOrCreateFeat(const std::string& name) override;
    TWeapon* FindOrCreateWeapon(const std::string& name) override;
    TLanguage* FindOrCreateLanguage(const std::string& name) override;
    TBaseRace* FindOrCreateRace(const std::string& name) override;
    TDomain* FindOrCreateDomain(const std::string& name) override;
    bool IsCampaignList(const void* list) const override;

    // How many names the campaign did not know.
    size_t StagedCount() const { return FObjects.size(); }

private:
    template <class T>
    T* Stage(std::unordered_map<std::string, T*>& staged, const char* kind, const std::string& name);

    TWorld& FWorld;
    TUnknownNames FUnknown;
    std::vector<std::unique_ptr<TPrimalDNDObject>> FObjects;
    std::unordered_map<std::string, TBaseClass*> FClasses;
    std::unordered_map<std::string, TBaseSpell*> FSpells;
    std::unordered_map<std::string, TBaseSkill*> FSkills;
    std::unordered_map<std::string, TBaseFeat*> FFeats;
    std::unordered_map<std::string, TWeapon*> FWeapons;
    std::unordered_map<std::string, TLanguage*> FLanguages;
    std::unordered_map<std::string, TBaseRace*> FRaces;
    std::unordered_map<std::string, TDomain*> FDomains;
};

#pragma once

#include <string>

class TBaseClass;
class TBaseSpell;
class TBaseSkill;
class TBaseFeat;
class TWeapon;
class TLanguage;
class TBaseRace;
class TDomain;

// What the record readers need of a campaign: turning names into objects. The campaign implements
// it; a load resolves against the campaign it is filling, so a failed load touches nothing else.
class IReferenceResolver {
public:
    virtual ~IReferenceResolver() = default;
    virtual TBaseClass* FindOrCreateClass(const std::string& name) = 0;
    virtual TBaseSpell* FindOrCreateSpell(const std::string& name) = 0;
    virtual TBaseSkill* FindOrCreateSkill(const std::string& name) = 0;
    virtual TBaseFeat* FindOrCreateFeat(const std::string& name) = 0;
    virtual TWeapon* FindOrCreateWeapon(const std::string& name) = 0;
    virtual TLanguage* FindOrCreateLanguage(const std::string& name) = 0;
    virtual TBaseRace* FindOrCreateRace(const std::string& name) = 0;
    virtual TDomain* FindOrCreateDomain(const std::string& name) = 0;
    // Whether the list is one of the campaign's own lists (name lists read into it append nothing).
    virtual bool IsCampaignList(const void* list) const = 0;
};

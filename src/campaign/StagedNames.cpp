/*
 * Turns names into rules objects for a reader without adding anything to the campaign. Each
 * FindOrCreate method asks the campaign's own lookup first and hands only an unknown name to
 * Stage, which either refuses it or gives an empty object owned here. Staged pointers die with
 * this resolver, so nothing that still points at them may be used after it.
 */
#include "campaign/StagedNames.h"

#include "campaign/World.h"
#include "model/Classes.h"
#include "model/Domains.h"
#include "model/Feats.h"
#include "model/Languages.h"
#include "model/Races.h"
#include "model/Skills.h"
#include "model/Spells.h"
#include "model/Weapons.h"
#include "persistence/DNDStream.h"

TStagedNames::TStagedNames(TWorld& world, TUnknownNames unknown) : FWorld(world), FUnknown(unknown) {}
// Defined here because the header only forward-declares TPrimalDNDObject, and destroying FObjects
// needs the complete type.
TStagedNames::~TStagedNames() = default;

template <class T>
T* TStagedNames::Stage(std::unordered_map<std::string, T*>& staged, const char* kind,
                       const std::string& name) {
    // Refuse is checked before the map, so in that mode nothing is staged and StagedCount stays 0.
    if (FUnknown == TUnknownNames::Refuse)
        throw EStreamError("the campaign has no " + std::string(kind) + " named \"" + name + "\"");
    auto it = staged.find(name);
    if (it != staged.end()) return it->second;
    auto made = std::make_unique<T>();
    T* object = made.get();
    object->SetName(name);
    object->Group = FWorld.CurrentGroup;
    // Ownership is stored before the map entry, so the object is already held if emplace throws;
    // the map has only plain pointers.
    FObjects.push_back(std::move(made));
    staged.emplace(name, object);
    return object;
}

TBaseClass* TStagedNames::FindOrCreateClass(const std::string& name) {
    if (TBaseClass* found = FWorld.FindClass(name)) return found;
    return Stage(FClasses, "class", name);
}
TBaseSpell* TStagedNames::FindOrCreateSpell(const std::string& name) {
    if (TBaseSpell* found = FWorld.FindSpell(name)) return found;
    return Stage(FSpells, "spell", name);
}
TBaseSkill* TStagedNames::FindOrCreateSkill(const std::string& name) {
    if (TBaseSkill* found = FWorld.FindSkill(name)) return found;
    return Stage(FSkills, "skill", name);
}
TBaseFeat* TStagedNames::FindOrCreateFeat(const std::string& name) {
    if (TBaseFeat* found = FWorld.FindFeat(name)) return found;
    return Stage(FFeats, "feat", name);
}
TWeapon* TStagedNames::FindOrCreateWeapon(const std::string& name) {
    if (TWeapon* found = FWorld.FindWeapon(name)) return found;
    return Stage(FWeapons, "weapon", name);
}
TLanguage* TStagedNames::FindOrCreateLanguage(const std::string& name) {
    if (TLanguage* found = FWorld.FindLanguage(name)) return found;
    return Stage(FLanguages, "language", name);
}
TBaseRace* TStagedNames::FindOrCreateRace(const std::string& name) {
    if (TBaseRace* found = FWorld.FindRace(name)) return found;
    return Stage(FRaces, "race", name);
}
TDomain* TStagedNames::FindOrCreateDomain(const std::string& name) {
    if (TDomain* found = FWorld.FindDomain(name)) return found;
    return Stage(FDomains, "domain", name);
}

// Staged objects are in no list of their own, so only the campaign's lists can match.
bool TStagedNames::IsCampaignList(const void* list) const { return FWorld.IsCampaignList(list); }

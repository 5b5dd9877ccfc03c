/*
 * Turns names into rules objects for the record readers and creates an object the first time its
 * name is asked for, so a reference may come before the object's own record. Each list is paired
 * with a name index that Find rebuilds when it is stale, and FindOrCreate adds a new object to
 * both. The lists' order and content stay the authority; an index only speeds up the lookup.
 */
#include "persistence/World.h"

#include "model/Classes.h"
#include "model/Domains.h"
#include "model/Feats.h"
#include "model/Items.h"
#include "model/Languages.h"
#include "model/Races.h"
#include "model/Skills.h"
#include "model/Spells.h"
#include "model/Weapons.h"

TWorld::TWorld() = default;
TWorld::~TWorld() = default;

template <class T, class List>
T* TWorld::Find(const List& list, TNameIndex<T>& index, const std::string& name) {
    // The name counter is shared by all kinds, so one counted rename makes each index rebuild at
    // its next lookup.
    if (index.ListStamp != list.Modifications() || index.NameStamp != TPrimalDNDObject::NameChanges()) {
        index.Map.clear();
        index.Map.reserve(static_cast<size_t>(list.Count()));
        for (T* object : list) {
            object->MarkIndexed();
            index.Map.emplace(object->GetName(), object); // the first of a name wins
        }
        index.ListStamp = list.Modifications();
        index.NameStamp = TPrimalDNDObject::NameChanges();
    }
    auto it = index.Map.find(name);
    return it == index.Map.end() ? nullptr : it->second;
}

template <class T, class List>
T* TWorld::FindOrCreate(List& list, TNameIndex<T>& index, const std::string& name) {
    // Find has just brought the index up to date, so on a miss one more entry is enough to keep it
    // complete.
    if (T* found = Find(list, index, name)) return found;
    T* object;
    if constexpr (std::is_same_v<T, TDNDItem>) {
        object = new T(); // the campaign's item list owns its items
    } else {
        // For the other kinds FObjects is the owner and the list only refers to the object.
        auto made = std::make_unique<T>();
        object = made.get();
        FObjects.push_back(std::move(made));
    }
    object->SetName(name);
    object->Group = CurrentGroup;
    object->MarkIndexed();
    list.Add(object);
    // The index saw everything up to this object; record it so the next lookup need not rebuild.
    index.Map.emplace(name, object);
    // Taken after SetName and Add, so that changes made by these calls are already counted.
    index.ListStamp = list.Modifications();
    index.NameStamp = TPrimalDNDObject::NameChanges();
    return object;
}

TWeapon* TWorld::FindOrCreateWeapon(const std::string& name) { return FindOrCreate(Weapons, FWeaponIndex, name); }
TDNDItem* TWorld::FindOrCreateItem(const std::string& name) { return FindOrCreate(Items, FItemIndex, name); }
TLanguage* TWorld::FindOrCreateLanguage(const std::string& name) {
    return FindOrCreate(Languages, FLanguageIndex, name);
}
TBaseRace* TWorld::FindOrCreateRace(const std::string& name) { return FindOrCreate(Races, FRaceIndex, name); }
TBaseClass* TWorld::FindOrCreateClass(const std::string& name) { return FindOrCreate(Classes, FClassIndex, name); }
TBaseSkill* TWorld::FindOrCreateSkill(const std::string& name) { return FindOrCreate(Skills, FSkillIndex, name); }
TBaseSpell* TWorld::FindOrCreateSpell(const std::string& name) { return FindOrCreate(Spells, FSpellIndex, name); }
TDomain* TWorld::FindOrCreateDomain(const std::string& name) { return FindOrCreate(Domains, FDomainIndex, name); }

TBaseFeat* TWorld::FindOrCreateFeat(const std::string& name) {
    // Tells a new feat from a known one, which FindOrCreate alone does not report. Only a new feat
    // is offered to the classes, and only to those listed at that moment.
    if (TBaseFeat* found = Find(Feats, FFeatIndex, name)) return found;
    TBaseFeat* feat = FindOrCreate(Feats, FFeatIndex, name);
    for (TBaseClass* cls : Classes) cls->SelectableFeats.AddFeat(feat);
    return feat;
}

// These two create nothing: an unknown name gives null.
TBaseSkill* TWorld::FindSkill(const std::string& name) { return Find(Skills, FSkillIndex, name); }
TDomain* TWorld::FindDomain(const std::string& name) { return Find(Domains, FDomainIndex, name); }

bool TWorld::IsCampaignList(const void* list) const {
    // Compares addresses only. Each list is first cast to the base type through which ReadNameList
    // passes it, since a base part need not start at the same address as the whole object.
    auto is = [list](const auto& own) { return list == static_cast<const void*>(&own); };
    return is(static_cast<const TPrimalDNDList<TBaseRace>&>(Races)) ||
           is(static_cast<const TPrimalDNDList<TBaseClass>&>(Classes)) ||
           is(static_cast<const TPrimalDNDList<TBaseSkill>&>(Skills)) ||
           is(static_cast<const TPrimalDNDList<TBaseFeat>&>(Feats)) ||
           is(static_cast<const TPrimalDNDList<TLanguage>&>(Languages)) ||
           is(static_cast<const TPrimalDNDList<TBaseSpell>&>(Spells)) ||
           is(static_cast<const TPrimalDNDList<TDomain>&>(Domains)) ||
           is(static_cast<const TPrimalDNDList<TWeapon>&>(Weapons)) ||
           is(static_cast<const TPrimalDNDList<TDNDItem>&>(Items));
}

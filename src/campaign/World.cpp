/*
 * Finds or makes campaign objects by name, and reads and writes the campaign file. Lookups go
 * through one hash index per list, rebuilt lazily when a modification or rename count has moved
 * on. Loading reads the whole file into a separate campaign, resolves its names there and then
 * swaps the contents in, so a failed read changes nothing here. SaveToStream and LoadFromStream
 * must handle the same sections in the same order, because a section is recognised by its position
 * alone.
 */
#include "campaign/World.h"

#include "model/Classes.h"
#include "model/Domains.h"
#include "model/Feats.h"
#include "model/Items.h"
#include "model/Languages.h"
#include "model/Races.h"
#include "model/Skills.h"
#include "model/Spells.h"
#include "model/UserInterface.h"
#include "model/Weapons.h"
#include "persistence/DNDStream.h"

TWorld::TWorld() = default;
TWorld::~TWorld() = default;

// Two stamps decide whether the map still holds: the list's own modification count and a rename
// count shared by all named objects. Both stamps start at UINT64_MAX, so the first lookup builds
// the map. Because the rename count is shared, a change to it makes all nine indexes stale, and
// each is rebuilt at its own next lookup.
template <class T, class List>
T* TWorld::Find(const List& list, TNameIndex<T>& index, const std::string& name) {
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

// Relies on Find having just brought the index up to date, so the new object can be added to the
// map by hand. Rebuilding at each call instead would make 1,000 new names in an empty list cost 0
// + 1 + ... + 999 = 499,500 map entries.
template <class T, class List>
T* TWorld::FindOrCreate(List& list, TNameIndex<T>& index, const std::string& name) {
    if (T* found = Find(list, index, name)) return found;
    T* object;
    if constexpr (std::is_same_v<T, TDNDItem>) {
        object = new T(); // the campaign's item list owns its items
    } else {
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
    // Both counts are read after SetName and Add, since values taken earlier could already be out
    // of date and force a rebuild.
    index.ListStamp = list.Modifications();
    index.NameStamp = TPrimalDNDObject::NameChanges();
    return object;
}

TWeapon* TWorld::FindOrCreateWeapon(const std::string& name) {
    return FindOrCreate(Weapons, FWeaponIndex, name);
}
TDNDItem* TWorld::FindOrCreateItem(const std::string& name) { return FindOrCreate(Items, FItemIndex, name); }
TLanguage* TWorld::FindOrCreateLanguage(const std::string& name) {
    return FindOrCreate(Languages, FLanguageIndex, name);
}
TBaseRace* TWorld::FindOrCreateRace(const std::string& name) { return FindOrCreate(Races, FRaceIndex, name); }
TBaseClass* TWorld::FindOrCreateClass(const std::string& name) {
    return FindOrCreate(Classes, FClassIndex, name);
}
TBaseSkill* TWorld::FindOrCreateSkill(const std::string& name) {
    return FindOrCreate(Skills, FSkillIndex, name);
}
TBaseSpell* TWorld::FindOrCreateSpell(const std::string& name) {
    return FindOrCreate(Spells, FSpellIndex, name);
}
TDomain* TWorld::FindOrCreateDomain(const std::string& name) {
    return FindOrCreate(Domains, FDomainIndex, name);
}

// Looks the name up first because FindOrCreate does not tell whether it made the feat, and only a
// new one is to be handed to the classes. A class added later does not get the feat from this
// loop.
TBaseFeat* TWorld::FindOrCreateFeat(const std::string& name) {
    if (TBaseFeat* found = Find(Feats, FFeatIndex, name)) return found;
    TBaseFeat* feat = FindOrCreate(Feats, FFeatIndex, name);
    for (TBaseClass* cls : Classes)
        cls->SelectableFeats.AddFeat(feat);
    return feat;
}

TWeapon* TWorld::FindWeapon(const std::string& name) { return Find(Weapons, FWeaponIndex, name); }
TDNDItem* TWorld::FindItem(const std::string& name) { return Find(Items, FItemIndex, name); }
TLanguage* TWorld::FindLanguage(const std::string& name) { return Find(Languages, FLanguageIndex, name); }
TBaseRace* TWorld::FindRace(const std::string& name) { return Find(Races, FRaceIndex, name); }
TBaseClass* TWorld::FindClass(const std::string& name) { return Find(Classes, FClassIndex, name); }
TBaseSkill* TWorld::FindSkill(const std::string& name) { return Find(Skills, FSkillIndex, name); }
TBaseSpell* TWorld::FindSpell(const std::string& name) { return Find(Spells, FSpellIndex, name); }
TBaseFeat* TWorld::FindFeat(const std::string& name) { return Find(Feats, FFeatIndex, name); }
TDomain* TWorld::FindDomain(const std::string& name) { return Find(Domains, FDomainIndex, name); }

// Compares addresses, not contents. Each list is cast to its TPrimalDNDList base before its
// address is taken, since a void pointer carries no type to adjust, so the caller must pass the
// address of that base part.
bool TWorld::IsCampaignList(const void* list) const {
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

// ---- The campaign file

namespace {
template <class T> void WriteFull(TDNDStream& s, TPrimalDNDList<T>& list) {
    s.WriteInteger(list.Count());
    for (T* object : list) {
        s.WriteObjectName(*object);
        object->SaveToStream(s);
    }
}
} // namespace

void TWorld::SaveToStream(TDNDStream& s) {
    s.WriteString(Magic);
    s.WriteVersion(FileVersion);
    Languages.SaveToStream(s, true);
    // Sorting happens on the live list, so saving also changes the order the running campaign
    // shows. Languages, races, classes, domains and weapons are written in the order they stand.
    Skills.SortByName();
    Skills.SaveToStream(s, true);
    Feats.SortByName();
    Feats.SaveToStream(s, true);
    Races.SaveToStream(s, true);
    Classes.SaveToStream(s, true);
    Spells.SortByName();
    Spells.SaveToStream(s, true);
    Domains.SaveToStream(s, true);
    Weapons.SaveToStream(s, true);
    s.WriteString(Author);
    s.WriteString(Email);
    s.WriteString(Url);
    s.WriteString(CampaignName);
    Items.SortByName();
    Items.SaveToStream(s);
    s.WriteInteger(static_cast<int32_t>(ResourceGroups.size()));
    for (const std::string& group : ResourceGroups)
        s.WriteString(group);
}

void TWorld::SaveToFile(const std::filesystem::path& path) {
    TDNDStream s;
    // The campaign is serialised in memory before the file is touched, so an exception here leaves
    // an existing file alone.
    SaveToStream(s);
    s.SaveToFile(path);
}

// Reads the sections after the header; every name resolves against this campaign.
void TWorld::LoadFromStream(TDNDStream& s) {
    // Must be set before any list is read: a name that is referred to before its own section has
    // been reached becomes an empty object in this campaign.
    s.Resolver = this;
    // The stream must already be past Magic, which ReadFile consumes.
    s.ReadVersion();
    Languages.LoadFromStream(s, true);
    Skills.LoadFromStream(s, true);
    Feats.LoadFromStream(s, true);
    Races.LoadFromStream(s, true);
    Classes.LoadFromStream(s, true);
    Spells.LoadFromStream(s, true);
    Domains.LoadFromStream(s, true);
    Weapons.LoadFromStream(s, true);
    Author = s.ReadString();
    Email = s.ReadString();
    Url = s.ReadString();
    CampaignName = s.ReadString();
    Items.LoadFromStream(s);
    // Without this, the groups read would be appended to those already present.
    ResourceGroups.clear();
    int32_t groups = s.ReadCount("resource groups", 4);
    for (int32_t i = 0; i < groups; ++i)
        ResourceGroups.push_back(s.ReadString());
}

bool TWorld::LoadFromFile(const std::filesystem::path& path) {
    std::unique_ptr<TWorld> loaded = ReadFile(path);
    if (!loaded) return false;
    Replace(std::move(loaded), path);
    return true;
}

std::unique_ptr<TWorld> TWorld::ReadFile(const std::filesystem::path& path) const {
    TDNDStream s = TDNDStream::OpenRead(path);
    if (!s.ReadMagic(Magic)) {
        UserInterface().ShowMessage("Not a valid World file.");
        return nullptr;
    }
    auto fresh = std::make_unique<TWorld>();
    // Objects made while reading take their Group from the fresh campaign, so this has to be
    // copied before the load.
    fresh->CurrentGroup = CurrentGroup;
    fresh->LoadFromStream(s);
    return fresh;
}

// After the swap `loaded`, which must not be null, holds the previous contents. Each load
// therefore adds one more retired campaign that lives until this one is destroyed.
void TWorld::Replace(std::unique_ptr<TWorld> loaded, const std::filesystem::path& path) {
    SwapContents(*loaded);
    FRetired.push_back(std::move(loaded)); // what this campaign held, kept alive
    FileName = path.string();
    // Called last so that the handler sees both the new contents and the new FileName.
    if (OnLoaded) OnLoaded(*this);
}

// FObjects has to move together with the lists, whose pointers refer to objects it owns. FileName,
// CurrentGroup, OnLoaded, FRetired and the name indexes stay where they are; the indexes depend on
// their stamps to notice the exchanged lists.
void TWorld::SwapContents(TWorld& other) {
    Races.SwapContents(other.Races);
    Classes.SwapContents(other.Classes);
    Skills.SwapContents(other.Skills);
    Feats.SwapContents(other.Feats);
    Languages.SwapContents(other.Languages);
    Spells.SwapContents(other.Spells);
    Domains.SwapContents(other.Domains);
    Weapons.SwapContents(other.Weapons);
    Items.SwapContents(other.Items);
    std::swap(Author, other.Author);
    std::swap(Email, other.Email);
    std::swap(Url, other.Url);
    std::swap(CampaignName, other.CampaignName);
    std::swap(ResourceGroups, other.ResourceGroups);
    FObjects.swap(other.FObjects);
}

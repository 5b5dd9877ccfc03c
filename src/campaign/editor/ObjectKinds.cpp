/*
 * Ties each object kind to its editor page, its campaign list and its model class. A fixed table
 * holds the page texts, KindOf goes from an object to its kind by run-time type, and
 * WithCampaignList goes from a kind to the world's list. Removing an object therefore needs no
 * kind from the caller, and creating one takes its name from the table. Objects are handed out as
 * plain pointers, and the world goes on keeping what it made.
 */
#include "campaign/editor/ObjectKinds.h"

#include <memory>
#include <stdexcept>
#include <type_traits>

#include "campaign/World.h"
#include "campaign/editor/ItemView.h"
#include "model/Classes.h"
#include "model/Domains.h"
#include "model/Feats.h"
#include "model/Items.h"
#include "model/Languages.h"
#include "model/Races.h"
#include "model/Skills.h"
#include "model/Spells.h"
#include "model/Weapons.h"

namespace {
constexpr TEditorPage Pages[] = {
    {TObjectKind::Class, "Classes", "ClassList", "Button4", "&New Class", "Button9", "&Del Class",
     "New Class", "Class"},
    {TObjectKind::Race, "Races", "RaceList", "Button5", "&New Race", "Button10", "&Del Race", "New Race",
     "Race"},
    {TObjectKind::Skill, "Skills", "Skills", "Button6", "&New Skill", "Button11", "&Del Skill", "New Skill",
     "Skill"},
    {TObjectKind::Feat, "Feats", "Feats", "Button7", "&New Feat", "Button12", "&Del Feat", "New Feat",
     "Feat"},
    {TObjectKind::Spell, "Spells", "Spells", "Button8", "&New Spell", "Button13", "&Del Spell", "New Spell",
     "Spell"},
    {TObjectKind::Domain, "Domains", "Domains", "Button16", "&New Domain", "Button17", "&Del Domain", "",
     "Domain"},
    {TObjectKind::Language, "Lang.", "Languages", "Button14", "&New Language", "Button15", "&Del Language",
     "", "Language"},
    {TObjectKind::Weapon, "Weapon Types", "WeaponListBox", "Button18", "&New Weapon", "Button19",
     "&Del Weapon", "New Weapon", "Weapon"},
    {TObjectKind::Item, "Items", "ItemListBox", "Button21", "&New Item", "Button22", "&Del Item", "New Item",
     "Item"},
};
} // namespace

std::span<const TEditorPage> EditorPages() { return Pages; }

// Searches by Kind rather than indexing, so the rows can be reordered without breaking a lookup. A
// kind without a row throws.
const TEditorPage& EditorPage(TObjectKind kind) {
    for (const TEditorPage& page : Pages)
        if (page.Kind == kind) return page;
    throw std::invalid_argument("no editor page for that kind");
}

// Tries the model classes in turn, and the first successful cast decides. If one of these classes
// ever derived from another, the derived one would have to be tested first. Objects that only live
// inside others, such as a race ability, match nothing and throw.
TObjectKind KindOf(const TPrimalDNDObject& object) {
    const TPrimalDNDObject* o = &object;
    if (dynamic_cast<const TBaseClass*>(o)) return TObjectKind::Class;
    if (dynamic_cast<const TBaseRace*>(o)) return TObjectKind::Race;
    if (dynamic_cast<const TBaseSkill*>(o)) return TObjectKind::Skill;
    if (dynamic_cast<const TBaseFeat*>(o)) return TObjectKind::Feat;
    if (dynamic_cast<const TBaseSpell*>(o)) return TObjectKind::Spell;
    if (dynamic_cast<const TDomain*>(o)) return TObjectKind::Domain;
    if (dynamic_cast<const TLanguage*>(o)) return TObjectKind::Language;
    if (dynamic_cast<const TWeapon*>(o)) return TObjectKind::Weapon;
    if (dynamic_cast<const TDNDItem*>(o)) return TObjectKind::Item;
    throw std::invalid_argument("not a campaign object: " + object.GetName());
}

// Copies the pointers into a new vector, so the caller can change the campaign's list while going
// through the result.
std::vector<TPrimalDNDObject*> CampaignObjects(const TWorld& world, TObjectKind kind) {
    return WithCampaignList(world, kind, [](const auto& list) {
        return std::vector<TPrimalDNDObject*>(list.begin(), list.end());
    });
}

void RemoveFromCampaign(TWorld& world, TPrimalDNDObject& object) {
    const TObjectKind kind = KindOf(object);
    if (kind == TObjectKind::Item) {
        // The item list owns its items: hand the item to the campaign instead of freeing it.
        auto* item = static_cast<TDNDItem*>(&object);
        // Wraps the pointer only when Release gave the item up. An item that was not in the list
        // keeps its present owner, and a second owner would free it twice.
        if (world.Items.Release(item)) world.Adopt(std::unique_ptr<TDNDItem>(item));
        return;
    }
    WithCampaignList(world, kind, [&](auto& list) {
        using T = std::remove_pointer_t<typename std::remove_reference_t<decltype(list)>::value_type>;
        // Repeats until Remove reports a negative position, so an object listed twice goes
        // completely. The cast holds because KindOf chose this list from the object's own type.
        while (list.Remove(static_cast<T*>(&object)) >= 0) {
        }
    });
}

TPrimalDNDObject* NewObject(TWorld& world, TObjectKind kind) {
    const std::string name = EditorPage(kind).NewName;
    switch (kind) {
    case TObjectKind::Class:
        return world.FindOrCreateClass(name);
    case TObjectKind::Race:
        return world.FindOrCreateRace(name);
    case TObjectKind::Skill:
        return world.FindOrCreateSkill(name);
    case TObjectKind::Feat:
        return world.FindOrCreateFeat(name);
    case TObjectKind::Spell:
        return world.FindOrCreateSpell(name);
    case TObjectKind::Domain:
        return world.FindOrCreateDomain(name);
    case TObjectKind::Language:
        return world.FindOrCreateLanguage(name);
    case TObjectKind::Weapon:
        return world.FindOrCreateWeapon(name);
    case TObjectKind::Item:
        return world.FindOrCreateItem(name);
    }
    // EditorPage has already thrown for a value outside the enum, so control does not get here.
    return nullptr;
}

TDNDItem* NewItem(TWorld& world, const TItemFilter& filter) {
    TDNDItem* item = world.FindOrCreateItem(EditorPage(TObjectKind::Item).NewName);
    // Filter size 0 stands for "Any" and the real sizes follow it, one higher than the item's own
    // numbering: filter size 5 stores ItemSize 4. "Any" leaves the item's size as it is.
    if (filter.Size > 0) item->ItemSize = filter.Size - 1;
    // Type 0 is a real type, so only a negative one means that no type was chosen.
    if (filter.Type >= 0) item->ItemType = filter.Type;
    item->SetMagical(filter.Magical);
    item->SourceIndex = -1;
    return item;
}

#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class TWorld;
class TPrimalDNDObject;
class TDNDItem;
struct TItemFilter;

// The kinds of rules object the campaign editor lists, one page each.
enum class TObjectKind : int32_t { Class, Race, Skill, Feat, Spell, Domain, Language, Weapon, Item };

// A page of the customize window: its caption, list box, New and Delete buttons, and the name a
// New button finds or creates.
struct TEditorPage {
    TObjectKind Kind;
    const char* Caption;       // "Classes"
    const char* ListName;      // "ClassList"
    const char* NewButton;     // "Button4"
    const char* NewCaption;    // "&New Class"
    const char* DeleteButton;  // "Button9"
    const char* DeleteCaption; // "&Del Class"
    const char* NewName;       // "New Class"; languages and domains use the empty name
    const char* KindName;      // "Class", as the places that name an object say it
};

// The object pages in page order (the "Campaign" page comes before them).
std::span<const TEditorPage> EditorPages();
const TEditorPage& EditorPage(TObjectKind kind);

TObjectKind KindOf(const TPrimalDNDObject& object);
// Calls `f` with the campaign's list of that kind (world.Classes, ..., world.Items); `World` is a
// TWorld or const TWorld (include campaign/World.h where it is called).
template <class World, class F> decltype(auto) WithCampaignList(World& w, TObjectKind kind, F&& f) {
    switch (kind) {
    case TObjectKind::Class:
        return f(w.Classes);
    case TObjectKind::Race:
        return f(w.Races);
    case TObjectKind::Skill:
        return f(w.Skills);
    case TObjectKind::Feat:
        return f(w.Feats);
    case TObjectKind::Spell:
        return f(w.Spells);
    case TObjectKind::Domain:
        return f(w.Domains);
    case TObjectKind::Language:
        return f(w.Languages);
    case TObjectKind::Weapon:
        return f(w.Weapons);
    case TObjectKind::Item:
        break;
    }
    return f(w.Items);
}

// The campaign's list of that kind, in list order.
std::vector<TPrimalDNDObject*> CampaignObjects(const TWorld& world, TObjectKind kind);

// Takes the object out of its campaign list without freeing it (an item goes to the campaign's keep).
void RemoveFromCampaign(TWorld& world, TPrimalDNDObject& object);

// A New button: the object of the page's name (an existing one of exactly that name, or a new one
// in the current resource group; a new feat also becomes selectable for every class). For items
// use NewItem.
TPrimalDNDObject* NewObject(TWorld& world, TObjectKind kind);
// "&New Item": finds or creates "New Item" and gives it the filters' type, size (unless "Any") and
// magical flag; its SourceIndex is -1, as the editor gets it directly.
TDNDItem* NewItem(TWorld& world, const TItemFilter& filter);

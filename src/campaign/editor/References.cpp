/*
 * Finds the mentions of one object throughout a campaign and can remove them. The constructor of
 * TReferenceWalk does the whole search and stores, for each mention, a text and a closure that
 * removes it. PlacesNaming uses the texts alone, while DeleteObject runs the closures and then
 * takes the object off its list. The closures refer to the campaign's own lists and strings and
 * may use the walk itself, so they have to run while both exist.
 */
#include "campaign/editor/References.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

#include "campaign/World.h"
#include "campaign/editor/EditorText.h"
#include "campaign/editor/ObjectKinds.h"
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

// One mention: the text for the dialog and the action that removes it. Nothing changes in the
// campaign until Remove is called.
struct TPlace {
    std::string Text;
    std::function<void()> Remove;
};

// The kind and key of a special entry, and its value field.
struct TSpecial {
    std::string Kind, Key, Value;
};
// Each SplitField call takes the next field off the front of `entry`, so the parameter is a copy
// and the order of the three calls matters. REQUIREMENT|FEAT|Dodge gives Kind REQUIREMENT, Key
// FEAT and Value Dodge.
TSpecial SplitSpecial(std::string entry) {
    TSpecial s;
    s.Kind = SplitField(entry);
    s.Key = SplitField(entry);
    s.Value = SplitField(entry);
    return s;
}

// Walks the whole campaign once and collects each place that names the target, with what removes it.
class TReferenceWalk {
public:
    // FCampaign and FNameIsTarget must be filled before Walk starts, because the matching
    // functions read both.
    TReferenceWalk(TWorld& world, const TPrimalDNDObject& target)
        : FTarget(target), FKind(KindOf(target)), FName(target.GetName()) {
        std::vector<TPrimalDNDObject*> own = CampaignObjects(world, FKind);
        FCampaign.insert(own.begin(), own.end());
        // A name in the file reads back as the first object of that name.
        auto first = std::find_if(own.begin(), own.end(), [&](auto* o) { return o->GetName() == FName; });
        // With two feats called Dodge, a text "Dodge" means the first. When the second is the
        // target this stays false, so the texts are left to the first and only direct pointers
        // count. It is also false for a target that is not in the campaign's list.
        FNameIsTarget = first != own.end() && *first == &target;
        Walk(world);
    }

    std::vector<TPlace> Places;

private:
    // An entry names the target when it is the target, or an object outside the campaign's list
    // that carries its name (the weapon lists of a read campaign hold such stand-ins by name).
    bool Names(const TPrimalDNDObject* entry) const {
        // The same pointer counts whatever the names are, even when another object has first claim
        // to the name.
        if (entry == &FTarget) return true;
        // A different object that is in the campaign's list is not the target, even with an equal
        // name. A null entry names nothing.
        return entry && FNameIsTarget && !FCampaign.contains(entry) && entry->GetName() == FName;
    }
    // A trained skill is a record of its own, so it is matched through the skill it points to.
    bool Names(const TTrainedSkill* entry) const { return entry && Names(entry->BaseSkill); }
    bool NamesText(const std::string& text) const { return FNameIsTarget && text == FName; }

    void Add(std::string text, std::function<void()> remove) {
        Places.push_back({std::move(text), std::move(remove)});
    }

    // Adds one place per list, however often the target occurs in it. The closure keeps a
    // reference to the list and looks for the entries again when it runs.
    template <class T> void List(const std::string& text, TPrimalDNDList<T>& list) {
        if (std::none_of(list.begin(), list.end(), [this](const T* e) { return Names(e); })) return;
        Add(text, [this, &list] {
            // Goes backwards so that a deletion does not shift entries still to be checked. With
            // matches at 1 and 2, going forwards would delete 1, move the other match into its
            // place and step over it.
            for (int32_t i = list.Count() - 1; i >= 0; --i)
                if (Names(list[i])) list.Delete(i);
        });
    }

    void TextField(const std::string& text, std::string& field) {
        if (NamesText(field)) Add(text, [&field] { field.clear(); });
    }

    // Compares whole pieces, so a race "Elf" is not found inside "Half-Elf". The closure splits
    // the field afresh, removes each matching piece and joins the rest, which leaves "Human" of a
    // list of Human and Elf.
    void CommaList(const std::string& text, std::string& field) {
        std::vector<std::string> pieces = SplitAtCommas(field);
        if (std::none_of(pieces.begin(), pieces.end(), [this](const std::string& p) { return NamesText(p); }))
            return;
        Add(text, [this, &field] {
            std::vector<std::string> kept = SplitAtCommas(field);
            std::erase_if(kept, [this](const std::string& p) { return NamesText(p); });
            field = JoinWithCommas(kept);
        });
    }

    // REQUIREMENT|FEAT|name names a feat, SPECIAL|CLASSSKILL|name a skill.
    bool NamesSpecial(const std::string& entry) const {
        const TSpecial s = SplitSpecial(entry);
        if (FKind == TObjectKind::Feat)
            return s.Kind == "REQUIREMENT" && s.Key == "FEAT" && NamesText(s.Value);
        if (FKind == TObjectKind::Skill)
            return s.Kind == "SPECIAL" && s.Key == "CLASSSKILL" && NamesText(s.Value);
        // Special entries are searched for feats and skills only, so for another kind of target
        // Specials adds no place.
        return false;
    }

    void Specials(const std::string& text, std::vector<std::string>& specials) {
        if (std::none_of(specials.begin(), specials.end(), [this](const auto& e) { return NamesSpecial(e); }))
            return;
        Add(text, [this, &specials] {
            std::erase_if(specials, [this](const std::string& e) { return NamesSpecial(e); });
            // A required parameter means nothing without a required feat.
            auto isFeat = [](const std::string& e) {
                const TSpecial s = SplitSpecial(e);
                return s.Kind == "REQUIREMENT" && s.Key == "FEAT";
            };
            // Checked after the matching entries are gone. If Dodge was the only required feat,
            // the PARAMETER entries go with it; if a second required feat remains, they stay.
            if (FKind == TObjectKind::Feat && std::none_of(specials.begin(), specials.end(), isFeat))
                std::erase_if(specials, [](const std::string& e) {
                    const TSpecial s = SplitSpecial(e);
                    return s.Kind == "REQUIREMENT" && s.Key == "PARAMETER";
                });
        });
    }

    // The lists of one affecting object and of its requirement set.
    void Affected(const std::string& owner, TAffected& a) {
        AffectLists(owner, a, false);
        // Uses FindPrerequisites, which gives null where no set was made, so that looking for
        // mentions does not create empty sets.
        if (TPrerequisites* need = a.FindPrerequisites()) AffectLists(owner, *need, true);
    }

    // A requirement set has the same lists as any affecting object, so one function serves both
    // and only the wording differs. The automatic feats of "Class Fighter" become "Class Fighter,
    // required feats" when they belong to its requirements.
    void AffectLists(const std::string& owner, TAffected& a, bool requirements) {
        const std::string at = owner + (requirements ? ", requirements, " : ", ");
        switch (FKind) {
        case TObjectKind::Feat:
            List(requirements ? owner + ", required feats" : at + "automatic feats", a.AutomaticFeats);
            List(at + "selectable feats", a.SelectableFeats);
            List(at + "bonus feats", a.SelectableBonusFeats);
            break;
        case TObjectKind::Skill:
            List(requirements ? owner + ", required skills" : at + "automatic skills", a.Skills);
            break;
        case TObjectKind::Language:
            List(at + "automatic languages", a.AutomaticLanguages);
            List(at + "selectable languages", a.SelectableLanguages);
            break;
        case TObjectKind::Weapon:
            List(at + "automatic weapons", a.AutomaticWeapons);
            List(at + "trainable weapons", a.TrainableWeapons);
            break;
        // The other kinds are not held in these lists. Their mentions are in fields that Walk
        // checks itself.
        default:
            break;
        }
        Specials(at + "special entries", a.OtherPoints.Specials);
    }

    // Mentions inside the target itself are passed over, since they leave the campaign together
    // with it.
    bool IsTarget(const TPrimalDNDObject* owner) const { return owner == &FTarget; }

    // The order of the loops is the order of the places in the dialog. Each loop checks the lists
    // common to affecting objects first, then the fields that only its own type has, and those
    // only when the target's kind can occur there.
    void Walk(TWorld& w) {
        for (TBaseClass* cls : w.Classes) {
            if (IsTarget(cls)) continue;
            const std::string owner = "Class " + cls->GetName();
            Affected(owner, *cls);
            if (FKind == TObjectKind::Skill) {
                List(owner + ", class skills", cls->ClassSkills);
                List(owner + ", cross-class skills", cls->CrossClassSkills);
            }
            if (FKind == TObjectKind::Race) CommaList(owner + ", allowed races", cls->AllowedRaces);
            // Levels are numbered from 1 up to and including LevelCount.
            for (int32_t level = 1; level <= TBaseClass::LevelCount; ++level)
                Affected(owner + ", level " + std::to_string(level), cls->Levels(level));
        }
        for (TBaseRace* race : w.Races) {
            if (IsTarget(race)) continue;
            const std::string owner = "Race " + race->GetName();
            Affected(owner, *race);
            if (FKind == TObjectKind::Class) TextField(owner + ", favored class", race->FavoredClass);
        }
        for (TBaseSkill* skill : w.Skills) {
            if (IsTarget(skill)) continue;
            const std::string owner = "Skill " + skill->GetName();
            Affected(owner, *skill);
            if (FKind == TObjectKind::Skill) List(owner + ", synergy skills", skill->SynergySkills);
        }
        for (TBaseFeat* feat : w.Feats) {
            if (IsTarget(feat)) continue;
            const std::string owner = "Feat " + feat->GetName();
            Affected(owner, *feat);
            if (FKind == TObjectKind::Feat) TextField(owner + ", parameter source", feat->ParameterSource);
        }
        for (TBaseSpell* spell : w.Spells) {
            if (IsTarget(spell)) continue;
            const std::string owner = "Spell " + spell->GetName();
            Affected(owner, *spell);
            SpellLevels(owner + ", spell levels", spell->SpellLevels);
        }
        // A domain keeps its effects in a separate object, so that object is searched under the
        // domain's name.
        for (TDomain* domain : w.Domains)
            if (!IsTarget(domain)) Affected("Domain " + domain->GetName(), *domain->Affects);
        for (TWeapon* weapon : w.Weapons)
            if (!IsTarget(weapon) && FKind == TObjectKind::Race)
                TextField("Weapon " + weapon->GetName() + ", martial for race", weapon->MartialForRace);
        for (TDNDItem* item : w.Items) {
            if (IsTarget(item)) continue;
            const std::string owner = "Item " + item->GetName();
            Affected(owner, *item);
            if (FKind == TObjectKind::Weapon)
                TextField(owner + ", weapon proficiency", item->WeaponProficiency);
            if (FKind == TObjectKind::Feat) TextField(owner + ", armor feat", item->ArmorFeat);
        }
    }

    // A spell level points to its class but holds its domain as text, so the first is matched as
    // an object and the second by name.
    bool NamesLevel(const TSpellLevel& level) const {
        if (FKind == TObjectKind::Class) return level.BaseClass && Names(level.BaseClass);
        if (FKind == TObjectKind::Domain) return NamesText(level.Domain);
        return false;
    }

    // Removes the whole entry, not just the name in it, because a spell level without its class or
    // domain applies to nobody.
    void SpellLevels(const std::string& text, TSpellLevelList& levels) {
        if (std::none_of(levels.begin(), levels.end(), [this](const auto& l) { return NamesLevel(*l); }))
            return;
        Add(text, [this, &levels] {
            for (int32_t i = levels.Count() - 1; i >= 0; --i)
                if (NamesLevel(*levels[i])) levels.Delete(i);
        });
    }

    const TPrimalDNDObject& FTarget;
    TObjectKind FKind;
    std::string FName;
    bool FNameIsTarget = false;
    // The list as it was when the walk began, as a set for quick lookup. The closures use this
    // copy, so they match the same entries the search did.
    std::unordered_set<const TPrimalDNDObject*> FCampaign;
};

} // namespace

// Takes a changeable world because the closures are built on it, but runs none of them, so asking
// for the places alters nothing.
std::vector<std::string> PlacesNaming(TWorld& world, const TPrimalDNDObject& object) {
    TReferenceWalk walk(world, object);
    std::vector<std::string> texts;
    texts.reserve(walk.Places.size());
    for (const TPlace& place : walk.Places)
        texts.push_back(place.Text);
    return texts;
}

void DeleteObject(TWorld& world, TPrimalDNDObject& object) {
    // The walk must come before RemoveFromCampaign. Once the object is off its list, FNameIsTarget
    // would be false and the mentions by name would be missed.
    TReferenceWalk walk(world, object);
    for (const TPlace& place : walk.Places)
        place.Remove();
    RemoveFromCampaign(world, object);
}

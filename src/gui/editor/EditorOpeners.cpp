/*
 * Picks the editor for a campaign object at run time. OpenObjectEditor asks KindOf for the
 * object's kind, finds that kind in the Openers table and calls the function listed there. The
 * Open and OpenIn templates give editors with different Edit signatures one common function type,
 * so the table can hold them all.
 */
#include "gui/editor/EditorOpeners.h"

#include <utility>

#include "campaign/editor/ObjectKinds.h"
#include "gui/editor/ClassEditor.h"
#include "gui/editor/DomainEditor.h"
#include "gui/editor/FeatEditor.h"
#include "gui/editor/ItemEditor.h"
#include "gui/editor/LanguageEditor.h"
#include "gui/editor/RaceEditor.h"
#include "gui/editor/SkillEditor.h"
#include "gui/editor/SpellEditor.h"
#include "gui/editor/WeaponEditor.h"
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
using TOpener = void (*)(QWidget* owner, const TWorld& world, TPrimalDNDObject& object);

// Runs an editor's static Edit on the object as the kind it is: Edit(owner, object), or
// Edit(owner, world, object) for the editors that offer the campaign's names.
template <class T, void (*Edit)(QWidget*, T&)>
void Open(QWidget* owner, const TWorld&, TPrimalDNDObject& object) {
    // The cast is not checked at run time: the type named in a table line must be the real class
    // of objects of that kind.
    Edit(owner, static_cast<T&>(object));
}
template <class T, void (*Edit)(QWidget*, const TWorld&, T&)>
void OpenIn(QWidget* owner, const TWorld& world, TPrimalDNDObject& object) {
    Edit(owner, world, static_cast<T&>(object));
}

// The editor of each kind of campaign object, one line per kind.
const std::pair<TObjectKind, TOpener> Openers[] = {
    {TObjectKind::Class, &OpenIn<TBaseClass, &TClassEditor::Edit>},
    {TObjectKind::Race, &Open<TBaseRace, &TRaceEditor::Edit>},
    {TObjectKind::Skill, &OpenIn<TBaseSkill, &TSkillEditor::Edit>},
    {TObjectKind::Feat, &Open<TBaseFeat, &TFeatEditor::Edit>},
    {TObjectKind::Spell, &OpenIn<TBaseSpell, &TSpellEditor::Edit>},
    {TObjectKind::Domain, &Open<TDomain, &TDomainEditor::Edit>},
    {TObjectKind::Language, &Open<TLanguage, &TLanguageEditor::Edit>},
    {TObjectKind::Weapon, &OpenIn<TWeapon, &TWeaponEditor::Edit>},
    {TObjectKind::Item, &OpenIn<TDNDItem, &TItemEditor::Edit>},
};
} // namespace

// A TDomain of kind Domain, for example, reaches TDomainEditor::Edit, and the campaign is dropped
// on the way. True means that an editor was run, not that the user stored anything.
bool OpenObjectEditor(QWidget* owner, const TWorld& world, TPrimalDNDObject& object) {
    const TObjectKind kind = KindOf(object);
    for (const auto& [listed, open] : Openers)
        if (listed == kind && open) {
            open(owner, world, object);
            return true;
        }
    return false;
}

#include "gui/editor/EditorOpeners.h"

#include <utility>

#include "campaign/editor/ObjectKinds.h"
#include "gui/editor/FeatEditor.h"
#include "model/Feats.h"

namespace {
using TOpener = void (*)(QWidget* owner, TPrimalDNDObject& object);

// Runs an editor's static Edit on the object as the kind it is.
template <class T, void (*Edit)(QWidget*, T&)> void Open(QWidget* owner, TPrimalDNDObject& object) {
    Edit(owner, static_cast<T&>(object));
}

// The editor of each kind of campaign object, one line per kind: nullptr until the kind has one
// (then its line reads as the comment beside it, and its header is included above).
const std::pair<TObjectKind, TOpener> Openers[] = {
    {TObjectKind::Class, nullptr}, // &Open<TBaseClass, &TClassEditor::Edit>
    {TObjectKind::Race, nullptr},  // &Open<TBaseRace, &TRaceEditor::Edit>
    {TObjectKind::Skill, nullptr}, // &Open<TBaseSkill, &TSkillEditor::Edit>
    {TObjectKind::Feat, &Open<TBaseFeat, &TFeatEditor::Edit>},
    {TObjectKind::Spell, nullptr},    // &Open<TBaseSpell, &TSpellEditor::Edit>
    {TObjectKind::Domain, nullptr},   // &Open<TDomain, &TDomainEditor::Edit>
    {TObjectKind::Language, nullptr}, // &Open<TLanguage, &TLanguageEditor::Edit>
    {TObjectKind::Weapon, nullptr},   // &Open<TWeapon, &TWeaponEditor::Edit>
    {TObjectKind::Item, nullptr},     // &Open<TDNDItem, &TItemEditor::Edit>
};
} // namespace

bool OpenObjectEditor(QWidget* owner, TPrimalDNDObject& object) {
    const TObjectKind kind = KindOf(object);
    for (const auto& [listed, open] : Openers)
        if (listed == kind && open) {
            open(owner, object);
            return true;
        }
    return false;
}

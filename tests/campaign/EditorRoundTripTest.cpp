// Every editor window opened on every object of the shipped core rules campaign and closed without
// an edit leaves the campaign file byte for byte as it was.
#include <string>

#include <gtest/gtest.h>

#include "campaign/World.h"
#include "campaign/editor/AffectEditor.h"
#include "campaign/editor/ClassEditor.h"
#include "campaign/editor/ClassGrids.h"
#include "campaign/editor/ItemEditor.h"
#include "campaign/editor/ObjectEditors.h"
#include "model/Classes.h"
#include "model/Domains.h"
#include "model/Feats.h"
#include "model/Items.h"
#include "model/Languages.h"
#include "model/Races.h"
#include "model/Skills.h"
#include "model/Spells.h"
#include "model/Weapons.h"
#include "persistence/DNDStream.h"

namespace {

// Both snapshots of the test are taken through this one path, so they share the order the save
// gives the lists and can differ only where an object itself changed.
std::string Saved(TWorld& world) {
    TDNDStream s;
    world.SaveToStream(s);
    return s.Bytes();
}

// Whether every field is written back as if it had been edited, which proves each field's text
// reads back as the value it came from.
bool StoreAll = false;

// With StoreAll each field is loaded and stored directly, without a form in between. Otherwise a
// form loads the object and stores it at once, and the form decides which fields to write.
template <class T> void OpenAndClose(const TFormFields<T>& fields, T& object) {
    if (StoreAll) {
        for (const TFormField<T>& field : fields)
            field.Store(object, field.Load(object));
        return;
    }
    TObjectForm<T> form(fields);
    form.Load(object);
    form.Store(object);
}

// The affect editor on the object and on its requirement set.
void OpenAffects(TAffected& object) {
    OpenAndClose(AffectFields(), object);
    // An object without a requirement set is left without one. The cast is needed because T is
    // deduced from both arguments: a TPrerequisites would conflict with the TAffected of
    // AffectFields().
    if (TPrerequisites* need = object.FindPrerequisites())
        OpenAndClose(AffectFields(), static_cast<TAffected&>(*need));
}

class EditorRoundTrip : public ::testing::TestWithParam<bool> {};

TEST_P(EditorRoundTrip, EveryFormOnEveryCoreRulesObjectWithoutEditsChangesNoByte) {
    // The flag is global and outlives a test, so each parameter sets it before the first object is
    // opened.
    StoreAll = GetParam();
    TWorld world;
    ASSERT_TRUE(world.LoadFromFile(VESSMARK_CORERULES));
    const std::string reference = Saved(world); // saving sorts the lists once

    for (TBaseClass* cls : world.Classes) {
        OpenAndClose(ClassFields(), *cls);
        OpenAffects(*cls);
        StoreGrids(LoadGrids(*cls), *cls);
        for (int32_t level = 1; level <= TBaseClass::LevelCount; ++level) {
            OpenAffects(cls->Levels(level));
            for (TClassAbility* ability : cls->Levels(level).ClassAbilities)
                OpenAndClose(ClassAbilityFields(), *ability);
        }
    }
    for (TBaseRace* race : world.Races) {
        OpenAndClose(RaceFields(), *race);
        OpenAffects(*race);
        for (TRaceAbility* ability : race->RaceAbilities)
            OpenAndClose(RaceAbilityFields(), *ability);
    }
    for (TBaseSkill* skill : world.Skills) {
        OpenAndClose(SkillFields(), *skill);
        OpenAffects(*skill);
    }
    for (TBaseFeat* feat : world.Feats) {
        OpenAndClose(FeatFields(), *feat);
        OpenAffects(*feat);
    }
    for (TBaseSpell* spell : world.Spells) {
        OpenAndClose(SpellFields(), *spell);
        OpenAffects(*spell);
        // The loop runs by index because Store is told the position of the spell level that the
        // form was loaded from.
        for (int32_t i = 0; i < spell->SpellLevels.Count(); ++i) {
            TSpellLevelForm form(world);
            form.Load(*spell->SpellLevels[i]);
            ASSERT_TRUE(form.Store(*spell, i)) << spell->GetName();
        }
    }
    for (TDomain* domain : world.Domains) {
        OpenAndClose(DomainFields(), *domain);
        // A domain keeps its affects in an object of its own, so that object is opened, not the
        // domain.
        OpenAffects(*domain->Affects);
    }
    for (TLanguage* language : world.Languages)
        OpenAndClose(LanguageFields(), *language);
    for (TWeapon* weapon : world.Weapons)
        OpenAndClose(WeaponFields(), *weapon);
    for (TDNDItem* item : world.Items) {
        OpenAndClose(ItemFields(), *item);
        OpenAffects(*item);
    }

    const std::string after = Saved(world);
    // The sizes must match before the next check, since std::mismatch walks the whole of after and
    // would run past the end of a shorter reference.
    ASSERT_EQ(after.size(), reference.size());
    // Comparing to a bool makes a failure print one offset instead of two binary files.
    EXPECT_TRUE(after == reference) << "first difference at byte "
                                    << std::mismatch(after.begin(), after.end(), reference.begin()).first -
                                           after.begin();
}

// The parameter becomes StoreAll: false runs as EditedFieldsOnly, true as EveryField.
INSTANTIATE_TEST_SUITE_P(Stored, EditorRoundTrip, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "EveryField" : "EditedFieldsOnly"; });

} // namespace

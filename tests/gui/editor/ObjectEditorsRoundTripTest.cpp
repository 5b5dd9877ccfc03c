// Every race, skill, spell, item, weapon, domain and language editor, with the race ability and
// spell level dialogs, opened on every object of its kind of the shipped core rules campaign and
// closed without an edit: the campaign saves to the same bytes.
#include <QTreeWidget>
#include <QtTest>

#include "gui/editor/DomainEditor.h"
#include "gui/editor/EditorDriving.h"
#include "gui/editor/EditorFixture.h"
#include "gui/editor/ItemEditor.h"
#include "gui/editor/LanguageEditor.h"
#include "gui/editor/RaceAbilityEditor.h"
#include "gui/editor/RaceEditor.h"
#include "gui/editor/SkillEditor.h"
#include "gui/editor/SpellEditor.h"
#include "gui/editor/SpellLevelEditor.h"
#include "gui/editor/WeaponEditor.h"
#include "model/Domains.h"
#include "model/Items.h"
#include "model/Languages.h"
#include "model/Races.h"
#include "model/Skills.h"
#include "model/Spells.h"
#include "model/Weapons.h"

namespace {
// Opens every row's dialog of a report list by a double click, then closes the window.
void OpenEveryRowAndClose(QDialog& editor) {
    auto* rows = Child<QTreeWidget>(editor, "ListView1");
    QVERIFY(rows);
    for (int row = 0; row < rows->topLevelItemCount(); ++row)
        DoubleClickRow(rows, row);
    CloseBox(editor);
}
} // namespace

class ObjectEditorsRoundTripTest : public QObject {
    Q_OBJECT
private slots:
    void init() { Session().Reset(); }

    void everyEditorOnEveryCoreRulesObjectWithoutEditsChangesNoByte() {
        TCoreRulesRoundTrip campaign;
        campaign.Load();
        TWorld& world = campaign.World();
        int rows = 0;
        Session().Dialogs.Always<TRaceEditor>([](TRaceEditor& editor) { OpenEveryRowAndClose(editor); });
        Session().Dialogs.Always<TSpellEditor>([](TSpellEditor& editor) { OpenEveryRowAndClose(editor); });
        Session().Dialogs.Always<TRaceAbilityEditor>([&](TRaceAbilityEditor& editor) {
            ++rows;
            CloseBox(editor);
        });
        Session().Dialogs.Always<TSpellLevelEditor>([&](TSpellLevelEditor& editor) {
            ++rows;
            CloseBox(editor);
        });
        Session().Dialogs.Always<TSkillEditor>([](TSkillEditor& editor) { CloseBox(editor); });
        Session().Dialogs.Always<TItemEditor>([](TItemEditor& editor) { CloseBox(editor); });
        // These store on "&Ok" only: that is the close that could change something.
        Session().Dialogs.Otherwise([](QDialog& editor) { Click(editor, "Button1"); });

        int expectedRows = 0;
        for (TBaseRace* race : world.Races) {
            expectedRows += race->RaceAbilities.Count();
            TRaceEditor::Edit(nullptr, *race);
        }
        for (TBaseSkill* skill : world.Skills)
            TSkillEditor::Edit(nullptr, world, *skill);
        for (TBaseSpell* spell : world.Spells) {
            expectedRows += spell->SpellLevels.Count();
            TSpellEditor::Edit(nullptr, world, *spell);
        }
        for (TDNDItem* item : world.Items)
            TItemEditor::Edit(nullptr, world, *item);
        for (TWeapon* weapon : world.Weapons)
            TWeaponEditor::Edit(nullptr, world, *weapon);
        for (TDomain* domain : world.Domains)
            TDomainEditor::Edit(nullptr, *domain);
        for (TLanguage* language : world.Languages)
            TLanguageEditor::Edit(nullptr, *language);

        QVERIFY(Session().Dialogs.Unexpected.isEmpty());
        QCOMPARE(rows, expectedRows);
        QVERIFY(expectedRows > 1000);
        const std::string again = campaign.Save();
        QCOMPARE(again.size(), campaign.Reference.size());
        QVERIFY2(
            again == campaign.Reference,
            qPrintable(QString("first difference at byte %1")
                           .arg(std::mismatch(again.begin(), again.end(), campaign.Reference.begin()).first -
                                again.begin())));
    }
};

VESSMARK_GUI_TEST(ObjectEditorsRoundTripTest);
#include "ObjectEditorsRoundTripTest.moc"

/*
 * Builds a class with nine abilities before each test and runs the ability editor on the level-5
 * one through a scripted handler. The handler has to be queued before Edit, because Edit opens the
 * dialog that the handler works. Inside the handler the tests read or change controls found by
 * object name and close the window. After Edit returns they compare the texts they copied out, or
 * the ability itself, with the expected values.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "campaign/World.h"
#include "campaign/editor/AffectEditor.h"
#include "gui/editor/ClassAbilityEditor.h"
#include "gui/editor/EditorDriving.h"
#include "model/Classes.h"
#include "support/gui/GuiSession.h"

namespace {
// Keeps the list order, so a comparison with the result checks the order of the entries as well as
// their texts.
QStringList Entries(const QListWidget* list) {
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->item(i)->text();
    return entries;
}
} // namespace

// The class ability editor: its two overrule lists and what it stores as it closes.
class ClassAbilityEditorTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this before each test function and each data row, so an edit made by one row
    // cannot reach the next.
    void init() {
        Session().Reset();
        FClass = std::make_unique<TBaseClass>();
        // Level, name, group, optional.
        const struct {
            int Level;
            const char* Name;
            int Group;
            bool Optional;
        } abilities[] = {
            {1, "Rage 1/day", 2, false}, {2, "Fast Movement", 0, false},  {3, "Rage 2/day", 2, false},
            {3, "Trap Sense", 0, false}, {4, "Rage (optional)", 2, true}, {5, "Rage 3/day", 2, false},
            {6, "Rage 4/day", 2, false}, {7, "Rage 5/day", 2, false},     {8, "Damage Reduction", 0, false}};
        for (const auto& a : abilities) {
            TClassAbility* ability = AddClassAbility(FClass->Levels(a.Level));
            ability->SetName(a.Name);
            ability->AbilityGroup = a.Group;
            ability->Optional = a.Optional;
        }
        // Level 5 holds a single ability, "Rage 3/day", hence index 0. The pointer leads into the
        // class built above and has to be set again whenever FClass is replaced.
        FAbility = FClass->Levels(5).ClassAbilities[0];
    }

    // A level-5 ability of group 2 may overrule only the highest lower-level ability of its group
    // and every lower group-0 ability; optional ones are never listed.
    void overruleListsOfALevel5Group2Ability() {
        QStringList lower, higher;
        Session().Dialogs.Then<TClassAbilityEditor>([&](TClassAbilityEditor& editor) {
            lower = Entries(editor.findChild<QListWidget*>("ListBox1"));
            higher = Entries(editor.findChild<QListWidget*>("ListBox2"));
            editor.findChild<QPushButton*>("Button1")->click();
        });
        TClassAbilityEditor::Edit(nullptr, *FAbility, *FClass, 5);
        // Rage 2/day at level 3 keeps out Rage 1/day at level 1. The optional rage at level 4
        // would be nearer still, but it is skipped. The group-0 entries follow from level 3 down
        // to level 2.
        QCOMPARE(lower, (QStringList{"[2] Rage 2/day", "[0] Trap Sense", "[0] Fast Movement"}));
        // Upwards the nearest of the group counts too: Rage 4/day at level 6 is listed, Rage 5/day
        // at level 7 is not.
        QCOMPARE(higher, (QStringList{"[2] Rage 4/day", "[0] Damage Reduction"}));
    }

    // Each closing stores what was edited: text that is no number gives group 0; untouched
    // fields keep their values.
    void storesWhatWasEdited_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("toggle");
        QTest::addColumn<QString>("storedName");
        QTest::addColumn<int>("storedGroup");
        QTest::addColumn<bool>("storedOptional");
        QTest::newRow("untouched") << QString() << QString() << false << "Rage 3/day" << 2 << false;
        QTest::newRow("all three") << "Greater Rage"
                                   << "3" << true << "Greater Rage" << 3 << true;
        QTest::newRow("letters in the group") << QString() << "two" << false << "Rage 3/day" << 0 << false;
    }
    void storesWhatWasEdited() {
        QFETCH(QString, name);
        QFETCH(QString, group);
        QFETCH(bool, toggle);
        QFETCH(QString, storedName);
        QFETCH(int, storedGroup);
        QFETCH(bool, storedOptional);
        Session().Dialogs.Then<TClassAbilityEditor>([&](TClassAbilityEditor& editor) {
            QCOMPARE(editor.findChild<QLineEdit*>("Edit2")->text(), QString("2"));
            // An empty text in a data row means that the field is left alone, not that it is
            // cleared.
            for (const auto& [field, text] : {std::pair{"Edit1", name}, std::pair{"Edit2", group}})
                if (!text.isEmpty()) Type(Child<QLineEdit>(editor, field), text);
            if (toggle) Click(editor, "CheckBox1");
            // Closes without pressing "Button1", so the stored values checked below come from a
            // plain close.
            editor.close();
        });
        TClassAbilityEditor::Edit(nullptr, *FAbility, *FClass, 5);
        QCOMPARE(QString::fromStdString(FAbility->GetName()), storedName);
        QCOMPARE(FAbility->AbilityGroup, storedGroup);
        QCOMPARE(FAbility->Optional, storedOptional);
    }

private:
    std::unique_ptr<TBaseClass> FClass;
    TClassAbility* FAbility = nullptr;
};

VESSMARK_GUI_TEST(ClassAbilityEditorTest);
#include "ClassAbilityEditorTest.moc"

// The race, skill and spell editors with their race ability and spell level dialogs, driven by
// object name on small campaigns of the test's own.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest>

#include "campaign/World.h"
#include "campaign/editor/ListChoices.h"
#include "gui/dialogs/ParameterEditor.h"
#include "gui/dialogs/ParameterSelect.h"
#include "gui/editor/EditorDriving.h"
#include "gui/editor/RaceAbilityEditor.h"
#include "gui/editor/RaceEditor.h"
#include "gui/editor/SkillEditor.h"
#include "gui/editor/SpellEditor.h"
#include "gui/editor/SpellLevelEditor.h"
#include "model/Classes.h"
#include "model/Domains.h"
#include "model/Races.h"
#include "model/Skills.h"
#include "model/Spells.h"
#include "support/gui/GuiSession.h"

namespace {
// QCOMPARE on two QStringLists reports the index of the first difference, so model strings are
// converted to that type before they are compared.
QStringList Texts(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts)
        list << QString::fromStdString(text);
    return list;
}

QStringList Rows(QListWidget* list) {
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

// "Name|Lvl" per row of a report list.
QStringList Rows(QTreeWidget* list) {
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QStringList cells;
        for (int c = 0; c < list->columnCount(); ++c)
            cells << list->topLevelItem(i)->text(c);
        rows << cells.join('|');
    }
    return rows;
}

// Builds the same "Name|Level" form as Rows does for the report list, but from the spell itself,
// so one expected list can check both the open editor and the stored entries.
QStringList LevelEntries(const TBaseSpell& spell) {
    QStringList rows;
    for (const TSpellLevelRow& row : SpellLevelRows(spell))
        rows << QString::fromStdString(row.Name + "|" + row.Level);
    return rows;
}

// Answers the parameter editor: types `text` and clicks "&Ok", or closes it untouched when `text`
// is null.
void AnswerParameter(const QString& text) {
    // The text is captured by value because the handler runs when the dialog opens, after this
    // function has returned and its argument may be gone.
    Session().Dialogs.Then<TParameterEditor>([text](TParameterEditor& editor) {
        if (text.isNull()) return CloseBox(editor);
        Type(editor.Edit1(), text);
        Click(editor, "Button1");
    });
}
} // namespace

// Each test builds its own world, queues a handler with Then and calls the editor's static Edit.
// The handler drives the open dialog and has to close it, since the checks after Edit run only
// once that call returns. A dialog opened from inside gets its own handler, queued before the
// action that opens it. QCOMPARE and QVERIFY leave the enclosing function with a plain return, so
// the handlers return nothing.
class RaceSkillSpellEditorsTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init and cleanup around each data row as well as each plain test, so every row
    // begins from a reset session and is checked for unexpected dialogs at its end.
    void init() { Session().Reset(); }
    void cleanup() { QVERIFY(Session().Dialogs.Unexpected.isEmpty()); }

    void raceFieldsAreStoredOnCloseAndAbilitiesAtOnce() {
        TWorld world;
        TBaseRace& race = *world.FindOrCreateRace("Dwarf");
        race.RaceFlags = 6; // bits without a box
        race.LevelAdjustment = 0;
        AddRaceAbility(race)->SetName("Darkvision");
        Session().Dialogs.Then<TRaceEditor>([&](TRaceEditor& editor) {
            QCOMPARE(editor.windowTitle(), QString("Dwarf - Vessmark 3.5e"));
            QCOMPARE(editor.focusWidget(), Child<QWidget>(editor, "Edit2"));
            auto* abilities = Child<QTreeWidget>(editor, "ListView1");
            // Queued ahead of the Button4 click, which opens this dialog. The list is compared as
            // soon as the click returns, so the dialog must be closed by then.
            Session().Dialogs.Then<TRaceAbilityEditor>([](TRaceAbilityEditor& ability) {
                QCOMPARE(ability.windowTitle(), QString("Race Ability Editor - Vessmark 3e"));
                Type(Child<QLineEdit>(ability, "Edit1"), "Stonecunning");
                CloseBox(ability); // stored however it closes
            });
            Click(editor, "Button4");
            QCOMPARE(Rows(abilities), (QStringList{"Darkvision", "Stonecunning"}));
            // The list goes from Darkvision, Stonecunning to Low-Light Vision, Stonecunning by the
            // double click on row 0, and to Low-Light Vision alone when Button24 removes row 1.
            Session().Dialogs.Then<TRaceAbilityEditor>([](TRaceAbilityEditor& ability) {
                Type(Child<QLineEdit>(ability, "Edit1"), "Low-Light Vision");
                Click(ability, "Button1");
            });
            DoubleClickRow(abilities, 0);
            SelectRow(abilities, 1);
            Click(editor, "Button24");
            QCOMPARE(Rows(abilities), QStringList{"Low-Light Vision"});
            Type(Child<QLineEdit>(editor, "Edit3"), "lots");
            Click(editor, "CheckBox1");
            auto* size = Child<QComboBox>(editor, "ComboBox1");
            size->setFocus();
            // A key press moves the combo by one entry and emits activated, as a user's choice
            // does; setCurrentIndex would emit only the change signals.
            QTest::keyClick(size, Qt::Key_Down);
            QCOMPARE(race.LevelAdjustment, 0); // fields wait for the close
            CloseBox(editor);
        });
        TRaceEditor::Edit(nullptr, race);
        QCOMPARE(race.RaceAbilities.Count(), 1);
        QCOMPARE(race.RaceAbilities[0]->GetName(), std::string("Low-Light Vision"));
        // LevelAdjustment began at 0, so the 2 shows that "lots" was dealt with on closing and not
        // skipped.
        QCOMPARE(race.LevelAdjustment, 2); // text that is no number
        // 6 | 1 = 7: CheckBox1 adds bit 1, and the two bits without a box, 2 and 4, come through
        // the store unchanged.
        QCOMPARE(race.RaceFlags, 7);
        QCOMPARE(race.Size, 1);
    }

    void subSkills_data() {
        QTest::addColumn<QString>("button"); // the button pressed, or "double" for a double click
        QTest::addColumn<int>("row");        // the row selected first (-1: none)
        QTest::addColumn<QString>("typed");  // typed into the parameter editor (null: not opened,
                                             // empty: closed untouched)
        QTest::addColumn<QStringList>("after");
        // An edited entry moves to the end even if its text is the same: index 1 leaves the list,
        // Bowmaking moves up to 1 and Armorsmithing returns at index 2.
        QTest::newRow("editing the second of three makes it the third")
            << "double" << 1 << "Armorsmithing" << QStringList{"Alchemy", "Bowmaking", "Armorsmithing"};
        QTest::newRow("an edited entry takes the new text")
            << "double" << 0 << "Calligraphy" << QStringList{"Armorsmithing", "Bowmaking", "Calligraphy"};
        QTest::newRow("added and left untouched stays Empty")
            << "Button4" << -1 << "" << QStringList{"Alchemy", "Armorsmithing", "Bowmaking", "Empty"};
        // Bowmaking is selected here, yet the new entry is appended behind it: a selection neither
        // directs nor blocks adding.
        QTest::newRow("added and named")
            << "Button4" << 2 << "Weaving" << QStringList{"Alchemy", "Armorsmithing", "Bowmaking", "Weaving"};
        QTest::newRow("remove the selected entry")
            << "Button3" << 0 << QString() << QStringList{"Armorsmithing", "Bowmaking"};
        QTest::newRow("remove with nothing selected")
            << "Button3" << -1 << QString() << QStringList{"Alchemy", "Armorsmithing", "Bowmaking"};
    }
    void subSkills() {
        QFETCH(QString, button);
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(QStringList, after);
        TWorld world;
        TBaseSkill& craft = *world.FindOrCreateSkill("Craft");
        craft.SubSkills = {"Alchemy", "Armorsmithing", "Bowmaking"};
        Session().Dialogs.Then<TSkillEditor>([&](TSkillEditor& editor) {
            auto* list = Child<QListWidget>(editor, "ListBox1");
            // An empty typed becomes the null string that AnswerParameter takes as a request to
            // close. A null typed, as in the two remove rows, queues nothing, because no dialog
            // opens there and the test requires all queued answers to be used.
            if (!typed.isNull()) AnswerParameter(typed.isEmpty() ? QString() : typed);
            if (button == "double") {
                DoubleClickRow(list, row);
            } else {
                if (row >= 0) SelectRow(list, row);
                Click(editor, qPrintable(button));
            }
            QCOMPARE(Rows(list), after);
            CloseBox(editor);
        });
        TSkillEditor::Edit(nullptr, world, craft);
        QCOMPARE(Texts(craft.SubSkills), after);
        QVERIFY(Session().Dialogs.AllAnswered());
    }

    void synergySkillsAreAddedAndRemovedAtOnce() {
        TWorld world;
        for (const char* name : {"Bluff", "Diplomacy", "Intimidate", "Sense Motive"})
            world.FindOrCreateSkill(name);
        // The names are created in alphabetical order, and the test counts on index 0 being Bluff
        // and index 1 being Diplomacy.
        TBaseSkill& bluff = *world.Skills[0];
        bluff.SynergySkills.Add(world.Skills[1]);
        Session().Dialogs.Then<TSkillEditor>([&](TSkillEditor& editor) {
            Session().Dialogs.Then<TParameterSelect>([](TParameterSelect& select) {
                // Diplomacy is listed already.
                QCOMPARE(select.ParameterList()->count(), 3);
                // Four skills less Diplomacy leave Bluff, Intimidate and Sense Motive at 0 to 2.
                // The skill itself is on offer, and row 0 is already selected when the dialog
                // opens, so Bluff and Sense Motive are both added.
                select.ParameterList()->item(2)->setSelected(true); // Sense Motive, beside the first
                Click(select, "Button1");
            });
            Click(editor, "Button18");
            Session().Dialogs.Then<TParameterSelect>([](TParameterSelect& select) {
                select.ParameterList()->clearSelection();
                select.ParameterList()->item(0)->setSelected(true); // Diplomacy
                Click(select, "Button1");
            });
            Click(editor, "Button19");
            CloseBox(editor);
        });
        TSkillEditor::Edit(nullptr, world, bluff);
        QCOMPARE(Texts(ObjectNames(bluff.SynergySkills)), (QStringList{"Bluff", "Sense Motive"}));
    }

    void newSpellLevelEntry_data() {
        QTest::addColumn<QStringList>("classes");
        QTest::addColumn<QStringList>("domains");
        QTest::addColumn<QString>("answer"); // "ok", "domain" (the second domain chosen), "close"
        QTest::addColumn<QStringList>("after");
        const QStringList classes{"Cleric", "Wizard"}, domains{"Good", "Law"};
        // Wizard|1 is the entry the spell already has. The new one comes after it, with level 0
        // and the first class, Cleric, unless the dialog changes it.
        QTest::newRow("confirmed at once: the first class at level 0")
            << classes << domains << "ok" << QStringList{"Wizard|1", "Cleric|0"};
        QTest::newRow("closed by the close box: the same")
            << classes << domains << "close" << QStringList{"Wizard|1", "Cleric|0"};
        QTest::newRow("choosing a domain checks Domain")
            << classes << domains << "domain" << QStringList{"Wizard|1", "Domain: Law|0"};
        QTest::newRow("no domain to choose: the class stays")
            << classes << QStringList{} << "domain" << QStringList{"Wizard|1", "Cleric|0"};
        // The dialog starts on the class choice although two domains exist, so with an empty class
        // list the new entry names nothing and does not stay.
        QTest::newRow("no class to choose: the entry is dropped")
            << QStringList{} << domains << "ok" << QStringList{"Wizard|1"};
    }
    void newSpellLevelEntry() {
        QFETCH(QStringList, classes);
        QFETCH(QStringList, domains);
        QFETCH(QString, answer);
        QFETCH(QStringList, after);
        TWorld world;
        for (const QString& name : classes)
            world.FindOrCreateClass(name.toStdString());
        for (const QString& name : domains)
            world.FindOrCreateDomain(name.toStdString());
        TBaseSpell& spell = *world.FindOrCreateSpell("Bless");
        TSpellLevel* wizard = spell.SpellLevels.Add();
        TBaseClass wizardClass; // the spell's own entry may name a class the campaign lacks
        wizardClass.SetName("Wizard");
        // With Cleric and Wizard in the world, index 1 is Wizard. With no classes the entry points
        // to the local object, which therefore has to live until the last comparison below.
        wizard->BaseClass = world.Classes.Count() > 1 ? world.Classes[1] : &wizardClass;
        wizard->Level = 1;
        Session().Dialogs.Then<TSpellEditor>([&](TSpellEditor& editor) {
            auto* levels = Child<QTreeWidget>(editor, "ListView1");
            Session().Dialogs.Then<TSpellLevelEditor>([&](TSpellLevelEditor& entry) {
                QCOMPARE(entry.windowTitle(), QString("Spell Level Editor - Vessmark 3e"));
                QVERIFY(Child<QRadioButton>(entry, "RadioButton1")->isChecked());
                if (answer == "domain") {
                    auto* domain = Child<QComboBox>(entry, "ComboBox2");
                    domain->setFocus();
                    // One Down press moves from Good to Law. In an empty combo it has nothing to
                    // choose, so the Domain button must stay unchecked and the class remains in
                    // force.
                    QTest::keyClick(domain, Qt::Key_Down);
                    QCOMPARE(Child<QRadioButton>(entry, "RadioButton2")->isChecked(), domain->count() > 0);
                }
                if (answer == "close")
                    CloseBox(entry);
                else
                    Click(entry, "Button1");
            });
            ChooseFromMenu(levels, "&Add");
            QCOMPARE(Rows(levels), after);
            CloseBox(editor);
        });
        TSpellEditor::Edit(nullptr, world, spell);
        QCOMPARE(LevelEntries(spell), after);
    }

    void spellLevelEntryDeletedFromTheMenu() {
        TWorld world;
        TBaseClass* cleric = world.FindOrCreateClass("Cleric");
        TBaseSpell& spell = *world.FindOrCreateSpell("Bless");
        // Both entries name the same class and differ only in level, so the entry left at the end
        // shows which one was deleted.
        for (int level : {1, 2}) {
            TSpellLevel* entry = spell.SpellLevels.Add();
            entry->BaseClass = cleric;
            entry->Level = level;
        }
        Session().Dialogs.Then<TSpellEditor>([&](TSpellEditor& editor) {
            auto* levels = Child<QTreeWidget>(editor, "ListView1");
            // Without a selection nothing may be deleted. Had this taken the first entry, the next
            // delete would have removed level 2 as well and left the list empty.
            ChooseFromMenu(levels, "&Delete"); // nothing selected yet
            SelectRow(levels, 0);
            ChooseFromMenu(levels, "&Delete");
            CloseBox(editor);
        });
        TSpellEditor::Edit(nullptr, world, spell);
        QCOMPARE(LevelEntries(spell), QStringList{"Cleric|2"});
    }

    void spellSchool_data() {
        QTest::addColumn<QString>("school");
        QTest::addColumn<QString>("stored");
        QTest::newRow("one of the nine") << "Necromancy"
                                         << "Necromancy";
        // A school missing from the selector shows as Abjuration and is stored as such when the
        // editor closes, even though the user chose nothing.
        QTest::newRow("not one of the nine") << "Alteration"
                                             << "Abjuration";
        QTest::newRow("none") << ""
                              << "Abjuration";
    }
    void spellSchool() {
        QFETCH(QString, school);
        QFETCH(QString, stored);
        TWorld world;
        TBaseSpell& spell = *world.FindOrCreateSpell("Magic Missile");
        spell.School = school.toStdString();
        spell.Components = 1 | 64; // a bit without an entry stays
        Session().Dialogs.Then<TSpellEditor>([&](TSpellEditor& editor) {
            QCOMPARE(Child<QComboBox>(editor, "SpellSchoolSelector")->currentText(), stored);
            auto* components = Child<QListWidget>(editor, "CheckListBox1");
            QCOMPARE(components->item(0)->checkState(), Qt::Checked);
            components->item(1)->setCheckState(Qt::Checked); // S
            CloseBox(editor);
        });
        TSpellEditor::Edit(nullptr, world, spell);
        QCOMPARE(QString::fromStdString(spell.School), stored);
        // Item 0 stands for bit 1 and item 1 for bit 2, so 65 becomes 67 and the 64 is carried
        // through.
        QCOMPARE(spell.Components, 1 | 2 | 64);
    }
};

VESSMARK_GUI_TEST(RaceSkillSpellEditorsTest);
#include "RaceSkillSpellEditorsTest.moc"

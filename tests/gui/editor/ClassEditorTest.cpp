/*
 * Drives the class editor as a user would and then compares the class in memory, or the saved
 * campaign, with what was typed or clicked. Most tests hand their steps to EditClass, which queues
 * a handler, opens the editor and closes it when the steps are done. Dialogs opened from within
 * the editor need their own handler queued just before the click that opens them, which is what
 * Pick does for the pick dialog. Checks on controls run inside the steps while the window is open,
 * and checks on stored values follow after EditClass returns.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>
#include <functional>

#include "campaign/World.h"
#include "gui/common/AnsiText.h"
#include "gui/dialogs/ParameterSelect.h"
#include "gui/editor/AffectEditor.h"
#include "gui/editor/ClassEditor.h"
#include "gui/editor/ClassToolWindow.h"
#include "gui/editor/EditorFixture.h"
#include "gui/editor/GridTyping.h"
#include "gui/widgets/DNDListBox.h"
#include "model/Classes.h"
#include "model/Races.h"
#include "model/Skills.h"
#include "support/gui/GuiSession.h"

namespace {
// Opens the class editor on `cls`, lets `act` work it like a person, and closes it with the close
// box (which stores, as every close does).
void EditClass(const TWorld& world, TBaseClass& cls, const std::function<void(TClassEditor&)>& act) {
    // A failed check inside act returns from act alone, so the editor is still closed and Edit can
    // return.
    Session().Dialogs.Then<TClassEditor>([&](TClassEditor& editor) {
        act(editor);
        editor.close();
    });
    TClassEditor::Edit(nullptr, world, cls);
    // Catches a handler that was queued but whose dialog did not open; the next check catches the
    // opposite, a dialog nobody had queued a handler for.
    QVERIFY2(Session().Dialogs.AllAnswered(), "a dialog the test expected did not open");
    QCOMPARE(Session().Dialogs.Unexpected, QStringList());
}

// Answers the next pick dialog by choosing the entries of these texts.
void Pick(const QStringList& texts) {
    // The texts are captured by value because the handler runs later, when the click opens the
    // dialog and Pick has long returned.
    Session().Dialogs.Then<TParameterSelect>([texts](TParameterSelect& select) {
        // Drops whatever the dialog selected by itself, so that exactly the given texts are
        // chosen.
        select.ParameterList()->clearSelection();
        for (const QString& text : texts) {
            const QList<QListWidgetItem*> found = select.ParameterList()->findItems(text, Qt::MatchExactly);
            // The text has to match one entry exactly; this also keeps first() from being called
            // on an empty list.
            QCOMPARE(found.size(), 1);
            found.first()->setSelected(true);
        }
        select.findChild<QPushButton*>("Button1")->click();
    });
}

// Takes the object name of the button, not its caption. The check stops the helper before a
// missing button is dereferenced.
void Click(QWidget& window, const char* button) {
    auto* found = window.findChild<QPushButton*>(button);
    QVERIFY(found);
    found->click();
}

// Joins one column from top to bottom with bars. An empty cell still gets its bar, so "Evasion||"
// means that level 3 shows nothing.
QString Column(const QTreeWidget& table, int column) {
    QStringList texts;
    for (int row = 0; row < table.topLevelItemCount(); ++row)
        texts << table.topLevelItem(row)->text(column);
    return texts.join('|');
}

void AddAbility(TLevel& level, const char* name) {
    TClassAbility* ability = level.NewAbility();
    ability->SetName(name);
    level.ClassAbilities.Add(ability);
}

// Keeps the list order, so the order of the skills is compared too.
QStringList Names(const TBaseSkillList& list) {
    QStringList names;
    for (const TBaseSkill* skill : list)
        names << FromAnsi(skill->GetName());
    return names;
}

// A small campaign: three skills, three races and a new class.
struct TSmallCampaign {
    // Class points at a class kept by World, so it may be used only as long as the campaign object
    // lives.
    TWorld World;
    TBaseClass* Class;
    TSmallCampaign() {
        for (const char* skill : {"Appraise", "Climb", "Jump"})
            World.FindOrCreateSkill(skill);
        for (const char* race : {"Dwarf", "Elf", "Halfling"})
            World.FindOrCreateRace(race);
        Class = World.FindOrCreateClass("Loremaster");
    }
};
} // namespace

// The class editor over a small campaign and over the shipped core rules, by object name.
class ClassEditorTest : public QObject {
    Q_OBJECT
private slots:
    void init() { Session().Reset(); }

    void progressionTable_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("shown");
        QTest::newRow("levels") << 0 << "1st|2nd|3rd|4th|5th|6th|7th|8th";
        // Each level stores +1 for the first attack, so level 6 totals 6. The second attack starts
        // at -1 and gains 2 at level 6, which gives -1 + 2 = 1 and the text "+6/+1".
        QTest::newRow("attacks, the sixth level's second attack after a slash")
            << 1 << "+1|+2|+3|+4|+5|+6/+1|+7/+1";
        // Fortitude gains 2 at level 1, 1 at level 3 and -4 at level 8: the totals run 2, 2, 3 and
        // so on up to level 7, then 3 - 4 = -1. The plus sign is put before the number in any
        // case, hence "+-1".
        QTest::newRow("saves as totals, a negative one signed") << 2 << "+2|+2|+3|+3|+3|+3|+3|+-1";
        QTest::newRow("specials joined") << 5 << "Lore, Secret|Evasion||";
    }
    // A class storing what each level adds shows the running totals.
    void progressionTable() {
        QFETCH(int, column);
        QFETCH(QString, shown);
        TSmallCampaign campaign;
        TBaseClass& cls = *campaign.Class;
        cls.Levels(1).OtherPoints.SetToHit(0, 1); // the others stay -1: no such attack
        for (int level = 2; level <= 20; ++level)
            cls.Levels(level).OtherPoints.SetToHit(0, 1);
        cls.Levels(6).OtherPoints.SetToHit(1, 2);
        cls.Levels(1).SavingThrows.SetFortBase(2);
        cls.Levels(3).SavingThrows.SetFortBase(1);
        cls.Levels(8).SavingThrows.SetFortBase(-4);
        AddAbility(cls.Levels(1), "Lore");
        AddAbility(cls.Levels(1), "Secret");
        AddAbility(cls.Levels(2), "Evasion");
        EditClass(campaign.World, cls, [&](TClassEditor& editor) {
            auto* table = editor.findChild<QTreeWidget*>("ProgressionTable");
            // The table has a row for each of the 20 levels, also for those where the class gains
            // nothing.
            QCOMPARE(table->topLevelItemCount(), 20);
            QCOMPARE(table->headerItem()->text(column),
                     QStringList({"Lvl", "BAB", "Fort", "Ref", "Will", "Special"})[column]);
            // The data rows spell out just the first levels, so the start of the column is
            // compared; on failure the whole column is printed.
            QVERIFY2(Column(*table, column).startsWith(shown), qPrintable(Column(*table, column)));
        });
    }

    // Unchecking "Chaotic Good" and "Chaotic Evil" prohibits alignments 2 and 8.
    void alignmentsAreTheProhibitedBits() {
        TSmallCampaign campaign;
        EditClass(campaign.World, *campaign.Class, [](TClassEditor& editor) {
            auto* list = editor.findChild<QListWidget*>("CheckListBox1");
            QCOMPARE(list->count(), 9);
            for (int row : {2, 8}) {
                QCOMPARE(list->item(row)->checkState(), Qt::Checked);
                // The space key toggles the check box of the current item, so the row has to be
                // made current first.
                list->setCurrentRow(row);
                QTest::keyClick(list, Qt::Key_Space);
            }
            QCOMPARE(list->item(8)->text(), QString("Chaotic Evil"));
        });
        // Each row of the list stands for the bit of its number, set when the row is unchecked: 1
        // << 2 is 4, 1 << 8 is 256, together 260.
        QCOMPARE(campaign.Class->ProhibitedAlignments, 260);
    }

    void allowedRaces_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("picked");
        QTest::addColumn<QString>("after");
        QTest::newRow("two races joined with a comma")
            << ""
            << "Button9" << QStringList{"Elf", "Halfling"} << "Elf,Halfling";
        // A picked race goes to the end of the text, so "Elf" and "Dwarf" give "Elf,Dwarf" and not
        // the alphabetical order.
        QTest::newRow("a listed race is not offered again")
            << "Elf"
            << "Button9" << QStringList{"Dwarf"} << "Elf,Dwarf";
        QTest::newRow("none left gives the empty text") << "Elf,Dwarf"
                                                        << "Button10" << QStringList{"Elf", "Dwarf"} << "";
        QTest::newRow("one removed of three") << "Elf,Dwarf,Halfling"
                                              << "Button10" << QStringList{"Dwarf"} << "Elf,Halfling";
    }
    void allowedRaces() {
        QFETCH(QString, before);
        QFETCH(QString, button);
        QFETCH(QStringList, picked);
        QFETCH(QString, after);
        TSmallCampaign campaign;
        // Set before the editor opens, since the editor fills its race list from this text.
        campaign.Class->AllowedRaces = before.toStdString();
        EditClass(campaign.World, *campaign.Class, [&](TClassEditor& editor) {
            // For the add button the dialog is opened twice. The first time checks that races
            // already allowed are not on offer and cancels; the second time, below, makes the real
            // choice.
            if (button == "Button9") {
                Session().Dialogs.Then<TParameterSelect>([&](TParameterSelect& select) {
                    for (const QString& listed : before.split(',', Qt::SkipEmptyParts))
                        QVERIFY(select.ParameterList()->findItems(listed, Qt::MatchExactly).isEmpty());
                    select.findChild<QPushButton*>("Button2")->click();
                });
                Click(editor, "Button9"); // cancelled: nothing changes
            }
            Pick(picked);
            Click(editor, button.toLatin1());
            // Splitting an empty text would otherwise give one empty part, and the row that
            // removes the last races expects a count of 0.
            QCOMPARE(qsizetype(editor.findChild<QListWidget*>("ListBox1")->count()),
                     after.split(',', Qt::SkipEmptyParts).size());
        });
        QCOMPARE(QString::fromStdString(campaign.Class->AllowedRaces), after);
    }

    void typedFieldsAreStored_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("name") << "Edit2"
                              << "Archmage"
                              << "Archmage";
        // Unreadable numbers do not share one fallback: the hit die falls back to 1, the gold
        // multiplier further down to 0.
        QTest::newRow("a hit die that is no number gives 1") << "Edit1"
                                                             << "d8"
                                                             << "1";
        QTest::newRow("maximum class levels") << "Edit7"
                                              << "10"
                                              << "10";
        QTest::newRow("a gold multiplier that is no number gives 0") << "Edit5"
                                                                     << "x"
                                                                     << "0";
        QTest::newRow("the script one entry per line") << "Memo1"
                                                       << "arcane 2\nspecial Elves only"
                                                       << "arcane 2|special Elves only";
    }
    void typedFieldsAreStored() {
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        TSmallCampaign campaign;
        TBaseClass& cls = *campaign.Class;
        // Start values that differ from the fallbacks 1 and 0, so the rows with unreadable numbers
        // show that the close really wrote them.
        cls.HitDie = 6;
        cls.GoldMultiplier = 10;
        EditClass(campaign.World, cls, [&](TClassEditor& editor) {
            // The title carries the name the class had when the editor opened; nothing has been
            // typed yet at this point.
            QCOMPARE(editor.windowTitle(), QString("Loremaster - Vessmark 3.5e"));
            QWidget* field = editor.findChild<QWidget*>(control);
            QVERIFY(field);
            // Brings the page that holds the field to the front before typing. A field outside the
            // tab control leaves the current page as it is.
            auto* pages = editor.findChild<QTabWidget*>("PageControl1");
            for (int page = 0; page < pages->count(); ++page)
                if (pages->widget(page)->isAncestorOf(field)) pages->setCurrentIndex(page);
            // Selecting all makes the typed text replace the old one. The script memo is no
            // QLineEdit, so there the text is typed at the cursor; the new class has no script
            // yet.
            if (auto* line = qobject_cast<QLineEdit*>(field)) line->selectAll();
            for (const QString& piece : typed.split('\n')) {
                // Return goes before each line but the first, so two lines need one key press and
                // no empty line is left at the end.
                if (piece != typed.split('\n').first()) QTest::keyClick(field, Qt::Key_Return);
                QTest::keyClicks(field, piece);
            }
        });
        // Reads the stored value for each control name the data rows use. A new row for another
        // control needs an entry here: the lookup would otherwise give an empty function, and
        // calling that throws.
        const QMap<QString, std::function<std::string()>> fields = {
            {"Edit2", [&] { return cls.GetName(); }},
            {"Edit1", [&] { return std::to_string(cls.HitDie); }},
            {"Edit7", [&] { return std::to_string(cls.MaxClassLevels); }},
            {"Edit5", [&] { return std::to_string(cls.GoldMultiplier); }},
            {"Memo1",
             [&] {
                 std::string lines;
                 // Joins the script lines with bars, matching the "stored" column, so a line break
                 // lost or added by the editor shows up.
                 for (const std::string& line : cls.PrestigeScript)
                     lines += (lines.empty() ? "" : "|") + line;
                 return lines;
             }},
        };
        QCOMPARE(QString::fromStdString(fields[control]()), stored);
    }

    void monkBoxes_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("unarmedDamage");
        QTest::addColumn<int>("fastMovement");
        // Both fields are expected in each row: the clicked box turns its own to 1 and has to
        // leave the other at 0.
        QTest::newRow("unarmed damage") << "CheckBox6"
                                        << "Monk unarmed damage" << 1 << 0;
        QTest::newRow("fast movement") << "CheckBox7"
                                       << "Monk fast movement" << 0 << 1;
    }
    // Each monk box is captioned by the table it turns on.
    void monkBoxes() {
        QFETCH(QString, box);
        QFETCH(QString, caption);
        QFETCH(int, unarmedDamage);
        QFETCH(int, fastMovement);
        TSmallCampaign campaign;
        EditClass(campaign.World, *campaign.Class, [&](TClassEditor& editor) {
            auto* check = editor.findChild<QCheckBox*>(box);
            QCOMPARE(check->text(), caption);
            check->click();
        });
        QCOMPARE(campaign.Class->MonkUnarmedDamage, unarmedDamage);
        QCOMPARE(campaign.Class->MonkFastMovement, fastMovement);
    }

    // The rulebook text is shown whole, line breaks and all; typing keeps all of it.
    void descriptionIsKeptWhole() {
        TCoreRulesRoundTrip campaign;
        campaign.Load();
        TBaseClass& wizard = *campaign.World().FindClass("Wizard");
        const std::string description = wizard.Description;
        // These two checks make sure that the rulebook text is long and has line breaks; with a
        // short one-line text the test would prove little.
        QVERIFY(description.size() > 1000);
        QVERIFY(description.find('\n') != std::string::npos);
        EditClass(campaign.World(), wizard, [&](TClassEditor& editor) {
            auto* field = editor.findChild<QPlainTextEdit*>("Edit6");
            QCOMPARE(field->toPlainText(), FromAnsi(description));
            // The new text has to go after the old one; without the move it would land wherever
            // the cursor stood.
            field->moveCursor(QTextCursor::End);
            QTest::keyClick(field, Qt::Key_Return);
            QTest::keyClicks(field, "Familiar: a toad.");
        });
        // The Return key is stored as a single "\n", and everything before it stays byte for byte
        // as it was.
        QCOMPARE(wizard.Description, description + "\nFamiliar: a toad.");
    }

    // Add and Remove go through the pick dialog; the mirror makes every other skill cross-class.
    void skillLists() {
        TSmallCampaign campaign;
        TBaseClass& cls = *campaign.Class;
        EditClass(campaign.World, cls, [&](TClassEditor& editor) {
            Pick({"Climb", "Jump"});
            Click(editor, "Button18");
            QCOMPARE(editor.findChild<TDNDListBox*>("MainSkills")->Count(), 2);
            // The class list now holds Climb and Jump, so the mirror leaves Appraise as the one
            // cross-class skill. The class is read while the editor is still open, so the mirror
            // has to act on it at once.
            Click(editor, "Button6");
            QCOMPARE(Names(cls.CrossClassSkills), QStringList{"Appraise"});
            // Takes Climb out of the class skills, which leaves Jump. The next pick then adds
            // Climb behind Appraise in the cross-class list.
            Pick({"Climb"});
            Click(editor, "Button19");
            Pick({"Climb"}); // a skill may stand in both lists
            Click(editor, "Button7");
            QCOMPARE(editor.findChild<TDNDListBox*>("CrossClassSkills")->Count(), 2);
        });
        QCOMPARE(Names(cls.ClassSkills), QStringList{"Jump"});
        QCOMPARE(Names(cls.CrossClassSkills), QStringList({"Appraise", "Climb"}));
    }

    // A double click on a level opens the affect editor on that level; the table shows what it did.
    void levelDoubleClick() {
        TSmallCampaign campaign;
        TBaseClass& cls = *campaign.Class;
        EditClass(campaign.World, cls, [&](TClassEditor& editor) {
            auto* table = editor.findChild<QTreeWidget*>("ProgressionTable");
            // The table has to be on the visible page, because the row position used for the mouse
            // clicks is taken from its layout.
            editor.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
            auto* name = editor.findChild<QLineEdit*>("Edit2");
            name->selectAll();
            QTest::keyClicks(name, "Mystic"); // typed, not yet stored: the reload keeps it
            Session().Dialogs.Then<TAffectEditor>([&](TAffectEditor& affects) {
                auto* pages = affects.findChild<QTabWidget*>("PageControl1");
                QVERIFY(pages);
                QCOMPARE(pages->tabText(pages->currentIndex()), QString("Class Abilities"));
                // Stands in for the user's work in the affect editor: the ability goes straight
                // into level 3, and the class editor has to pick it up once this dialog closes.
                AddAbility(cls.Levels(3), "Arcane Lore");
                affects.close();
            });
            // Row 2 is level 3, as rows count from 0. The rectangle is in viewport coordinates,
            // which is why the mouse events go to the viewport and not to the table.
            const QRect row = table->visualItemRect(table->topLevelItem(2));
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, row.center());
            QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, row.center());
            QVERIFY2(Session().Dialogs.AllAnswered(), "the double click opened no affect editor");
            // The item is looked up again instead of being kept from before the click, since a
            // refill may replace the items.
            QCOMPARE(table->topLevelItem(2)->text(5), QString("Arcane Lore"));
            QCOMPARE(name->text(), QString("Mystic"));
        });
        QCOMPARE(cls.GetName(), std::string("Mystic"));
    }

    // Quickset opens the quick class editor; the table follows what it stored.
    void quicksetRefillsTheTable() {
        TSmallCampaign campaign;
        EditClass(campaign.World, *campaign.Class, [&](TClassEditor& editor) {
            Session().Dialogs.Then<TClassToolWindow>([](TClassToolWindow& tool) {
                // Column 2 of the saves grid is Will, and a 2 at level 1 fills in the good save:
                // 2, 3, 3, 4. In the progression table the same save is column 4.
                TypeIntoCell(*tool.findChild<QTableWidget*>("Saves"), 0, 2, "2");
                Click(tool, "Button1");
            });
            Click(editor, "Button3");
            QVERIFY(Column(*editor.findChild<QTreeWidget*>("ProgressionTable"), 4).startsWith("+2|+3|+3|+4"));
        });
    }

    // What "&New Class" finds: the class of that name until the editor renames it, then a fresh one.
    void newClassAfterRename() {
        TSmallCampaign campaign;
        TWorld& world = campaign.World;
        TBaseClass* first = world.FindOrCreateClass("New Class");
        QCOMPARE(world.FindOrCreateClass("New Class"), first);
        EditClass(world, *first, [](TClassEditor& editor) {
            auto* name = editor.findChild<QLineEdit*>("Edit2");
            name->selectAll();
            QTest::keyClicks(name, "Spellsinger");
        });
        TBaseClass* second = world.FindOrCreateClass("New Class");
        // The renamed class no longer answers to "New Class", so a second object has to be made.
        // With Loremaster from the small campaign that gives three classes.
        QVERIFY(second != first);
        QCOMPARE(world.Classes.Count(), 3);
        // The rename keeps the object: pointers to the class stay good and the new name finds it.
        QCOMPARE(world.FindClass("Spellsinger"), first);
    }

    void roundTrip_data() {
        QTest::addColumn<bool>("quick");
        QTest::newRow("class editor") << false;
        QTest::newRow("quick class editor") << true;
    }
    // Every core rules class opened and closed without edits saves to the same bytes.
    void roundTrip() {
        QFETCH(bool, quick);
        TCoreRulesRoundTrip campaign;
        campaign.Load();
        TWorld& world = campaign.World();
        QCOMPARE(world.Classes.Count(), 31);
        // The loop opens one dialog after another, so these handlers are set to answer each time,
        // unlike the single answers given with Then. Which of the two is used depends on the data
        // row.
        Session().Dialogs.Always<TClassEditor>([](TClassEditor& editor) { editor.close(); });
        Session().Dialogs.Always<TClassToolWindow>([](TClassToolWindow& tool) { Click(tool, "Button1"); });
        for (TBaseClass* cls : world.Classes)
            if (quick)
                TClassToolWindow::Edit(nullptr, *cls);
            else
                TClassEditor::Edit(nullptr, world, *cls);
        // One dialog for each of the 31 classes; a class that was skipped, or one that opened a
        // further dialog, would change the count.
        QCOMPARE(int(Session().Dialogs.Opened.size()), 31);
        QVERIFY(campaign.Save() == campaign.Reference);
    }
};

VESSMARK_GUI_TEST(ClassEditorTest);
#include "ClassEditorTest.moc"

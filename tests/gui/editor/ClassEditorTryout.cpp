// A new prestige class made from nothing through the class editor and the quick class editor, as a
// game master would, with a picture of every page (not a test: run it under Xvfb and look).
//
//   classeditor_tryout FOLDER    pictures into FOLDER, the campaign as FOLDER/tryout.vw3, and what
//                                characters see of the new class on standard output
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>
#include <filesystem>
#include <iostream>

#include "campaign/World.h"
#include "engine/Character.h"
#include "engine/CharacterChecks.h"
#include "gui/dialogs/ParameterSelect.h"
#include "gui/editor/AffectEditor.h"
#include "gui/editor/ClassAbilityEditor.h"
#include "gui/editor/ClassEditor.h"
#include "gui/editor/ClassToolWindow.h"
#include "gui/editor/GridTyping.h"
#include "model/Classes.h"
#include "model/Races.h"
#include "support/gui/GuiSession.h"

namespace {
std::filesystem::path Folder;
QString Scale;

// The empty part adds a separator to the folder, so the name can simply be appended.
// "class-editor-general" at scale 1 becomes "class-editor-general-1.png" in the folder.
void Shot(QWidget& window, const QString& name) {
    window.grab().save(QString::fromStdString((Folder / "").string()) + name + "-" + Scale + ".png");
}

// Queues the answer for the next pick dialog, so it has to be called before the click that opens
// it. A text the dialog does not list is passed over.
void Pick(const QStringList& texts) {
    Session().Dialogs.Then<TParameterSelect>([texts](TParameterSelect& select) {
        select.ParameterList()->clearSelection();
        for (const QString& text : texts)
            for (QListWidgetItem* item : select.ParameterList()->findItems(text, Qt::MatchExactly))
                item->setSelected(true);
        select.findChild<QPushButton*>("Button1")->click();
    });
}

// Replaces the text of a line edit; in other fields the text is typed at the cursor, next to what
// is there.
void Type(QWidget* field, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(field)) line->selectAll();
    QTest::keyClicks(field, text);
}

// The table of the new class: half base attack, a good Will save, arcane spells from level 1.
void EnterTable(TClassToolWindow& tool) {
    auto* bab = tool.findChild<QTableWidget*>("BaB");
    // Integer division gives the totals 0, 1, 1, 2, 2, 3, 3, 4, 4, 5 for levels 1 to 10. Rows
    // count from 0, hence level - 1.
    for (int level = 1; level <= 10; ++level)
        TypeIntoCell(*bab, level - 1, 0, QString::number(level / 2));
    auto* saves = tool.findChild<QTableWidget*>("Saves");
    // Typing into level 1 fills the whole column: 0 gives the poor progression for Fort and Ref, 2
    // the good one for Will.
    TypeIntoCell(*saves, 0, 0, "0");
    TypeIntoCell(*saves, 0, 1, "0");
    TypeIntoCell(*saves, 0, 2, "2");
    auto* learned = tool.findChild<QTableWidget*>("LearnedGrid");
    for (int level = 1; level <= 10; ++level) {
        TypeIntoCell(*learned, level - 1, 0, "3");
        // Column 0 gets 3 on each level. Column 1 grows with level / 3: 1 at levels 1 and 2, 2
        // from level 3, 3 from level 6 and 4 from level 9.
        TypeIntoCell(*learned, level - 1, 1, QString::number(1 + level / 3));
    }
    TypeIntoCell(*tool.findChild<QTableWidget*>("SkillList"), 0, 0, "2");
    auto* pages = tool.findChild<QTabWidget*>("PageControl1");
    Shot(tool, "quick-class-editor");
    pages->setCurrentIndex(1);
    Shot(tool, "quick-class-editor-barehanded");
    pages->setCurrentIndex(0);
    tool.findChild<QPushButton*>("Button1")->click();
}

void MakeClass(const TWorld& world, TBaseClass& cls) {
    // This one handler works the whole editor. The dialogs that open on top of it are answered by
    // handlers queued inside it, each before the click that needs it.
    Session().Dialogs.Then<TClassEditor>([&](TClassEditor& editor) {
        auto* pages = editor.findChild<QTabWidget*>("PageControl1");
        Type(editor.findChild<QLineEdit*>("Edit2"), "Elven Spellsinger");
        Type(editor.findChild<QPlainTextEdit*>("Edit6"),
             "Elven spellsingers weave arcane song into their spells.");
        QTest::keyClick(editor.findChild<QPlainTextEdit*>("Edit6"), Qt::Key_Return);
        QTest::keyClicks(editor.findChild<QPlainTextEdit*>("Edit6"), "Hit Die: d6.");
        Type(editor.findChild<QLineEdit*>("Edit1"), "6");
        Type(editor.findChild<QLineEdit*>("Edit7"), "10");
        Type(editor.findChild<QLineEdit*>("Edit3"), "4");
        Type(editor.findChild<QLineEdit*>("Edit4"), "4");
        Type(editor.findChild<QLineEdit*>("Edit5"), "10");
        editor.findChild<QCheckBox*>("CheckBox1")->click();
        Shot(editor, "class-editor-general");

        pages->setCurrentIndex(1);
        // Queued before the click on "Button3", because that click opens the quick class editor
        // and comes back when it has closed.
        Session().Dialogs.Then<TClassToolWindow>(EnterTable);
        editor.findChild<QPushButton*>("Button3")->click();
        auto* table = editor.findChild<QTreeWidget*>("ProgressionTable");
        // A class ability at levels 1 and 5: the level's affect editor, "Add", the ability named.
        for (const char* ability : {"Spellsong", "Elven Chorus"}) {
            // Two pairs of answers are queued before the first double click, in the order the
            // dialogs open: affect editor, ability editor, then both again. "Button4" opens the
            // ability editor from within this handler, so the picture taken after it already shows
            // the named ability.
            Session().Dialogs.Then<TAffectEditor>([](TAffectEditor& affects) {
                affects.findChild<QPushButton*>("Button4")->click();
                Shot(affects, "affect-editor-class-abilities");
                affects.findChild<QPushButton*>("Button1")->click();
            });
            // The pointer is captured by value, since the loop variable is gone by the time the
            // handler runs.
            Session().Dialogs.Then<TClassAbilityEditor>([ability](TClassAbilityEditor& named) {
                Type(named.findChild<QLineEdit*>("Edit1"), ability);
                named.findChild<QPushButton*>("Button1")->click();
            });
        }
        for (int level : {1, 5}) {
            // Level 1 is row 0 and level 5 is row 4. The position is worked out anew for each
            // level, after the table has followed the previous change.
            const QRect row = table->visualItemRect(table->topLevelItem(level - 1));
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, row.center());
            QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, row.center());
        }
        std::cout << "Class abilities: " << table->topLevelItem(0)->text(5).toStdString() << " at 1, "
                  << table->topLevelItem(4)->text(5).toStdString() << " at 5\n";
        Shot(editor, "class-editor-levels");

        pages->setCurrentIndex(2);
        Pick({"Concentration", "Perform", "Spellcraft"});
        editor.findChild<QPushButton*>("Button18")->click();
        editor.findChild<QPushButton*>("Button6")->click();
        Shot(editor, "class-editor-skills");

        pages->setCurrentIndex(3);
        auto* casting = editor.findChild<QComboBox*>("ComboBox2");
        casting->setCurrentIndex(1);
        // setCurrentIndex does not send activated, which Qt reserves for a choice made by the
        // user, so the signal is sent by hand.
        emit casting->activated(1);
        Pick({"Elf"});
        editor.findChild<QPushButton*>("Button9")->click();
        QTest::keyClicks(editor.findChild<QPlainTextEdit*>("Memo1"), "arcane 2");
        Shot(editor, "class-editor-prestige");
        editor.close();
    });
    TClassEditor::Edit(nullptr, world, cls);
}

// Builds a wizard of the given race and level, asks whether the new class is open to it and prints
// the answer with its reasons. If it is allowed, the character takes the class and is saved.
void Check(TWorld& world, const char* race, int wizardLevel) {
    TCharacter character(world);
    character.SetRace(world.FindRace(race));
    character.AddClass(world.FindClass("Wizard"))->SetLevel(wizardLevel);
    // Brings the derived values up to date with the race and level just set, before the check
    // looks at the character.
    character.Recalculate();
    const TCheckResult result = CheckClassLevel(character, *world.FindClass("Elven Spellsinger"));
    std::cout << race << " wizard " << wizardLevel << ": "
              << (result.Verdict == TCheckResult::TVerdict::Allowed ? "may take it" : "refused");
    for (const std::string& shown : result.Shown)
        std::cout << " / " << shown;
    std::cout << "\n";
    if (result.Verdict != TCheckResult::TVerdict::Allowed) return;
    TTrainedClass* singer = character.AddClass(world.FindClass("Elven Spellsinger"));
    // Prints levels 1, 5 and 9. Each needs its own Recalculate, or the attack and saves would
    // still be those of the level before. The character is then saved at level 9.
    for (int level = 1; level <= 10; level += 4) {
        singer->SetLevel(level);
        character.Recalculate();
        std::cout << "  with Elven Spellsinger " << level << ": attack " << character.BaseAttackText()
                  << ", Fort " << character.BaseFortitude() << ", Ref " << character.BaseReflex() << ", Will "
                  << character.BaseWill() << "\n";
    }
    character.SaveToFile(Folder / (std::string(race) + "-spellsinger.vm5"));
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::cerr << "usage: classeditor_tryout FOLDER\n";
        return 2;
    }
    Folder = argv[1];
    std::filesystem::create_directories(Folder);
    // The scale becomes part of each picture name, so runs at different scales can share a folder.
    // Without the variable it is "1".
    Scale = qEnvironmentVariable("QT_SCALE_FACTOR", "1");
    TGuiSession session;
    session.Reset();

    TWorld world;
    if (!world.LoadFromFile(VESSMARK_CORERULES)) return 1;
    TBaseClass& cls = *world.FindOrCreateClass("New Class"); // what "&New Class" makes
    MakeClass(world, cls);
    if (!session.Dialogs.Unexpected.isEmpty())
        std::cout << "unexpected: " << session.Dialogs.Unexpected.join(", ").toStdString() << "\n";
    world.SaveToFile(Folder / "tryout.vw3");

    // Loads the saved file into a second world, so that all output from here on shows what
    // survived saving and not what is still in memory.
    TWorld reopened;
    if (!reopened.LoadFromFile(Folder / "tryout.vw3")) return 1;
    const TBaseClass* singer = reopened.FindClass("Elven Spellsinger");
    // The class is looked up by the name typed in the editor; if the rename was not saved there is
    // nothing to check.
    if (!singer) return 1;
    std::cout << "Reopened: races \"" << singer->AllowedRaces << "\", script \""
              << (singer->PrestigeScript.empty() ? "" : singer->PrestigeScript.front()) << "\", hit die "
              << singer->HitDie << "\n";
    // The first character differs from the others in race. The two elves differ in wizard level
    // alone, on either side of what the script line is meant to separate.
    Check(reopened, "Human", 5);
    Check(reopened, "Elf", 1);
    Check(reopened, "Elf", 3);
    return 0;
}

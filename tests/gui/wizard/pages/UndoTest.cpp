// Undo and redo in the real main window on the shipped core rules campaign: every kind of action a
// page offers is undone and redone byte for byte, a long random session is unwound to the new
// character and wound up again, and the saved state counts as unmodified.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <sstream>

#include "gui/dialogs/EditMoney.h"
#include "gui/dialogs/HpEdit.h"
#include "gui/dialogs/ParameterSelect.h"
#include "gui/editor/Customize.h"
#include "gui/widgets/DNDListBox.h"
#include "gui/wizard/pages/ItemListDriver.h"
#include "gui/wizard/pages/PageDriver.h"
#include "gui/wizard/pages/PagesFixture.h"
#include "model/Feats.h"
#include "model/Random.h"
#include "support/gui/GuiSession.h"

namespace {
// Where two character files part, for a readable failure.
QString Difference(const std::string& got, const std::string& expected) {
    // Walks over the common beginning of both strings. The position is counted from 0: "abcd"
    // against "abXd" gives 2. If one string is the beginning of the other, it is the length of the
    // shorter one.
    size_t at = 0;
    while (at < got.size() && at < expected.size() && got[at] == expected[at])
        ++at;
    return QString("%1 bytes against %2, first difference at byte %3")
        .arg(got.size())
        .arg(expected.size())
        .arg(at);
}

// Whether a list of the character holds an object of that name.
template <class TList> bool Has(const TList& list, const char* name) {
    // Works for lists of pointers whose objects have GetName, such as feats and inventory. The
    // name must match exactly, including case.
    for (const auto* object : list)
        if (object->GetName() == name) return true;
    return false;
}

// Opened in binary mode so that line breaks arrive unchanged and the result can be compared with
// the character's bytes. A file that cannot be opened gives an empty string, which is why
// theSavedStateIsClean checks for that first.
std::string ReadAll(const QString& file) {
    std::ifstream in(file.toStdString(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}
} // namespace

// Both arguments are evaluated once and kept, so the message describes the same bytes that were
// compared. QVERIFY2 returns from the surrounding function on failure; the macro therefore belongs
// directly in a test function returning void, since in a helper it would end just the helper.
#define COMPARE_BYTES(got, expected)                                                                         \
    do {                                                                                                     \
        const std::string gotBytes = (got), expectedBytes = (expected);                                      \
        QVERIFY2(gotBytes == expectedBytes, qPrintable(Difference(gotBytes, expectedBytes)));                \
    } while (false)

// Undo is judged by the character's file bytes: a snapshot before an action, one after it, and the
// same two expected again after Undo and Redo. Actions are made through the widgets, by way of the
// page driver, so the window itself records the steps. The small action methods at the end serve
// both as rows of the case table and as building blocks of the longer tests.
class UndoTest : public QObject, private TPagesFixture, private TPageDriver {
    Q_OBJECT

    // One kind of action: what makes it possible, the action as a user makes it, and its name in
    // the Edit menu.
    struct TCase {
        const char* Row;
        // May be null when the new character is already enough. The steps it makes stay on the
        // undo stack beneath the action under test.
        void (UndoTest::*Setup)();
        // Must change the character's bytes and must amount to one undo step, since the test
        // undoes it with a single command.
        void (UndoTest::*Act)();
        // Compared with "Undo " or "Redo " in front, so it has to match the step's text word for
        // word.
        const char* Name;
    };
    static const std::vector<TCase>& Cases() {
        // Built on the first call and kept, so the row numbers handed out by the data function
        // refer to the same cases when a test runs. A new kind of action needs a line here, an
        // action method and, where something must exist first, a setup.
        static const std::vector<TCase> cases = {
            {"class level", nullptr, &UndoTest::AddFighterLevel, "Add Fighter level"},
            {"lower class level", &UndoTest::FighterTwo, &UndoTest::LowerFirstClass, "Remove Fighter level"},
            {"hit points", &UndoTest::FighterTwo, &UndoTest::EditSecondHitPoints, "Edit hit points"},
            {"race", &UndoTest::FighterOne, &UndoTest::ChooseDwarf, "Choose race Dwarf"},
            {"alignment", &UndoTest::FighterOne, &UndoTest::ChooseChaoticGood,
             "Choose alignment Chaotic Good"},
            {"gender", &UndoTest::FighterOne, &UndoTest::ChooseFemale, "Choose gender Female"},
            {"name", &UndoTest::FighterOne, &UndoTest::TypeName, "Edit name"},
            {"ability score", &UndoTest::FighterOne, &UndoTest::RaiseStrength, "Change Strength"},
            {"ability method", &UndoTest::FighterOne, &UndoTest::ChoosePointBuy, "Choose roll method"},
            {"ability roll", &UndoTest::FighterOne, &UndoTest::RollAndAssign, "Roll abilities"},
            {"level bonus", &UndoTest::FighterFour, &UndoTest::ChooseLevelFourBonus, "Choose level 4 bonus"},
            {"class option", &UndoTest::RangerTwo, &UndoTest::ChooseArchery, "Choose Combat style: archery"},
            {"skill", &UndoTest::FighterOne, &UndoTest::TrainClimb, "Train Climb"},
            {"skill rank", &UndoTest::FighterClimbing, &UndoTest::RaiseFirstSkill, "Raise Climb"},
            {"feat", &UndoTest::FighterOne, &UndoTest::LearnPowerAttack, "Learn Power Attack"},
            {"feat parameter", &UndoTest::FighterOne, &UndoTest::LearnWeaponFocus, "Learn Weapon Focus"},
            {"bonus feat", &UndoTest::FighterOne, &UndoTest::LearnBonusDodge, "Learn Dodge"},
            {"forgotten feat", &UndoTest::FighterPowerful, &UndoTest::ForgetPowerAttack,
             "Forget Power Attack"},
            {"language", &UndoTest::FighterOne, &UndoTest::LearnElven, "Learn Elven"},
            {"purchase", &UndoTest::FighterOne, &UndoTest::BuyLongsword, "Buy Longsword"},
            {"sale", &UndoTest::FighterArmed, &UndoTest::SellLongsword, "Sell Longsword"},
            {"money", &UndoTest::FighterOne, &UndoTest::EditGold, "Edit money"},
            {"equipping", &UndoTest::FighterArmed, &UndoTest::EquipLongsword, "Equip Longsword"},
            {"spell", &UndoTest::WizardOne, &UndoTest::LearnMagicMissile, "Learn Magic Missile"},
            {"specialisation", &UndoTest::WizardOne, &UndoTest::SpecialiseInEvocation,
             "Specialise in Evocation"},
            {"domain", &UndoTest::ClericOne, &UndoTest::ChooseWarDomain, "Choose domain War"},
            {"description", &UndoTest::FighterOne, &UndoTest::TypeHistory, "Edit history"},
        };
        return cases;
    }

private slots:
    void initTestCase() { FProgram = Session().MakeProgram("undo", CopyCoreRules); }
    void init() {
        ResetGlobals();
        Start();
        AnswerDialogs();
    }
    void cleanup() { Stop(); }

    void everyKindOfActionIsUndoneAndRedone_data() {
        QTest::addColumn<int>("row");
        // The row number travels through the data table instead of the case itself, and the test
        // looks the case up again.
        for (size_t i = 0; i < Cases().size(); ++i)
            QTest::newRow(Cases()[i].Row) << static_cast<int>(i);
    }
    void everyKindOfActionIsUndoneAndRedone() {
        QFETCH(int, row);
        const TCase& c = Cases()[static_cast<size_t>(row)];
        if (c.Setup) (this->*c.Setup)();
        // Taken after the setup, so a single Undo has to lead back to this point and not to the
        // new character.
        const std::string before = Bytes();
        (this->*c.Act)();
        const std::string after = Bytes();
        // Without a change here, the comparisons after Undo and Redo would pass without proving
        // anything.
        QVERIFY(after != before);
        // Read after the action, which may have switched pages. Undo and Redo must then leave the
        // user on that page.
        const int page = Find<QStackedWidget>("Pages")->currentIndex();
        QCOMPARE(MenuText("Undo1"), QString("Undo ") + c.Name);
        // One command has to take back everything the action did. "Roll abilities" shows this
        // well: one roll and six assignments are a single step.
        Edit("Undo1");
        COMPARE_BYTES(Bytes(), before);
        QCOMPARE(Find<QStackedWidget>("Pages")->currentIndex(), page);
        QCOMPARE(MenuText("Redo1"), QString("Redo ") + c.Name);
        Edit("Redo1");
        COMPARE_BYTES(Bytes(), after);
        QCOMPARE(Find<QStackedWidget>("Pages")->currentIndex(), page);
    }

    // Typing into one field is one step until the focus leaves it.
    void typingIsOneStepUntilTheFocusLeaves() {
        FMain->activateWindow();
        // Keyboard focus follows the active window, so the focus changes below need the window to
        // be active first.
        QVERIFY(QTest::qWaitForWindowActive(FMain.get()));
        auto* name = Find<QLineEdit>("Name");
        name->setFocus();
        name->selectAll();
        // The existing name is selected, so the first key replaces it.
        QTest::keyClicks(name, "Tor");
        // Moving the focus away ends the first step. Coming back and typing starts a second one:
        // seven keys in all, "Tor" and "vald", make two steps.
        Find<QComboBox>("RaceSelector")->setFocus();
        name->setFocus();
        QTest::keyClicks(name, "vald");
        QCOMPARE(Character().GetName(), std::string("Torvald"));
        QCOMPARE(MenuText("Undo1"), QString("Undo Edit name"));
        Edit("Undo1");
        QCOMPARE(Character().GetName(), std::string("Tor"));
        QCOMPARE(name->text(), QString("Tor"));
        // The second Undo restores the name from before any typing. After it nothing is left, so
        // the menu shows a bare "Undo" and the command is disabled.
        Edit("Undo1");
        QVERIFY(Character().GetName() != "Tor");
        QCOMPARE(MenuText("Undo1"), QString("Undo"));
        QVERIFY(!Find<QAction>("Undo1")->isEnabled());
    }

    // 200 actions drawn at random from every page, then undone to the new character and redone to
    // the end, byte for byte.
    void aRandomSessionUnwindsAndWindsUpAgain() {
        // Both sources of chance get fixed seeds: this one chooses the actions, the other feeds
        // the program's own dice. The same session therefore runs each time and a failure can be
        // repeated.
        std::mt19937 draw(20240611u);
        Random::Seed(11);
        // Dialogs opened by random clicks need an answer of their own, drawn from the same
        // generator, or they would wait for a user.
        Session().Dialogs.Otherwise([&draw](QDialog& dialog) { AnswerAtRandom(dialog, draw); });
        const std::string start = Bytes();
        for (int i = 0; i < 200; ++i)
            RandomAction(draw);
        const std::string end = Bytes();
        QVERIFY(end != start);
        int undone = 0;
        // The bound ends the loop if Undo were to stay enabled without end. It lies above the 200
        // actions because one of them may leave more than one step.
        for (; Find<QAction>("Undo1")->isEnabled() && undone < 250; ++undone)
            Edit("Undo1");
        // Some of the actions change nothing, for example a click on an empty list, so fewer steps
        // than actions are fine. The lower bound makes sure that a real history was unwound.
        QVERIFY(undone > 50);
        COMPARE_BYTES(Bytes(), start);
        int redone = 0;
        for (; Find<QAction>("Redo1")->isEnabled(); ++redone)
            Edit("Redo1");
        // Equal counts show that undoing lost no step and redoing added none; the byte comparison
        // then covers the content.
        QCOMPARE(redone, undone);
        COMPARE_BYTES(Bytes(), end);
    }

    // Saving marks the stack clean: undone back to the saved state the character is unmodified, so
    // closing asks nothing; Open, closing the campaign editor and New forget every step.
    void theSavedStateIsClean() {
        FighterOne();
        LearnPowerAttack();
        const QString file = QString::fromStdString((Session().Folder() / "clean.vm5").string());
        // A file left from an earlier run could be mistaken for the result of this save.
        QFile::remove(file);
        FDialogs.SetNextFileName(file);
        Find<QAction>("SaveAs1")->trigger();
        const std::string saved = ReadAll(file);
        QVERIFY(!saved.empty());
        LearnElven();
        Edit("Undo1");
        // The file on disk is the measure: after undoing the later step the character's bytes
        // equal what was saved.
        COMPARE_BYTES(Bytes(), saved);
        QVERIFY(!Character().Modified);
        Edit("Redo1");
        QVERIFY(Character().Modified);
        // The first Undo returns to the saved state, the second goes one step before it, where the
        // character differs from the file again. Redo then reaches the saved state from the other
        // side, and it counts as unmodified once more.
        Edit("Undo1");
        Edit("Undo1");
        QVERIFY(Character().Modified);
        Edit("Redo1");
        QVERIFY(!Character().Modified);
        QVERIFY(FMain->close());
        // Closing would have put a question for a modified character; none was recorded.
        QVERIFY(FUi.Questions.empty());

        // Open, the campaign editor and New forget every step.
        FDialogs.SetNextFileName(file);
        Find<QAction>("LoadCharacter1")->trigger();
        QVERIFY(!FMain->UndoStack()->canUndo() && !FMain->UndoStack()->canRedo());
        LearnElven();
        QVERIFY(Find<QAction>("Undo1")->isEnabled());
        // The handler is set up before the command is triggered, because the editor is dealt with
        // while trigger() is still running. The answer No is for the question its button raises.
        Session().Dialogs.Then<TCustomize>([this](TCustomize& window) {
            FUi.QueueAnswer(TUserInterface::Answer::No);
            window.findChild<QPushButton*>("Button1")->click();
        });
        Find<QAction>("Customize1")->trigger();
        // Confirms that the editor really opened and was handled. Otherwise the empty undo history
        // below would prove nothing about it.
        QVERIFY(Session().Dialogs.AllAnswered());
        QCOMPARE(MenuText("Undo1"), QString("Undo"));
        QVERIFY(!Find<QAction>("Undo1")->isEnabled());
        // Gives New a step to forget, so that canUndo() being false afterwards means something.
        ChooseFemale();
        QVERIFY(Find<QAction>("Undo1")->isEnabled());
        Find<QAction>("NewCharacter1")->trigger();
        QCOMPARE(FUi.Warnings.size(), size_t(1));
        QVERIFY(!FMain->UndoStack()->canUndo());
        QCOMPARE(MenuText("Undo1"), QString("Undo"));
    }

    // A new user's fighter: a wrong feat taken back with Ctrl+Z, a wrong purchase with the Edit menu,
    // the right ones taken and the character saved. VESSMARK_SHOTS=folder (under xvfb-run with
    // QT_QPA_PLATFORM=xcb) keeps a picture of the open Edit menu.
    void aNewUserTakesBackAWrongFeatAndAWrongPurchase() {
        FMain->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FMain.get()));
        auto* name = Find<QLineEdit>("Name");
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, "Brandt");
        FighterOne();

        LearnToughness();
        QVERIFY(Has(Character().Feats, "Toughness"));
        // Undo, redo and undo again by keyboard. The feat ends up absent, and the step still
        // waiting for Redo is dropped when Power Attack is learned next.
        QTest::keyClick(FMain.get(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!Has(Character().Feats, "Toughness"));
        QTest::keyClick(FMain.get(), Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(Has(Character().Feats, "Toughness"));
        QTest::keyClick(FMain.get(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!Has(Character().Feats, "Toughness"));
        LearnPowerAttack();

        // Copied before the purchase, so it keeps the old amount for the comparison after Undo.
        const TMoney money = Character().Money;
        Page(PageShop);
        ClickRow("AvailableItems", "Greatclub");
        itemlists::Trigger(Find<QAction>("Buyitem1"));
        QVERIFY(Has(Character().Inventory, "Greatclub"));
        auto* bar = FMain->menuBar();
        auto* edit = Find<QMenu>("EditMenu1");
        // The menu is opened by a real click on the bar, at the place of its title, rather than by
        // calling a method. The menu texts are then read as the user would see them.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(edit->menuAction()).center());
        QTRY_VERIFY(edit->isVisible());
        QCOMPARE(Find<QAction>("Undo1")->text(), QString("Undo Buy Greatclub"));
        // Redo carries no name, as the purchase is the newest step and nothing has been undone
        // since.
        QCOMPARE(Find<QAction>("Redo1")->text(), QString("Redo"));
        // Skipped unless the variable is set, so an ordinary run takes no picture. The wait gives
        // the menu time to be painted, and the scale factor in the file name keeps pictures taken
        // at different scales apart.
        if (const QString shots = qEnvironmentVariable("VESSMARK_SHOTS"); !shots.isEmpty()) {
            QTest::qWait(300);
            const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", "1");
            std::system(qPrintable(QString("import -window root %1/edit-menu-%2.png").arg(shots, scale)));
        }
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->actionGeometry(Find<QAction>("Undo1")).center());
        QVERIFY(!Has(Character().Inventory, "Greatclub"));
        // The total value is compared, so the refund is checked without regard to how it is split
        // into coins.
        QCOMPARE(Character().Money.TotalCopper(), money.TotalCopper());
        BuyLongsword();

        const QString file = QString::fromStdString((Session().Folder() / "brandt.vm5").string());
        QFile::remove(file);
        FDialogs.SetNextFileName(file);
        // The character has no file yet, so the shortcut needs the name queued above.
        QTest::keyClick(FMain.get(), Qt::Key_S, Qt::ControlModifier);
        COMPARE_BYTES(ReadAll(file), Bytes());
        // A second character is read from the file against the same campaign. It shares nothing
        // with the one in the window, so the checks below speak for the file.
        TCharacter saved(*FWorld);
        QVERIFY(saved.LoadFromFile(file.toStdString()));
        QCOMPARE(saved.GetName(), std::string("Brandt"));
        QVERIFY(Has(saved.Feats, "Power Attack") && !Has(saved.Feats, "Toughness"));
        QVERIFY(Has(saved.Inventory, "Longsword") && !Has(saved.Inventory, "Greatclub"));
        // Saving marks the present step as clean, even though more steps can still be undone.
        QVERIFY(FMain->UndoStack()->isClean());
    }

private:
    // ---- Setups

    void FighterOne() { TakeClass("Fighter", 1); }
    void FighterTwo() { TakeClass("Fighter", 2); }
    void FighterFour() { TakeClass("Fighter", 4); }
    void RangerTwo() { TakeClass("Ranger", 2); }
    void WizardOne() { TakeClass("Wizard", 1); }
    void ClericOne() { TakeClass("Cleric", 1); }
    // Climb is the first skill trained, so RaiseFirstSkill finds it in row 0 and the step is
    // called "Raise Climb".
    void FighterClimbing() {
        FighterOne();
        TrainClimb();
    }
    void FighterPowerful() {
        FighterOne();
        LearnPowerAttack();
    }
    // The sword has to be in the inventory before it can be sold or equipped. The purchase is a
    // separate step and must survive undoing the sale.
    void FighterArmed() {
        FighterOne();
        BuyLongsword();
    }

    // ---- Actions, one of each kind

    void AddFighterLevel() {
        Page(PageDefault);
        ClickRow("AvailableClasses", "Fighter");
    }
    void LowerFirstClass() {
        Page(PageDefault);
        auto* classes = Find<TDNDListBox>("Classes");
        // Row 0 is the one class held. At fighter 2 the click takes off a level and leaves the
        // class in place.
        QTest::mouseClick(classes->viewport(), Qt::LeftButton, {}, classes->DownButtonRect(0).center());
    }
    void EditSecondHitPoints() {
        Page(PageDefault);
        // Picks a value that differs from the rolled one: 2 if the roll was 1, otherwise 1. The
        // edit therefore changes the character whatever the dice gave.
        const int value = Character().LevelHitPoints(2) == 1 ? 2 : 1;
        Session().Dialogs.Then<THpEdit>([value](THpEdit& dialog) {
            dialog.findChild<QSpinBox*>("UpDown1")->setValue(value);
            dialog.findChild<QPushButton*>("Button1")->click();
        });
        // Columns count from 0, so column 1 is the second level, the one whose hit points were
        // read above. The dialog opens within this signal, which is why its handler comes first.
        emit Find<QTableWidget>("HpShow")->cellDoubleClicked(0, 1);
    }
    void ChooseDwarf() {
        Page(PageDefault);
        Choose("RaceSelector", "Dwarf");
    }
    void ChooseChaoticGood() {
        Page(PageDefault);
        Choose("Alignment", "Chaotic Good");
    }
    void ChooseFemale() {
        Page(PageDefault);
        Choose("GenderSelector", "Female");
    }
    void TypeName() {
        Page(PageDefault);
        // The letters are added to the name that is there, as nothing is selected beforehand by
        // this method.
        QTest::keyClicks(Find<QLineEdit>("Name"), "son");
    }
    void RaiseStrength() {
        Page(PageAbilities);
        auto* strength = Find<QSpinBox>("UDStr");
        // A spin box reports the new value by itself when it is set from code, so no signal has to
        // be sent by hand here.
        strength->setValue(strength->value() + 1);
    }
    void ChoosePointBuy() {
        Page(PageAbilities);
        // The entry is looked up by its text, which must match the selector word for word.
        Choose("RollSelector", "Point Buy: 28 points (Tougher)");
    }
    void RollAndAssign() {
        Page(PageAbilities);
        // The scores have to be rolled before they can be assigned, so this button comes first.
        Find<QPushButton>("Button1")->click();
        for (const char* button :
             {"StrAssignBtn", "DexAssignBtn", "ConAssignbtn", "IntAssignBtn", "WisAssignBtn", "ChaAssignBtn"})
            Find<QPushButton>(button)->click();
    }
    void ChooseLevelFourBonus() {
        Page(PageAbilities);
        // The bonus belongs to character level 4, hence the setup with a fighter of that level.
        Choose("Bonus4", "STR");
    }
    void ChooseArchery() {
        Page(PageClass);
        ClickRow("SelectableClassAbilities", "Combat style: archery");
    }
    void TrainClimb() {
        Page(PageSkills);
        ClickRow("AvailableSkills", "Climb");
    }
    void RaiseFirstSkill() {
        Page(PageSkills);
        auto* trained = Find<TDNDListBox>("TrainedSkills");
        QTest::mouseClick(trained->viewport(), Qt::LeftButton, {}, trained->UpButtonRect(0).center());
    }
    void LearnPowerAttack() {
        Page(PageFeats);
        ClickRow("FeatSelector", "Power Attack");
    }
    void LearnToughness() {
        Page(PageFeats);
        ClickRow("FeatSelector", "Toughness");
    }
    void LearnWeaponFocus() {
        Page(PageFeats);
        // The feat asks for a weapon in a dialog while the click is handled, so the answer has to
        // be in place before it.
        Answers = {"Longsword"};
        ClickRow("FeatSelector", "Weapon Focus");
    }
    void LearnBonusDodge() {
        Page(PageFeats);
        ClickRow("BonusFeatSelector", "Dodge");
    }
    void ForgetPowerAttack() {
        Page(PageFeats);
        ClickRow("LearnedFeats", "Power Attack");
    }
    void LearnElven() {
        Page(PageSpeech);
        ClickRow("LanguageSelector", "Elven");
    }
    void BuyLongsword() {
        Page(PageShop);
        // The click on the row opens a popup menu, and the purchase is made by the command in it.
        // Selling needs no command: the click on the inventory row does it.
        ClickRow("AvailableItems", "Longsword");
        itemlists::Trigger(Find<QAction>("Buyitem1"));
    }
    void SellLongsword() {
        Page(PageShop);
        ClickRow("CharInventory", "Longsword");
    }
    void EditGold() {
        Page(PageShop);
        // Prepared before the button is clicked, since the dialog is answered while the click is
        // still being handled.
        Session().Dialogs.Then<TEditMoney>([](TEditMoney& dialog) {
            dialog.findChild<QLineEdit*>("Edit3")->setText("1234");
            dialog.findChild<QPushButton*>("Button1")->click();
        });
        Find<QPushButton>("Button7")->click();
    }
    void EquipLongsword() {
        Page(PageEquip);
        ClickRow("CharInventory2", "Longsword");
        // As with buying, the click chooses the item and the command from the menu does the work.
        itemlists::Trigger(Find<QAction>("Wieldinonehand2"));
    }
    void LearnMagicMissile() {
        Page(PageSpells);
        // The list shows one spell level at a time, and Magic Missile is a level 1 spell, so its
        // row exists after this change.
        Find<QComboBox>("SpellLevelSelector")->setCurrentIndex(1);
        ClickRow("AvailableSpells", "Magic Missile");
    }
    void SpecialiseInEvocation() {
        Page(PageMagic);
        Choose("SpecializeSelect", "Evocation");
    }
    void ChooseWarDomain() {
        Page(PageMagic);
        Choose("SelDomain1", "War");
    }
    void TypeHistory() {
        Page(PageHistory);
        QTest::keyClicks(Find<QPlainTextEdit>("HistoryTxt"), "Born");
    }

    // ---- The random session

    // A random entry of a pick dialog, no custom skill, and no for anything else.
    static void AnswerAtRandom(QDialog& dialog, std::mt19937& draw) {
        // A pick dialog with entries gets a random row and is confirmed. One with an empty list,
        // and any other kind of dialog, is rejected, so no action can get stuck on a dialog.
        if (auto* select = qobject_cast<TParameterSelect*>(&dialog);
            select && select->ParameterList()->count()) {
            const int row =
                static_cast<int>(draw() % static_cast<unsigned>(select->ParameterList()->count()));
            select->ParameterList()->setCurrentRow(row);
            return dialog.findChild<QPushButton*>("Button1")->click();
        }
        dialog.reject();
    }

    // A click on a random row of a list box of the current page (nothing when it is empty).
    static void ClickAny(TDNDListBox* list, std::mt19937& draw) {
        // An empty list uses up no draw. The leading :: reaches the free function that takes a row
        // number, as the inherited member of the same name hides it inside the class.
        if (list->Count() > 0)
            ::ClickRow(list, static_cast<int>(draw() % static_cast<unsigned>(list->Count())));
    }
    static void ChooseAny(QComboBox* box, std::mt19937& draw) {
        // Returns early because the remainder below cannot be taken with a count of 0.
        if (box->count() == 0) return;
        const int index = static_cast<int>(draw() % static_cast<unsigned>(box->count()));
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    // A click on an up or down button of a random row.
    static void AdjustAny(TDNDListBox* list, std::mt19937& draw) {
        if (list->Count() == 0) return;
        const int row = static_cast<int>(draw() % static_cast<unsigned>(list->Count()));
        // The list is scrolled so that the row is visible, but it may stop short of the wanted
        // position near the end. The place on screen is therefore worked out from the real top
        // index: if row 9 is wanted and the list stops at 6, the button is in the third row below
        // the top.
        list->SetTopIndex(row);
        const int shown = row - list->TopIndex();
        // Up is chosen for two of the three remainders, so values tend to grow and the session
        // does not keep taking back what it added.
        const QRect button = draw() % 3 ? list->UpButtonRect(shown) : list->DownButtonRect(shown);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, button.center());
    }
    // Runs the command of a popup menu a click opened, if one did.
    void TriggerIfOpen(const char* menu, const char* command) {
        // The click before may have hit an empty list, or the command may not apply to the item,
        // so both are checked. The menu is hidden in either case, or it would stay open and catch
        // the next click.
        if (Find<QMenu>(menu)->isVisible() && Find<QAction>(command)->isVisible())
            itemlists::Trigger(Find<QAction>(command));
        Find<QMenu>(menu)->hide();
    }

    void RandomAction(std::mt19937& draw) {
        static const char* const classes[] = {"Fighter", "Wizard", "Cleric", "Rogue", "Ranger", "Sorcerer"};
        auto list = [this](const char* name) { return Find<TDNDListBox>(name); };
        // Twenty equally likely values, some of which share an action: 0 and 1 add a class level,
        // 7 and 8 learn or forget a feat. Changing a case or the number of draws in it alters the
        // whole session that follows from the fixed seed.
        switch (draw() % 20) {
        case 0:
        case 1:
            Page(PageDefault);
            ClickRow("AvailableClasses", classes[draw() % 6]);
            break;
        case 2:
            Page(PageDefault);
            AdjustAny(list("Classes"), draw);
            break;
        case 3:
            Page(PageDefault);
            ChooseAny(Find<QComboBox>(draw() % 2 ? "RaceSelector" : "GenderSelector"), draw);
            break;
        case 4:
            Page(PageDefault);
            ChooseAny(Find<QComboBox>("Alignment"), draw);
            break;
        case 5:
            Page(PageAbilities);
            // Gives a score from 8 to 17. It may equal the present one, in which case nothing
            // changes and no step is expected.
            Find<QSpinBox>(QString("UD") + (draw() % 2 ? "Str" : "Con"))
                ->setValue(8 + static_cast<int>(draw() % 10));
            break;
        case 6:
            Page(PageSkills);
            ChooseAny(Find<QComboBox>("ClassSelector"), draw);
            // One draw decides between learning a new skill and changing the rank of a trained
            // one.
            draw() % 2 ? ClickAny(list("AvailableSkills"), draw) : AdjustAny(list("TrainedSkills"), draw);
            break;
        case 7:
        case 8:
            Page(PageFeats);
            // Learning is twice as likely as forgetting, so there is usually something to forget.
            // The language and spell cases are weighted in the same way.
            ClickAny(list(draw() % 3 ? "FeatSelector" : "LearnedFeats"), draw);
            break;
        case 9:
            Page(PageFeats);
            ClickAny(list("BonusFeatSelector"), draw);
            break;
        case 10:
            Page(PageSpeech);
            ClickAny(list(draw() % 3 ? "LanguageSelector" : "LearnedLanguages"), draw);
            break;
        case 11:
            Page(PageShop);
            ClickAny(list("AvailableItems"), draw);
            TriggerIfOpen("MnuBuy", "Buyitem1");
            break;
        case 12:
            Page(PageShop);
            ClickAny(list("CharInventory"), draw);
            break;
        case 13:
            Page(PageEquip);
            ClickAny(list("CharInventory2"), draw);
            TriggerIfOpen("MnuUnEquipped", "Wieldinonehand2");
            break;
        case 14:
            Page(PageEquip);
            ClickAny(list("CharEquippedGear"), draw);
            break;
        case 15:
            Page(PageSpells);
            // The class is drawn before the list is used, because the lists show the spells of the
            // selected class.
            ChooseAny(Find<QComboBox>("ClassSelector"), draw);
            ClickAny(list(draw() % 3 ? "AvailableSpells" : "TrainedSpells"), draw);
            break;
        case 16:
            Page(PageMagic);
            ChooseAny(Find<QComboBox>(draw() % 2 ? "SelDomain1" : "SpecializeSelect"), draw);
            break;
        case 17:
            Page(PageClass);
            ClickAny(list(draw() % 2 ? "SelectableClassAbilities" : "ChosenClassAbilities"), draw);
            break;
        case 18: {
            Page(PageGoals);
            auto* goals = Find<QPlainTextEdit>("Goals");
            // The focus is put into the field as a user would do it. Typing steps end when the
            // focus leaves, so letters typed on separate visits can become separate steps.
            goals->setFocus();
            QTest::keyClicks(goals, QString(QChar('a' + static_cast<int>(draw() % 26))));
            break;
        }
        default:
            Page(PageAbilities);
            Choose("Bonus4", "DEX");
            break;
        }
        ShowUnmetRequirement("");
    }

    // ---- Helpers

    void TakeClass(const char* name, int levels) {
        // Expects a character without levels, because the total is compared with the levels added
        // here. The levels come from clicks, one per level, so they pass through the same path as
        // a user's and land on the undo stack, followed by the two ability changes.
        Page(PageDefault);
        for (int level = 0; level < levels; ++level)
            ClickRow("AvailableClasses", name);
        QCOMPARE(Character().CharacterLevel(), levels);
        // Strong and quick enough for the feats the cases take.
        Page(PageAbilities);
        Find<QSpinBox>("UDStr")->setValue(15);
        Find<QSpinBox>("UDDex")->setValue(14);
    }
    // The character in the form in which it is saved. This is what makes it comparable with a file
    // read by ReadAll as well as with an earlier snapshot.
    std::string Bytes() { return Character().FileBytes(); }
    // The text of an Edit menu command as the opened menu shows it.
    QString MenuText(const char* command) {
        // The signal tells the window that the menu is about to open, and the command's text is
        // read after it. Reading without the signal could return a text from before the last step.
        emit Find<QMenu>("EditMenu1")->aboutToShow();
        return Find<QAction>(command)->text();
    }
    // Runs the command without opening the menu, so the tests can repeat it quickly.
    void Edit(const char* command) { Find<QAction>(command)->trigger(); }

    // The page driver looks its widgets up in this window. It is asked for through a method, not
    // stored, so the driver follows whatever window the fixture holds at the time.
    QWidget* Window() override { return FMain.get(); }
    using TPageDriver::Find;
};

// Here too the .moc include has to follow the class, because the slots that Qt calls are declared
// in this source file.
VESSMARK_GUI_TEST(UndoTest);
#include "UndoTest.moc"

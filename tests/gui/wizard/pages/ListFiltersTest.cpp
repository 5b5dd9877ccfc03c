// The filters above the pages' long lists, "Only what I can take", the Ctrl+F and keyboard paths
// into them, and the list control as assistive tools read it, on the shipped core rules campaign
// with a human fighter 1 (Str 14).
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QtTest>
#include <memory>

#include "gui/common/AnsiText.h"
#include "gui/widgets/DNDListAccessible.h"
#include "gui/widgets/DNDListBox.h"
#include "gui/wizard/pages/PageDriver.h"
#include "gui/wizard/pages/PagesFixture.h"
#include "model/Feats.h"
#include "model/Skills.h"
#include "model/TextSearch.h"
#include "support/gui/GuiSession.h"

// Each test opens a wizard page through its navigation button, works a filter field or check box,
// and compares the rows the list then shows with those expected. Widgets are found by object name:
// a list's filter field, count label and check box carry the list's name followed by "Filter",
// "FilterCount" and "OnlyTakeable". A fresh window and fighter are built before every test and
// taken down after it, while the program folder is made once for all. Dialogs are answered from
// the Answers queue, so a test has to fill it before the click that opens one.
class ListFiltersTest : public QObject, private TPagesFixture, private TPageDriver {
    Q_OBJECT
private slots:
    // The shipped campaign replaces the fixture's small one, because the tests name its feats,
    // spells and classes and count its rows.
    void initTestCase() { FProgram = Session().MakeProgram("filters", CopyCoreRules); }
    // The order matters: Character() reaches through the main window, so nothing can be set on it
    // before Start. A dialog that opens with no answer queued is cancelled by Answer.
    void init() {
        ResetGlobals();
        Start();
        Session().Dialogs.Otherwise([this](QDialog& dialog) { Answer(dialog); });
        // All six abilities get 14, before Give, whose closing UpdateAll then refreshes the window
        // with these scores in place.
        for (int32_t i = 0; i < 6; ++i)
            Character().BaseValues.Abilities.SetBase(i, 14);
        Give("Fighter", 1);
    }
    // An answer left over by one test would otherwise be handed to the first dialog of the next.
    void cleanup() {
        Answers.clear();
        Stop();
    }

    // The page travels as an int because Page takes an index into its button table. The expected
    // rows are compared as a list, so their order counts too.
    void typedWordsNarrowTheList_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("name") << int(PageFeats) << "FeatSelector"
                              << "cleave" << QStringList{"Cleave", "Great Cleave"};
        // Extra spaces, capitals and reversed word order must not matter, yet both words must be
        // found: "Cleave" alone drops out and only "Great Cleave" is left.
        QTest::newRow("words anywhere, any case") << int(PageFeats) << "FeatSelector"
                                                  << "  CLEAVE   great " << QStringList{"Great Cleave"};
        // The name "Diehard" does not contain "stable", so this row can only be found through its
        // other text.
        QTest::newRow("description") << int(PageFeats) << "FeatSelector"
                                     << "stable" << QStringList{"Diehard"};
        // An accented letter in the typed text has to match the plain letter in the name.
        QTest::newRow("accent typed")
            << int(PageFeats) << "FeatSelector" << QString::fromUtf8("DIÉHARD") << QStringList{"Diehard"};
        // An empty result is a valid one: no rows, and a count that starts with 0.
        QTest::newRow("no match") << int(PageFeats) << "FeatSelector"
                                  << "zzyzx" << QStringList{};
        QTest::newRow("bonus feats") << int(PageFeats) << "BonusFeatSelector"
                                     << "initiative" << QStringList{"Improved Initiative"};
        QTest::newRow("skills") << int(PageSkills) << "AvailableSkills"
                                << "jump" << QStringList{"Jump"};
        QTest::newRow("languages, by description") << int(PageSpeech) << "LanguageSelector"
                                                   << "dwarves" << QStringList{"Dwarven"};
        QTest::newRow("classes") << int(PageDefault) << "AvailableClasses"
                                 << "theurge" << QStringList{"Mystic Theurge"};
    }
    // The count says how many rows of the list are shown; Escape brings every row back.
    void typedWordsNarrowTheList() {
        QFETCH(int, page);
        QFETCH(QString, list);
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        Page(page);
        auto* box = Find<TDNDListBox>(list);
        auto* field = Find<QLineEdit>(list + "Filter");
        // ListCount is the number of rows without the filter and Count the number shown; they are
        // equal as long as nothing is typed.
        const int32_t all = box->ListCount();
        QCOMPARE(box->Count(), all);
        // Both figures are taken once the page is open, so that the comparison at the end measures
        // the typing and the Escape alone.
        const int refreshes = FMain->RefreshCount();
        const int32_t learned = Character().Feats.Count();
        field->setFocus();
        // The keys arrive one by one, so the list is filtered through every prefix before the
        // final text is compared.
        QTest::keyClicks(field, typed);
        QCOMPARE(Names(qPrintable(list)), shown);
        QCOMPARE(Label(list + "FilterCount")->text(), QString("%1 of %2").arg(shown.size()).arg(all));
        QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(field->text().isEmpty());
        QCOMPARE(box->Count(), all);
        // Both places of the text are filled by the same number, since every row is back.
        QCOMPARE(Label(list + "FilterCount")->text(), QString("%1 of %1").arg(all));
        // Filtering is looking, not changing: no refresh, nothing learned.
        QCOMPARE(FMain->RefreshCount(), refreshes);
        QCOMPARE(Character().Feats.Count(), learned);
    }

    // Clearing the filter puts the list back where it stood, scrolled and focused as before.
    void clearingRestoresThePosition() {
        Page(PageFeats);
        auto* box = Find<TDNDListBox>("FeatSelector");
        // Row 60 with row 55 on top leaves the selection inside the view but away from both ends,
        // so a list simply reset to its start would fail. The top row is set last, so that
        // selecting cannot scroll it away.
        box->SetItemIndex(60);
        box->SetTopIndex(55);
        auto* field = Find<QLineEdit>("FeatSelectorFilter");
        field->setFocus();
        QTest::keyClicks(field, "weapon");
        // The filtered list starts at its top, which proves that the 55 found after Escape was
        // restored and not just left untouched.
        QCOMPARE(box->TopIndex(), 0);
        QTest::keyClick(field, Qt::Key_Escape);
        QCOMPARE(box->TopIndex(), 55);
        QCOMPARE(box->ItemIndex(), 60);
    }

    // A filter stays through the page's refreshes, and a click on a filtered row takes that row's
    // feat, on both feat lists.
    void theFilterStaysAndClicksTakeTheRowShown() {
        Page(PageFeats);
        Find<QLineEdit>("FeatSelectorFilter")->setText("weapon");
        Find<QLineEdit>("BonusFeatSelectorFilter")->setText("initiative");
        // This leaves for the base page and presses + on the first class row, the fighter, so the
        // filters have to survive both a page change and a new level.
        RaiseClass();
        QCOMPARE(Character().CharacterLevel(), 2);
        Page(PageFeats);
        QCOMPARE(Find<QLineEdit>("FeatSelectorFilter")->text(), QString("weapon"));
        const QStringList weapons = Names("FeatSelector");
        QVERIFY(weapons.contains("Weapon Focus"));
        // The names alone do not tell why a row is shown, as a description may hold the word. Each
        // feat is therefore looked up and put to the same text filter again.
        for (const QString& name : weapons) {
            const TBaseFeat* feat = FWorld->FindFeat(ToAnsi(name));
            QVERIFY2(TTextFilter("weapon").Matches(*feat), qPrintable(name));
        }
        // Weapon Focus asks for a weapon, so the answer is queued before the click; the learned
        // feat then carries it in brackets.
        Answers = {"Longsword"};
        ClickRow("FeatSelector", "Weapon Focus");
        QCOMPARE(Names("LearnedFeats"), QStringList{"Weapon Focus (Longsword)"});
        // The click finds its row by name in the filtered list, where its index differs from the
        // one in the full list.
        ClickRow("BonusFeatSelector", "Improved Initiative");
        QCOMPARE(Names("BonusFeatsLearned"), QStringList{"Improved Initiative"});
    }

    // The spells page's school and level filters and the typed words narrow the list together.
    void thePagesOwnFiltersWorkWithTheWords() {
        Give("Wizard", 1);
        Choose("ClassSelector", "Wizard");
        Page(PageSpells);
        Choose("SpellLevelSelector", "1");
        auto* box = Find<TDNDListBox>("AvailableSpells");
        // Read before any word is typed, this is the set that the filtered rows must be a smaller
        // part of.
        const QStringList levelOne = Names("AvailableSpells");
        Find<QLineEdit>("AvailableSpellsFilter")->setText("ray");
        const QStringList rays = Names("AvailableSpells");
        QVERIFY(rays.contains("Ray of Enfeeblement") && rays.size() < levelOne.size());
        for (const QString& name : rays)
            QVERIFY2(levelOne.contains(name), qPrintable(name));
        // The total is that of the chosen level, not of all spells: the page's own selectors
        // decide what the list holds, and the words narrow only that.
        QCOMPARE(Label("AvailableSpellsFilterCount")->text(),
                 QString("%1 of %2").arg(rays.size()).arg(levelOne.size()));
        // Changing the level fills the list anew, and the words must apply to the new rows without
        // being typed again.
        Choose("SpellLevelSelector", "0");
        QCOMPARE(Find<QLineEdit>("AvailableSpellsFilter")->text(), QString("ray"));
        QVERIFY(Names("AvailableSpells").contains("Ray of Frost"));
        for (int32_t i = 0; i < box->Count(); ++i)
            QVERIFY(TTextFilter("ray").Matches(*box->Item(i)));
        // Without this check a filter that let everything through could pass unnoticed.
        QVERIFY(box->Count() < box->ListCount());
        QCOMPARE(Label("AvailableSpellsFilterCount")->text(),
                 QString("%1 of %2").arg(box->Count()).arg(box->ListCount()));
    }

    // A fighter 1 sees Cleave only once Power Attack is learned; the choice is remembered.
    void onlyWhatICanTakeOnFeats() {
        Page(PageFeats);
        auto* only = Find<QCheckBox>("FeatSelectorOnlyTakeable");
        QVERIFY(!only->isChecked());
        QVERIFY(Names("FeatSelector").contains("Cleave"));
        only->click();
        QVERIFY(!Names("FeatSelector").contains("Cleave"));
        QVERIFY(Names("FeatSelector").contains("Power Attack"));
        // Cleave is already hidden by the check box, so its name finds nothing. The total stays at
        // 110, which shows that the check box hides rows without making the list itself shorter.
        Find<QLineEdit>("FeatSelectorFilter")->setText("cleave");
        QCOMPARE(Label("FeatSelectorFilterCount")->text(), QString("0 of 110"));
        // The words must go first, or the Power Attack row would not be there to click.
        Find<QLineEdit>("FeatSelectorFilter")->clear();
        ClickRow("FeatSelector", "Power Attack");
        QVERIFY(Names("FeatSelector").contains("Cleave"));
        // Learning one feat opens only what depends on it alone; Great Cleave still lacks a
        // requirement.
        QVERIFY(!Names("FeatSelector").contains("Great Cleave"));
        QVERIFY(QSettings("Vessmark3e").value("OnlyTakeable/FeatSelector").toBool());
        // The window is rebuilt without ResetGlobals in between, so the new one can know the
        // choice only from the stored setting.
        Stop();
        Start();
        QVERIFY(Find<QCheckBox>("FeatSelectorOnlyTakeable")->isChecked());
        // The choice is kept for each list by its own name, so the other feat list stays
        // unchecked.
        QVERIFY(!Find<QCheckBox>("BonusFeatSelectorOnlyTakeable")->isChecked());
    }

    // A class is shown when a click would add its level; asking says nothing to the user.
    void onlyWhatICanTakeOnClasses() {
        Page(PageDefault);
        // A refusal is put on display first, so that the test can see whether checking the classes
        // overwrites or clears it.
        ShowUnmetRequirement("an earlier refusal");
        Find<QCheckBox>("AvailableClassesOnlyTakeable")->click();
        const QStringList shown = Names("AvailableClasses");
        QVERIFY(shown.contains("Fighter") && shown.contains("Wizard"));
        QVERIFY(!shown.contains("Arcane Archer") && !shown.contains("Mystic Theurge"));
        // Trying out a class may raise messages or questions when a user clicks it, but none may
        // reach the user while the list is only being filtered.
        QVERIFY(FUi.Messages.empty());
        QVERIFY(FUi.Questions.empty());
        QCOMPARE(Label("HintText")->text(), QString("an earlier refusal"));
        QVERIFY(HintPanel().Visible);
    }

    // Ctrl+F goes to the page's filter; Down goes on into the list and Enter takes the row.
    void theKeyboardReachesFilterAndList() {
        Page(PageFeats);
        // Keyboard focus is only reported for an active window, so the test waits for that before
        // sending keys.
        FMain->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FMain.get()));
        // The shortcut is sent to the window and not to the field, as it has to work wherever the
        // focus is.
        QTest::keyClick(FMain.get(), Qt::Key_F, Qt::ControlModifier);
        auto* field = Find<QLineEdit>("FeatSelectorFilter");
        QCOMPARE(QApplication::focusWidget(), field);
        QTest::keyClicks(field, "dodge bonus");
        // Kept before Enter is pressed, because taking a feat may change the list.
        const QStringList shown = Names("FeatSelector");
        QVERIFY(shown.contains("Dodge") && shown.contains("Mobility"));
        QTest::keyClick(field, Qt::Key_Down);
        auto* box = Find<TDNDListBox>("FeatSelector");
        QCOMPARE(QApplication::focusWidget(), box);
        QCOMPARE(box->ItemIndex(), 0);
        // Down in the field has already selected row 0, so this one moves to row 1, which is why
        // shown[1] is the feat learned.
        QTest::keyClick(box, Qt::Key_Down);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(Names("LearnedFeats"), QStringList{shown[1]});
    }

    // Each row lists the object names in the order the focus must visit them, with the first one
    // focused by the test itself.
    void tabFollowsTheReadingOrder_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("base") << int(PageDefault)
                              << QStringList{"Name",
                                             "SpeedButton7",
                                             "RaceSelector",
                                             "SpeedButton8",
                                             "Alignment",
                                             "SpeedButton9",
                                             "GenderSelector",
                                             "SpeedButton1",
                                             "SpeedButton10",
                                             "AvailableClassesFilter",
                                             "AvailableClassesOnlyTakeable",
                                             "AvailableClasses",
                                             "Classes"};
        // This page has no "OnlyTakeable" check box, so Tab goes from the filter straight to the
        // list.
        QTest::newRow("skills") << int(PageSkills)
                                << QStringList{"CrossClass", "AvailableSkillsFilter", "AvailableSkills",
                                               "TrainedSkills", "CombinedTrainedSkills"};
        QTest::newRow("feats")
            << int(PageFeats)
            << QStringList{"FeatSelectorFilter", "FeatSelectorOnlyTakeable", "FeatSelector",
                           "LearnedFeats",       "BonusFeatSelectorFilter",  "BonusFeatSelectorOnlyTakeable",
                           "BonusFeatSelector",  "BonusFeatsLearned",        "FreeFeats"};
        QTest::newRow("speech") << int(PageSpeech)
                                << QStringList{"LanguageSelectorFilter", "LanguageSelector",
                                               "LearnedLanguages"};
    }
    // Tab goes through each page's controls as they are read: row by row, left to right.
    void tabFollowsTheReadingOrder() {
        QFETCH(int, page);
        QFETCH(QStringList, order);
        Page(page);
        FMain->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FMain.get()));
        Find<QWidget>(order.first())->setFocus(Qt::TabFocusReason);
        QStringList visited{QApplication::focusWidget()->objectName()};
        // The number of steps is bound by the expected list, so a focus that stands still ends in
        // a failed comparison and not in an endless loop. Each Tab goes to whichever widget has
        // the focus by then.
        while (visited.size() < order.size()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, order);
    }

    // The Feats page read as a screen reader reads it: one item per row, its name and states, and a
    // focus event as the arrow keys move.
    void theFeatListIsAccessible() {
        std::vector<int> focused;
        auto* box = Find<TDNDListBox>("FeatSelector");
        // Only focus events of this list are kept, as row indexes. The observer is in place before
        // the page opens, so a stray event from opening or focusing would show up in the
        // comparison too.
        SetListEventObserver([&focused, box](QAccessibleEvent& event) {
            if (event.type() == QAccessible::Focus && event.object() == box) focused.push_back(event.child());
        });
        Page(PageFeats);
        FMain->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FMain.get()));
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(box);
        QVERIFY(list);
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->childCount(), box->Count());
        const QStringList names = Names("FeatSelector");
        // Child i must stand for shown row i in both directions, and a feat that cannot be taken
        // is read as disabled instead of being left out.
        for (int i = 0; i < list->childCount(); ++i) {
            QAccessibleInterface* row = list->child(i);
            QCOMPARE(row->role(), QAccessible::ListItem);
            QCOMPARE(row->text(QAccessible::Name), names[i]);
            QCOMPARE(row->state().disabled, bool(box->Item(i)->Unavailable));
            QCOMPARE(list->indexOfChild(row), i);
            QCOMPARE(row->parent(), list);
        }
        QVERIFY(list->child(names.indexOf("Cleave"))->state().disabled);
        QVERIFY(!list->child(names.indexOf("Power Attack"))->state().disabled);

        // No row is selected yet, so the first Down goes to row 0 and the second to row 1, giving
        // exactly the events 0 and 1.
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down);
        QTest::keyClick(box, Qt::Key_Down);
        // The observer holds a reference to the local vector, so it is removed before that goes
        // out of scope.
        SetListEventObserver(nullptr);
        QCOMPARE(focused, (std::vector<int>{0, 1}));
        QVERIFY(list->child(1)->state().focused);
        QCOMPARE(list->focusChild(), list->child(1));

        // The press action takes the feat, as Enter does.
        QAccessibleInterface* power = list->child(names.indexOf("Power Attack"));
        power->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(Names("LearnedFeats"), QStringList{"Power Attack"});
    }

    // Annotations and the number column are read as description and value; the adjusters are the
    // increase and decrease actions.
    void rowsTellTheirAnnotationsAndNumbers() {
        Page(PageSkills);
        ClickRow("AvailableSkills", "Climb");
        auto* trained = Find<TDNDListBox>("TrainedSkills");
        // Climb is the only trained skill, hence child 0. The same interface is read again after
        // each action, so it must follow the row's current value: 1, then 2, then 1.
        QAccessibleInterface* climb = QAccessible::queryAccessibleInterface(trained)->child(0);
        QCOMPARE(climb->text(QAccessible::Name), QString("Climb"));
        QCOMPARE(climb->text(QAccessible::Value), QString("1"));
        QAccessibleActionInterface* actions = climb->actionInterface();
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::increaseAction()));
        actions->doAction(QAccessibleActionInterface::increaseAction());
        QCOMPARE(climb->text(QAccessible::Value), QString("2"));
        actions->doAction(QAccessibleActionInterface::decreaseAction());
        QCOMPARE(climb->text(QAccessible::Value), QString("1"));

        Give("Wizard", 1);
        Choose("ClassSelector", "Wizard");
        Page(PageSpells);
        Choose("SpellLevelSelector", "1");
        QAccessibleInterface* spells =
            QAccessible::queryAccessibleInterface(Find<TDNDListBox>("AvailableSpells"));
        // The loop below would pass on an empty list without checking anything.
        QVERIFY(spells->childCount() > 0);
        // The school is cut to four letters, a capital and three small ones: "Level 1, Evoc"
        // matches, while the full "Level 1, Evocation" does not.
        const QRegularExpression annotation("^Level 1, [A-Z][a-z]{3}$");
        for (int i = 0; i < spells->childCount(); ++i)
            QVERIFY2(annotation.match(spells->child(i)->text(QAccessible::Description)).hasMatch(),
                     qPrintable(spells->child(i)->text(QAccessible::Description)));
    }

private:
    // Read anew at each call, so lookups reach the new window after a Stop and Start. Both base
    // classes have a Find, and the using declaration settles on the driver's.
    QWidget* Window() override { return FMain.get(); }
    using TPageDriver::Find;
};

// Q_OBJECT is used in a source file here, so the generated moc code has to be included after the
// class.
VESSMARK_GUI_TEST(ListFiltersTest);
#include "ListFiltersTest.moc"

/*
 * Drives the affect editor window over a small campaign built afresh for each test, and checks
 * both what the window shows and what it stores in the edited object. The editing calls return
 * only once the window is closed, so a test first queues a function for each dialog it expects, in
 * the order they will open, and only then makes the call. The queued function finds the widgets by
 * object name, works them and closes the window. Dialogs opened from inside the window, such as
 * pick lists or a class ability editor, are answered from functions queued the same way.
 * Afterwards the test reads the campaign's own objects to see what stayed.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>
#include <functional>

#include "campaign/World.h"
#include "campaign/editor/AffectEditor.h"
#include "gui/dialogs/Group.h"
#include "gui/dialogs/ParameterSelect.h"
#include "gui/editor/AffectEditor.h"
#include "gui/editor/ClassAbilityEditor.h"
#include "gui/editor/EditedCampaign.h"
#include "gui/editor/EditorDriving.h"
#include "gui/widgets/DNDListBox.h"
#include "gui/wizard/pages/RowClicks.h"
#include "model/Classes.h"
#include "model/Feats.h"
#include "model/Languages.h"
#include "model/Skills.h"
#include "model/Weapons.h"
#include "support/gui/GuiSession.h"

namespace {
using TAct = std::function<void(TAffectEditor&)>;

// A grid cell edited as its editor commits it.
void TypeCell(QWidget& window, const char* grid, int column, int row, const QString& text) {
    // The helper takes the column first, but QTableWidget::item takes the row first: "SpellGrid",
    // 3, 0 means column 3, row 0. The cell must already have an item, because item() gives null
    // for a cell without one.
    Child<QTableWidget>(window, grid)->item(row, column)->setText(text);
}

// The visible pages' object names, in tab order.
QStringList VisiblePages(QWidget& window) {
    // Hidden pages keep their index and still count in count(), so each one is asked whether its
    // tab is visible.
    auto* tabs = Child<QTabWidget>(window, "PageControl1");
    QStringList pages;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->isTabVisible(i)) pages << tabs->widget(i)->objectName();
    return pages;
}
QString CurrentPage(QWidget& window) {
    return Child<QTabWidget>(window, "PageControl1")->currentWidget()->objectName();
}

// The next pick dialog: `offered` gets what it lists; the entries named in `chosen` are picked.
void Pick(const QStringList& chosen, QStringList* offered = nullptr) {
    // The function runs later, when the dialog opens, so `chosen` is captured by value, while the
    // list behind `offered` must outlive the dialog. Texts are appended to `offered`, not
    // replaced. A name in `chosen` that the dialog does not list is passed over, so tests compare
    // `offered` or the resulting list as well. An empty `chosen` confirms the dialog with nothing
    // selected.
    Session().Dialogs.Then<TParameterSelect>([chosen, offered](TParameterSelect& select) {
        QListWidget* list = select.ParameterList();
        list->clearSelection();
        for (int i = 0; i < list->count(); ++i) {
            if (offered) *offered << list->item(i)->text();
            list->item(i)->setSelected(chosen.contains(list->item(i)->text()));
        }
        Click(select, "Button1");
    });
}

// Works for any list that iterates over pointers to named objects. The order is kept, so a
// comparison with the result checks the order of the entries too.
template <class List> QStringList Names(const List& list) {
    QStringList names;
    for (const auto* entry : list)
        names << QString::fromStdString(entry->GetName());
    return names;
}
} // namespace

// The affect editor over a small campaign of the test's own, driven as the game master would.
class AffectEditorTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this before each test function and again before each data row, so no row sees
    // what an earlier one stored.
    void init() {
        Session().Reset();
        FWorld = std::make_unique<TWorld>();
        TWorld& w = *FWorld;
        // The number is the weapon's group, which the three group buttons go by: "Button5" adds
        // group 0 (Club, Dagger), "Button6" group 1 (Longsword, Battleaxe) and "Button7" group 2
        // (Bastard Sword). The order matters as well, since the expected lists follow the order of
        // creation here.
        const std::pair<const char*, int> weapons[] = {
            {"Club", 0}, {"Longsword", 1}, {"Battleaxe", 1}, {"Bastard Sword", 2}, {"Dagger", 0}};
        for (const auto& [name, group] : weapons)
            w.FindOrCreateWeapon(name)->Category = group;
        w.FindOrCreateSkill("Climb");
        // With sub-skills set, the skill is offered as "Craft (Alchemy)" and "Craft
        // (Weaponsmithing)" and not as plain "Craft", while Climb has none and is offered under
        // its own name.
        w.FindOrCreateSkill("Craft")->SubSkills = {"Alchemy", "Weaponsmithing"};
        // Alertness comes first because the list tests use it as the entry already present.
        // Toughness is the feat being edited, and it is still expected among the feats offered for
        // its own lists.
        for (const char* feat : {"Alertness", "Dodge", "Toughness"})
            w.FindOrCreateFeat(feat);
        for (const char* language : {"Common", "Elven"})
            w.FindOrCreateLanguage(language);
        FFeat = w.FindFeat("Toughness");
        FClass = w.FindOrCreateClass("Fighter");
        // The editor calls are passed only the object, not its campaign, so the campaign has to be
        // set before any window opens.
        SetEditedCampaign(FWorld.get());
    }
    // The campaign pointer is cleared before the checks because a failing QVERIFY2 returns at
    // once. The world itself lives on until the next init() replaces it, and by then nothing is
    // set to point at it.
    void cleanup() {
        SetEditedCampaign(nullptr);
        QVERIFY2(Session().Dialogs.AllAnswered(), "a dialog the test waited for did not open");
        QCOMPARE(Session().Dialogs.Unexpected, QStringList());
    }

    // Number fields store 0 for what is no whole number; a grid cell that is none stops the store
    // there, says why and keeps the window open, and what was stored before it stays stored.
    void lettersInFieldsAndGrids_data() {
        // Both ways of closing must store, and refuse to store, in the same way, so the whole test
        // runs once for each.
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Ok") << false;
        QTest::newRow("close box") << true;
    }
    void lettersInFieldsAndGrids() {
        QFETCH(bool, closeBox);
        TOtherPoints& points = FFeat->OtherPoints;
        // Starts at 4 so that the 0 found later proves "four" was stored as 0, and not that the
        // field was left alone.
        points.SetSkillPoints(4);
        // Set only when the window function gets past the first attempt to close. A QCOMPARE that
        // fails inside the lambda leaves the lambda and not the test, so the check after Open also
        // notices a function that never got that far.
        bool keptOpen = false;
        Open(*FFeat, [&](TAffectEditor& window) {
            // The entries follow the order of the store: "Edit10" holds the skill points, "Edit13"
            // the hit points, and the AttackRoll cell in row 1 the damage. In SpellGrid the column
            // is the spell level, row 0 the arcane value and row 1 the known arcane value. The bad
            // cell for level 3 therefore comes before the good one for level 5, which must stay
            // unstored for now.
            Type(Child<QLineEdit>(window, "Edit10"), "four");
            Type(Child<QLineEdit>(window, "Edit13"), "3");
            TypeCell(window, "AttackRoll", 1, 1, "2");
            TypeCell(window, "SpellGrid", 3, 0, "x1");
            TypeCell(window, "SpellGrid", 5, 1, "4");
            if (closeBox)
                window.close();
            else
                Click(window, "Button1");
            // A refused close leaves the window visible, whether it came from the button or from
            // the close box.
            keptOpen = window.isVisible();
            QCOMPARE(Session().Ui.Messages, std::vector<std::string>{"'x1' is not a valid integer value"});
            // The window turns to the page and column of the offending cell, so the user sees what
            // the message is about.
            QCOMPARE(CurrentPage(window), QString("Magic"));
            QCOMPARE(Child<QTableWidget>(window, "SpellGrid")->currentColumn(), 3);
            // Stored before the cell; the cell and what follows it not yet.
            QCOMPARE(points.SkillPoints(), 0);
            QCOMPARE(points.HitPoints(), 3);
            QCOMPARE(points.GetDamage(1), 2);
            QCOMPARE(points.GetArcane(3), 0);
            QCOMPARE(points.GetKnownArcane(5), 0);
            // With the cell corrected, the second close must store everything, including the 4 for
            // level 5 that the first attempt did not reach.
            TypeCell(window, "SpellGrid", 3, 0, "1");
            if (closeBox)
                window.close();
            else
                Click(window, "Button1");
            QVERIFY(!window.isVisible());
        });
        QVERIFY(keptOpen);
        QCOMPARE(points.GetArcane(3), 1);
        QCOMPARE(points.GetKnownArcane(5), 4);
        // Still the one message from the first attempt: the second close had nothing to complain
        // about.
        QCOMPARE(Session().Ui.Messages.size(), size_t(1));
    }

    // "Add Martial" adds each martial weapon once however often pressed; the inverted list holds
    // every campaign weapon the automatic list does not.
    void weaponsByGroupAndInvertedList_data() {
        // `buttons` are clicked in order; `automatic` and `trainable` are what the two lists must
        // show afterwards, in that order. "Button8" builds the inverted list and so comes last in
        // every row.
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("automatic");
        QTest::addColumn<QStringList>("trainable");
        const QStringList all{"Club", "Longsword", "Battleaxe", "Bastard Sword", "Dagger"};
        QTest::newRow("inverted with no automatic weapons") << QStringList{"Button8"} << QStringList{} << all;
        QTest::newRow("Add Martial twice")
            << QStringList{"Button6", "Button6", "Button8"} << QStringList{"Longsword", "Battleaxe"}
            << QStringList{"Club", "Bastard Sword", "Dagger"};
        // Each group is appended in campaign order: "Button5" gives Club and Dagger, then
        // "Button7" adds Bastard Sword behind them, leaving Longsword and Battleaxe for the
        // inverted list.
        QTest::newRow("Simple then Exotic")
            << QStringList{"Button5", "Button7", "Button8"} << QStringList{"Club", "Dagger", "Bastard Sword"}
            << QStringList{"Longsword", "Battleaxe"};
    }
    void weaponsByGroupAndInvertedList() {
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, automatic);
        QFETCH(QStringList, trainable);
        // Dagger is trainable from the start, to show that inverting replaces the list instead of
        // adding to it. In the first row Dagger appears once, in its campaign place at the end; in
        // the last row it is automatic and must be gone from the trainable weapons.
        FFeat->TrainableWeapons.Add(FWorld->FindWeapon("Dagger"));
        Open(*FFeat, [&](TAffectEditor& window) {
            for (const QString& button : buttons)
                Click(window, qPrintable(button));
            QCOMPARE(RowNames(Child<TDNDListBox>(window, "FreeWeapons")), automatic);
            QCOMPARE(RowNames(Child<TDNDListBox>(window, "SelectableWeapons")), trainable);
            Click(window, "Button1");
        });
        QCOMPARE(Names(FFeat->AutomaticWeapons), automatic);
    }

    // A skill with sub-skills is offered once per sub-skill, and only the ones not yet in the list;
    // the ranks are set with the list's adjusters.
    void automaticSkillsWithSubSkills() {
        // Filled by the queued picks while the window is open and compared after it closes.
        QStringList first, second, removable;
        Open(
            *FFeat,
            [&](TAffectEditor& window) {
                auto* list = Child<TDNDListBox>(window, "FreeSkills");
                window.ShowPage("Skills");
                Click(window, "Button18");
                QCOMPARE(RowNames(list), QStringList{"Craft (Alchemy)"});
                QVERIFY(list->ShowNumberColumn() && list->ShowButtons());
                // The adjuster's rectangle is in viewport coordinates, and a scroll area gets its
                // mouse events through the viewport, so the click goes there and not to the list
                // box itself. The Skills page is shown beforehand so that the row is on screen.
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->UpButtonRect(0).center());
                // Read while the window is still open: the adjuster changes the object's own entry
                // at once, without waiting for "Button1".
                QCOMPARE(FFeat->Skills[0]->Ranks, 2.0);
                Click(window, "Button18");
                Click(window, "Button19");
                QCOMPARE(list->Count(), 0);
                Click(window, "Button1");
            },
            [&] {
                // One answer per click, in the order of the clicks: add, add again, remove.
                Pick({"Craft (Alchemy)"}, &first);
                Pick({}, &second); // nothing picked: nothing changes
                Pick({"Craft (Alchemy)"}, &removable);
            });
        QCOMPARE(first, (QStringList{"Climb", "Craft (Alchemy)", "Craft (Weaponsmithing)"}));
        // Only the sub-skill already in the list drops out of the offer; the other sub-skill of
        // Craft stays.
        QCOMPARE(second, (QStringList{"Climb", "Craft (Weaponsmithing)"}));
        QCOMPARE(removable, QStringList{"Craft (Alchemy)"});
        QCOMPARE(FFeat->Skills.Count(), 0);
    }

    // Add offers only what the list lacks, Remove what it holds; each list is the object's own.
    void addAndRemoveListEntries_data() {
        // `list`, `add` and `remove` are the object names of a list box and its two buttons.
        // `offered` is what Add must list: all campaign objects of that kind but the first, in
        // campaign order.
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("add");
        QTest::addColumn<QString>("remove");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("selectable feats") << "SelectableFeats"
                                          << "Button13"
                                          << "Button14" << QStringList{"Dodge", "Toughness"};
        QTest::newRow("bonus feats") << "BonusFeats"
                                     << "Button3"
                                     << "Button15" << QStringList{"Dodge", "Toughness"};
        QTest::newRow("automatic feats") << "FreeFeats"
                                         << "Button16"
                                         << "Button17" << QStringList{"Dodge", "Toughness"};
        QTest::newRow("automatic languages") << "FreeLanguages"
                                             << "Button11"
                                             << "Button12" << QStringList{"Elven"};
        QTest::newRow("selectable languages") << "BonusLanguages"
                                              << "Button9"
                                              << "Button10" << QStringList{"Elven"};
        QTest::newRow("automatic weapons")
            << "FreeWeapons"
            << "Button20"
            << "Button21" << QStringList{"Longsword", "Battleaxe", "Bastard Sword", "Dagger"};
        QTest::newRow("trainable weapons")
            << "SelectableWeapons"
            << "Button22"
            << "Button23" << QStringList{"Longsword", "Battleaxe", "Bastard Sword", "Dagger"};
    }
    void addAndRemoveListEntries() {
        QFETCH(QString, list);
        QFETCH(QString, add);
        QFETCH(QString, remove);
        QFETCH(QStringList, offered);
        // Each list starts with the first campaign object of its kind.
        TAffected& feat = *FFeat;
        // All the lists are filled in every row, whichever one the row tests, so the setup need
        // not depend on the row.
        feat.SelectableFeats.Add(FWorld->FindFeat("Alertness"));
        feat.SelectableBonusFeats.Add(FWorld->FindFeat("Alertness"));
        feat.AutomaticFeats.Add(FWorld->FindFeat("Alertness"));
        feat.AutomaticLanguages.Add(FWorld->FindLanguage("Common"));
        feat.SelectableLanguages.Add(FWorld->FindLanguage("Common"));
        feat.AutomaticWeapons.Add(FWorld->FindWeapon("Club"));
        feat.TrainableWeapons.Add(FWorld->FindWeapon("Club"));
        QStringList listed, removable, after;
        Open(
            feat,
            [&](TAffectEditor& window) {
                auto* box = Child<TDNDListBox>(window, qPrintable(list));
                // value(0) gives an empty string when the list is empty, so a window that shows
                // nothing fails the next comparison instead of stopping the program on a bad
                // index.
                const QString first = RowNames(box).value(0);
                // For the selectable feats: the list starts as Alertness, Add offers Dodge and
                // Toughness and takes Toughness, giving Alertness and Toughness. Remove then
                // offers those two and takes Toughness out again, which leaves Alertness.
                Click(window, qPrintable(add));
                QCOMPARE(RowNames(box), (QStringList{first, offered.last()}));
                Click(window, qPrintable(remove));
                after = RowNames(box);
                Click(window, "Button1");
            },
            [&] {
                Pick({offered.last()}, &listed);
                Pick({offered.last()}, &removable);
            });
        QCOMPARE(listed, offered);
        // The entry from the start and the one just added.
        QCOMPARE(removable.size(), 2);
        QCOMPARE(after.size(), 1);
        QCOMPARE(FWorld->Feats.Count(), 3); // a removed entry stays in the campaign
    }

    // A click on a numbered feat entry offers "Set Group..."; the number shows at the entry's right
    // ("group 2"), and a 0 shows nothing.
    void setGroupShowsTheNumber_data() {
        // `typed` goes into the group dialog and `number` is what the entry must hold afterwards.
        // The row with letters ends at 0, the value the entry already had, so there the picture of
        // the row must not change at all.
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("number");
        QTest::newRow("automatic feat group") << "FreeFeats"
                                              << "2" << 2;
        QTest::newRow("bonus feat level") << "BonusFeats"
                                          << "4" << 4;
        QTest::newRow("letters give 0") << "FreeFeats"
                                        << "two" << 0;
    }
    void setGroupShowsTheNumber() {
        QFETCH(QString, list);
        QFETCH(QString, typed);
        QFETCH(int, number);
        for (TBaseFeatList* feats : {&FFeat->AutomaticFeats, &FFeat->SelectableBonusFeats}) {
            feats->Add(FWorld->FindFeat("Alertness"));
            feats->Add(FWorld->FindFeat("Dodge"));
        }
        TBaseFeatList& feats = list == "FreeFeats" ? FFeat->AutomaticFeats : FFeat->SelectableBonusFeats;
        // The second entry has a number of its own, to show that setting the first entry's number
        // leaves its neighbour alone.
        feats.SetEntryValue(1, 7);
        QString shown;
        Open(
            *FFeat,
            [&](TAffectEditor& window) {
                // Sized before the first picture, because the two pictures are compared pixel by
                // pixel and the row must lie in the same place in both.
                window.resize(700, 500);
                auto* box = Child<TDNDListBox>(window, qPrintable(list));
                window.ShowPage("Feats");
                // Taken while entry 0 still has the number 0, so this is the row without a number.
                const QImage plain = box->viewport()->grab().toImage();
                ClickRow(box, 0);
                auto* menu = Child<QMenu>(window, "SetGroupMenu");
                QVERIFY(menu->isVisible());
                QCOMPARE(menu->actions().size(), 1);
                QCOMPARE(menu->actions()[0]->text(), QString("Set Group..."));
                // trigger() returns only after the group dialog it opens has been answered. It
                // does not close a menu that is already showing, so the menu is hidden by hand
                // before the second picture is taken.
                menu->actions()[0]->trigger();
                menu->hide();
                // Only the row's right end changes, and only for a number other than 0.
                const QImage numbered = box->viewport()->grab().toImage();
                const QRect row0 = box->TextRect(0);
                // The row must differ exactly when the number is not 0: for 2 and 4 the pictures
                // differ, for "two" they are equal. The next check cuts away the right half, so a
                // row 300 pixels wide is compared over its left 150, where the entry's name begins
                // and nothing may change.
                QCOMPARE(numbered.copy(row0) != plain.copy(row0), number != 0);
                QCOMPARE(numbered.copy(row0.adjusted(0, 0, -row0.width() / 2, 0)),
                         plain.copy(row0.adjusted(0, 0, -row0.width() / 2, 0)));
                Click(window, "Button1");
            },
            [&] {
                Session().Dialogs.Then<TGroup>([&](TGroup& group) {
                    // The dialog must open with the entry's present number, 0 here, before the new
                    // text replaces it.
                    shown = group.Edit2()->text();
                    group.Edit2()->setText(typed);
                    Click(group, "Button1");
                });
            });
        QCOMPARE(shown, QString("0"));
        QCOMPARE(feats.GetEntryValue(0), number);
        QCOMPARE(feats.GetEntryValue(1), 7);
    }

    // Which pages an object gets, and the page the window opens on.
    void pagesByObject_data() {
        // `opened` selects the editor's entry point in the test below, `pages` are the visible
        // pages in tab order, and `current` is the page showing when the window opens.
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QString>("current");
        const QStringList common{"General", "Skills", "Feats", "Languages", "Magic", "Weapons", "Specials"};
        QStringList level = common;
        // Position 1 puts the page right after General. A class level opens on this page and not
        // on the first one.
        level.insert(1, "ClassAbilities");
        QTest::newRow("feat") << "feat" << common << "General";
        QTest::newRow("skill") << "skill" << common << "General";
        QTest::newRow("class level") << "level" << level << "ClassAbilities";
        QTest::newRow("class, restricted")
            << "restricted" << QStringList{"Feats", "Languages", "Weapons", "Specials"} << "Feats";
    }
    void pagesByObject() {
        QFETCH(QString, opened);
        QFETCH(QStringList, pages);
        QFETCH(QString, current);
        QStringList shown;
        QString page, caption;
        // Queued before the calls below, since each of them returns only when its window is
        // closed. The findings are copied out because the window can no longer be asked
        // afterwards.
        Session().Dialogs.Then<TAffectEditor>([&](TAffectEditor& window) {
            shown = VisiblePages(window);
            page = CurrentPage(window);
            caption = window.windowTitle();
            Click(window, "Button1");
        });
        if (opened == "feat") TAffectEditor::Edit(nullptr, *FFeat, "Feat Affect Editor - Vessmark 3.5e");
        if (opened == "skill")
            TAffectEditor::Edit(nullptr, *FWorld->FindSkill("Climb"), "Skill Affect Editor - Vessmark 3.5e");
        // This entry point takes no caption, so the window's own title is checked at the end.
        if (opened == "level") TAffectEditor::EditClassLevel(nullptr, *FClass, 3);
        if (opened == "restricted")
            TAffectEditor::EditRestricted(nullptr, *FClass, "Class base Affect Editor - Vessmark 3.5e");
        QCOMPARE(shown, pages);
        QCOMPARE(page, current);
        if (opened == "level") QCOMPARE(caption, QString("Effects Editor - Vessmark 3e"));
    }

    // "&Edit requirements" opens the window on the requirement set, with the red strip and no way
    // further down; what is typed there is what a character must meet.
    void requirementWindow() {
        QString caption;
        // Except for `further`, each flag starts as the opposite of what is expected, so a window
        // function that never ran makes the test fail.
        bool strip = true, further = true, nestedStrip = false, nestedFurther = true;
        // Both windows are of the same type, so the order of the two functions tells them apart:
        // the first gets the feat's window, the second the requirement window. The click on
        // "Button2" returns only when the second window has been worked and closed, and then
        // "Button1" closes the first.
        Session().Dialogs.Then<TAffectEditor>([&](TAffectEditor& window) {
            strip = Child<QWidget>(window, "Panel2")->isVisible();
            further = Child<QWidget>(window, "Button2")->isEnabled();
            Type(Child<QLineEdit>(window, "Edit8"), "2");
            Type(Child<QLineEdit>(window, "Edit13"), "3");
            Click(window, "Button2");
            Click(window, "Button1");
        });
        Session().Dialogs.Then<TAffectEditor>([&](TAffectEditor& window) {
            caption = window.windowTitle();
            nestedStrip = Child<QWidget>(window, "Panel2")->isVisible();
            nestedFurther = Child<QWidget>(window, "Button2")->isEnabled();
            auto* label = Child<QWidget>(window, "Panel2")->findChild<QLabel*>();
            QCOMPARE(label->text(), QString("Requirements"));
            QVERIFY(label->font().bold());
            Type(Child<QLineEdit>(window, "Edit3"), "13");
            Click(window, "Button1");
        });
        TAffectEditor::Edit(nullptr, *FFeat, "Feat Affect Editor - Vessmark 3.5e");
        QVERIFY(!strip && further);
        QCOMPARE(caption, QString("Affect Requirement Editor - Vessmark 3.5e"));
        QVERIFY(nestedStrip && !nestedFurther);
        // The 13 typed in the requirement window lands in the prerequisites' Constitution (index
        // 2), while the feat's own Constitution stays 0. The 2 and 3 typed in the outer window are
        // the feat's own bonuses and survive the trip through the inner window.
        QCOMPARE(FFeat->Prerequisites().Abilities.GetBase(2), 13);
        QCOMPARE(FFeat->Abilities.GetBase(2), 0);
        QCOMPARE(FFeat->SavingThrows.Get(TSavingThrows::KindBase, TSavingThrows::SaveFort), 2);
        QCOMPARE(FFeat->OtherPoints.HitPoints(), 3);
    }

    // A level's class abilities: Add makes one and opens its editor, the row shows what was
    // typed there, a double click edits, Remove takes the selected one out.
    void classAbilities() {
        TLevel& level = FClass->Levels(2);
        // One ability is there from the start, so the one made by Add becomes row 1 and the edit
        // of row 0 can be told apart from it.
        AddClassAbility(level)->SetName("Uncanny Dodge");
        Session().Dialogs.Then<TAffectEditor>([&](TAffectEditor& window) {
            auto* rows = Child<QTreeWidget>(window, "ListView1");
            QCOMPARE(rows->topLevelItemCount(), 1);
            QCOMPARE(rows->headerItem()->text(1), QString("Ability Group"));
            Click(window, "Button24"); // nothing selected: nothing happens
            QCOMPARE(level.ClassAbilities.Count(), 1);
            // Opens the first queued class ability editor and returns once that is closed, so the
            // new row can be read straight away.
            Click(window, "Button4");
            QTreeWidgetItem* added = rows->topLevelItem(1);
            QCOMPARE((QStringList{added->text(0), added->text(1), added->text(2)}),
                     (QStringList{"Rage", "2", "*"}));
            // What counts as activating an item depends on the platform's style, so the signal is
            // emitted directly instead of simulating a double click. It opens the second queued
            // editor. The row is then fetched from the tree again, so the check holds even if the
            // window refills the tree.
            emit rows->itemActivated(rows->topLevelItem(0), 0);
            QCOMPARE(rows->topLevelItem(0)->text(0), QString("Improved Uncanny Dodge"));
            rows->setCurrentItem(rows->topLevelItem(1));
            // Removes Rage, the selected row, and leaves the renamed first ability as the only one
            // in the level.
            Click(window, "Button24");
            QCOMPARE(rows->topLevelItemCount(), 1);
            Click(window, "Button1");
        });
        // Answers the Add button. This editor is closed without its button and the next one with
        // "Button1"; what was typed must be kept both ways.
        Session().Dialogs.Then<TClassAbilityEditor>([](TClassAbilityEditor& editor) {
            QCOMPARE(editor.windowTitle(), QString("Class Ability Editor - Vessmark 3e"));
            Type(Child<QLineEdit>(editor, "Edit1"), "Rage");
            Type(Child<QLineEdit>(editor, "Edit2"), "2");
            Child<QCheckBox>(editor, "CheckBox1")->click();
            editor.close();
        });
        Session().Dialogs.Then<TClassAbilityEditor>([](TClassAbilityEditor& editor) {
            QCOMPARE(Child<QLineEdit>(editor, "Edit1")->text(), QString("Uncanny Dodge"));
            Type(Child<QLineEdit>(editor, "Edit1"), "Improved Uncanny Dodge");
            Click(editor, "Button1");
        });
        TAffectEditor::EditClassLevel(nullptr, *FClass, 2);
        QCOMPARE(Names(level.ClassAbilities), QStringList{"Improved Uncanny Dodge"});
    }

private:
    // Runs the editor on `object`; `act` works the window and closes it. `inner` queues the answers
    // of the dialogs the window opens.
    void Open(TAffected& object, const TAct& act, const std::function<void()>& inner = {}) {
        // The affect editor opens first, so its function is queued before those of the dialogs it
        // opens in turn. The call to Edit comes last because it does not return until the window
        // is closed; after it, the caller can check the object.
        Session().Dialogs.Then<TAffectEditor>(act);
        if (inner) inner();
        TAffectEditor::Edit(nullptr, object, "Feat Affect Editor - Vessmark 3.5e");
    }

    // Owns the feat and the class below, which are plain pointers into it and are found anew in
    // init() each time the world is replaced.
    std::unique_ptr<TWorld> FWorld;
    TBaseFeat* FFeat = nullptr;
    TBaseClass* FClass = nullptr;
};

// The Q_OBJECT class is defined in a source file and not in a header, so its moc output has to be
// included here, after the class it refers to.
VESSMARK_GUI_TEST(AffectEditorTest);
#include "AffectEditorTest.moc"

// The customize window over small campaigns of the test's own (and the core rules for the Items
// page), driven by object name; its dialogs are answered through the session's ports.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include "campaign/World.h"
#include "campaign/editor/References.h"
#include "gui/editor/Customize.h"
#include "gui/editor/DeleteThing.h"
#include "gui/editor/EditorDriving.h"
#include "gui/editor/FeatEditor.h"
#include "gui/editor/ResourceGroupEditor.h"
#include "gui/wizard/pages/RowClicks.h"
#include "model/Classes.h"
#include "model/Feats.h"
#include "model/Items.h"
#include "model/Languages.h"
#include "model/Races.h"
#include "model/Skills.h"
#include "support/gui/GuiSession.h"

using Answer = TUserInterface::Answer;

namespace {
// Opens TCustomize on a small world built in memory and checks the widgets and the world behind
// them together, since the window edits that world directly. Before each test, and each data row,
// init builds a fresh world; the test may change it and then calls Open, so groups and items that
// the window should show from the start are set before that call. Dialogs, questions and file
// names are answered from queues, which must be filled before the click that uses them. The two
// texts here are the exact questions that the close test expects.
const char* const CloseQuestion = "Do you want to save your world before closing the customize window?";
const char* const Overwrite = "This file already exists. overwrite?";

// An item that already has this name is found and overwritten, not doubled, which is how
// newItemTakesTheFilters plants its New Item. The numbers match the entries of the page's filters:
// type 0 is Weapons, 1 Armors and 9 Rings; size 4 is Medium-size and 5 Large.
TDNDItem* AddItem(TWorld& w, const char* name, int type, int size, bool magical) {
    TDNDItem* item = w.FindOrCreateItem(name);
    item->ItemType = type;
    item->ItemSize = size;
    item->SetMagical(magical);
    return item;
}

// Cleave is a prerequisite of Great Cleave and a bonus feat of the Fighter; Jump a class skill.
void Build(TWorld& w) {
    w.CampaignName = "Small";
    w.Author = "Ann";
    // Only the name is set; no file is written here. The strip shows this path, and the load and
    // close tests compare against it to see whether the world's file name has moved.
    w.FileName = (Session().Folder() / "small.vw3").string();
    // The order of creation is the order of the rows: loadingACampaign expects Human before Elf
    // after a load that failed.
    w.FindOrCreateRace("Human");
    w.FindOrCreateRace("Elf");
    w.FindOrCreateLanguage("Common");
    TBaseSkill* jump = w.FindOrCreateSkill("Jump");
    w.FindOrCreateSkill("Climb");
    // The feats form a chain, Power Attack, then Cleave, then Great Cleave, so Cleave is named
    // both by another feat and by the class. Power Attack comes first in the list on purpose of
    // the row checks: everyListPageFilters needs a first row that the filter hides.
    TBaseFeat* power = w.FindOrCreateFeat("Power Attack");
    TBaseFeat* cleave = w.FindOrCreateFeat("Cleave");
    w.FindOrCreateFeat("Great Cleave")->Prerequisites().AutomaticFeats.AddFeat(cleave);
    cleave->Prerequisites().AutomaticFeats.AddFeat(power);
    TBaseClass* fighter = w.FindOrCreateClass("Fighter");
    fighter->ClassSkills.Add(jump);
    fighter->SelectableBonusFeats.AddFeat(cleave);
    w.FindOrCreateDomain("War");
    w.FindOrCreateWeapon("Longsword");
    AddItem(w, "Dagger", 0, 3, false);
    AddItem(w, "Flaming Sword", 0, 4, true);
    AddItem(w, "Chain Shirt", 1, 4, false);
    AddItem(w, "Giant's Breastplate", 1, 5, true);
}

// Read as binary, so the bytes are compared as they are on disk. A file that cannot be opened
// gives an empty string, which differs from the content the close test wrote.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
} // namespace

class CustomizeTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // The session is shared by the whole program, so what an earlier test left in it has to be
        // reset before a new world is built.
        Session().Reset();
        FWorld = std::make_unique<TWorld>();
        Build(*FWorld);
    }
    void cleanup() {
        // The window was built on a reference to the world, so it has to go first; the other order
        // would leave it referring to a destroyed world while it is torn down.
        FWindow.reset();
        FWorld.reset();
    }

    void theCampaignPageEditsTheCampaignAtOnce() {
        Open();
        QCOMPARE(FWindow->windowTitle(), QString("Customize Campaign - Vessmark 3.5e"));
        auto* pages = Child<QTabWidget>(*FWindow, "PageControl1");
        QStringList captions;
        for (int i = 0; i < pages->count(); ++i)
            captions << pages->tabText(i);
        QCOMPARE(captions, (QStringList{"Campaign", "Classes", "Races", "Skills", "Feats", "Spells",
                                        "Domains", "Lang.", "Weapon Types", "Items"}));
        QCOMPARE(pages->currentIndex(), 0);
        QCOMPARE(Child<QLineEdit>(*FWindow, "Edit4")->text(), QString("Small"));
        QCOMPARE(Child<QLineEdit>(*FWindow, "Edit1")->text(), QString("Ann"));
        // The typed text lands behind what the field already holds, so Small becomes Small World.
        // Nothing is confirmed and the focus is not moved by the test before the world is read:
        // the edit has to arrive with the typing.
        QTest::keyClicks(Child<QLineEdit>(*FWindow, "Edit4"), " World");
        QTest::keyClicks(Child<QLineEdit>(*FWindow, "Edit3"), "example.org");
        QCOMPARE(FWorld->CampaignName, std::string("Small World"));
        QCOMPARE(FWorld->Url, std::string("example.org"));
        // Each list shows the campaign's own list, without numbers or adjusters.
        const std::pair<const char*, const void*> lists[] = {
            {"ClassList", &FWorld->Classes},   {"RaceList", &FWorld->Races},
            {"Skills", &FWorld->Skills},       {"Feats", &FWorld->Feats},
            {"Spells", &FWorld->Spells},       {"Domains", &FWorld->Domains},
            {"Languages", &FWorld->Languages}, {"WeaponListBox", &FWorld->Weapons}};
        for (const auto& [name, list] : lists) {
            auto* box = Child<TDNDListBox>(*FWindow, name);
            QCOMPARE(box->List(), list);
            QVERIFY(!box->ShowNumberColumn() && !box->ShowButtons());
        }
    }

    void theStripShowsTheGroupsOrTheFileEdited_data() {
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("selector");
        QTest::addColumn<int>("newGroup");
        // The last column is the group the window settles on. With no groups the world's 0 becomes
        // -1, meaning none; with one group 0 stays; with two groups the chosen 1 stays. The
        // selector appears only in the row with two groups, so a single group still shows the
        // file.
        QTest::newRow("no groups: the file, group -1") << QStringList{} << 0 << false << -1;
        QTest::newRow("one group: the file") << QStringList{"Core"} << 0 << false << 0;
        QTest::newRow("two groups: the selector") << QStringList{"Core", "Home"} << 1 << true << 1;
    }
    void theStripShowsTheGroupsOrTheFileEdited() {
        QFETCH(QStringList, groups);
        QFETCH(int, current);
        QFETCH(bool, selector);
        QFETCH(int, newGroup);
        for (const QString& group : groups)
            FWorld->ResourceGroups.push_back(group.toStdString());
        // Set before Open, because the window reads the groups and the current one when it is
        // built.
        FWorld->CurrentGroup = current;
        Open();
        QCOMPARE(Child<QComboBox>(*FWindow, "RGroupSelector")->isVisible(), selector);
        QCOMPARE(Child<QLabel>(*FWindow, "Label9")->isVisible(), selector);
        QCOMPARE(Child<QPushButton>(*FWindow, "Button24")->isVisible(), selector);
        QCOMPARE(Child<QLabel>(*FWindow, "Label11")->isVisible(), !selector);
        QCOMPARE(Child<QLabel>(*FWindow, "Label11")->text(), QString("Editing: "));
        QCOMPARE(Child<QLabel>(*FWindow, "Label12")->isVisible(), !selector);
        QCOMPARE(Child<QLabel>(*FWindow, "Label12")->text(), QString::fromStdString(FWorld->FileName));
        QCOMPARE(FWorld->CurrentGroup, newGroup);
        QCOMPARE(Child<TDNDListBox>(*FWindow, "Feats")->Group(), newGroup);
        // The new skill takes the group that was current at the click, so the number must agree in
        // three places: the world, the list box and the object created.
        Click(*FWindow, "Button6");
        QCOMPARE(FWorld->FindSkill("New Skill")->Group, newGroup);
    }

    // A New button finds its object before it creates one, opens the page's editor on it and makes
    // it the focus row.
    void newButtonsFindBeforeTheyCreate_data() {
        // Feats and items are missing from the table because their New buttons do more: a new feat
        // also becomes selectable for classes and a new item takes the page's filters, so each has
        // a test of its own.
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("editor");
        QTest::newRow("class") << 1 << "ClassList"
                               << "Button4"
                               << "New Class"
                               << "ClassEditor";
        QTest::newRow("race") << 2 << "RaceList"
                              << "Button5"
                              << "New Race"
                              << "RaceEditor";
        QTest::newRow("skill") << 3 << "Skills"
                               << "Button6"
                               << "New Skill"
                               << "SkillEditor";
        QTest::newRow("spell") << 5 << "Spells"
                               << "Button8"
                               << "New Spell"
                               << "SpellEditor";
        QTest::newRow("domain: the empty name") << 6 << "Domains"
                                                << "Button16"
                                                << ""
                                                << "DomainEditor";
        QTest::newRow("language: the empty name") << 7 << "Languages"
                                                  << "Button14"
                                                  << ""
                                                  << "LanguageEditor";
        QTest::newRow("weapon") << 8 << "WeaponListBox"
                                << "Button18"
                                << "New Weapon"
                                << "WeaponEditor";
    }
    void newButtonsFindBeforeTheyCreate() {
        QFETCH(int, page);
        QFETCH(QString, list);
        QFETCH(QString, button);
        QFETCH(QString, name);
        QFETCH(QString, editor);
        Open();
        QStringList captions;
        // The fallback serves both clicks and takes any editor. It notes the caption before
        // closing, because the dialog is not available afterwards.
        Session().Dialogs.Otherwise([&](QDialog& dialog) {
            captions << dialog.windowTitle();
            dialog.close();
        });
        Child<QTabWidget>(*FWindow, "PageControl1")->setCurrentIndex(page);
        auto* box = Child<TDNDListBox>(*FWindow, list);
        const int before = box->Count();
        Click(*FWindow, button);
        Click(*FWindow, button);
        // Two clicks may add one row only: the first creates the object and the second finds it
        // again by its name, which the closed editor left unchanged.
        QCOMPARE(box->Count(), before + 1);
        QCOMPARE(RowNames(box).count(name), 1);
        QCOMPARE(box->ItemIndex(), RowNames(box).indexOf(name));
        // Opened holds the object names of the dialogs in order, so the list must be the expected
        // editor twice and nothing else. Equal captions then show that both editors stood on an
        // object of the same name.
        QCOMPARE(Session().Dialogs.Opened, QStringList(2, editor));
        QCOMPARE(captions.size(), 2);
        QCOMPARE(captions[0], captions[1]);
    }

    // Every list page has the wizard's list filter; typing narrows the list, which still opens
    // the editor of the row clicked, and the campaign's list stays whole.
    void everyListPageFilters() {
        Open();
        for (const char* name : {"ClassList", "RaceList", "Skills", "Feats", "Spells", "Domains", "Languages",
                                 "WeaponListBox", "ItemListBox"})
            QVERIFY2(Child<QLineEdit>(*FWindow, QString(name) + "Filter"), name);
        Child<QTabWidget>(*FWindow, "PageControl1")->setCurrentIndex(4);
        auto* feats = Child<TDNDListBox>(*FWindow, "Feats");
        // Taken before typing, while the box still shows everything. With the three feats of Build
        // the counter has to read 2 of 3, as the lower-case text matches Cleave and Great Cleave
        // but not Power Attack.
        const int all = feats->Count();
        QTest::keyClicks(Child<QLineEdit>(*FWindow, "FeatsFilter"), "cleave");
        QCOMPARE(RowNames(feats), (QStringList{"Cleave", "Great Cleave"}));
        QCOMPARE(Child<QLabel>(*FWindow, "FeatsFilterCount")->text(), QString("2 of %1").arg(all));
        QCOMPARE(FWorld->Feats.Count(), all);
        QString caption;
        Session().Dialogs.Then<TFeatEditor>([&](TFeatEditor& editor) {
            caption = editor.windowTitle();
            editor.close();
        });
        // Row 0 of the narrowed list is Cleave, while position 0 of the campaign's list is Power
        // Attack. The caption therefore shows that the click went through the filter and did not
        // use the row number on the whole list.
        ClickRow(feats, 0);
        QCOMPARE(caption, QString("Cleave - Vessmark 3.5e"));
    }

    void newFeatOpensTheFeatEditorOnTheSameFeatUntilRenamed() {
        Open();
        Child<QTabWidget>(*FWindow, "PageControl1")->setCurrentIndex(4);
        QStringList captions;
        // Three scripts for three clicks, used in the order queued. The first click creates New
        // Feat; the second finds it, and its script renames it to Mountain Stamina; the third
        // finds no New Feat any more and creates another. All three captions read New Feat because
        // the second is noted before the renaming.
        Session().Dialogs.Then<TFeatEditor>([&](TFeatEditor& editor) {
            captions << editor.windowTitle();
            editor.close();
        });
        Session().Dialogs.Then<TFeatEditor>([&](TFeatEditor& editor) {
            captions << editor.windowTitle();
            Child<QLineEdit>(editor, "Edit1")->selectAll();
            QTest::keyClicks(Child<QLineEdit>(editor, "Edit1"), "Mountain Stamina");
            editor.close();
        });
        Session().Dialogs.Then<TFeatEditor>([&](TFeatEditor& editor) {
            captions << editor.windowTitle();
            editor.close();
        });
        for (int i = 0; i < 3; ++i)
            Click(*FWindow, "Button7");
        QVERIFY(Session().Dialogs.AllAnswered());
        QCOMPARE(captions, QStringList(3, "New Feat - Vessmark 3.5e"));
        auto* feats = Child<TDNDListBox>(*FWindow, "Feats");
        // One feat of each name is left: the renamed one and the one from the third click. Had the
        // second click created instead of found, New Feat would be there twice.
        QCOMPARE(RowNames(feats).count("New Feat"), 1);
        QCOMPARE(RowNames(feats).count("Mountain Stamina"), 1);
        // A new feat is selectable for every class.
        QVERIFY(FWorld->FindClass("Fighter")->SelectableFeats.Contains(FWorld->FindFeat("Mountain Stamina")));

        // A click on a row opens its editor too.
        Session().Dialogs.Then<TFeatEditor>([&](TFeatEditor& editor) {
            captions << editor.windowTitle();
            editor.close();
        });
        // This script was queued after the first three were used up, so it belongs to this click
        // and not to the New button.
        ClickRow(feats, "Cleave");
        QCOMPARE(captions.last(), QString("Cleave - Vessmark 3.5e"));
    }

    void newItemTakesTheFilters_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("magical");
        QTest::addColumn<int>("itemType");
        QTest::addColumn<int>("itemSize");
        QTest::addColumn<bool>("isMagical");
        QTest::newRow("Armors, Large, Yes") << "Armors"
                                            << "Large"
                                            << "Yes" << 1 << 5 << true;
        // New Item starts as type 0, size 2 and magical. Rings and No turn that into type 9 and
        // not magical, while Any names no size, so the 2 stays.
        QTest::newRow("Any keeps the size") << "Rings"
                                            << "Any"
                                            << "No" << 9 << 2 << false;
    }
    void newItemTakesTheFilters() {
        QFETCH(QString, type);
        QFETCH(QString, size);
        QFETCH(QString, magical);
        QFETCH(int, itemType);
        QFETCH(int, itemSize);
        QFETCH(bool, isMagical);
        // Planted with values that differ from the filters, so the click has to find this item and
        // change it. Without it the test could not tell a filter that was applied from a default
        // of a new item.
        AddItem(*FWorld, "New Item", 0, 2, true);
        Open();
        Session().Dialogs.Otherwise([](QDialog& dialog) { dialog.close(); });
        Child<QTabWidget>(*FWindow, "PageControl1")->setCurrentIndex(9);
        Choose(*FWindow, "ItemType", type);
        Choose(*FWindow, "ItemSize", size);
        Choose(*FWindow, "ItemMagical", magical);
        const int before = FWorld->Items.Count();
        Click(*FWindow, "Button21");
        // The same count proves that the existing item was taken over and no second one was added.
        QCOMPARE(FWorld->Items.Count(), before);
        TDNDItem* item = FWorld->FindItem("New Item");
        QCOMPARE(item->ItemType, itemType);
        QCOMPARE(item->ItemSize, itemSize);
        QCOMPARE(item->IsMagical(), isMagical);
        // The campaign's own item carries no source position. Only the copies shown on the page
        // do, where the index leads back to the campaign item.
        QCOMPARE(item->SourceIndex, -1);
        // The view follows at once, with the new item as the focus row.
        auto* items = Child<TDNDListBox>(*FWindow, "ItemListBox");
        QVERIFY(RowNames(items).contains("New Item"));
        QCOMPARE(items->ItemIndex(), RowNames(items).indexOf("New Item"));
    }

    void theItemsPageShowsCopiesThroughItsFilters() {
        // The small world is replaced before the window exists. After Open this would destroy the
        // world the window refers to.
        FWorld = std::make_unique<TWorld>();
        QVERIFY(FWorld->LoadFromFile(VESSMARK_CORERULES));
        Open();
        Child<QTabWidget>(*FWindow, "PageControl1")->setCurrentIndex(9);
        auto* items = Child<TDNDListBox>(*FWindow, "ItemListBox");
        QCOMPARE(Child<QComboBox>(*FWindow, "ItemType")->currentText(), QString("Weapons"));
        QCOMPARE(Child<QComboBox>(*FWindow, "ItemSize")->currentText(), QString("Any"));
        QCOMPARE(Child<QComboBox>(*FWindow, "ItemMagical")->currentText(), QString("No"));
        // At start: the non-magical weapons of any size, in campaign order, each a copy.
        QStringList expected;
        // The expected rows are worked out from the campaign itself, with type and magic as the
        // only conditions, because Any sets no limit on the size.
        for (const TDNDItem* item : FWorld->Items)
            if (item->ItemType == 0 && !item->IsMagical())
                expected << QString::fromStdString(item->GetName());
        // Guards the comparison below, which two empty lists would also pass.
        QVERIFY(expected.size() > 10);
        QCOMPARE(RowNames(items), expected);
        for (int i = 0; i < items->Count(); ++i) {
            auto* copy = static_cast<TDNDItem*>(items->Item(i));
            // A row must not be the campaign's object, but its SourceIndex must be the position of
            // the item it was copied from. The cast is right because this box holds items only.
            QVERIFY(FWorld->Items.IndexOf(copy) < 0);
            QCOMPARE(FWorld->Items[copy->SourceIndex]->GetName(), copy->GetName());
        }
        Choose(*FWindow, "ItemType", "Armors");
        Choose(*FWindow, "ItemSize", "Medium-size");
        for (int i = 0; i < items->Count(); ++i) {
            auto* copy = static_cast<TDNDItem*>(items->Item(i));
            QVERIFY(copy->ItemType == 1 && copy->ItemSize == 4 && !copy->IsMagical());
        }
        // The loop above checks nothing when the list is empty, so at least one matching armor is
        // required.
        QVERIFY(items->Count() > 0);

        // A click edits the campaign item the copy stands for, and the view follows.
        const QString first = RowNames(items).front();
        // Fetched from the campaign before the click, by the name of the first row. It is the
        // object that has to carry the new name afterwards, since changing the copy alone would be
        // lost when the view is built again.
        TDNDItem* source = FWorld->FindItem(first.toStdString());
        Session().Dialogs.Then<QDialog>([](QDialog& editor) {
            QCOMPARE(editor.objectName(), QString("ItemEditor"));
            QLineEdit* name = Child<QLineEdit>(editor, "Edit1");
            name->selectAll();
            QTest::keyClicks(name, "Renamed Armor");
            editor.close();
        });
        ClickRow(items, 0);
        QVERIFY(Session().Dialogs.AllAnswered());
        QCOMPARE(source->GetName(), std::string("Renamed Armor"));
        QVERIFY(RowNames(items).contains("Renamed Armor"));
    }

    // Nothing selected, Cancel or the close box: nothing is deleted.
    void deleteWithoutAChoiceChangesNothing_data() {
        QTest::addColumn<QString>("select");
        QTest::addColumn<QString>("button");
        QTest::newRow("nothing selected, Ok") << ""
                                              << "Button1";
        QTest::newRow("selected, Cancel") << "Cleave"
                                          << "Button2";
        QTest::newRow("selected, close box") << "Cleave"
                                             << "";
    }
    void deleteWithoutAChoiceChangesNothing() {
        QFETCH(QString, select);
        QFETCH(QString, button);
        Open();
        const QStringList before = RowNames(Child<TDNDListBox>(*FWindow, "Feats"));
        Session().Dialogs.Then<TDeleteThing>([&](TDeleteThing& dialog) {
            // The dialog must offer the same feats in the same order as the page.
            QCOMPARE(Entries(dialog, "ParameterList"), before);
            if (!select.isEmpty()) SelectEntry(dialog, "ParameterList", select);
            // An empty button name stands for the close box. The cast drops the result of close,
            // so this return fits a script that returns nothing.
            if (button.isEmpty()) return void(dialog.close());
            Click(dialog, button);
        });
        Click(*FWindow, "Button12");
        QVERIFY(Session().Dialogs.AllAnswered());
        QCOMPARE(RowNames(Child<TDNDListBox>(*FWindow, "Feats")), before);
        // The rows alone would not show a deletion that had only cleared the references, so the
        // Fighter's bonus feat is checked too.
        QVERIFY(FWorld->FindClass("Fighter")->SelectableBonusFeats.Contains(FWorld->FindFeat("Cleave")));
    }

    // The dialog says where the object is named; deleting takes it out of those places too, so the
    // campaign read back has no empty object of that name.
    void deleteShowsWhereTheObjectIsNamedAndTakesItOutThere_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("name");
        QTest::newRow("feat") << 4 << "Button12"
                              << "Feats"
                              << "Cleave";
        QTest::newRow("skill") << 3 << "Button11"
                               << "Skills"
                               << "Jump";
    }
    void deleteShowsWhereTheObjectIsNamedAndTakesItOutThere() {
        QFETCH(int, page);
        QFETCH(QString, button);
        QFETCH(QString, list);
        QFETCH(QString, name);
        Open();
        Child<QTabWidget>(*FWindow, "PageControl1")->setCurrentIndex(page);
        QStringList shown, expected;
        // Collected before the dialog runs, because the object and the places naming it are gone
        // afterwards. For Cleave these come from Great Cleave's prerequisites and the Fighter's
        // bonus feats, for Jump from the Fighter's class skills.
        for (const std::string& place : PlacesNaming(*FWorld, *Find(name)))
            expected << QString::fromStdString(place);
        QVERIFY(expected.size() >= 1);
        Session().Dialogs.Then<TDeleteThing>([&](TDeleteThing& dialog) {
            SelectEntry(dialog, "ParameterList", name);
            shown = Entries(dialog, "Places");
            Click(dialog, "Button1");
        });
        Click(*FWindow, button);
        QCOMPARE(shown, expected);
        QVERIFY(!RowNames(Child<TDNDListBox>(*FWindow, list)).contains(name));

        const std::filesystem::path file = Session().Folder() / "deleted.vw3";
        // The round trip through a file reaches references that the page does not show: a name
        // left behind in one of them would bring the object back on reading.
        FWorld->SaveToFile(file);
        TWorld read;
        QVERIFY(read.LoadFromFile(file));
        // Both kinds are looked up in both rows of the table. The name belongs to one kind only,
        // so the other lookup is null anyway and the test needs no case for each.
        QVERIFY(!read.FindFeat(name.toStdString()) && !read.FindSkill(name.toStdString()));
    }

    // The close query: Cancel and a cancelled save dialog keep the window open; No keeps the edits in
    // memory; a save over a file asks first.
    void theCloseQuery_data() {
        QTest::addColumn<QList<int>>("answers"); // Answer values, in the order asked
        QTest::addColumn<QString>("file");       // "" cancels the save dialog; "-" opens no dialog
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("written");
        QTest::newRow("No: closes, edits kept") << QList<int>{int(Answer::No)} << "-" << false << false;
        QTest::newRow("Cancel: stays") << QList<int>{int(Answer::Cancel)} << "-" << true << false;
        QTest::newRow("Yes, save dialog cancelled: stays")
            << QList<int>{int(Answer::Yes)} << "" << true << false;
        QTest::newRow("Yes, new file: saved, closes")
            << QList<int>{int(Answer::Yes)} << "new.vw3" << false << true;
        QTest::newRow("Yes, existing file, overwrite: saved")
            << QList<int>{int(Answer::Yes), int(Answer::Yes)} << "old.vw3" << false << true;
        // Traced: Yes asks for a file, old.vw3 exists, so the overwrite question follows and takes
        // the No. Two questions were asked, the window stays open and the file still holds its old
        // text.
        QTest::newRow("Yes, existing file, not over it: stays")
            << QList<int>{int(Answer::Yes), int(Answer::No)} << "old.vw3" << true << false;
    }
    void theCloseQuery() {
        QFETCH(QList<int>, answers);
        QFETCH(QString, file);
        QFETCH(bool, open);
        QFETCH(bool, written);
        const std::filesystem::path old = Session().Folder() / "old.vw3";
        // Each row starts from the same folder: old.vw3 has its short text again, and new.vw3,
        // which the row that saves it leaves behind, is removed so that it counts as a new file.
        // The stream is a temporary, so the file is written and closed at the end of the
        // statement.
        std::ofstream(old) << "old";
        std::filesystem::remove(Session().Folder() / "new.vw3");
        Open();
        QTest::keyClicks(Child<QLineEdit>(*FWindow, "Edit4"), " Edited");
        for (int answer : answers)
            Session().Ui.QueueAnswer(Answer(answer));
        // A file answer is queued only where a save dialog is expected: an empty name cancels it,
        // a dash queues nothing and a real name is taken inside the session's folder.
        if (file.isEmpty())
            Session().Files.SetNextCancel();
        else if (file != "-")
            Session().Files.SetNextFileName(
                QString::fromStdString((Session().Folder() / file.toStdString()).string()));
        Click(*FWindow, "Button1");
        QCOMPARE(FWindow->isVisible(), open);
        QCOMPARE(Session().Ui.Questions.front(), std::string(CloseQuestion));
        // As many questions as answers: no question came up that the row did not foresee, and none
        // was skipped.
        QCOMPARE(Session().Ui.Questions.size(), size_t(answers.size()));
        if (answers.size() > 1) QCOMPARE(Session().Ui.Questions.back(), std::string(Overwrite));
        // Holds for every row, Cancel and No included: the edit was in the world before the
        // question came, and the answer decides about the file only.
        QCOMPARE(FWorld->CampaignName, std::string("Small Edited"));
        // The old text must survive exactly when nothing was written.
        if (file.startsWith("old")) QCOMPARE(ReadAll(old) == "old", !written);
        if (file.startsWith("new")) QVERIFY(std::filesystem::exists(Session().Folder() / "new.vw3"));
        if (written) {
            TWorld read;
            QVERIFY(read.LoadFromFile(Session().Folder() / file.toStdString()));
            QCOMPARE(read.CampaignName, std::string("Small Edited"));
        }
        // Saving shows where the campaign went, but the campaign keeps its file name.
        QCOMPARE(FWorld->FileName, (Session().Folder() / "small.vw3").string());
        if (written)
            QCOMPARE(Child<QLabel>(*FWindow, "Label12")->text(),
                     QString::fromStdString((Session().Folder() / file.toStdString()).string()));
    }

    // A load that fails changes nothing, the file name included; one that works shows the campaign.
    void loadingACampaign_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QString>("message");
        // The three failures stop at different points: the first file lacks the header, the second
        // has a header but no campaign behind it, and the third is never created. Only the first
        // gets the message about the file's kind.
        QTest::newRow("wrong header") << "notaworld.vw3" << false << "Not a valid World file.";
        QTest::newRow("broken") << "broken.vw3" << false << "Cannot load the campaign";
        QTest::newRow("missing") << "missing.vw3" << false << "Cannot load the campaign";
        QTest::newRow("a campaign") << "other.vw3" << true << "";
    }
    void loadingACampaign() {
        QFETCH(QString, file);
        QFETCH(bool, loaded);
        QFETCH(QString, message);
        const std::filesystem::path folder = Session().Folder();
        std::ofstream(folder / "notaworld.vw3") << "Not a campaign at all, just some text";
        std::ofstream(folder / "broken.vw3") << "VessmarkWorldfilev1.00 and then nonsense";
        TWorld other;
        other.CampaignName = "Other";
        other.FindOrCreateRace("Dwarf");
        other.SaveToFile(folder / "other.vw3");
        // A copy, taken before the load, because a load that works changes the name in the world.
        const std::string fileName = FWorld->FileName;
        Open();
        int resets = 0;
        // Counts the calls, so the test sees both that a failed load does not report a new
        // campaign and that a good one reports it once.
        FWindow->OnCampaignLoaded = [&] { ++resets; };
        Session().Files.SetNextFileName(QString::fromStdString((folder / file.toStdString()).string()));
        Session().Ui.QueueAnswer(Answer::Ok);
        Click(*FWindow, "Button3");
        QCOMPARE(Session().Ui.Warnings,
                 std::vector<std::string>{
                     "This will clear the current character. Do you wish to load this campaign setting?"});
        QCOMPARE(resets, loaded ? 1 : 0);
        QCOMPARE(FWorld->CampaignName, std::string(loaded ? "Other" : "Small"));
        // The name is unchanged exactly when the load failed. The label, the name field and the
        // race list are then compared with the world, which shows that the window was refreshed
        // after a good load and left alone after a bad one.
        QCOMPARE(FWorld->FileName == fileName, !loaded);
        QCOMPARE(Child<QLabel>(*FWindow, "Label12")->text(), QString::fromStdString(FWorld->FileName));
        QCOMPARE(Child<QLineEdit>(*FWindow, "Edit4")->text(), QString::fromStdString(FWorld->CampaignName));
        QCOMPARE(RowNames(Child<TDNDListBox>(*FWindow, "RaceList")),
                 (loaded ? QStringList{"Dwarf"} : QStringList{"Human", "Elf"}));
        QCOMPARE(Session().Ui.Messages.size(), size_t(loaded ? 0 : 1));
        if (!loaded) QVERIFY(QString::fromStdString(Session().Ui.Messages[0]).contains(message));
    }

    void cancellingTheLoadQuestionLoadsNothing() {
        Open();
        int resets = 0;
        FWindow->OnCampaignLoaded = [&] { ++resets; };
        // A campaign that would load is queued on purpose: if the Cancel were ignored, the name
        // and the counter below would change.
        Session().Files.SetNextFileName(QString::fromStdString(VESSMARK_CORERULES));
        Session().Ui.QueueAnswer(Answer::Cancel);
        Click(*FWindow, "Button3");
        QCOMPARE(FWorld->CampaignName, std::string("Small"));
        QCOMPARE(resets, 0);
    }

    // Group numbers are positions: deleting B of A, B, C leaves B's objects in C and C's in none.
    void deletingTheMiddleOfThreeGroups() {
        FWorld->ResourceGroups = {"A", "B", "C"};
        FWorld->CurrentGroup = 0;
        FWorld->FindFeat("Power Attack")->Group = 1;
        FWorld->FindFeat("Cleave")->Group = 2;
        Open();
        auto* selector = Child<QComboBox>(*FWindow, "RGroupSelector");
        selector->setCurrentIndex(1);
        // The No comes first and must leave all three groups, so the Yes that follows still acts
        // on B, the group selected above.
        Session().Ui.QueueAnswer(Answer::No);
        Action("DeleteResourceGroup1")->trigger();
        QCOMPARE(FWorld->ResourceGroups.size(), size_t(3));

        Session().Ui.QueueAnswer(Answer::Yes);
        Action("DeleteResourceGroup1")->trigger();
        QCOMPARE(Session().Ui.Questions.back(),
                 std::string("Are you sure you want to delete this resource group?"));
        QCOMPARE(FWorld->ResourceGroups, (std::vector<std::string>{"A", "C"}));
        QCOMPARE(selector->count(), 2);
        // The deleted group was the selected one, and the selection falls back to the first, A, in
        // the selector and in the world alike.
        QCOMPARE(selector->currentIndex(), 0);
        QCOMPARE(FWorld->CurrentGroup, 0);
        // The numbers in the objects are not rewritten. Power Attack keeps 1, which meant B and
        // now means C; Cleave keeps 2, past the last position of a list of two.
        QCOMPARE(FWorld->FindFeat("Power Attack")->Group, 1);
        QCOMPARE(FWorld->FindFeat("Cleave")->Group, 2);
        Choose(*FWindow, "RGroupSelector", "C");
        QCOMPARE(FWorld->CurrentGroup, 1);
        QCOMPARE(Child<TDNDListBox>(*FWindow, "Feats")->Group(), 1);
        QCOMPARE(Child<TDNDListBox>(*FWindow, "ItemListBox")->Group(), 1);
    }

    void addingAndRenamingGroups() {
        FWorld->ResourceGroups = {"Core", "Home"};
        Open();
        auto* selector = Child<QComboBox>(*FWindow, "RGroupSelector");
        Session().Dialogs.Then<TResourceGroupEditor>([](TResourceGroupEditor& editor) {
            QCOMPARE(editor.windowTitle(), QString("Resource Group - Parameter"));
            QCOMPARE(editor.Edit1()->text(), QString("--"));
            editor.Edit1()->setText("Splat");
            // Closing the editor without its button keeps the text all the same; the renaming
            // below goes through Button1, so both ways out are covered.
            editor.close();
        });
        Action("AddResourceGroup1")->trigger();
        QCOMPARE(FWorld->ResourceGroups, (std::vector<std::string>{"Core", "Home", "Splat"}));
        QCOMPARE(selector->currentText(), QString("Splat"));
        // The new group was selected after it was added, so the first one has to be chosen before
        // it can be renamed. The renaming happens in place: position and selection stay at 0.
        selector->setCurrentIndex(0);
        Session().Dialogs.Then<TResourceGroupEditor>([](TResourceGroupEditor& editor) {
            editor.Edit1()->setText("Core 3.5");
            Click(editor, "Button1");
        });
        Action("EditResourceGroup1")->trigger();
        QCOMPARE(FWorld->ResourceGroups.front(), std::string("Core 3.5"));
        QCOMPARE(selector->itemText(0), QString("Core 3.5"));
        QCOMPARE(selector->currentIndex(), 0);
    }

private:
    // The window has to be shown, not just built, because isVisible is false for the children of a
    // hidden window and the strip and close tests depend on it.
    void Open() {
        FWindow = std::make_unique<TCustomize>(*FWorld);
        FWindow->show();
    }
    QAction* Action(const char* name) { return Child<QAction>(*FWindow, name); }
    // Looks among the feats first and then the skills, and gives null when neither has the name.
    // The delete test dereferences the result at once, so its rows may name only objects that
    // Build creates.
    TPrimalDNDObject* Find(const QString& name) {
        const std::string n = name.toStdString();
        if (TPrimalDNDObject* feat = FWorld->FindFeat(n)) return feat;
        return FWorld->FindSkill(n);
    }

    // Declared before the window, so that the members' own destruction also takes the window
    // first.
    std::unique_ptr<TWorld> FWorld;
    std::unique_ptr<TCustomize> FWindow;
};

VESSMARK_GUI_TEST(CustomizeTest);
#include "CustomizeTest.moc"

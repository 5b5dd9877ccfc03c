// The item editor and the weapon, domain and language editors, driven by object name on small
// campaigns of the test's own.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>
#include <functional>

#include "campaign/World.h"
#include "gui/editor/DomainEditor.h"
#include "gui/editor/EditorDriving.h"
#include "gui/editor/ItemEditor.h"
#include "gui/editor/LanguageEditor.h"
#include "gui/editor/WeaponEditor.h"
#include "model/Domains.h"
#include "model/Feats.h"
#include "model/Items.h"
#include "model/Languages.h"
#include "model/Weapons.h"
#include "support/gui/GuiSession.h"

namespace {
// A campaign with a plain and a magic longsword, a dagger, a weapon type and two proficiency feats.
struct TArmoury {
    TWorld World;
    TDNDItem* Longsword;
    TArmoury() {
        // Creation order counts here: the clone test expects the proficiency list to read
        // Longsword, then Dagger, and the feat test expects its two feats in the order they are
        // made below.
        World.FindOrCreateWeapon("Longsword");
        World.FindOrCreateWeapon("Dagger");
        World.FindOrCreateFeat("Armor Proficiency (Light)");
        // The one feat that is not a proficiency; the "ComboBox4" list must leave it out.
        World.FindOrCreateFeat("Dodge");
        World.FindOrCreateFeat("Shield Proficiency");
        // Made before the plain longsword and with the same proficiency, so a clone that took the
        // first match in order of creation would pick this one. Its die of 12 tells it from the
        // plain sword's 8 and from the 6 of the sword under edit.
        TDNDItem* magic = World.FindOrCreateItem("Longsword +1");
        magic->WeaponProficiency = "Longsword";
        magic->SetMagical(true);
        magic->DamageDie = 12;
        Longsword = World.FindOrCreateItem("Longsword");
        Longsword->WeaponProficiency = "Longsword";
        Longsword->DamageDice = 1;
        Longsword->DamageDie = 8;
        Longsword->CriticalRange = 19;
        Longsword->Weight = 4;
    }
};

using TDrive = std::function<void(TItemEditor&)>;

// Opens the item editor on `item`, runs `drive` in it, and closes it with the close box.
void EditItem(TArmoury& armoury, TDNDItem& item, const TDrive& drive) {
    // Registered before the window is opened below, because Edit comes back only once the dialog
    // has closed. For the same reason the captured references are still alive when the handler
    // runs.
    Session().Dialogs.Then<TItemEditor>([&](TItemEditor& editor) {
        // By default a failed QCOMPARE or QVERIFY inside `drive` returns from that lambda alone,
        // so the close box is still pressed and the caller's later checks still run.
        drive(editor);
        CloseBox(editor);
    });
    TItemEditor::Edit(nullptr, armoury.World, item);
}

// Keeps the order of the list, so comparing the result with a QStringList checks order as well as
// content.
QStringList Entries(QComboBox* box) {
    QStringList entries;
    for (int i = 0; i < box->count(); ++i)
        entries << box->itemText(i);
    return entries;
}
} // namespace

// Each test prepares a campaign of its own, registers what to do in the window, calls the editor's
// static Edit and reads the model object once that returns. Widgets are looked up by object name,
// so renaming one in an editor breaks these tests at run time, not at build time.
class ItemWeaponEditorsTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this before each data row too; the clone test's count of exactly one question
    // per row depends on starting from a fresh session.
    void init() { Session().Reset(); }
    void cleanup() { QVERIFY(Session().Dialogs.Unexpected.isEmpty()); }

    // Type 0 is a weapon, 1 armour and 2 headgear, the last reached as 1 plus one key press. The
    // two "switched" rows check that the size box and the label are right after a change in the
    // open window, not just after loading.
    void sizeSelectorAndWeightLabelFollowTheType_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("keyDowns"); // presses of Down on "Type"
        QTest::addColumn<bool>("sizeShown");
        QTest::addColumn<QString>("weightLabel");
        QTest::newRow("a weapon") << 0 << 0 << false << "Weight (M)";
        QTest::newRow("armour") << 1 << 0 << true << "Weight";
        QTest::newRow("a weapon switched to armour") << 0 << 1 << true << "Weight";
        QTest::newRow("armour switched to headgear") << 1 << 1 << true << "Weight";
    }
    void sizeSelectorAndWeightLabelFollowTheType() {
        QFETCH(int, type);
        QFETCH(int, keyDowns);
        QFETCH(bool, sizeShown);
        QFETCH(QString, weightLabel);
        TArmoury armoury;
        TDNDItem& item = *armoury.World.FindOrCreateItem("Thing");
        item.ItemType = type;
        EditItem(armoury, item, [&](TItemEditor& editor) {
            QCOMPARE(editor.windowTitle(), QString("Item Editor"));
            auto* typeBox = Child<QComboBox>(editor, "ComboBox1");
            typeBox->setFocus();
            // Real key presses make the combo box emit activated as a user's choice does;
            // setCurrentIndex would not.
            for (int i = 0; i < keyDowns; ++i)
                QTest::keyClick(typeBox, Qt::Key_Down);
            // isVisibleTo asks whether the box would show if the editor were shown, so the answer
            // does not depend on the window being on screen.
            QCOMPARE(Child<QWidget>(editor, "ComboBox3")->isVisibleTo(&editor), sizeShown);
            QLabel* weight = BuddyOf(editor, "Edit2");
            QVERIFY(weight);
            QCOMPARE(weight->text(), weightLabel);
        });
        // Box index and stored type are the same number: armour with one press gives 1 + 1 = 2.
        QCOMPARE(item.ItemType, type + keyDowns);
    }

    void wieldMethod_data() {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("wield"); // the radio button clicked, or none
        QTest::addColumn<int>("stored");
        QTest::newRow("light switched to two-handed clears the light bit")
            << TDNDItem::LightWeapon << "Two-Handed" << int(TDNDItem::TwoHandedWeapon);
        // One-handed has no bit of its own in the expected value: TwoHandedWeapon goes and
        // DoubleWeapon, which is unrelated to the wield choice, stays.
        QTest::newRow("two-handed switched to one-handed")
            << (TDNDItem::TwoHandedWeapon | TDNDItem::DoubleWeapon) << "One-Handed"
            << int(TDNDItem::DoubleWeapon);
        QTest::newRow("wielded in two hands is cleared on close")
            << (TDNDItem::LightWeapon | TDNDItem::WieldedTwoHanded) << "" << int(TDNDItem::LightWeapon);
        // Guards against a store that builds Flags afresh from the controls; it has to change
        // single bits in the value already there, or 0x4000 would be lost.
        QTest::newRow("bits without a box stay")
            << (TDNDItem::MagicalFlag | 0x4000) << "" << (TDNDItem::MagicalFlag | 0x4000);
    }
    void wieldMethod() {
        QFETCH(int, flags);
        QFETCH(QString, wield);
        QFETCH(int, stored);
        TArmoury armoury;
        TDNDItem& item = *armoury.Longsword;
        item.Flags = flags;
        item.WearLocation = 3; // the selector offers none
        EditItem(armoury, item, [&](TItemEditor& editor) {
            // Buttons are matched by their visible text, so a text that fits none clicks nothing
            // and raises no error. click() goes through the button as a mouse click would,
            // including the switching off of its exclusive neighbours.
            for (QRadioButton* button : Child<QWidget>(editor, "Wield")->findChildren<QRadioButton*>())
                if (button->text() == wield) button->click();
        });
        QCOMPARE(item.Flags, stored);
        // A value missing from the selector must survive loading and storing, not fall back to one
        // of the entries.
        QCOMPARE(item.WearLocation, 3);
    }

    // The die tells the outcomes apart: 8 is a clone of the plain longsword, 12 would be the magic
    // one, and 6 is the sword's own value left alone.
    void cloneFillsTheFieldsFromAComparableWeapon_data() {
        QTest::addColumn<QString>("proficiency");
        QTest::addColumn<int>("answer"); // TUserInterface::Answer to the question
        QTest::addColumn<QString>("damageDie");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("found: the plain longsword, not the magic one")
            << "Longsword" << int(TUserInterface::Answer::Yes) << "8" << QStringList{};
        QTest::newRow("not found") << "Spork" << int(TUserInterface::Answer::Yes) << "6"
                                   << QStringList{"Sporknot found"};
        QTest::newRow("case counts") << "longsword" << int(TUserInterface::Answer::Yes) << "6"
                                     << QStringList{"longswordnot found"};
        QTest::newRow("answered No") << "Longsword" << int(TUserInterface::Answer::No) << "6"
                                     << QStringList{};
    }
    void cloneFillsTheFieldsFromAComparableWeapon() {
        QFETCH(QString, proficiency);
        QFETCH(int, answer);
        QFETCH(QString, damageDie);
        QFETCH(QStringList, messages);
        TArmoury armoury;
        TDNDItem& sword = *armoury.World.FindOrCreateItem("Flame Sword");
        sword.DamageDie = 6;
        // Queued before the window opens, as the click on "Button4" asks the question and needs
        // the reply waiting.
        Session().Ui.QueueAnswer(TUserInterface::Answer(answer));
        EditItem(armoury, sword, [&](TItemEditor& editor) {
            auto* proficiencyBox = Child<QComboBox>(editor, "Edit7");
            QCOMPARE(Entries(proficiencyBox), (QStringList{"Longsword", "Dagger"}));
            // Typed into the line edit and not picked from the list, so that names the list lacks,
            // such as Spork, can be tried.
            Type(proficiencyBox->lineEdit(), proficiency);
            Click(editor, "Button4");
            QCOMPARE(Child<QLineEdit>(editor, "Edit10")->text(), damageDie);
            QCOMPARE(sword.DamageDie, 6); // the item changes as the window closes
        });
        QCOMPARE(QString::number(sword.DamageDie), damageDie);
        // Holds for all four rows, so the question is asked even when no weapon matches the name.
        QCOMPARE(Session().Ui.Questions.size(), size_t(1));
        QStringList shown;
        for (const std::string& message : Session().Ui.Messages)
            shown << QString::fromStdString(message);
        QCOMPARE(shown, messages);
    }

    void featNeededOffersTheProficiencyFeats() {
        TArmoury armoury;
        TDNDItem& shield = *armoury.World.FindOrCreateItem("Buckler");
        shield.ArmorFeat = "Shield Proficiency";
        EditItem(armoury, shield, [](TItemEditor& editor) {
            auto* feat = Child<QComboBox>(editor, "ComboBox4");
            QCOMPARE(Entries(feat), (QStringList{"Armor Proficiency (Light)", "Shield Proficiency"}));
            QCOMPARE(feat->currentText(), QString("Shield Proficiency"));
            // A feat that is neither in the list nor in the campaign; the box takes free text and
            // the item must store it as typed.
            Type(feat->lineEdit(), "Tower Shield Proficiency");
        });
        QCOMPARE(shield.ArmorFeat, std::string("Tower Shield Proficiency"));
    }

    // The weapon, domain and language editors store only on "&Ok".
    void nameEditorsStoreOnlyOnOk_data() {
        // Three editors by three ways of closing make nine rows. The new name is typed in each of
        // them, so a row expecting "Old" shows that the edit was dropped.
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("closedBy");
        QTest::addColumn<QString>("stored");
        for (const char* editor : {"weapon", "domain", "language"}) {
            QTest::addRow("%s editor, Ok", editor) << editor << "Ok"
                                                   << "Renamed";
            QTest::addRow("%s editor, close box", editor) << editor << "close box"
                                                          << "Old";
            QTest::addRow("%s editor, Escape", editor) << editor << "Escape"
                                                       << "Old";
        }
    }
    void nameEditorsStoreOnlyOnOk() {
        QFETCH(QString, editor);
        QFETCH(QString, closedBy);
        QFETCH(QString, stored);
        TWorld world;
        world.FindOrCreateRace("Elf");
        // Held through the common base, so one check of the name at the end serves all three
        // kinds.
        TDNDObject* object = nullptr;
        const auto answer = [&](QDialog& window) {
            QCOMPARE(window.windowTitle(), QString("Old - Vessmark 3.5e"));
            Type(Child<QLineEdit>(window, "Edit1"), "Renamed");
            if (closedBy == "Ok")
                Click(window, "Button1");
            else if (closedBy == "Escape")
                QTest::keyClick(&window, Qt::Key_Escape);
            else
                CloseBox(window);
        };
        // One handler for whichever dialog opens; it takes a plain QDialog because the three
        // editors share the names "Edit1" and "Button1".
        Session().Dialogs.Otherwise(answer);
        if (editor == "weapon") {
            TWeapon* weapon = world.FindOrCreateWeapon("Old");
            object = weapon;
            TWeaponEditor::Edit(nullptr, world, *weapon);
        } else if (editor == "domain") {
            TDomain* domain = world.FindOrCreateDomain("Old");
            object = domain;
            TDomainEditor::Edit(nullptr, *domain);
        } else {
            TLanguage* language = world.FindOrCreateLanguage("Old");
            object = language;
            TLanguageEditor::Edit(nullptr, *language);
        }
        QCOMPARE(QString::fromStdString(object->GetName()), stored);
    }

    void weaponEditorKeepsTheHiddenSizeAndOffersTheRaces() {
        TWorld world;
        world.FindOrCreateRace("Dwarf");
        world.FindOrCreateRace("Elf");
        TWeapon& axe = *world.FindOrCreateWeapon("Dwarven Waraxe");
        // Size has a hidden box in this editor and the category is not touched, so both numbers
        // must come back unchanged although the window is closed with Ok, which stores.
        axe.WeaponSize = 3;
        axe.Category = 2;
        Session().Dialogs.Then<TWeaponEditor>([](TWeaponEditor& editor) {
            QVERIFY(!Child<QWidget>(editor, "ComboBox3")->isVisibleTo(&editor));
            auto* martial = Child<QComboBox>(editor, "MartialFor");
            QCOMPARE(Entries(martial), (QStringList{"Dwarf", "Elf"}));
            martial->setFocus();
            // One press has to end on Elf, the second of the two races, which is the name checked
            // after the close.
            QTest::keyClick(martial, Qt::Key_Down); // an entry chosen from the list
            Click(editor, "Button1");
        });
        TWeaponEditor::Edit(nullptr, world, axe);
        QCOMPARE(axe.MartialForRace, std::string("Elf"));
        QCOMPARE(axe.WeaponSize, 3);
        QCOMPARE(axe.Category, 2);
    }
};

// The include after this line supplies the meta-object code for the Q_OBJECT class, needed because
// the class is declared in a source file; it must follow the class definition.
VESSMARK_GUI_TEST(ItemWeaponEditorsTest);
#include "ItemWeaponEditorsTest.moc"

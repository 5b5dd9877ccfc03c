// The object editors tried as a game master new to them would: on the shipped core rules campaign a
// new race (Small, a race ability, a favoured class), a skill with two sub-skills, Magic Missile on
// the cleric's list at level 1 and a new magic sword, all made through the windows; then the saved
// campaign opened in the main window, where a character takes each of them.
// VESSMARK_SHOTS=folder keeps the edited campaign there with a picture of every window looked at.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

#include "campaign/editor/ItemView.h"
#include "campaign/editor/ListChoices.h"
#include "campaign/editor/ObjectKinds.h"
#include "gui/dialogs/EditMoney.h"
#include "gui/dialogs/ParameterEditor.h"
#include "gui/editor/EditorDriving.h"
#include "gui/editor/ItemEditor.h"
#include "gui/editor/RaceAbilityEditor.h"
#include "gui/editor/RaceEditor.h"
#include "gui/editor/SkillEditor.h"
#include "gui/editor/SpellEditor.h"
#include "gui/editor/SpellLevelEditor.h"
#include "gui/wizard/pages/ItemListDriver.h"
#include "gui/wizard/pages/PageDriver.h"
#include "gui/wizard/pages/PagesFixture.h"
#include "model/Items.h"
#include "model/Skills.h"
#include "model/Spells.h"

namespace {
// Chooses `text` in a drop-down with the arrow keys, as a keyboard user does.
void ChooseByKeys(QComboBox* box, const QString& text) {
    QVERIFY(box);
    const int target = box->findText(text);
    QVERIFY2(target >= 0, qPrintable(text));
    box->setFocus();
    while (box->currentIndex() < target)
        QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > target)
        QTest::keyClick(box, Qt::Key_Up);
}

template <class T> T* Named(const TPrimalDNDList<T>& list, const char* name) {
    for (T* object : list)
        if (object->GetName() == name) return object;
    return nullptr;
}
} // namespace

class ObjectEditorsTryOutTest : public QObject, private TPagesFixture, private TPageDriver {
    Q_OBJECT
private slots:
    void initTestCase() { FShots = qEnvironmentVariable("VESSMARK_SHOTS"); }
    void init() { ResetGlobals(); }
    void cleanup() { Stop(); }

    void aCampaignEditedThroughTheWindowsAndACharacterTakingIt() {
        TWorld campaign;
        QVERIFY(campaign.LoadFromFile(VESSMARK_CORERULES));
        MakeRace(campaign);
        MakeSkill(campaign);
        PutMagicMissileOnTheClericList(campaign);
        MakeSword(campaign);
        QVERIFY(Session().Dialogs.Unexpected.isEmpty());
        FProgram = Session().MakeProgram("editortryout", [&](const std::filesystem::path& file) {
            campaign.SaveToFile(file);
            if (!FShots.isEmpty())
                std::filesystem::copy_file(file, FShots.toStdString() + "/edited.vw3",
                                           std::filesystem::copy_options::overwrite_existing);
        });

        ResetGlobals();
        Start();
        Session().Dialogs.Otherwise([this](QDialog& dialog) { Answer(dialog); });
        TakeEach();
    }

private:
    // "&New Race", then the race editor: name, favoured class, size and a race ability.
    void MakeRace(TWorld& campaign) {
        auto* race = static_cast<TBaseRace*>(NewObject(campaign, TObjectKind::Race));
        Session().Dialogs.Then<TRaceEditor>([this](TRaceEditor& editor) {
            QCOMPARE(editor.windowTitle(), QString("New Race - Vessmark 3.5e"));
            Type(Child<QLineEdit>(editor, "Edit2"), "Kobold");
            Type(Child<QLineEdit>(editor, "Edit1"), "Sorcerer");
            ChooseByKeys(Child<QComboBox>(editor, "ComboBox1"), "Small");
            Session().Dialogs.Then<TRaceAbilityEditor>([this](TRaceAbilityEditor& ability) {
                Type(Child<QLineEdit>(ability, "Edit1"), "Light Sensitivity");
                Shot(ability);
                Click(ability, "Button1");
            });
            Click(editor, "Button4");
            Shot(editor);
            CloseBox(editor);
        });
        TRaceEditor::Edit(nullptr, *race);
        QCOMPARE(race->GetName(), std::string("Kobold"));
        QCOMPARE(race->Size, int32_t(Small));
        QCOMPARE(race->FavoredClass, std::string("Sorcerer"));
        QCOMPARE(race->RaceAbilities.Count(), 1);
    }

    // "&New Skill": "Lore", on Intelligence, trained only, with two sub-skills.
    void MakeSkill(TWorld& campaign) {
        auto* skill = static_cast<TBaseSkill*>(NewObject(campaign, TObjectKind::Skill));
        Session().Dialogs.Then<TSkillEditor>([this](TSkillEditor& editor) {
            Type(Child<QLineEdit>(editor, "Edit1"), "Lore");
            ChooseByKeys(Child<QComboBox>(editor, "ComboBox1"), "INT");
            Click(editor, "CheckBox2");
            for (const char* sub : {"Elves", "Dwarves"}) {
                Session().Dialogs.Then<TParameterEditor>([sub](TParameterEditor& parameter) {
                    Type(parameter.Edit1(), sub);
                    Click(parameter, "Button1");
                });
                Click(editor, "Button4");
            }
            Shot(editor);
            CloseBox(editor);
        });
        TSkillEditor::Edit(nullptr, campaign, *skill);
        // A class offers the new skill once the class editor lists it among the class skills.
        AddEntries(campaign.FindClass("Cleric")->ClassSkills, std::vector<TBaseSkill*>{skill});
        QCOMPARE(skill->SubSkills, (std::vector<std::string>{"Elves", "Dwarves"}));
        QVERIFY(skill->TrainedOnly);
        QCOMPARE(skill->KeyAbility, 3);
    }

    // Magic Missile: a new level entry from the list's popup menu, Cleric at level 1.
    void PutMagicMissileOnTheClericList(TWorld& campaign) {
        TBaseSpell* missile = Named(campaign.Spells, "Magic Missile");
        QVERIFY(missile);
        const int entries = missile->SpellLevels.Count();
        Session().Dialogs.Then<TSpellEditor>([&](TSpellEditor& editor) {
            Session().Dialogs.Then<TSpellLevelEditor>([this](TSpellLevelEditor& entry) {
                ChooseByKeys(Child<QComboBox>(entry, "ComboBox1"), "Cleric");
                ChooseByKeys(Child<QComboBox>(entry, "ComboBox3"), "1");
                Shot(entry);
                Click(entry, "Button1");
            });
            auto* levels = Child<QTreeWidget>(editor, "ListView1");
            ChooseFromMenu(levels, "&Add");
            QCOMPARE(levels->topLevelItemCount(), entries + 1);
            QCOMPARE(levels->topLevelItem(entries)->text(0), QString("Cleric"));
            Shot(editor);
            CloseBox(editor);
        });
        TSpellEditor::Edit(nullptr, campaign, *missile);
        QCOMPARE(missile->SpellLevels[entries]->BaseClass, campaign.FindClass("Cleric"));
        QCOMPARE(missile->SpellLevels[entries]->Level, 1);
    }

    // "&New Item" with the filters at Weapons, any size, magical: a +1 sword cloned from the
    // longsword. (Its bonus records would come from the affect editor.)
    void MakeSword(TWorld& campaign) {
        TItemFilter filter;
        filter.Magical = true;
        TDNDItem* sword = NewItem(campaign, filter);
        Session().Dialogs.Then<TItemEditor>([this](TItemEditor& editor) {
            Type(Child<QLineEdit>(editor, "Edit1"), "Moonblade");
            Type(Child<QLineEdit>(editor, "Edit4"), "2315");
            Shot(editor, "-General");
            Child<QTabWidget>(editor, "PageControl1")->setCurrentIndex(1);
            Type(Child<QComboBox>(editor, "Edit7")->lineEdit(), "Longsword");
            Click(editor, "Button4"); // "Clone >", answered Yes
            ChooseByKeys(Child<QComboBox>(editor, "ShieldEnchantment"), "+1 Weapon Bonus");
            Shot(editor, "-Weapon");
            Click(editor, "Button1");
        });
        TItemEditor::Edit(nullptr, campaign, *sword);
        QCOMPARE(Session().Ui.Questions, std::vector<std::string>{CloneQuestion});
        QCOMPARE(sword->GetName(), std::string("Moonblade"));
        QVERIFY(sword->IsMagical());
        QCOMPARE(sword->DamageDie, 8);
        QCOMPARE(sword->CriticalRange, 19);
        QCOMPARE(sword->Enchantment, 2);
        QCOMPARE(sword->Price.Gold, 2315);
    }

    // A kobold cleric takes Lore (Dwarves), learns Magic Missile and buys the Moonblade.
    void TakeEach() {
        Page(PageDefault);
        auto* races = Find<QComboBox>("RaceSelector");
        races->setCurrentIndex(races->findText("Kobold"));
        emit races->activated(races->currentIndex());
        QCOMPARE(Character().RaceSize(), int32_t(Small));
        Page(PageAbilities);
        const int scores[] = {10, 14, 12, 10, 15, 10};
        const char* adjusters[] = {"UDStr", "UDDex", "UDCon", "UDInt", "UDWis", "UDCha"};
        for (int i = 0; i < 6; ++i)
            Find<QSpinBox>(adjusters[i])->setValue(scores[i]);
        Page(PageDefault);
        auto* available = Find<TDNDListBox>("AvailableClasses");
        available->SetItemIndex(FWorld->Classes.IndexOf(FWorld->FindClass("Cleric")));
        QTest::keyClick(available, Qt::Key_Return);
        QCOMPARE(Character().CharacterLevel(), 1);
        Shot(PageDefault);

        Page(PageSkills);
        Answers = {"Dwarves"};
        ClickRow("AvailableSkills", "Lore");
        QCOMPARE(Offered, (QStringList{"Elves", "Dwarves"}));
        QVERIFY(Names("TrainedSkills").contains("Lore (Dwarves)"));
        Shot(PageSkills);

        Page(PageSpells);
        Find<QComboBox>("SpellLevelSelector")->setCurrentIndex(1);
        QVERIFY(Names("AvailableSpells").contains("Magic Missile"));
        ClickRow("AvailableSpells", "Magic Missile");
        QVERIFY(Names("TrainedSpells").contains("Magic Missile"));
        Shot(PageSpells);

        Page(PageShop);
        Session().Dialogs.Then<TEditMoney>([](TEditMoney& money) {
            Type(money.findChild<QLineEdit*>("Edit3"), "3000"); // gold
            Click(money, "Button1");
        });
        Find<QPushButton>("Button7")->click(); // "GP"
        auto* magical = Find<QComboBox>("ItemMagical");
        magical->setCurrentIndex(1);
        emit magical->activated(1);
        ClickRow("AvailableItems", "Moonblade");
        itemlists::Trigger(Find<QAction>("Buyitem1"));
        QCOMPARE(QString::fromStdString(Character().Inventory.Last()->GetName()), QString("Moonblade"));
        Shot(PageShop);

        Page(PageEquip);
        ClickRow("CharInventory2", "Moonblade");
        itemlists::Trigger(Find<QAction>("Wieldinonehand2"));
        FMain->findChild<QAction*>("ShowCharacterPreview")->trigger();
        // Dex 14 and size Small: +2 and +1 on a base the new race leaves at 0 (the race's affects set
        // the base armour class and speed); the sword's +1 on its damage.
        QCOMPARE(Character().SizeModifier(), 1);
        QCOMPARE(Character().ArmorClass(), 3);
        QCOMPARE(FMain->PreviewWindow()->findChild<QLabel*>("LblAC")->text(), QString("3"));
        QCOMPARE(Character().WeaponDamageText(0, 0), std::string("1d8+1"));
        Shot(PageEquip);
    }

    void Shot(QDialog& window, const QString& suffix = {}) {
        if (FShots.isEmpty()) return;
        QTest::qWait(50);
        window.grab().save(FShots + "/" + window.objectName() + suffix + ".png");
    }
    void Shot(int page) {
        if (FShots.isEmpty()) return;
        QTest::qWait(50);
        FMain->grab().save(QString("%1/character-%2.png").arg(FShots).arg(page));
    }

    QWidget* Window() override { return FMain.get(); }
    using TPageDriver::Find;

    QString FShots;
};

VESSMARK_GUI_TEST(ObjectEditorsTryOutTest);
#include "ObjectEditorsTryOutTest.moc"

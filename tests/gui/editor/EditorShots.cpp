// Pictures of the customize window, its dialogs, every object editor and the affect editor on core
// rules objects, to look at by eye (not a test):
//   editor_shots FOLDER     (run it under Xvfb, with QT_SCALE_FACTOR=2 for the large ones)
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

#include "campaign/World.h"
#include "campaign/editor/AffectEditor.h"
#include "gui/common/ModalRun.h"
#include "gui/editor/AffectEditor.h"
#include "gui/editor/Customize.h"
#include "gui/editor/DeleteThing.h"
#include "gui/editor/DomainEditor.h"
#include "gui/editor/EditedCampaign.h"
#include "gui/editor/FeatEditor.h"
#include "gui/editor/ItemEditor.h"
#include "gui/editor/LanguageEditor.h"
#include "gui/editor/RaceEditor.h"
#include "gui/editor/ResourceGroupEditor.h"
#include "gui/editor/SkillEditor.h"
#include "gui/editor/SpellEditor.h"
#include "gui/editor/WeaponEditor.h"
#include "model/Classes.h"
#include "model/Domains.h"
#include "model/Feats.h"
#include "model/Items.h"
#include "model/Languages.h"
#include "model/Races.h"
#include "model/Skills.h"
#include "model/Spells.h"
#include "model/Weapons.h"
#include "support/gui/GuiSession.h"

namespace {
QString Folder;

void Shoot(QDialog& dialog, const QString& name) {
    QApplication::processEvents();
    QString file = Folder + "/" + name + ".png";
    for (int n = 2; QFile::exists(file); ++n)
        file = Folder + "/" + name + "-" + QString::number(n) + ".png";
    dialog.grab().save(file);
}

// Each window is drawn, every page of it, and the first row's dialog of a list, then closed.
void ShootAndClose(QDialog& dialog) {
    dialog.activateWindow();
    QTest::qWait(50);
    if (auto* pages = dialog.findChild<QTabWidget*>("PageControl1"); pages && pages->count() > 1) {
        for (int page = 0; page < pages->count(); ++page) {
            if (!pages->isTabVisible(page)) continue;
            pages->setCurrentIndex(page);
            Shoot(dialog, dialog.objectName() + "-" + pages->tabText(page));
        }
    } else {
        Shoot(dialog, dialog.objectName());
    }
    if (auto* rows = dialog.findChild<QTreeWidget*>("ListView1"); rows && rows->topLevelItemCount() > 0) {
        rows->setCurrentItem(rows->topLevelItem(0));
        emit rows->itemActivated(rows->topLevelItem(0), 0);
    }
    dialog.close();
}

// Replaces a field's text by typing, as the game master does.
void Type(QDialog& dialog, const char* field, const QString& text) {
    auto* edit = dialog.findChild<QLineEdit*>(field);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

template <class T> T* Named(const TPrimalDNDList<T>& list, const char* name) {
    for (T* object : list)
        if (object->GetName() == name) return object;
    return nullptr;
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        qWarning("usage: editor_shots FOLDER");
        return 2;
    }
    Folder = argv[1];
    TGuiSession session;
    SetDialogDriver(ShootAndClose);
    TWorld world;
    if (!world.LoadFromFile(VESSMARK_CORERULES)) return 1;
    TCustomize::Run(nullptr, world, nullptr);
    {
        TDeleteThing dialog(nullptr, world);
        dialog.SetList(CampaignObjects(world, TObjectKind::Feat));
        auto* list = dialog.findChild<QListWidget*>("ParameterList");
        list->setCurrentItem(list->findItems("Power Attack", Qt::MatchExactly).first());
        RunModal(dialog);
    }
    TResourceGroupEditor::Edit(nullptr, "Homebrew");
    TFeatEditor::Edit(nullptr, *Named(world.Feats, "Weapon Focus"));
    TFeatEditor::Edit(nullptr, *Named(world.Feats, "Skill Focus"));
    TRaceEditor::Edit(nullptr, *Named(world.Races, "Dwarf"));
    TSkillEditor::Edit(nullptr, world, *Named(world.Skills, "Craft"));
    TSkillEditor::Edit(nullptr, world, *Named(world.Skills, "Bluff"));
    TSpellEditor::Edit(nullptr, world, *Named(world.Spells, "Cure Light Wounds"));
    TItemEditor::Edit(nullptr, world, *Named(world.Items, "Longsword +1"));
    TWeaponEditor::Edit(nullptr, world, *Named(world.Weapons, "Waraxe, dwarven"));
    TDomainEditor::Edit(nullptr, *Named(world.Domains, "War"));
    TLanguageEditor::Edit(nullptr, *Named(world.Languages, "Elven"));

    // The affect editor: a feat and its requirement set, a level on its Class Abilities page (and
    // the class ability editor on its first ability), a class's own lists, the numbers of feat
    // entries (a monk's bonus feats by level, a ranger's automatic feats by group), required ranks.
    SetEditedCampaign(&world);
    TBaseFeat* cleave = Named(world.Feats, "Cleave");
    TAffectEditor::Edit(nullptr, *cleave, "Feat Affect Editor - Vessmark 3.5e");
    TAffectEditor::Edit(nullptr, cleave->Prerequisites(), RequirementEditorCaption);
    TAffectEditor::EditClassLevel(nullptr, *Named(world.Classes, "Barbarian"), 12);
    TAffectEditor::EditRestricted(nullptr, *Named(world.Classes, "Fighter"),
                                  "Class base Affect Editor - Vessmark 3.5e");
    TAffectEditor::EditClassLevel(nullptr, *Named(world.Classes, "Monk"), 2);
    TAffectEditor::EditClassLevel(nullptr, *Named(world.Classes, "Ranger"), 2);
    TAffectEditor::Edit(nullptr, Named(world.Feats, "Mounted Combat")->Prerequisites(),
                        RequirementEditorCaption);

    // "Mountain Stamina" as a game master makes it: +2 Fortitude and 3 hit points, and Constitution
    // 13 through "&Edit requirements".
    SetDialogDriver([](QDialog& dialog) {
        if (dialog.windowTitle() == RequirementEditorCaption) {
            Type(dialog, "Edit3", "13");
        } else {
            Type(dialog, "Edit8", "2");
            Type(dialog, "Edit13", "3");
            dialog.findChild<QAbstractButton*>("Button2")->click();
        }
        ShootAndClose(dialog);
    });
    TBaseFeat* stamina = world.FindOrCreateFeat("Mountain Stamina");
    TAffectEditor::Edit(nullptr, *stamina, "Feat Affect Editor - Vessmark 3.5e");
    qInfo("Mountain Stamina: Fort %d, hit points %d, Con %d required",
          stamina->SavingThrows.Get(TSavingThrows::KindBase, TSavingThrows::SaveFort),
          stamina->OtherPoints.HitPoints(), stamina->Prerequisites().Abilities.GetBase(2));
    SetEditedCampaign(nullptr);
    // A campaign with rulebooks: the customize window offers them at its top.
    world.ResourceGroups = {"Core Rules", "Homebrew"};
    TCustomize::Run(nullptr, world, nullptr);
    return 0;
}

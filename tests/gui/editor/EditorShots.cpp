// Pictures of the customize window, its dialogs and every object editor on core rules objects, to
// look at by eye (not a test):
//   editor_shots FOLDER     (run it under Xvfb, with QT_SCALE_FACTOR=2 for the large ones)
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QListWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

#include "campaign/World.h"
#include "gui/common/ModalRun.h"
#include "gui/editor/Customize.h"
#include "gui/editor/DeleteThing.h"
#include "gui/editor/DomainEditor.h"
#include "gui/editor/FeatEditor.h"
#include "gui/editor/ItemEditor.h"
#include "gui/editor/LanguageEditor.h"
#include "gui/editor/RaceEditor.h"
#include "gui/editor/ResourceGroupEditor.h"
#include "gui/editor/SkillEditor.h"
#include "gui/editor/SpellEditor.h"
#include "gui/editor/WeaponEditor.h"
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
    // A campaign with rulebooks: the customize window offers them at its top.
    world.ResourceGroups = {"Core Rules", "Homebrew"};
    TCustomize::Run(nullptr, world, nullptr);
    return 0;
}

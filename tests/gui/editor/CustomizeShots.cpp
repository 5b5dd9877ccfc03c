// Pictures of the customize window's pages and of its dialogs on the core rules campaign, to look
// at by eye (not a test). Run under xvfb-run, with QT_SCALE_FACTOR=2 for the large pictures:
//   customize_shots FOLDER
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <cstdio>

#include "campaign/World.h"
#include "gui/editor/Customize.h"
#include "gui/editor/DeleteThing.h"
#include "gui/editor/FeatEditor.h"
#include "gui/editor/ResourceGroupEditor.h"
#include "model/Feats.h"
#include "support/gui/GuiSession.h"

namespace {
QString Folder;

void Shoot(QWidget& window, const QString& name) {
    window.show();
    QTest::qWait(100);
    window.grab().save(Folder + "/" + name + ".png");
}

// Every page of the window.
void ShootPages(TCustomize& window, const QString& prefix) {
    auto* pages = window.findChild<QTabWidget*>("PageControl1");
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        Shoot(window, QString("%1-%2").arg(prefix).arg(page));
    }
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: customize_shots FOLDER\n");
        return 2;
    }
    Folder = argv[1];
    TGuiSession session;
    TWorld world;
    if (!world.LoadFromFile(VESSMARK_CORERULES)) return 1;
    {
        TCustomize window(world);
        ShootPages(window, "customize");
    }
    {
        // A campaign with rulebooks: the strip offers them.
        world.ResourceGroups = {"Core Rules", "Homebrew"};
        TCustomize window(world);
        Shoot(window, "customize-groups");
    }
    {
        TDeleteThing dialog(nullptr, world);
        dialog.SetList(CampaignObjects(world, TObjectKind::Feat));
        auto* list = dialog.findChild<QListWidget*>("ParameterList");
        list->setCurrentItem(list->findItems("Power Attack", Qt::MatchExactly).first());
        Shoot(dialog, "deletething");
    }
    {
        TResourceGroupEditor editor;
        editor.Edit1()->setText("Homebrew");
        Shoot(editor, "resourcegroup");
    }
    for (const char* name : {"Weapon Focus", "Skill Focus"}) {
        TFeatEditor editor(nullptr, *world.FindFeat(name));
        auto* pages = editor.findChild<QTabWidget*>("PageControl1");
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            Shoot(editor, QString("feat-%1-%2").arg(QString(name).replace(' ', '_')).arg(page));
        }
    }
    return 0;
}

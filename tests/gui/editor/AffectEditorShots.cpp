// Pictures of the affect editor and the class ability editor on the core rules campaign, every page,
// to look at by eye (not a test): affecteditor_shots FOLDER. Under X it also takes the whole screen
// with imagemagick's "import", so the window frame shows.
//
// It makes the homebrew feat "Mountain Stamina" as a game master would: +2 Fortitude and 3 hit
// points, and Constitution 13 through "&Edit requirements".
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <cstdio>
#include <functional>

#include "campaign/World.h"
#include "gui/common/ModalRun.h"
#include "gui/editor/AffectEditor.h"
#include "gui/editor/EditedCampaign.h"
#include "model/Classes.h"
#include "model/Feats.h"

namespace {
QString Folder;

void Shoot(QWidget& window, const QString& name) {
    if (!QTest::qWaitForWindowExposed(&window)) std::fprintf(stderr, "%s was not shown\n", qPrintable(name));
    QTest::qWait(50);
    window.grab().save(Folder + "/" + name + ".png");
    if (QGuiApplication::platformName() == "xcb")
        QProcess::execute("import", {"-window", "root", Folder + "/screen-" + name + ".png"});
}

// Every visible page of an affect editor.
void ShootPages(QDialog& window, const QString& prefix) {
    auto* tabs = window.findChild<QTabWidget*>("PageControl1");
    const int shown = tabs->currentIndex();
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->isTabVisible(i)) {
            tabs->setCurrentIndex(i);
            Shoot(window, prefix + "-" + tabs->widget(i)->objectName());
        }
    tabs->setCurrentIndex(shown);
}

void Type(QWidget& window, const char* field, const QString& text) {
    auto* edit = window.findChild<QLineEdit*>(field);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// What the next dialogs do, in the order they open.
std::vector<std::function<void(QDialog&)>> Steps;
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: affecteditor_shots FOLDER\n");
        return 2;
    }
    Folder = argv[1];
    TWorld world;
    if (!world.LoadFromFile(VESSMARK_CORERULES)) return 1;
    SetEditedCampaign(&world);
    SetDialogDriver([](QDialog& dialog) {
        if (Steps.empty()) return dialog.reject();
        auto step = Steps.front();
        Steps.erase(Steps.begin());
        step(dialog);
    });
    auto close = [](QDialog& dialog) { dialog.findChild<QPushButton*>("Button1")->click(); };

    // A core rules feat with requirements, and its requirement window.
    Steps.push_back([&](QDialog& d) {
        ShootPages(d, "feat");
        d.findChild<QPushButton*>("Button2")->click();
        close(d);
    });
    Steps.push_back([&](QDialog& d) {
        ShootPages(d, "requirements");
        close(d);
    });
    TAffectEditor::Edit(nullptr, *world.FindFeat("Cleave"), "Feat Affect Editor - Vessmark 3.5e");

    // Required ranks: a requirement set's automatic skills.
    Steps.push_back([&](QDialog& d) {
        d.findChild<QPushButton*>("Button2")->click();
        close(d);
    });
    Steps.push_back([&](QDialog& d) {
        static_cast<TAffectEditor&>(d).ShowPage("Skills");
        Shoot(d, "skillrequirements");
        close(d);
    });
    TAffectEditor::Edit(nullptr, *world.FindFeat("Mounted Combat"), "Feat Affect Editor - Vessmark 3.5e");

    // A class level on its Class Abilities page, and the class ability editor on one of them.
    Steps.push_back([&](QDialog& d) {
        ShootPages(d, "level");
        auto* rows = d.findChild<QTreeWidget*>("ListView1");
        if (rows->topLevelItemCount() > 0) emit rows->itemActivated(rows->topLevelItem(0), 0);
        close(d);
    });
    Steps.push_back([&](QDialog& d) {
        Shoot(d, "classability");
        close(d);
    });
    TAffectEditor::EditClassLevel(nullptr, *world.FindClass("Barbarian"), 12);

    // The numbers of feat entries: a monk's bonus feats by level, a ranger's automatic feats by group.
    for (const char* name : {"Monk", "Ranger"}) {
        Steps.push_back([&, name](QDialog& d) {
            static_cast<TAffectEditor&>(d).ShowPage("Feats");
            Shoot(d, QString(name).toLower() + "-Feats");
            close(d);
        });
        TAffectEditor::EditClassLevel(nullptr, *world.FindClass(name), 2);
    }

    // A class's own lists.
    Steps.push_back([&](QDialog& d) {
        ShootPages(d, "classbase");
        close(d);
    });
    TAffectEditor::EditRestricted(nullptr, *world.FindClass("Fighter"),
                                  "Class base Affect Editor - Vessmark 3.5e");

    // "Mountain Stamina".
    TBaseFeat* stamina = world.FindOrCreateFeat("Mountain Stamina");
    Steps.push_back([&](QDialog& d) {
        Type(d, "Edit8", "2");
        Type(d, "Edit13", "3");
        Shoot(d, "stamina");
        d.findChild<QPushButton*>("Button2")->click();
        close(d);
    });
    Steps.push_back([&](QDialog& d) {
        Type(d, "Edit3", "13");
        Shoot(d, "stamina-requirements");
        close(d);
    });
    TAffectEditor::Edit(nullptr, *stamina, "Feat Affect Editor - Vessmark 3.5e");
    std::printf("Mountain Stamina: Fort %d, hit points %d, Con %d required\n",
                stamina->SavingThrows.Get(TSavingThrows::KindBase, TSavingThrows::SaveFort),
                stamina->OtherPoints.HitPoints(), stamina->Prerequisites->Abilities.GetBase(2));
    SetEditedCampaign(nullptr);
    return 0;
}

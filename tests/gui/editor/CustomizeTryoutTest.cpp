// A game master's first homebrew feat, made in the windows as a new user would: the customize
// window on the core rules, a new feat with its bonuses and requirement, the campaign saved under a
// new name and opened again, and a character taking the feat once it meets the requirement.
// VESSMARK_SHOTS=folder keeps the saved campaign there with a picture of each window on the way.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>
#include <filesystem>

#include "engine/Character.h"
#include "gui/editor/AffectEditor.h"
#include "gui/editor/Customize.h"
#include "gui/editor/EditorDriving.h"
#include "gui/editor/FeatEditor.h"
#include "gui/wizard/pages/PageDriver.h"
#include "gui/wizard/pages/PagesFixture.h"
#include "model/Feats.h"
#include "support/gui/GuiSession.h"

using Answer = TUserInterface::Answer;

namespace {
const char* const Hint = "Years in thin air: +2 on Fortitude saves and 3 extra hit points.\n"
                         "Prerequisite: Con 13.";
}

class CustomizeTryoutTest : public QObject, private TPagesFixture, private TPageDriver {
    Q_OBJECT
private slots:
    void initTestCase() {
        FProgram = Session().MakeProgram("tryout", CopyCoreRules);
        FShots = qEnvironmentVariable("VESSMARK_SHOTS");
    }
    void init() {
        ResetGlobals();
        Start();
    }
    void cleanup() { Stop(); }

    void aHomebrewFeatMadeSavedAndOpenedAgain() {
        const QString folder =
            FShots.isEmpty() ? QString::fromStdString((FProgram / "campaigns").string()) : FShots;
        const QString file = folder + "/homebrew.vw3";
        QFile::remove(file);
        Session().Dialogs.Then<TCustomize>([&](TCustomize& window) {
            Child<QTabWidget>(window, "PageControl1")->setCurrentIndex(4);
            Shot(window, "customize-feats");
            Session().Dialogs.Then<TFeatEditor>([&](TFeatEditor& editor) {
                auto* name = Child<QLineEdit>(editor, "Edit1");
                name->selectAll();
                QTest::keyClicks(name, "Mountain Stamina");
                auto* hint = Child<QPlainTextEdit>(editor, "Edit6");
                const QStringList lines = QString(Hint).split('\n');
                QTest::keyClicks(hint, lines[0]);
                QTest::keyClick(hint, Qt::Key_Return);
                QTest::keyClicks(hint, lines[1]);
                Shot(editor, "feat-general");
                Child<QTabWidget>(editor, "PageControl1")->setCurrentIndex(1);
                Shot(editor, "feat-parameters");
                // What the feat gives, and Constitution 13 through "&Edit requirements".
                Session().Dialogs.Then<TAffectEditor>([&](TAffectEditor& affects) {
                    Type(Child<QLineEdit>(affects, "Edit8"), "2");
                    Type(Child<QLineEdit>(affects, "Edit13"), "3");
                    Shot(affects, "feat-affects");
                    Session().Dialogs.Then<TAffectEditor>([&](TAffectEditor& requirements) {
                        Type(Child<QLineEdit>(requirements, "Edit3"), "13");
                        Shot(requirements, "feat-requirements");
                        Click(requirements, "Button1");
                    });
                    Click(affects, "Button2");
                    Click(affects, "Button1");
                });
                Click(editor, "BitBtn1");
                Click(editor, "Button1");
            });
            Click(window, "Button7");
            QVERIFY(RowNames(Child<TDNDListBox>(window, "Feats")).contains("Mountain Stamina"));
            FDialogs.SetNextFileName(file);
            Click(window, "Button2");
            QCOMPARE(Child<QLabel>(window, "Label12")->text(), file);
            Session().Ui.QueueAnswer(Answer::No);
            Click(window, "Button1");
        });
        Find<QAction>("Customize1")->trigger();
        QVERIFY(Session().Dialogs.AllAnswered());
        QVERIFY(Session().Ui.Messages.empty());

        // Opened again: the campaign of the new name, with the feat, and a new character taking it.
        FDialogs.SetNextFileName(file);
        Find<QAction>("SelectCampaignsetting1")->trigger();
        QCOMPARE(QString::fromStdString(FWorld->FileName), file);
        TBaseFeat* feat = FWorld->FindFeat("Mountain Stamina");
        QVERIFY(feat);
        QCOMPARE(feat->Description, std::string(Hint));
        QCOMPARE(feat->Prerequisites().Abilities.GetBase(2), 13);
        Page(PageDefault);
        Choose("RaceSelector", "Human");
        auto* available = Find<TDNDListBox>("AvailableClasses");
        available->SetItemIndex(FWorld->Classes.IndexOf(FWorld->FindClass("Fighter")));
        QTest::keyClick(available, Qt::Key_Return);
        // Constitution 10 is refused with the reason; 14 takes the feat, which then shows in the
        // character's numbers.
        Page(PageAbilities);
        Find<QSpinBox>("UDCon")->setValue(10);
        Page(PageFeats);
        ClickRow("FeatSelector", "Mountain Stamina");
        QCOMPARE(Label("HintTitle")->text(), QString("Unmet Requirements"));
        QVERIFY(!Names("LearnedFeats").contains("Mountain Stamina"));
        Page(PageAbilities);
        Find<QSpinBox>("UDCon")->setValue(14);
        TCharacter& character = FMain->Character();
        const int fortitude = character.FortitudeSave(), hitPoints = character.HitPoints();
        Page(PageFeats);
        ClickRow("FeatSelector", "Mountain Stamina");
        QVERIFY(Names("LearnedFeats").contains("Mountain Stamina"));
        QCOMPARE(character.FortitudeSave(), fortitude + 2);
        QCOMPARE(character.HitPoints(), hitPoints + 3);
        Shot(*FMain, "main-feats");
    }

private:
    QWidget* Window() override { return FMain.get(); }
    using TPageDriver::Find;

    void Shot(QWidget& window, const char* name) {
        if (FShots.isEmpty()) return;
        QTest::qWait(50);
        window.grab().save(QString("%1/tryout-%2.png").arg(FShots, name));
    }

    QString FShots;
};

VESSMARK_GUI_TEST(CustomizeTryoutTest);
#include "CustomizeTryoutTest.moc"

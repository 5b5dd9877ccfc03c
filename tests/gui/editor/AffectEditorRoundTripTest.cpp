// The affect editor and its requirement window opened on every object of the core rules campaign
// that has them and closed without an edit leave the campaign file byte for byte as it was.
#include <QElapsedTimer>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "campaign/editor/AffectEditor.h"
#include "gui/common/ModalRun.h"
#include "gui/editor/AffectEditor.h"
#include "gui/editor/EditedCampaign.h"
#include "gui/editor/EditorFixture.h"
#include "model/Classes.h"
#include "model/Domains.h"
#include "model/Feats.h"
#include "model/Items.h"
#include "model/Races.h"
#include "model/Skills.h"
#include "model/Spells.h"

namespace {
// One window and one requirement window per kind of object, each given one object after another:
// building the window costs more than filling it. The first object of a kind goes the way a
// person takes, through the one-call entry point and "&Edit requirements".
class TKindWindows {
public:
    explicit TKindWindows(int& opened) : FOpened(opened) {
        FRequirements.setWindowTitle(RequirementEditorCaption);
    }

    void Open(TAffected& object, const std::function<void(TAffectEditor&)>& setUp = {}) {
        ++FOpened;
        if (FFirst) {
            FFirst = false;
            ClickRequirements = true;
            if (setUp) {
                FWindow.SetObject(object);
                setUp(FWindow);
                RunModal(FWindow);
            } else {
                TAffectEditor::Edit(nullptr, object, "Round Trip Affect Editor - Vessmark 3.5e");
            }
            ClickRequirements = false;
            ++FOpened; // the requirement window it opened
            return;
        }
        FWindow.SetObject(object);
        if (setUp) setUp(FWindow);
        RunModal(FWindow);
        if (!object.CanHavePrerequisites()) return;
        ++FOpened;
        FRequirements.SetObject(object.Prerequisites());
        RunModal(FRequirements);
    }

    // Whether the window's driver opens the requirement window from "&Edit requirements".
    static inline bool ClickRequirements = false;

private:
    int& FOpened;
    bool FFirst = true;
    TAffectEditor FWindow, FRequirements;
};
} // namespace

class AffectEditorRoundTripTest : public QObject {
    Q_OBJECT
private slots:
    void init() { Session().Reset(); }
    void cleanup() { SetEditedCampaign(nullptr); }

    void openAndCloseEverywhereChangesNoByte() {
        TCoreRulesRoundTrip campaign;
        campaign.Load();
        TWorld& world = campaign.World();
        SetEditedCampaign(&world);
        // Every window is closed one way or the other, by "&Ok" and by the close box in turn.
        bool closeBox = false;
        Session().Dialogs.Always<TAffectEditor>([&](TAffectEditor& window) {
            if (TKindWindows::ClickRequirements && window.windowTitle() != RequirementEditorCaption)
                window.findChild<QPushButton*>("Button2")->click();
            closeBox = !closeBox;
            if (closeBox)
                window.close();
            else
                window.findChild<QPushButton*>("Button1")->click();
            QVERIFY(!window.isVisible());
        });
        int opened = 0;
        QElapsedTimer timer;
        timer.start();
        {
            TKindWindows windows(opened);
            for (TBaseClass* cls : world.Classes) {
                windows.Open(*cls, [](TAffectEditor& window) { window.SetRestricted(); });
                for (int level = 1; level <= TBaseClass::LevelCount; ++level)
                    windows.Open(cls->Levels(level), [cls, level](TAffectEditor& window) {
                        window.SetClassLevel(*cls, level);
                        window.ShowPage("ClassAbilities");
                    });
            }
        }
        auto every = [&opened](const auto& list, auto object) {
            TKindWindows windows(opened);
            for (auto* entry : list)
                windows.Open(object(*entry));
        };
        auto self = [](auto& object) -> TAffected& { return object; };
        every(world.Races, self);
        every(world.Skills, self);
        every(world.Feats, self);
        every(world.Spells, self);
        every(world.Items, self);
        every(world.Domains, [](TDomain& domain) -> TAffected& { return *domain.Affects; });
        qInfo("%d windows in %lld ms", opened, timer.elapsed());
        QCOMPARE(Session().Dialogs.Opened.size(), opened);
        QCOMPARE(Session().Dialogs.Unexpected, QStringList());
        QVERIFY(campaign.Save() == campaign.Reference);
    }
};

VESSMARK_GUI_TEST(AffectEditorRoundTripTest);
#include "AffectEditorRoundTripTest.moc"

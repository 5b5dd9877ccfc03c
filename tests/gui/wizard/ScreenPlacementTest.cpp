#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <QtTest>
#include <memory>

#include "campaign/World.h"
#include "engine/Character.h"
#include "gui/common/WindowFrame.h"
#include "gui/output/Preview.h"
#include "gui/widgets/DNDListBox.h"
#include "gui/wizard/Main.h"
#include "support/Campaign.h"
#include "support/gui/GuiSession.h"

// Where the windows open on the screen the test runs with (CTest runs this class with several
// screens of the offscreen platform; see tests/data/screens).
class ScreenPlacementTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        FProgram = Session().MakeProgram("screens", [](const std::filesystem::path& file) {
            TWorld world;
            testcampaign::AddRace(world, "Human");
            world.SaveToFile(file);
        });
    }
    void init() { Session().Reset(FProgram); }
    void cleanup() { StopMainWindow(FWorld, FMain); }

    // On a first start the preview opens below the main window when it fits there, else beside it or
    // in a corner, and always whole on the screen, title bar and borders included.
    void thePreviewOpensWholeOnTheScreen() {
        StartMainWindow(FWorld, FMain);
        TPreview* preview = FMain->PreviewWindow();
        const QRect room = FMain->screen()->availableGeometry();
        if (!preview) {
            QVERIFY(FramedSize(*FMain).height() + 100 >= FMain->screen()->geometry().height());
            return;
        }
        const QRect placed(preview->pos(), FramedSize(*preview));
        QVERIFY2(room.contains(placed), qPrintable(QString("%1,%2 %3x%4 on %5x%6")
                                                       .arg(placed.x())
                                                       .arg(placed.y())
                                                       .arg(placed.width())
                                                       .arg(placed.height())
                                                       .arg(room.width())
                                                       .arg(room.height())));
        // Where there is room beside or below the main window, it covers none of it.
        const QRect main(FMain->pos(), FramedSize(*FMain));
        if (room.width() - main.width() >= 2 * placed.width() ||
            room.height() - main.height() >= 2 * placed.height())
            QVERIFY(!placed.intersects(main));
    }

    // The window opens at four fifths of the screen's height, whole on the screen and never below
    // its smallest size; a window that high shows a dozen feats. A remembered size wins.
    void theMainWindowUsesTheScreen() {
        StartMainWindow(FWorld, FMain);
        const QRect room = FMain->screen()->availableGeometry();
        const QSize framed = FramedSize(*FMain);
        const QSize frame = framed - FMain->size();
        QVERIFY(FMain->width() >= FMain->minimumWidth() && FMain->height() >= FMain->minimumHeight());
        QVERIFY(framed.width() <= room.width() && framed.height() <= room.height());
        QVERIFY(room.contains(QRect(FMain->pos(), framed)));
        // About: the frame is estimated before the window is shown.
        if (room.height() * 4 / 5 - frame.height() >= FMain->minimumHeight())
            QVERIFY2(framed.height() <= room.height() * 4 / 5 + 1 && framed.height() >= room.height() * 3 / 4,
                     qPrintable(QString("%1 of %2").arg(framed.height()).arg(room.height())));
        FMain->SelectPage(PageFeats);
        QApplication::processEvents();
        if (framed.height() >= 700)
            QVERIFY(FMain->findChild<TDNDListBox*>("FeatSelector")->VisibleRows() >= 12);

        FMain->resize(FMain->minimumWidth() + 30, FMain->minimumHeight() + 20);
        const QSize kept = FMain->size();
        FMain->Character().Modified = false;
        FMain->close(); // closing keeps the size
        StopMainWindow(FWorld, FMain);
        StartMainWindow(FWorld, FMain);
        QCOMPARE(FMain->size(), kept);
    }

private:
    std::filesystem::path FProgram;
    std::unique_ptr<TWorld> FWorld;
    std::unique_ptr<TMain> FMain;
};

VESSMARK_GUI_TEST(ScreenPlacementTest);
#include "ScreenPlacementTest.moc"

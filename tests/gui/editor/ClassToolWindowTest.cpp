/*
 * Checks the grids of the quick class editor in two directions: what typing or a wipe button
 * shows, and what the class holds after the window closes. EditGrids queues the handler, opens the
 * window and leaves it through "Button1". The stored side is read back with LoadGrids, which turns
 * the class into the same text cells as the window shows, so one expected text can serve both.
 */
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <functional>

#include "campaign/World.h"
#include "campaign/editor/ClassGrids.h"
#include "gui/editor/ClassToolWindow.h"
#include "gui/editor/GridTyping.h"
#include "model/Classes.h"
#include "support/gui/GuiSession.h"

namespace {
// Opens the quick class editor on `cls`, lets `act` work it, and closes it with "&Ok".
void EditGrids(TBaseClass& cls, const std::function<void(TClassToolWindow&)>& act) {
    // A failed check inside act returns from act alone, so the button is still pressed and the
    // window closes.
    Session().Dialogs.Then<TClassToolWindow>([&](TClassToolWindow& tool) {
        act(tool);
        tool.findChild<QPushButton*>("Button1")->click();
    });
    TClassToolWindow::Edit(nullptr, cls);
    QCOMPARE(Session().Dialogs.Unexpected, QStringList());
}

// This and the overload for the table below build the same comma-joined text, which lets one
// "shown" value be compared with both the stored grid and the window.
QString Column(const TTextGrid& grid, int column) {
    QStringList cells;
    for (int row = 0; row < TTextGrid::Rows; ++row)
        cells << QString::fromStdString(grid.Cell(row, column));
    return cells.join(',');
}
QString Column(const QTableWidget& table, int column) {
    QStringList cells;
    for (int row = 0; row < table.rowCount(); ++row)
        cells << table.item(row, column)->text();
    return cells.join(',');
}

// Names that match no grid end up as SkillList, so the names in the data rows have to be spelled
// as in ClassGridInfos.
TClassGridKind KindOf(const QString& grid) {
    for (const TClassGridInfo& info : ClassGridInfos())
        if (grid == info.Name) return info.Kind;
    return TClassGridKind::SkillList;
}
} // namespace

// The quick class editor by object name: quick fills, wipes, and what a close stores.
class ClassToolWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() { Session().Reset(); }

    void quickFills_data() {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // The good save is 2 + level / 2 with the fraction dropped, so level 1 gives 2, level 2
        // gives 3 and level 20 gives 12. The poor save in the next row is level / 3, up to 6.
        QTest::newRow("2 in Fort: a good save") << "Saves" << 0 << "2"
                                                << "2,3,3,4,4,5,5,6,6,7,7,8,8,9,9,10,10,11,11,12";
        QTest::newRow("0 in Fort: a poor save") << "Saves" << 0 << "0"
                                                << "0,0,1,1,1,2,2,2,3,3,3,4,4,4,5,5,5,6,6,6";
        QTest::newRow("2 in Will") << "Saves" << 2 << "2"
                                   << "2,3,3,4,4,5,5,6,6,7,7,8,8,9,9,10,10,11,11,12";
        QTest::newRow("1 fills nothing") << "Saves" << 1 << "1"
                                         << "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
        QTest::newRow("skill points copied to every level") << "SkillList" << 0 << "4"
                                                            << "4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4";
        // Attack cells without a value are blank, while save cells hold 0; hence the bare commas
        // here and the zeros in the row above that types 1.
        QTest::newRow("an attack fills nothing") << "BaB" << 0 << "1"
                                                 << "1,,,,,,,,,,,,,,,,,,,";
    }
    // Typing into level 1 fills the column; the close stores what reloads as the same grid.
    void quickFills() {
        QFETCH(QString, grid);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        TWorld world;
        TBaseClass& cls = *world.FindOrCreateClass("Loremaster");
        EditGrids(cls, [&](TClassToolWindow& tool) {
            auto* table = tool.findChild<QTableWidget*>(grid);
            QVERIFY(table);
            TypeIntoCell(*table, 0, column, typed);
            QCOMPARE(Column(*table, column), shown);
        });
        // Reads the class after the window has closed, so this covers the way back from the cells
        // to the stored values.
        QCOMPARE(Column(LoadGrids(cls).Grid(KindOf(grid)), column), shown);
    }

    void wipe_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("cell");
        QTest::newRow("attacks") << "Button5"
                                 << "BaB"
                                 << "";
        QTest::newRow("saves become 0") << "Button4"
                                        << "Saves"
                                        << "0";
        QTest::newRow("spells per day") << "Button3"
                                        << "LearnedGrid"
                                        << "";
        QTest::newRow("spells known") << "Button2"
                                      << "KnownGrid"
                                      << "";
        QTest::newRow("unarmed attacks") << "Button6"
                                         << "Barehanded"
                                         << "";
    }
    void wipe() {
        QFETCH(QString, button);
        QFETCH(QString, grid);
        QFETCH(QString, cell);
        TWorld world;
        TBaseClass& cls = *world.FindOrCreateClass("Monk");
        // Puts something into each grid that has a wipe button, on all levels. A grid that was
        // empty from the start would pass the check without being wiped.
        for (int level = 1; level <= TBaseClass::LevelCount; ++level) {
            TOtherPoints& points = cls.Levels(level).OtherPoints;
            points.SetToHit(0, 1);
            points.SetBareHandToHit(0, 1);
            points.SetArcane(1, 1);
            points.SetKnownArcane(2, 1);
            cls.Levels(level).SavingThrows.SetRefBase(1);
        }
        // Taken through the same loading as the result, so any difference found below comes from
        // the window and not from the conversion.
        TClassGrids before = LoadGrids(cls);
        EditGrids(cls, [&](TClassToolWindow& tool) { tool.findChild<QPushButton*>(button)->click(); });
        TClassGrids after = LoadGrids(cls);
        const TTextGrid& wiped = after.Grid(KindOf(grid));
        for (int row = 0; row < TTextGrid::Rows; ++row)
            for (int c = 0; c < wiped.Columns(); ++c)
                QCOMPARE(QString::fromStdString(wiped.Cell(row, c)), cell);
        // The other grids have to come through unchanged, which catches a button that wipes too
        // much and a close that alters cells nobody touched.
        for (const TClassGridInfo& info : ClassGridInfos())
            if (info.Name != grid) QVERIFY(after.Grid(info.Kind) == before.Grid(info.Kind));
    }
};

VESSMARK_GUI_TEST(ClassToolWindowTest);
#include "ClassToolWindowTest.moc"

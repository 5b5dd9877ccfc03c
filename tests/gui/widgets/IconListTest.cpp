/*
 * Checks TIconList against small atlases written to temporary folders: which cell an index gives,
 * how it is scaled, and what bad input yields. Loading directly and loading in the background must
 * give the same answers. An atlas row holds 20 cells, and both the cells and the names limit how
 * many icons there are.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "gui/common/IconList.h"
#include "gui/widgets/WidgetsTestSupport.h"
#include "support/gui/GuiSession.h"

class IconListTest : public QObject {
    Q_OBJECT
private slots:
    void cellsAreRowMajorAndScaledForTheScreen() {
        QTemporaryDir dir;
        QVERIFY(WriteAtlas(dir.path(), 2, 23));
        TIconList icons;
        QVERIFY(icons.LoadFromFolder(dir.path().toStdString()));
        QCOMPARE(icons.Count(), 23);
        QCOMPARE(icons.Name(21), QString("icon21"));

        // Index 21 is the second cell of the second row.
        const QPixmap small = icons.Pixmap(21, 32);
        QCOMPARE(small.size(), QSize(32, 32));
        QCOMPARE(small.toImage().pixelColor(16, 16), CellColour(21));
        // At a pixel ratio of 2 the 32-pixel icon is the untouched 64-pixel cell.
        const QPixmap sharp = icons.Pixmap(21, 32, 2.0);
        QCOMPARE(sharp.size(), QSize(64, 64));
        QCOMPARE(sharp.devicePixelRatio(), 2.0);
        // Both images are brought to one format, because QImage comparison takes the format into
        // account.
        QImage cell = sharp.toImage().convertToFormat(QImage::Format_ARGB32);
        cell.setDevicePixelRatio(1);
        QCOMPARE(cell, icons.Icon(21).pixmap(64, 64).toImage().convertToFormat(QImage::Format_ARGB32));

        // One below the range, one past the last of the 23 names, and one past the 40 cells. Each
        // must give null, not a blank cell.
        for (int index : {-1, 23, 40})
            QVERIFY2(icons.Pixmap(index, 32).isNull() && icons.Icon(index).isNull(),
                     qPrintable(QString::number(index)));
    }

    // Loaded on another thread, the list answers as one loaded at once; lookups wait for it, and a
    // list destroyed while it loads waits too.
    void aListLoadedInTheBackgroundIsTheSame() {
        QTemporaryDir dir;
        QVERIFY(WriteAtlas(dir.path(), 2, 23));
        TIconList now;
        QVERIFY(now.LoadFromFolder(dir.path().toStdString()));
        TIconList later;
        later.LoadInBackground(dir.path().toStdString());
        // Asked straight after the load begins, so a Count that did not wait could answer too
        // early.
        QCOMPARE(later.Count(), 23);
        for (int index : {0, 21, 22}) {
            QCOMPARE(later.Name(index), now.Name(index));
            QCOMPARE(later.Pixmap(index, 32).toImage(), now.Pixmap(index, 32).toImage());
        }
        // The temporary folder is deleted at the end of this statement, so the loader may find it
        // empty or gone. Either way the 23 earlier icons must not remain.
        later.LoadInBackground(QTemporaryDir().path().toStdString()); // a folder that holds nothing
        QCOMPARE(later.Count(), 0);
        auto dropped = std::make_unique<TIconList>();
        dropped->LoadInBackground(dir.path().toStdString());
        dropped.reset();

        // The program's own list is the shipped atlas.
        PreloadProgramIcons();
        QVERIFY(ProgramIcons().Count() > 100);
        QVERIFY(ProgramIcons().IndexOf("dragon-head") >= 0);
    }

    void entriesBeyondTheAtlasAreNotIcons() {
        QTemporaryDir dir;
        QVERIFY(WriteAtlas(dir.path(), 1, 50));
        TIconList icons;
        icons.LoadFromFolder(dir.path().toStdString());
        // One atlas row has 20 cells, so the last 30 of the 50 names have no picture and are not
        // counted.
        QCOMPARE(icons.Count(), 20);
    }

    void missingOrUnreadableFilesGiveAnEmptyList_data() {
        // The word atlas asks for a real image; any other text that is not empty is written as the
        // file's bytes. An empty column writes no file.
        QTest::addColumn<QString>("png");
        QTest::addColumn<QString>("json");
        QTest::newRow("no files") << QString() << QString();
        QTest::newRow("no atlas") << QString() << QString("[{\"name\": \"a\"}]");
        QTest::newRow("no names") << QString("atlas") << QString();
        QTest::newRow("atlas not an image") << QString("not a png") << QString("[{\"name\": \"a\"}]");
        QTest::newRow("names not JSON") << QString("atlas") << QString("[{\"name\": ");
        QTest::newRow("names not an array") << QString("atlas") << QString("{\"name\": \"a\"}");
    }
    void missingOrUnreadableFilesGiveAnEmptyList() {
        QFETCH(QString, png);
        QFETCH(QString, json);
        QTemporaryDir dir;
        if (png == "atlas") {
            QVERIFY(WriteAtlas(dir.path(), 1, 1));
            // WriteAtlas leaves a names file as well; it is removed so that the json column alone
            // decides what the loader finds.
            QFile::remove(dir.path() + "/icons.json");
        } else if (!png.isEmpty()) {
            QFile file(dir.path() + "/icons.png");
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(png.toUtf8());
        }
        if (!json.isEmpty()) {
            QFile file(dir.path() + "/icons.json");
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(json.toUtf8());
        }
        TIconList icons;
        // Failure shows in the result, and the list is still usable: it counts zero and gives null
        // pixmaps.
        QVERIFY(!icons.LoadFromFolder(dir.path().toStdString()));
        QCOMPARE(icons.Count(), 0);
        QVERIFY(icons.Pixmap(0, 32).isNull());
    }
};

VESSMARK_GUI_TEST(IconListTest);

#include "IconListTest.moc"

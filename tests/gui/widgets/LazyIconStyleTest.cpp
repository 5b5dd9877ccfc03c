#include <QApplication>
#include <QLineEdit>
#include <QStyleFactory>
#include <QToolButton>
#include <QtTest>

#include "gui/common/LazyIconStyle.h"
#include "gui/widgets/WidgetsTestSupport.h"
#include "support/gui/GuiSession.h"

// The style that makes two of its icons when they are first painted: they look as the base
// style's, and every other icon and drawing is the base style's.
class LazyIconStyleTest : public QObject {
    Q_OBJECT
private slots:
    void deferredIconsAreTheBaseStylesIcons() {
        TLazyIconStyle lazy(QStyleFactory::create("Fusion"));
        QStyle* base = QStyleFactory::create("Fusion");
        for (QStyle::StandardPixmap which :
             {QStyle::SP_LineEditClearButton, QStyle::SP_ToolBarHorizontalExtensionButton,
              QStyle::SP_ToolBarVerticalExtensionButton, QStyle::SP_MessageBoxWarning}) {
            const QIcon mine = lazy.standardIcon(which);
            const QIcon theirs = base->standardIcon(which);
            QVERIFY(!mine.isNull());
            for (int size : {16, 32})
                QCOMPARE(mine.pixmap(size, size).toImage(), theirs.pixmap(size, size).toImage());
            QCOMPARE(mine.availableSizes(), theirs.availableSizes());
        }
        delete base;
    }

    // Installed for the program, a filter with its clear button looks as under the base style.
    void controlsPaintTheirIconsAsTheBaseStyle() {
        auto grabFilter = [] {
            QLineEdit filter;
            filter.setClearButtonEnabled(true);
            filter.setText("fighter");
            filter.resize(200, 30);
            // The button fades in; seen as it ends.
            auto* clear = filter.findChild<QToolButton*>();
            if (!clear || !clear->setProperty("opacity", 1.0)) return QImage();
            return filter.grab().toImage();
        };
        const QString before = QApplication::style()->name();
        const QImage plain = grabFilter();
        QVERIFY(!plain.isNull());
        TLazyIconStyle::Install();
        QCOMPARE(grabFilter(), plain);
        QApplication::setStyle(QStyleFactory::create(before));
    }
};

VESSMARK_GUI_TEST(LazyIconStyleTest);

#include "LazyIconStyleTest.moc"

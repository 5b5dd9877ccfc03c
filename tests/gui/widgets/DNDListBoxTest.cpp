/*
 * Drives a TDNDListBox with synthetic mouse and key events and checks its state, the events it
 * raises and the pixels it paints. Before each test a new window is built with two boxes; the test
 * attaches a list, sends events at points worked out from the row geometry, and compares the
 * outcome. Those points rest on SurfaceW, which reads the box's present settings, so a test sets
 * the column options before it asks for a point. The icon atlas is made once and shared by the
 * whole run.
 */
#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include "gui/common/AnsiText.h"
#include "gui/common/IconList.h"
#include "gui/widgets/DNDListBox.h"
#include "gui/widgets/RowAnnotation.h"
#include "gui/widgets/SampleLists.h"
#include "gui/widgets/WidgetsTestSupport.h"
#include "model/Classes.h"
#include "model/Lists.h"
#include "model/Skills.h"
#include "support/gui/GuiSession.h"

namespace {

// Five whole rows: 5 x 32 + 2.
constexpr int FiveRows = 5 * 32 + 2;

const QColor Silver(0xC0, 0xC0, 0xC0);

// W as laid out: the viewport less one pixel, less the adjuster column when it is shown.
int SurfaceW(TDNDListBox* box) { return box->viewport()->width() - 1 - (box->ShowButtons() ? 16 : 0); }
// The middle of a row. Rows start one pixel down, under the top border, so row 1 covers y 33 to 64
// and its point has y = 48.
QPoint RowPoint(TDNDListBox* box, int row) { return QPoint(SurfaceW(box) / 2, 32 * row + 16); }
// The adjuster column is 16 pixels wide, so W + 8 is its middle; 4 pixels down falls in the upper
// button and 20 in the lower. With the column hidden, W + 8 lies beyond the viewport, which
// rowsAndHitTesting uses to show that nothing happens.
QPoint UpPoint(TDNDListBox* box, int row) { return QPoint(SurfaceW(box) + 8, 32 * row + 4); }
QPoint DownPoint(TDNDListBox* box, int row) { return QPoint(SurfaceW(box) + 8, 32 * row + 20); }

void Press(TDNDListBox* box, QPoint p) { QTest::mousePress(box->viewport(), Qt::LeftButton, {}, p); }
void Release(TDNDListBox* box, QPoint p) { QTest::mouseRelease(box->viewport(), Qt::LeftButton, {}, p); }
void Click(TDNDListBox* box, QPoint p) {
    Press(box, p);
    Release(box, p);
}
// Builds the event by hand so that the held buttons can be chosen: Qt::LeftButton makes it a drag,
// the default a plain hover. sendEvent delivers at once, so the box's handlers have run by the
// time this returns.
void Move(TDNDListBox* box, QPoint p, Qt::MouseButtons buttons = Qt::NoButton) {
    QMouseEvent event(QEvent::MouseMove, p, box->viewport()->mapToGlobal(p), Qt::NoButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(box->viewport(), &event);
}

QImage Grab(TDNDListBox* box) { return box->viewport()->grab().toImage(); }
// QImage::pixel gives a QRgb, and QColor made from one ignores its alpha, so the result compares
// equal to opaque colours.
QColor Pixel(const QImage& image, QPoint p) { return QColor(image.pixel(p)); }

} // namespace

class DNDListBoxTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first init. Two atlas rows of 20 cells hold the 40 icons, so index 21
    // is real and 999 is not.
    void initTestCase() {
        QVERIFY(FIconDir.isValid());
        QVERIFY(WriteAtlas(FIconDir.path(), 2, 40));
        QVERIFY(FIcons.LoadFromFolder(FIconDir.path().toStdString()));
    }

    // Runs before every test function and every data row, so settings, handlers and scroll
    // positions never carry over from one to the next. The boxes are children of the host and are
    // found again by object name through Box.
    void init() {
        FHost = new QWidget;
        FHost->resize(600, 500);
        auto* classes = new TDNDListBox(FHost);
        classes->setObjectName("Classes");
        classes->setGeometry(10, 10, 250, FiveRows);
        auto* available = new TDNDListBox(FHost);
        available->setObjectName("AvailableClasses");
        available->setGeometry(300, 10, 250, FiveRows);
        FHost->show();
        FHost->activateWindow();
        // Keyboard tests need the window active for focus to work, and a failure here keeps the
        // test from running.
        QVERIFY(QTest::qWaitForWindowActive(FHost));
    }
    // Deleting the host deletes both boxes with it.
    void cleanup() {
        delete FHost;
        FHost = nullptr;
    }

    void rowsAndHitTesting_data() {
        QTest::addColumn<bool>("images");
        QTest::addColumn<bool>("numbers");
        QTest::addColumn<bool>("buttons");
        QTest::newRow("names only") << false << false << false;
        QTest::newRow("icons") << true << false << false;
        QTest::newRow("numbers") << false << true << false;
        QTest::newRow("numbers and adjusters") << false << true << true;
        QTest::newRow("everything") << true << true << true;
    }
    void rowsAndHitTesting() {
        QFETCH(bool, images);
        QFETCH(bool, numbers);
        QFETCH(bool, buttons);
        TDNDListBox* box = Box("Classes");
        box->SetShowImages(images);
        box->SetShowNumberColumn(numbers);
        box->SetShowButtons(buttons);
        box->SetImages(&FIcons);
        TSampleList list;
        list.Add("Fighter", 1)->ImageIndex = 21;
        list.Add("Wizard", 2);
        list.Add("Rogue", 3)->ImageIndex = 999; // no such icon: nothing drawn
        box->SetList(&list.List);
        std::vector<TPrimalDNDObject*> selected, under;
        // A failed QCOMPARE in a handler returns from the handler only, not from the test; the
        // object is then not recorded, so the later comparison of the whole vector fails too.
        box->OnSelect = [&](TDNDListBox* control, TPrimalDNDObject* item) {
            QCOMPARE(control, box);
            selected.push_back(item);
        };
        box->OnMouseMove = [&](TDNDListBox*, TShiftState, int32_t, int32_t, TPrimalDNDObject* item) {
            under.push_back(item);
        };

        const int w = SurfaceW(box);
        QCOMPARE(box->SurfaceWidth(), w);
        QCOMPARE(box->VisibleRows(), 5);
        // Three objects in five rows leave nothing to scroll, and the bar is disabled, not merely
        // at zero.
        QCOMPARE(box->MaxScroll(), 0);
        QVERIFY(!box->verticalScrollBar()->isEnabled());

        // Anywhere on a row, border and number column included, reports its object.
        Click(box, QPoint(0, 2));
        Click(box, RowPoint(box, 1));
        Click(box, QPoint(w - 1, 32 * 2 + 31));
        Click(box, RowPoint(box, 3)); // blank row
        // Four clicks give three objects: the click on the blank row raises no event and leaves
        // the selection at index 2.
        QCOMPARE(selected, (std::vector<TPrimalDNDObject*>{list.List[0], list.List[1], list.List[2]}));
        QCOMPARE(box->SelectedIndex(), 2);

        // The adjuster column acts only when it is shown, and never selects.
        Click(box, UpPoint(box, 0));
        Click(box, DownPoint(box, 1));
        // With the adjusters shown, up takes the first value from 1 to 2 and down takes the second
        // from 2 to 1. Hidden, both keep their starting values.
        QCOMPARE(list.List[0]->Value, buttons ? 2.0 : 1.0);
        QCOMPARE(list.List[1]->Value, buttons ? 1.0 : 2.0);
        QCOMPARE(selected.size(), size_t(3));

        // Below the last object the mouse still reports the last object.
        Move(box, RowPoint(box, 0));
        Move(box, RowPoint(box, 4));
        QCOMPARE(under, (std::vector<TPrimalDNDObject*>{list.List[0], list.List[2]}));

        // Icons sit in the first 32 pixels of their row, only when shown.
        const QImage image = Grab(box);
        // The icon covers x and y from 1 to 32, so (17, 17) is near its centre. CellColour(21)
        // there shows that the right cell was drawn; without images the even row's stripe shows
        // through.
        QCOMPARE(Pixel(image, QPoint(17, 17)), images ? CellColour(21) : QColor(0xCC, 0xCC, 0xCC));
        QCOMPARE(Pixel(image, QPoint(17, 32 * 2 + 17)), QColor(0xCC, 0xCC, 0xCC));
    }

    void adjustersRunTheirEventsInOrder() {
        TDNDListBox* box = Box("Classes");
        TSampleList list;
        TSampleObject* fighter = list.Add("Fighter", 1);
        fighter->MinValue = 1;
        fighter->MaxValue = 20;
        list.Add("Rogue", 1);
        box->SetList(&list.List);
        QStringList log;
        bool forbid = false;
        // Makes a handler that logs its label, the object's name and the value at the moment of
        // the call, which is how the log tells events before a change from those after it. The
        // label is captured by value because the parameter is gone once note returns; the log is
        // captured by reference.
        auto note = [&](const char* what) {
            return [&log, what](TDNDListBox*, TPrimalDNDObject* item) {
                log << QString("%1 %2 %3").arg(what, FromAnsi(item->GetName())).arg(item->Value);
            };
        };
        // OnMax answers through atMax. True stops the increase before OnIncrease, so neither
        // increase event is logged and the value stays.
        box->OnMax = [&](TDNDListBox*, TPrimalDNDObject* item, bool& atMax) {
            log << QString("max %1").arg(item->Value);
            atMax = forbid;
        };
        box->OnIncrease = note("increase");
        box->AfterIncrease = note("after increase");
        box->OnDecrease = note("decrease");
        box->AfterDecrease = note("after decrease");

        Click(box, UpPoint(box, 0));
        // The value is still 1 in OnMax and OnIncrease and is 2 in AfterIncrease, so the change
        // falls between the two increase events.
        QCOMPARE(log, QStringList({"max 1", "increase Fighter 1", "after increase Fighter 2"}));
        log.clear();
        forbid = true;
        Click(box, UpPoint(box, 0));
        QCOMPARE(log, QStringList({"max 2"}));
        QCOMPARE(fighter->Value, 2.0);
        log.clear();
        Click(box, DownPoint(box, 0));
        Click(box, DownPoint(box, 0)); // stops at its minimum, events still run
        // The first click goes from 2 to 1. The second finds the value at MinValue, so both of its
        // lines show 1.
        QCOMPARE(log, QStringList({"decrease Fighter 2", "after decrease Fighter 1", "decrease Fighter 1",
                                   "after decrease Fighter 1"}));
    }

    // A decrease handler that destroys the object cancels the decrease; the freed object is never
    // touched again, even when the handler puts another object in its place.
    void decreaseHandlerThatRemovesTheObject_data() {
        QTest::addColumn<bool>("replace");
        QTest::newRow("removed") << false;
        QTest::newRow("replaced by another") << true;
    }
    void decreaseHandlerThatRemovesTheObject() {
        QFETCH(bool, replace);
        TDNDListBox* box = Box("Classes");
        TSampleList list;
        list.Add("Fighter", 3);
        list.Add("Rogue", 1);
        box->SetList(&list.List);
        int after = 0;
        // Destroys the very object whose decrease is under way. With replace set, the new object
        // takes index 1, the place the destroyed one had, so a box that looked only at the index
        // would take it for the same object.
        box->OnDecrease = [&](TDNDListBox*, TPrimalDNDObject* item) {
            list.Destroy(static_cast<TSampleObject*>(item));
            if (replace) list.Add("Monk", 5);
        };
        box->AfterDecrease = [&](TDNDListBox*, TPrimalDNDObject*) { ++after; };
        Click(box, DownPoint(box, 1));
        QCOMPARE(after, 0);
        QCOMPARE(list.List.Count(), replace ? 2 : 1);
        // The untouched neighbour keeps 3. The newcomer must still have 5; a value of 4 would mean
        // that the decrease was applied to whatever now stands at that index.
        QCOMPARE(list.List[0]->Value, 3.0);
        if (replace) QCOMPARE(list.List[1]->Value, 5.0);
    }

    void aPressActsOnceUntilAnyListBoxSeesTheRelease() {
        TDNDListBox* box = Box("Classes");
        TDNDListBox* other = Box("AvailableClasses");
        TSampleList list;
        TSampleObject* fighter = list.Add("Fighter", 0);
        list.Add("Rogue", 0);
        box->SetList(&list.List);
        int selects = 0;
        box->OnSelect = [&](TDNDListBox*, TPrimalDNDObject*) { ++selects; };

        Press(box, UpPoint(box, 0));
        // With the button held, the pointer visits another up button, a name and the first button
        // again. None of them may act: the value stays at the 1 the press gave, and no selection
        // is made.
        for (QPoint p : {UpPoint(box, 1), RowPoint(box, 0), UpPoint(box, 0)})
            Move(box, p, Qt::LeftButton);
        Release(box, UpPoint(box, 0));
        QCOMPARE(fighter->Value, 1.0);
        QCOMPARE(selects, 0);

        // Released over another list box: the latch is shared.
        Press(box, UpPoint(box, 0));
        // The second box has no list, yet the release it receives must free the latch for the
        // first one. Otherwise the next press would be ignored.
        Release(other, RowPoint(other, 0));
        Press(box, UpPoint(box, 0));
        // Dragged out and released outside the control.
        Move(box, QPoint(-20, -20), Qt::LeftButton);
        Release(box, QPoint(-20, -20));
        Press(box, UpPoint(box, 0));
        Release(box, UpPoint(box, 0));
        // Four presses counted once each: the first, the two around the release over the other
        // box, and the one after the release outside.
        QCOMPARE(fighter->Value, 4.0);
    }

    void hoverLightsOneButtonAndRepaintsOnlyIt() {
        TDNDListBox* box = Box("Classes");
        TSampleList list;
        for (const char* name : {"Fighter", "Rogue", "Wizard"})
            list.Add(name, 1);
        box->SetList(&list.List);
        std::vector<int32_t> painted;
        // Called once for each row drawn, so the vector's size tells how much of the list a
        // repaint covered.
        box->OnPaint = [&](TDNDListBox* sender, const QRect&, TPrimalDNDObject*) {
            painted.push_back(sender->PaintIndex());
        };

        Move(box, UpPoint(box, 1));
        // Buttons are numbered down the column, two to a row: up is 2 x row and down is 2 x row +
        // 1. Row 1 has 2 and 3, and -1 means none.
        QCOMPARE(box->HoveredButton(), 2);
        const QImage image = Grab(box);
        // The offsets move each sample to the left edge of its button, at x = W + 1. The hovered
        // button is white there, the others silver.
        QCOMPARE(Pixel(image, UpPoint(box, 1) + QPoint(-7, -3)), QColor(Qt::white));
        QCOMPARE(Pixel(image, UpPoint(box, 0) + QPoint(-7, -3)), Silver);
        QCOMPARE(Pixel(image, DownPoint(box, 1) + QPoint(-7, 3)), Silver);

        // Paints still pending from the first hover are let through before the record is cleared,
        // so that what follows counts only the move from one button to the next.
        QCoreApplication::processEvents();
        painted.clear();
        Move(box, DownPoint(box, 1));
        QCOMPARE(box->HoveredButton(), 3);
        QCoreApplication::processEvents();
        // Both buttons are on row 1, so at most one row paint for each is allowed. A repaint of
        // the whole list would record all three rows.
        QVERIFY2(!painted.empty() && painted.size() <= 2, qPrintable(QString::number(painted.size())));

        Move(box, RowPoint(box, 1));
        QCOMPARE(box->HoveredButton(), -1);
        Move(box, DownPoint(box, 0));
        QEvent leave(QEvent::Leave);
        // The pointer can leave the viewport without a further move event, so the leave itself has
        // to clear the hover.
        QApplication::sendEvent(box->viewport(), &leave);
        QCOMPARE(box->HoveredButton(), -1);
    }

    void coloursOfGroupsValidityAndAvailability() {
        TDNDListBox* box = Box("Classes");
        TSampleList list;
        list.Add("Fighter", 1);
        list.Add("Rogue", 1);
        list.Add("Monk", 1)->Group = 5;
        list.Add("Paladin", 1)->Valid = false;
        list.Add("Druid", 1)->Unavailable = true;
        // The sixth object does not fit in five rows. It makes MaxScroll 1, which the scrolling
        // check further down needs.
        list.Add("Bard", 1);
        box->SetList(&list.List);
        const int w = SurfaceW(box);
        // Sampled just inside the row's top left corner, clear of the border and the text.
        auto background = [&](const QImage& image, int row) { return Pixel(image, QPoint(3, 32 * row + 3)); };
        auto numberBackground = [&](const QImage& image, int row) {
            return Pixel(image, QPoint(w - 31, 32 * row + 3));
        };
        // Ends at x = w - 37, before the number column begins at w - 33, so that only the name's
        // pixels are measured.
        auto nameArea = [&](int row) { return QRect(4, 32 * row + 4, w - 40, 26); };

        QImage image = Grab(box);
        struct Expect {
            // Ordinary rows alternate between two greys, and their number cells are 0x11 lighter.
            // Another group or an invalid object overrides both with one colour, while an
            // unavailable object keeps the ordinary stripe and changes only its text.
            QRgb row, number;
        } expect[] = {{0xCCCCCC, 0xDDDDDD},
                      {0xDDDDDD, 0xEEEEEE},
                      {0x888888, 0x888888},
                      {0xFF0000, 0xFF0000},
                      {0xCCCCCC, 0xDDDDDD}};
        for (int row = 0; row < 5; ++row) {
            QCOMPARE(background(image, row), QColor(expect[row].row));
            QCOMPARE(numberBackground(image, row), QColor(expect[row].number));
        }
        QCOMPARE(Pixel(image, QPoint(0, 50)), QColor(0x80, 0x80, 0x80));
        // Black names; light grey on grey for another group, name and number alike; grey for an
        // unavailable object.
        QVERIFY(GreyRange(image, nameArea(0)).Darkest < 0x60);
        const TGreyRange otherGroup = GreyRange(image, nameArea(2));
        // Nothing may be darker than the 0x88 background, and something must be clearly lighter:
        // light text on grey, with no black left.
        QVERIFY(otherGroup.Darkest >= 0x88 && otherGroup.Lightest >= 0xB0);
        QVERIFY(GreyRange(image, QRect(w - 32, 32 * 2 + 2, 30, 30)).Lightest >= 0xB0);
        const TGreyRange unavailable = GreyRange(image, nameArea(4));
        QVERIFY(unavailable.Darkest >= 0x9A && unavailable.Darkest <= 0xB4);

        // Stripes stay in place when the list scrolls; the owner's group decides the greying.
        box->SetTopIndex(1);
        image = Grab(box);
        // Index 1 was painted 0xDD on screen row 1 and is now 0xCC on screen row 0, so the stripe
        // follows the screen row and not the index. Index 2, of the other group, moves up with its
        // grey.
        QCOMPARE(background(image, 0), QColor(0xCC, 0xCC, 0xCC));
        QCOMPARE(background(image, 1), QColor(0x88, 0x88, 0x88));
        // Now the box's group matches index 2, which gets its ordinary stripe, and index 1 is the
        // one greyed.
        box->SetGroup(5);
        image = Grab(box);
        QCOMPARE(background(image, 0), QColor(0x88, 0x88, 0x88));
        QCOMPARE(background(image, 1), QColor(0xDD, 0xDD, 0xDD));
    }

    void scrollLimitsAndAListReplacedWhileShown() {
        TDNDListBox* box = Box("Classes");
        TSampleList spells;
        FillSpells(spells, 700);
        box->SetList(&spells.List);
        TPrimalDNDObject* under = nullptr;
        box->OnMouseMove = [&](TDNDListBox*, TShiftState, int32_t, int32_t, TPrimalDNDObject* item) {
            under = item;
        };
        box->OnSelect = [](TDNDListBox*, TPrimalDNDObject*) {};

        // 700 objects less the 5 visible rows. The bar's maximum is the same number, so its value
        // is the top index itself.
        QCOMPARE(box->MaxScroll(), 695);
        QCOMPARE(box->verticalScrollBar()->maximum(), 695);
        QVERIFY(box->verticalScrollBar()->isEnabled());
        box->SetTopIndex(5000);
        QCOMPARE(box->TopIndex(), 695);
        box->verticalScrollBar()->setValue(10);
        QCOMPARE(box->TopIndex(), 10);
        box->SetTopIndex(695);
        Click(box, RowPoint(box, 4));
        // Screen row 4 with the top at 695 is index 699, the last object.
        QCOMPARE(box->SelectedIndex(), 699);
        // The last pixel line of the box is its bottom border, which still counts as the last row.
        Move(box, QPoint(20, FiveRows - 1));
        QCOMPARE(under, spells.List[699]);

        // Ten rows now fit.
        box->resize(250, 10 * 32 + 2);
        // 700 less 10. The top index was 695 and is pulled back to the new limit, so no blank rows
        // appear under the last object.
        QCOMPARE(box->MaxScroll(), 690);
        QCOMPARE(box->TopIndex(), 690);

        TSampleList classes;
        for (const char* name : {"Fighter", "Rogue", "Wizard"})
            classes.Add(name);
        // Attaching a shorter list while scrolled far down must bring the top index back to 0;
        // otherwise clicks and paints would use indexes the new list does not have.
        box->SetList(&classes.List);
        QCOMPARE(box->MaxScroll(), 0);
        QCOMPARE(box->TopIndex(), 0);
        QVERIFY(!box->verticalScrollBar()->isEnabled());
        Click(box, RowPoint(box, 2));
        QCOMPARE(box->SelectedIndex(), 2);
        Move(box, RowPoint(box, 1));
        QCOMPARE(under, classes.List[1]);
        Grab(box);

        // The owner shrinks the list and repaints.
        box->SetList(&spells.List);
        box->SetTopIndex(690);
        // Destroys from the end, so the indexes still to come do not shift. Objects 0 to 4 remain.
        for (int i = 699; i >= 5; --i)
            spells.Destroy(static_cast<TSampleObject*>(spells.List[i]));
        // Nothing tells the box that its list has shrunk. Invalidate is the point where the old
        // top index of 690 is brought into range, before anything is painted with it.
        box->Invalidate();
        QCOMPARE(box->TopIndex(), 0);
        Grab(box);
    }

    void keyboardMovesTheFocusRowAndActsOnIt() {
        TDNDListBox* box = Box("Classes");
        TSampleList spells;
        for (const std::string& name : SampleSpellNames())
            spells.Add(name, 1);
        spells.Add("\xC9nergie", 1); // Windows-1252 E acute
        box->SetList(&spells.List);
        TPrimalDNDObject* selected = nullptr;
        box->OnSelect = [&](TDNDListBox*, TPrimalDNDObject* item) { selected = item; };
        bool forbid = false;
        box->OnMax = [&](TDNDListBox*, TPrimalDNDObject*, bool& atMax) { atMax = forbid; };
        auto name = [&] { return FromAnsi(spells.List[box->ItemIndex()]->GetName()); };

        box->setFocus(Qt::TabFocusReason);
        // Taking focus does not choose a row by itself; the first Down does, and lands on row 0.
        QCOMPARE(box->ItemIndex(), -1);
        struct Step {
            int key;
            // The top index moves only as far as needed to show the focus row. Down a page from 0
            // gives row 5 and top 5 - 4 = 1, at the bottom edge; up a page from 10 gives row 5 and
            // top 5, at the upper edge. Up from 60 to 59 leaves the top at 56.
            int index, top;
        } steps[] = {{Qt::Key_Down, 0, 0},      {Qt::Key_Down, 1, 0},   {Qt::Key_End, 60, 56},
                     {Qt::Key_Up, 59, 56},      {Qt::Key_Home, 0, 0},   {Qt::Key_PageDown, 5, 1},
                     {Qt::Key_PageDown, 10, 6}, {Qt::Key_PageUp, 5, 5}, {Qt::Key_Up, 4, 4}};
        for (const Step& s : steps) {
            QTest::keyClick(box, static_cast<Qt::Key>(s.key));
            QCOMPARE(box->ItemIndex(), s.index);
            QCOMPARE(box->TopIndex(), s.top);
        }

        // A letter moves to the next name starting with it, wrapping round.
        QTest::keyClicks(box, "m");
        QCOMPARE(name(), QString("Mage Armor"));
        // Each letter starts from the current row, so two more presses go two matches further, and
        // the capital counts the same as the small letter.
        QTest::keyClicks(box, "mM");
        QCOMPARE(name(), QString("Magic Missile"));
        QTest::keyClicks(box, "a");
        QCOMPARE(name(), QString("Acid Arrow"));
        QTest::keyClicks(box, "q");
        // No name starts with this letter, so the focus row stays where it was.
        QCOMPARE(name(), QString("Acid Arrow"));
        QTest::keyClick(box, Qt::Key_Eacute, Qt::NoModifier);
        QCOMPARE(name(), QString::fromUtf8("Énergie"));

        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(selected, spells.List[60]);
        QCOMPARE(box->SelectedIndex(), 60);
        QTest::keyClick(box, Qt::Key_Up);
        QTest::keyClick(box, Qt::Key_Space);
        // Return and Space both select the focus row, and the event carries its object.
        QCOMPARE(selected, spells.List[59]);

        // + and - work the adjusters of the focus row, asking OnMax first.
        QTest::keyClick(box, Qt::Key_Plus);
        QCOMPARE(spells.List[59]->Value, 2.0);
        forbid = true;
        QTest::keyClick(box, Qt::Key_Plus);
        // The forbidden plus leaves 2, and the minus then gives 1. If the plus had acted the
        // result would be 2, so one comparison covers both keys.
        QTest::keyClick(box, Qt::Key_Minus);
        QCOMPARE(spells.List[59]->Value, 1.0);

        // A click moves the focus row to the clicked object.
        Click(box, RowPoint(box, 0));
        // The first visible row was clicked, so its index equals the top index whatever the scroll
        // position is.
        QCOMPARE(box->ItemIndex(), box->TopIndex());
    }

    void noListOrAnEmptyList_data() {
        QTest::addColumn<bool>("attach");
        QTest::newRow("no list") << false;
        QTest::newRow("empty list") << true;
    }
    void noListOrAnEmptyList() {
        QFETCH(bool, attach);
        TDNDListBox* box = Box("Classes");
        TSampleList empty;
        if (attach) box->SetList(&empty.List);
        int events = 0, moves = 0;
        TSampleObject sentinel("sentinel");
        // Starts at a real object, so a null afterwards can only have come from the handler.
        TPrimalDNDObject* under = &sentinel;
        auto count = [&](TDNDListBox*, TPrimalDNDObject*) { ++events; };
        // These five events share one signature, so a single counter serves them all.
        box->OnSelect = box->OnIncrease = box->OnDecrease = box->AfterIncrease = box->AfterDecrease = count;
        box->OnMax = [&](TDNDListBox*, TPrimalDNDObject*, bool&) { ++events; };
        box->OnPaint = [&](TDNDListBox*, const QRect&, TPrimalDNDObject*) { ++events; };
        box->OnMouseMove = [&](TDNDListBox*, TShiftState, int32_t, int32_t, TPrimalDNDObject* item) {
            ++moves;
            under = item;
        };

        for (QPoint p : {RowPoint(box, 0), UpPoint(box, 0), DownPoint(box, 0)})
            Click(box, p);
        Move(box, RowPoint(box, 2));
        box->setFocus(Qt::TabFocusReason);
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_End, Qt::Key_Return, Qt::Key_A, Qt::Key_Plus})
            QTest::keyClick(box, key);
        const QImage image = Grab(box);
        QCOMPARE(events, 0);
        // Moving over a box without objects still raises OnMouseMove, once and with null, so
        // owners must accept a null object there. No other event may be raised.
        QCOMPARE(moves, 1);
        QCOMPARE(under, nullptr);
        QCOMPARE(box->ItemIndex(), -1);
        QCOMPARE(box->MaxScroll(), 0);
        // The border is drawn even with nothing to list, while the rows and the adjuster column
        // stay plain white, without buttons.
        QCOMPARE(Pixel(image, QPoint(0, 0)), QColor(0x80, 0x80, 0x80));
        QCOMPARE(Pixel(image, UpPoint(box, 0)), QColor(Qt::white));
        QCOMPARE(Pixel(image, RowPoint(box, 0)), QColor(Qt::white));
    }

    void paintEventAnnotatesEachDrawnRow_data() {
        QTest::addColumn<bool>("numbers");
        QTest::newRow("number column") << true;
        QTest::newRow("text area") << false;
    }
    void paintEventAnnotatesEachDrawnRow() {
        QFETCH(bool, numbers);
        TDNDListBox* box = Box("Classes");
        box->SetShowImages(true);
        box->SetShowNumberColumn(numbers);
        TSampleList list;
        FillSpells(list, 8);
        box->SetList(&list.List);
        box->SetTopIndex(2);
        struct Call {
            int32_t index;
            QRect r;
            TPrimalDNDObject* item;
        };
        std::vector<Call> calls;
        box->OnPaint = [&](TDNDListBox* sender, const QRect& r, TPrimalDNDObject* item) {
            QVERIFY(sender->Canvass());
            calls.push_back({sender->PaintIndex(), r, item});
            // A 3 x 3 mark in the top right corner of the given rectangle. Its centre is one pixel
            // in and one down from that corner, where the image is sampled below.
            sender->Canvass()->fillRect(r.right() - 2, r.top(), 3, 3, Qt::blue);
        };
        const QImage image = Grab(box);
        // The canvas exists only while OnPaint runs; outside a paint it is null, so handlers must
        // not keep it.
        QVERIFY(!box->Canvass());
        QCOMPARE(calls.size(), size_t(5));
        const int w = SurfaceW(box);
        for (int row = 0; row < 5; ++row) {
            const Call& call = calls[static_cast<size_t>(row)];
            // PaintIndex is the index in the list: with the top at 2 the five calls give 2 to 6.
            QCOMPARE(call.index, 2 + row);
            QCOMPARE(call.item, list.List[2 + row]);
            // With numbers the handler gets the 32-pixel number cell; without them it gets the
            // text area, from the icon's right edge at 33. Both end at w - 2, just inside the
            // border: for w = 200 they span 167 to 198 and 33 to 198.
            const QRect expected =
                numbers ? QRect(w - 33, 32 * row + 1, 32, 32) : QRect(33, 32 * row + 1, w - 1 - 33, 32);
            QCOMPARE(call.r, expected);
            QCOMPARE(Pixel(image, call.r.topRight() + QPoint(-1, 1)), QColor(Qt::blue));
        }
    }

    // Rows hide what the filter refuses; clicks and paints still name the objects by their index in
    // the list, the focus row follows its object, and the texts painted beside a name are readable.
    void aRowFilterHidesRowsAndIndexesStayTheLists() {
        TDNDListBox* box = Box("Classes");
        box->SetShowButtons(false);
        TSampleList list;
        for (int i = 0; i < 10; ++i)
            list.Add("Row " + std::to_string(i), i);
        box->SetList(&list.List);
        box->SetItemIndex(5);
        // The values equal the indexes, so only the objects at 1, 3, 5, 7 and 9 pass.
        box->SetRowFilter([](TPrimalDNDObject& item) { return int(item.GetValue()) % 2 == 1; });
        QCOMPARE(box->Count(), 5);
        QCOMPARE(box->ListCount(), 10);
        // Item, ListIndex, Annotations and ItemIndex count visible rows, while RowOf takes an
        // index in the list and gives -1 for a hidden object. SelectedIndex and PaintIndex are
        // list indexes. Row 2 is index 5, so the focus set on 5 before filtering now reads 2.
        QCOMPARE(box->Item(0), list.List[1]);
        QCOMPARE(box->ListIndex(2), 5);
        QCOMPARE(box->RowOf(5), 2);
        QCOMPARE(box->RowOf(4), -1);
        QCOMPARE(box->ItemIndex(), 2);

        std::vector<int32_t> painted;
        box->OnPaint = [&painted](TDNDListBox* sender, const QRect& r, TPrimalDNDObject*) {
            painted.push_back(sender->PaintIndex());
            PaintRowAnnotation(sender, r, QString("Level %1").arg(sender->PaintIndex()), 3, false);
            PaintRowAnnotation(sender, r, "Ench", 3, false, true);
        };
        // The annotations are recorded by painting, so the box has to be drawn before Annotations
        // can answer.
        Grab(box);
        QCOMPARE(painted, (std::vector<int32_t>{1, 3, 5, 7, 9}));
        QCOMPARE(box->Annotations(1), (QStringList{"Level 3", "Ench"}));
        TPrimalDNDObject* selected = nullptr;
        box->OnSelect = [&selected](TDNDListBox*, TPrimalDNDObject* item) { selected = item; };
        Click(box, RowPoint(box, 1));
        QCOMPARE(selected, list.List[3]);
        QCOMPARE(box->SelectedIndex(), 3);

        // An object added without a word shows once the list is read again.
        list.Add("Row 11", 11);
        // The new value, 11, is odd and passes the filter, so five rows become six.
        QCOMPARE(box->Count(), 6);
        // The focus row goes with its object, and goes when the object is hidden.
        box->SetItemIndex(2);
        box->SetRowFilter(nullptr);
        QCOMPARE(box->ItemIndex(), 5);
        box->SetRowFilter([](TPrimalDNDObject& item) { return int(item.GetValue()) < 3; });
        QCOMPARE(box->ItemIndex(), -1);
        QCOMPARE(box->Count(), 3);
    }

    // The rules lists attach as they are, owning lists of trained objects included.
    void attachesTheRulesLists() {
        TDNDListBox* box = Box("Classes");
        TBaseClassList classes;
        TBaseClass fighter;
        fighter.SetName("Fighter");
        classes.Add(&fighter);
        box->SetList(&classes);
        // The cast gives the address of the base part, the pointer type the box works with.
        QCOMPARE(box->Item(0), static_cast<TPrimalDNDObject*>(&fighter));
        TSkillList skills;
        box->SetList(&skills);
        QCOMPARE(box->Count(), 0);
        box->SetList(nullptr);
        QCOMPARE(box->List(), nullptr);
        // Nothing is compared after this; the point is that a box whose list was taken away can
        // still be painted.
        Grab(box);
    }

    void numberColumnFormat_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 10.0 << "10";
        QTest::newRow("one") << 1.0 << "1";
        QTest::newRow("half") << 2.5 << "2.5";
        QTest::newRow("quarter") << 0.25 << "0.25";
        QTest::newRow("four digits") << 12.75 << "12.75";
        // Four significant digits, not four decimals: 1.23456 becomes 1.235. Trailing zeros and a
        // bare decimal point are dropped, so 10.0 reads 10.
        QTest::newRow("rounded to four digits") << 1.23456 << "1.235";
        QTest::newRow("negative") << -3.0 << "-3";
    }
    void numberColumnFormat() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(TDNDListBox::FormatNumber(value), text);
    }

private:
    // Finds a box by the object name given in init. A wrong name ends the program through qFatal,
    // so callers need not check for null.
    TDNDListBox* Box(const char* name) {
        auto* box = FHost->findChild<TDNDListBox*>(name);
        if (!box) qFatal("no list box %s", name);
        return box;
    }

    // Holds the atlas files for the life of the test object and removes them when destroyed.
    QTemporaryDir FIconDir;
    // Loaded once and lent to boxes by address. It outlives them, since cleanup deletes the boxes
    // after each test.
    TIconList FIcons;
    QWidget* FHost = nullptr;
};

VESSMARK_GUI_TEST(DNDListBoxTest);

#include "DNDListBoxTest.moc"

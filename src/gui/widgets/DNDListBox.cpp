/*
 * Draws a borrowed list as a scrolling column of fixed-height rows and turns mouse and keyboard
 * input into focus moves and callbacks. The list is reached through the function pointers kept by
 * Attach, and Count, Item, ListIndex and RowOf translate between rows and list indexes. With a
 * filter set, they read a cached index vector that is rebuilt when the list's stamp has changed. A
 * mouse press runs through MouseMessage and Click to Select or Adjust, and keyPressEvent reaches
 * the same two directly. A new list, filter or display property ends in Invalidate or Refilter,
 * which refresh the scroll range, repaint and emit RowsChanged.
 */
#include "gui/widgets/DNDListBox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "gui/common/AnsiText.h"
#include "gui/common/IconList.h"
#include "gui/widgets/DNDListAccessible.h"
#include "gui/widgets/TextRecorder.h"

namespace {

// One latch for every list box: a press acts once, wherever the mouse then goes while held, and a
// release over any list box lets go of it.
bool GClickLatch = false;

const QColor FrameColour(0x80, 0x80, 0x80);
const QColor EvenRow(0xCC, 0xCC, 0xCC);
const QColor OddRow(0xDD, 0xDD, 0xDD);
const QColor EvenNumber(0xDD, 0xDD, 0xDD);
const QColor OddNumber(0xEE, 0xEE, 0xEE);
const QColor OtherGroup(0x88, 0x88, 0x88);
const QColor OtherGroupText(0xBB, 0xBB, 0xBB);
const QColor InvalidRow(0xFF, 0x00, 0x00);
const QColor UnavailableText(0xAA, 0xAA, 0xAA);
const QColor ButtonFace(0xC0, 0xC0, 0xC0);

// A frame drawn with filled rectangles stays sharp at every device pixel ratio.
void DrawFrame(QPainter& painter, const QRect& r, const QColor& colour, int thickness) {
    painter.fillRect(r.left(), r.top(), r.width(), thickness, colour);
    // QRect::bottom() is top + height - 1, so a 1-pixel bar starts at bottom() itself and a
    // 2-pixel bar one line higher; both stay inside r.
    painter.fillRect(r.left(), r.bottom() - thickness + 1, r.width(), thickness, colour);
    painter.fillRect(r.left(), r.top(), thickness, r.height(), colour);
    painter.fillRect(r.right() - thickness + 1, r.top(), thickness, r.height(), colour);
}

} // namespace

TDNDListBox::TDNDListBox(QWidget* parent) : QAbstractScrollArea(parent) {
    InstallDNDListAccessibility();
    setFrameShape(QFrame::NoFrame);
    // A permanent scroll bar keeps the viewport width, and so every column position, the same
    // whether or not the rows overflow.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt sends moves only while a button is held, and neither the lit adjuster
    // nor OnMouseMove would follow a free pointer.
    viewport()->setMouseTracking(true);
    // Every pixel is painted, so Qt need not clear the background first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    QFont verdana("Verdana");
    verdana.setStyleHint(QFont::SansSerif);
    verdana.setPointSize(8);
    setFont(verdana);
    // The bar's value is the index of the top row, so one step is one row.
    verticalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setRange(0, 0);
    verticalScrollBar()->setEnabled(false);
    resize(250, 250);
}

TDNDListBox::~TDNDListBox() = default;

// --- the list -----------------------------------------------------------------------------------

void TDNDListBox::Attach(const void* list, CountFn count, ItemFn item, StampFn stamp) {
    if (list == FList) return;
    // The four fields change together: each function casts the pointer back to the list type it
    // was instantiated for, so a function left from another list would misread this one.
    FList = list;
    FCountOf = count;
    FItemOf = item;
    FStampOf = stamp;
    // Cleared before Invalidate, so that a row number of the old list is not carried over to an
    // object of the new one.
    FItemIndex = -1;
    Invalidate();
}

int32_t TDNDListBox::Count() const {
    if (!FRowFilter) return ListCount();
    SyncRows();
    return static_cast<int32_t>(FRows.size());
}

TPrimalDNDObject* TDNDListBox::Item(int32_t index) const {
    const int32_t listIndex = ListIndex(index);
    return listIndex < 0 ? nullptr : FItemOf(FList, listIndex);
}

// Count() also refreshes FRows when a filter is set, so the range check and the lookup below it
// use the same rows. If the filter keeps list entries 1, 4 and 6, row 1 gives 4.
int32_t TDNDListBox::ListIndex(int32_t row) const {
    if (row < 0 || row >= Count()) return -1;
    return FRowFilter ? FRows[row] : row;
}

int32_t TDNDListBox::RowOf(int32_t listIndex) const {
    if (!FRowFilter) return listIndex >= 0 && listIndex < ListCount() ? listIndex : -1;
    SyncRows();
    // FRows ascends, so a binary search will do. With rows 1, 4, 6, list index 4 gives row 1,
    // while 5 lands on the 6, does not match and gives -1.
    const auto found = std::lower_bound(FRows.begin(), FRows.end(), listIndex);
    return found != FRows.end() && *found == listIndex ? static_cast<int32_t>(found - FRows.begin()) : -1;
}

void TDNDListBox::SetRowFilter(TRowFilter filter) {
    // Read while the old filter is still in place; after the swap the same row number could stand
    // for another object.
    const int32_t focused = ListIndex(ItemIndex());
    FRowFilter = std::move(filter);
    Refilter(focused);
}

// The focus row follows its object, or goes when the object is no longer shown.
void TDNDListBox::Refilter(int32_t focused) {
    // Rebuilds without comparing stamps, because a new filter or another list can come with the
    // stamp already stored.
    FilterRows();
    if (FItemIndex >= 0) FItemIndex = RowOf(focused);
    SyncScrollBar();
    viewport()->update();
    emit RowsChanged();
}

// A list changed behind the list box's back (no Invalidate yet) is filtered again when next read.
void TDNDListBox::SyncRows() const {
    if (FList && FStampOf(FList) != FRowsStamp) FilterRows();
}

// Collects the list indexes in ascending order, which RowOf's search depends on. Without a filter
// FRows stays empty and rows are list indexes.
void TDNDListBox::FilterRows() const {
    FRows.clear();
    // Stored before the filter is asked, so a filter that calls Count() or Item() does not start
    // another pass from SyncRows.
    FRowsStamp = FList ? FStampOf(FList) : 0;
    if (!FRowFilter || !FList) return;
    const int32_t count = FCountOf(FList);
    FRows.reserve(count);
    for (int32_t i = 0; i < count; ++i)
        if (FRowFilter(*FItemOf(FList, i))) FRows.push_back(i);
}

// --- properties ---------------------------------------------------------------------------------

void TDNDListBox::SetShowNumberColumn(bool value) {
    FShowNumberColumn = value;
    Invalidate();
}

void TDNDListBox::SetShowButtons(bool value) {
    if (value == FShowButtons) return;
    FShowButtons = value;
    // Moves no longer reach Hover once the buttons are hidden, so a lit position could otherwise
    // linger until they are shown again.
    FHovered = -1;
    Invalidate();
}

void TDNDListBox::SetShowImages(bool value) {
    if (value == FShowImages) return;
    FShowImages = value;
    Invalidate();
}

void TDNDListBox::SetImages(const TIconList* images) {
    FImages = images;
    Invalidate();
}

void TDNDListBox::SetGroup(int32_t value) {
    FGroup = value;
    Invalidate();
}

void TDNDListBox::SetInventorySelector(bool value) {
    if (value == FInventorySelector) return;
    FInventorySelector = value;
    Invalidate();
}

// --- state --------------------------------------------------------------------------------------

int32_t TDNDListBox::TopIndex() const { return verticalScrollBar()->value(); }

void TDNDListBox::SetTopIndex(int32_t index) {
    // setValue clamps to the bar's current range. If the list has grown since the last sync, a
    // valid index would be cut short without this call.
    SyncScrollBar();
    verticalScrollBar()->setValue(index);
}

// With 20 rows and 7 visible the maximum is 13, which puts rows 13 to 19 on the last page.
int32_t TDNDListBox::MaxScroll() const { return std::max(0, Count() - VisibleRows()); }

// Clamps on reading, since the list may have shrunk since the row was stored: a stored 9 with 4
// rows left reads as 3, and an empty list gives -1.
int32_t TDNDListBox::ItemIndex() const { return std::min(FItemIndex, Count() - 1); }

void TDNDListBox::SetItemIndex(int32_t index) {
    if (index < 0) {
        FItemIndex = -1;
        viewport()->update(); // the focus frame goes round the rows again
        return;
    }
    // An index past the end lands on the last row; an empty list leaves the focus row as it was.
    MoveItemIndex(index);
}

// Values too large for four digits switch to exponent form: 12300 becomes "1.23e+04".
QString TDNDListBox::FormatNumber(double value) { return QString::number(value, 'g', 4); }

void TDNDListBox::Invalidate() {
    // The filter's verdicts may have changed with the list's objects (availability, say).
    if (FRowFilter) return Refilter(ListIndex(ItemIndex()));
    SyncScrollBar();
    viewport()->update();
    emit RowsChanged();
}

// --- geometry -----------------------------------------------------------------------------------

int32_t TDNDListBox::VisibleRows() const { return std::max(0, (viewport()->height() - 2) / RowHeight); }

// A viewport 250 wide gives 250 - 1 - 16 = 233 with buttons and 249 without.
int32_t TDNDListBox::SurfaceWidth() const {
    return viewport()->width() - 1 - (FShowButtons ? ButtonWidth : 0);
}

// The geometry methods take a position on screen, 0 being the row at TopIndex(), not the row index
// that Item() takes. The 1-pixel offsets keep rows inside the frame: position 2 starts at y 65.
QRect TDNDListBox::RowRect(int32_t row) const {
    return QRect(1, RowHeight * row + 1, SurfaceWidth() - 2, RowHeight);
}

QRect TDNDListBox::TextRect(int32_t row) const {
    const int32_t left = ImageWidth() + 1;
    return QRect(left, RowHeight * row + 1, SurfaceWidth() - 1 - left, RowHeight);
}

// With a surface 233 wide the column covers x 200 to 231: it starts right after the row fill,
// which then ends at 199, and stops short of the frame at 232.
QRect TDNDListBox::NumberRect(int32_t row) const {
    return QRect(SurfaceWidth() - NumberWidth - 1, RowHeight * row + 1, NumberWidth, RowHeight);
}

// Unlike the rows, the buttons have no 1-pixel offset. Their halves start at multiples of 16, so y
// / 16 in Click and Hover names a button directly.
QRect TDNDListBox::UpButtonRect(int32_t row) const {
    return QRect(SurfaceWidth(), RowHeight * row, ButtonWidth, RowHeight / 2);
}

QRect TDNDListBox::DownButtonRect(int32_t row) const {
    return QRect(SurfaceWidth(), RowHeight * row + RowHeight / 2, ButtonWidth, RowHeight / 2);
}

// The 2 extra pixels are the frame that VisibleRows() subtracts again: (226 - 2) / 32 is exactly 7
// rows.
QSize TDNDListBox::sizeHint() const { return QSize(250, 7 * RowHeight + 2); }

QSize TDNDListBox::minimumSizeHint() const {
    return QSize(verticalScrollBar()->sizeHint().width() + ButtonWidth + NumberWidth + ImageWidth() + 64,
                 RowHeight + 2);
}

void TDNDListBox::SyncScrollBar() {
    QScrollBar* bar = verticalScrollBar();
    const int32_t max = MaxScroll();
    // At least 1, so that paging still moves when the viewport is too low for a whole row.
    bar->setPageStep(std::max(1, VisibleRows()));
    if (bar->maximum() != max) bar->setRange(0, max); // moves TopIndex back into range
    bar->setEnabled(max != 0);
}

// --- painting -----------------------------------------------------------------------------------

void TDNDListBox::paintEvent(QPaintEvent* event) {
    // The list may have changed with nothing but an update() call, so the range is corrected
    // before TopIndex() is read below.
    SyncScrollBar();
    QPainter painter(viewport());
    FCanvass = &painter;
    const QRect dirty = event->rect();
    const int32_t w = SurfaceWidth();
    const int32_t height = viewport()->height();
    // The viewport is marked opaque, so this fill is what erases old pixels, such as those in the
    // strip below the last whole row.
    painter.fillRect(dirty, Qt::white);
    DrawFrame(painter, QRect(0, 0, w, height), FrameColour, 1);

    const int32_t count = Count();
    const int32_t top = TopIndex();
    for (int32_t row = 0, rows = VisibleRows(); row < rows; ++row) {
        // The buttons of a row start one pixel above its background.
        if (!dirty.intersects(QRect(0, RowHeight * row, viewport()->width(), RowHeight + 1))) continue;
        // Here row is the position on screen and index the row within the list: with TopIndex() at
        // 5, position 2 shows row 7.
        const int32_t index = top + row;
        const bool hasObject = index < count;
        if (hasObject) PaintRow(painter, row, index);
        if (FShowButtons) PaintButtons(painter, row, hasObject);
    }

    // Focus: a frame round the focus row, or round the rows until the keys have placed one.
    if (hasFocus()) {
        const QColor focus = palette().color(QPalette::Highlight);
        // Negative when the focus row is scrolled off the top: row 3 with top 5 gives -2, and no
        // frame is drawn.
        const int32_t focusRow = ItemIndex() - top;
        if (ItemIndex() < 0)
            DrawFrame(painter, QRect(1, 1, w - 2, height - 2), focus, 1);
        else if (focusRow >= 0 && focusRow < VisibleRows())
            DrawFrame(painter, RowRect(focusRow), focus, 2);
    }
    // The painter ends with this call, so a pointer kept any longer would dangle.
    FCanvass = nullptr;
}

// index must be below Count(), as the object is used without a null check; paintEvent sees to that
// with hasObject.
void TDNDListBox::PaintRow(QPainter& painter, int32_t row, int32_t index) {
    TPrimalDNDObject* item = Item(index);
    const int32_t w = SurfaceWidth();
    const bool odd = row % 2 == 1;
    const bool otherGroup = item->Group != FGroup;
    QColor background = odd ? OddRow : EvenRow;
    QColor numberBackground = odd ? OddNumber : EvenNumber;
    // Invalid wins over another group for the background, but the text still takes the other
    // group's colour.
    if (!item->IsValid())
        background = numberBackground = InvalidRow;
    else if (otherGroup)
        background = numberBackground = OtherGroup;
    const QColor text = otherGroup ? OtherGroupText : QColor(Qt::black);

    QRect fill = RowRect(row);
    if (FShowNumberColumn) fill.setWidth(fill.width() - NumberWidth);
    painter.fillRect(fill, background);

    // An ImageIndex of -1 means no icon. The icon column stays reserved even so, since
    // ImageWidth() depends on FShowImages alone.
    if (FShowImages && FImages && item->ImageIndex != -1) {
        const QPixmap icon = FImages->Pixmap(item->ImageIndex, RowHeight, viewport()->devicePixelRatioF());
        if (!icon.isNull()) painter.drawPixmap(1, RowHeight * row + 1, icon);
    }

    // The name is centred on the row (left of the number column); a name too long for the space
    // between icon and number column is cut short with an ellipsis rather than drawn over them.
    const QFontMetrics metrics = painter.fontMetrics();
    // drawText takes the baseline, hence the ascent: on row 0, a font 14 high with ascent 11 gives
    // 16 - 7 + 11 = 20.
    const int32_t y = RowHeight * row + RowHeight / 2 - metrics.height() / 2 + metrics.ascent();
    const int32_t left = ImageWidth() + 3;
    // With a surface 233 wide and the number column shown, names must end by 233 - 32 - 1 - 2 =
    // 198.
    const int32_t right = (FShowNumberColumn ? w - NumberWidth - 1 : w - 1) - 2;
    QString name = FromAnsi(item->GetName());
    int32_t textWidth = metrics.horizontalAdvance(name);
    if (textWidth > right - left) {
        name = metrics.elidedText(name, Qt::ElideRight, std::max(0, right - left));
        textWidth = metrics.horizontalAdvance(name);
    }
    int32_t x = w / 2 - textWidth / 2 - (FShowNumberColumn ? NumberWidth / 2 : 0);
    // The centre gives way to the limits, the left one last. At width 233 with icons and numbers,
    // a name 160 wide centres at 116 - 80 - 16 = 20, which lies under the icon, so it moves to 35.
    x = std::max(left, std::min(x, right - textWidth));
    // Unavailable overrides the group colour for the name only; the number goes back to the
    // group's colour.
    painter.setPen(item->Unavailable ? UnavailableText : text);
    painter.drawText(x, y, name);

    if (FShowNumberColumn) {
        painter.fillRect(NumberRect(row), numberBackground);
        const QString number = FormatNumber(item->GetDisplayValue());
        painter.setPen(text);
        painter.drawText(w - NumberWidth / 2 - metrics.horizontalAdvance(number) / 2, y, number);
    }

    if (OnPaint) {
        // The handler may change the pen, font or clip, and the rows still to come share this
        // painter.
        painter.save();
        painter.setPen(Qt::black);
        PaintAnnotations(painter, row, index);
        painter.restore();
    }
}

// Callers must have checked that OnPaint is set and that index is a valid row. The position row
// only picks the rectangle, while index picks the object.
void TDNDListBox::PaintAnnotations(QPainter& painter, int32_t row, int32_t index) {
    QPainter* const canvas = FCanvass;
    const int32_t paintIndex = FPaintIndex;
    FCanvass = &painter;
    FPaintIndex = ListIndex(index);
    OnPaint(this, FShowNumberColumn ? NumberRect(row) : TextRect(row), Item(index));
    // Put back rather than cleared, so that an OnPaint handler that calls Annotations() gets its
    // own painter and index back afterwards.
    FCanvass = canvas;
    FPaintIndex = paintIndex;
}

// Runs the real OnPaint handler on a painter supplied by RecordTexts, so the texts read out come
// from the code that draws them. The handler therefore also runs outside paintEvent.
QStringList TDNDListBox::Annotations(int32_t row) {
    if (!OnPaint || !Item(row)) return {};
    return RecordTexts(viewport(), [this, row](QPainter& painter) {
        painter.setFont(font());
        PaintAnnotations(painter, 0, row);
    });
}

void TDNDListBox::PaintButtons(QPainter& painter, int32_t row, bool hasObject) {
    for (int32_t half = 0; half < 2; ++half) {
        const QRect r = half == 0 ? UpButtonRect(row) : DownButtonRect(row);
        const bool lit = FHovered == 2 * row + half;
        // A lit button turns white like an empty cell; its black triangle tells the two apart.
        painter.fillRect(r, hasObject && !lit ? ButtonFace : QColor(Qt::white));
        if (!hasObject) continue;
        // Triangle 8 wide and 4 high, its tip 5 pixels inside the button's outer edge.
        const int32_t centre = r.left() + ButtonWidth / 2;
        for (int32_t k = 0; k < 4; ++k) {
            const int32_t y = half == 0 ? r.top() + 5 + k : r.bottom() - 5 - k;
            // The widths run 2, 4, 6, 8 from tip to base. With the button's left edge at 233 the
            // centre is 241, so the tip covers x 240 to 241 and the base 237 to 244.
            painter.fillRect(centre - k - 1, y, 2 * (k + 1), 1, Qt::black);
        }
    }
}

// Takes a row index and ignores one that is scrolled out of sight. The row's rectangle is enough
// for a focus move, as the focus frame lies wholly inside it.
void TDNDListBox::UpdateRow(int32_t index) {
    const int32_t row = index - TopIndex();
    if (index >= 0 && row >= 0 && row < VisibleRows()) viewport()->update(RowRect(row));
}

void TDNDListBox::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // A lower viewport may no longer show the lit button: with 3 visible rows, positions 0 to 5
    // remain.
    if (FHovered >= 2 * VisibleRows()) FHovered = -1;
    SyncScrollBar();
}

void TDNDListBox::scrollContentsBy(int, int) {
    // Stripes follow the visible position, so every row changes.
    viewport()->update();
}

// --- mouse --------------------------------------------------------------------------------------

void TDNDListBox::mousePressEvent(QMouseEvent* event) {
    MouseMessage(event->buttons(), event->position().toPoint());
}

// A second press is a second click: a double click on an up button raises twice.
void TDNDListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    MouseMessage(event->buttons(), event->position().toPoint());
}

void TDNDListBox::mouseReleaseEvent(QMouseEvent* event) {
    // buttons() no longer includes the button just released, so a left release arrives without
    // LeftButton and frees the latch.
    MouseMessage(event->buttons(), event->position().toPoint());
}

void TDNDListBox::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // A move without the left button also frees the latch, which covers a release that was
    // delivered elsewhere.
    MouseMessage(event->buttons(), pos);
    if (FShowButtons) Hover(pos);
    if (OnMouseMove) {
        // The position is clamped to the rows, so a pointer below the last object still reports
        // that object: with 3 objects, y 200 gives 6, cut to 2.
        const int32_t count = Count();
        TPrimalDNDObject* under =
            count > 0 ? Item(std::clamp(pos.y() / RowHeight + TopIndex(), 0, count - 1)) : nullptr;
        OnMouseMove(this, TShiftState{event->modifiers(), event->buttons()}, pos.x(), pos.y(), under);
    }
}

void TDNDListBox::wheelEvent(QWheelEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) GClickLatch = false;
    QAbstractScrollArea::wheelEvent(event);
}

bool TDNDListBox::viewportEvent(QEvent* event) {
    // Moves stop coming once the pointer is outside, so Hover cannot put out the light itself.
    if (event->type() == QEvent::Leave) SetHovered(-1);
    return QAbstractScrollArea::viewportEvent(event);
}

void TDNDListBox::MouseMessage(Qt::MouseButtons buttons, const QPoint& pos) {
    // Any release lets go of the latch, wherever it happens: a press dragged out of the list and
    // released outside must not leave the next click ignored.
    if (!(buttons & Qt::LeftButton)) {
        GClickLatch = false;
        return;
    }
    if (!viewport()->rect().contains(pos) || GClickLatch) return;
    // Set before Click, because a handler may run its own event loop (a dialog, say), and messages
    // arriving meanwhile must not click again.
    GClickLatch = true;
    Click(pos);
}

void TDNDListBox::Click(const QPoint& pos) {
    // Counts half rows: y 85 gives half 5, so row 2 and, being odd, its down button. With
    // TopIndex() at 10 that is row 12 of the list.
    const int32_t half = pos.y() / (RowHeight / 2);
    const int32_t row = half / 2;
    const int32_t count = Count();
    // The strip below the last whole row belongs to no row.
    if (row >= count || row >= VisibleRows()) return;
    const int32_t w = SurfaceWidth();
    // The scroll bar may still hold a position from before the list shrank, so the sum can pass
    // the last row.
    const int32_t index = std::min(row + TopIndex(), count - 1);
    if (pos.x() < w) {
        // The focus moves first, so an OnSelect handler already reads the new ItemIndex().
        MoveItemIndex(index);
        if (OnSelect) Select(index);
    } else if (FShowButtons && pos.x() < w + ButtonWidth) {
        Adjust(index, half % 2 == 0);
    }
}

// OnSelect must be set, as calling an empty std::function throws. The index is stored and
// announced before the handler runs, because the handler may change the list and with it what the
// row number means.
void TDNDListBox::Select(int32_t index) {
    FSelectedIndex = ListIndex(index);
    NotifyRowSelected(this, index);
    OnSelect(this, Item(index));
}

// A row outside the list is ignored. Neither this nor AdjustRow consults the mouse latch, and
// AdjustRow leaves the focus row where it is.
void TDNDListBox::PressRow(int32_t row) {
    if (!Item(row)) return;
    MoveItemIndex(row);
    if (OnSelect) Select(row);
}

void TDNDListBox::AdjustRow(int32_t row, bool up) {
    if (FShowButtons && Item(row)) Adjust(row, up);
}

// The events run around the change: OnIncrease and OnDecrease before it, the After events after
// it. A handler that changed the list (removed the object, and perhaps freed it) cancels the
// change: the object is not touched again.
void TDNDListBox::Adjust(int32_t index, bool up) {
    TPrimalDNDObject* item = Item(index);
    if (!item) return;
    const void* list = FList;
    // The stamp vouches for item: while the list and its stamp stay the same, the pointer may
    // still be used after a handler has run.
    const uint64_t stamp = FStampOf(FList);
    if (up) {
        bool atMax = false;
        if (OnMax) OnMax(this, item, atMax);
        // When OnMax sets atMax, OnIncrease, Increase and AfterIncrease are all skipped.
        if (!atMax && Untouched(list, stamp)) {
            if (OnIncrease) OnIncrease(this, item);
            if (Untouched(list, stamp)) {
                item->Increase();
                if (AfterIncrease) AfterIncrease(this, item);
            }
        }
    } else {
        if (OnDecrease) OnDecrease(this, item);
        if (Untouched(list, stamp)) {
            item->Decrease();
            if (AfterDecrease) AfterDecrease(this, item);
        }
    }
    // Runs on every path, cancelled or not, since a handler may have changed the rows; with a
    // filter set it is asked again about the new value.
    Invalidate();
}

bool TDNDListBox::Untouched(const void* list, uint64_t stamp) const {
    // The order matters: FStampOf is null when no list is attached, and a stamp is compared only
    // with an earlier one of the same list.
    return FList && FList == list && FStampOf(FList) == stamp;
}

void TDNDListBox::Hover(const QPoint& pos) {
    const int32_t w = SurfaceWidth();
    // A negative y needs its own test, because division truncates towards zero and -5 / 16 would
    // pass for position 0.
    if (pos.x() < w || pos.x() > w + ButtonWidth - 1 || pos.y() < 0) {
        SetHovered(-1);
        return;
    }
    const int32_t position = pos.y() / (RowHeight / 2);
    if (position >= 2 * VisibleRows()) return;
    SetHovered(position);
}

void TDNDListBox::SetHovered(int32_t position) {
    if (position == FHovered) return;
    const int32_t old = FHovered;
    FHovered = position;
    // Repaints just the button that goes dark and the one that lights up; -1 stands for no button.
    // Position 5 is the down button of row 2.
    for (int32_t p : {old, position})
        if (p >= 0) viewport()->update(p % 2 == 0 ? UpButtonRect(p / 2) : DownButtonRect(p / 2));
}

// --- keyboard -----------------------------------------------------------------------------------

void TDNDListBox::MoveItemIndex(int32_t index) {
    const int32_t count = Count();
    if (count == 0) return;
    // Clamping here lets the key handlers pass current - 1 or current + page unchecked.
    index = std::clamp(index, 0, count - 1);
    const int32_t old = ItemIndex();
    FItemIndex = index;
    const int32_t top = TopIndex();
    const int32_t rows = std::max(1, VisibleRows());
    // Scrolls no further than needed. With top 3 and 7 rows, 3 to 9 are visible; moving to 12 sets
    // the top to 12 - 7 + 1 = 6, which shows 6 to 12.
    if (index < top)
        SetTopIndex(index);
    else if (index >= top + rows)
        SetTopIndex(index - rows + 1);
    if (old < 0) {
        viewport()->update(); // the frame round the rows gives way to the row's
    } else {
        UpdateRow(old);
        UpdateRow(index);
    }
    // Silent without the keyboard focus; focusInEvent announces the row once the focus arrives.
    if (hasFocus() && old != index) NotifyRowFocus(this, index);
}

void TDNDListBox::JumpToLetter(const QString& text) {
    const int32_t count = Count();
    const int32_t start = ItemIndex();
    // Starts after the focus row, wraps round and tries that row last: with 5 rows and row 3
    // focused the order is 4, 0, 1, 2, 3. With no focus row, start is -1 and the search begins at
    // row 0.
    for (int32_t step = 1; step <= count; ++step) {
        const int32_t index = (start + step + count) % count;
        if (FromAnsi(Item(index)->GetName()).startsWith(text, Qt::CaseInsensitive)) {
            MoveItemIndex(index);
            return;
        }
    }
}

void TDNDListBox::keyPressEvent(QKeyEvent* event) {
    const int32_t current = ItemIndex();
    const int32_t page = std::max(1, VisibleRows());
    // Shift is not in the mask, so a shifted + or a capital letter still counts as plain.
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    switch (event->key()) {
    // Until a row has the focus, the first move puts it on the top visible row.
    case Qt::Key_Up:
        MoveItemIndex(current < 0 ? TopIndex() : current - 1);
        return;
    case Qt::Key_Down:
        MoveItemIndex(current < 0 ? TopIndex() : current + 1);
        return;
    case Qt::Key_PageUp:
        MoveItemIndex(current < 0 ? TopIndex() : current - page);
        return;
    case Qt::Key_PageDown:
        MoveItemIndex(current < 0 ? TopIndex() : current + page);
        return;
    case Qt::Key_Home:
        MoveItemIndex(0);
        return;
    case Qt::Key_End:
        MoveItemIndex(Count() - 1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Without a select handler the key belongs to the window (a dialog's default button).
        if (plain && current >= 0 && OnSelect) {
            Select(current);
            return;
        }
        break;
    case Qt::Key_Plus:
    case Qt::Key_Minus:
        if (plain && FShowButtons && current >= 0) {
            // Keys bypass the mouse latch, so holding one down adjusts again with each
            // auto-repeat.
            Adjust(current, event->key() == Qt::Key_Plus);
            return;
        }
        break;
    default: {
        const QString text = event->text();
        // Control characters and keys without text fail this test and go on to the base class, as
        // do letters when the list is empty.
        if (plain && text.size() == 1 && text.at(0).isLetterOrNumber() && Count() > 0) {
            JumpToLetter(text);
            return;
        }
        break;
    }
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void TDNDListBox::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
    // MoveItemIndex announces nothing while the focus is elsewhere, so the current row is reported
    // here.
    if (ItemIndex() >= 0) NotifyRowFocus(this, ItemIndex());
}

void TDNDListBox::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    // Removes the focus frame, which is drawn only while the box has the focus.
    viewport()->update();
}

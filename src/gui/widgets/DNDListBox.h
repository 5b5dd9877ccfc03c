#pragma once

#include <QAbstractScrollArea>
#include <QRect>
#include <QStringList>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "persistence/DNDList.h"
#include "persistence/DNDObject.h"

class QPainter;
class TIconList;
class TDNDListBox;

// Keys and mouse buttons held when the mouse moved.
struct TShiftState {
    Qt::KeyboardModifiers Keys;
    Qt::MouseButtons Buttons;
};

// A click on a row, or before/after an adjuster button changed an object.
using TItemEvent = std::function<void(TDNDListBox* Control, TPrimalDNDObject* Item)>;
// Asked before the up button raises Item; set AtMax to forbid the raise.
using TItemMaxEvent = std::function<void(TDNDListBox* Control, TPrimalDNDObject* Item, bool& AtMax)>;
// The mouse moved over the list; Item is the object under it (nullptr for an empty list).
using TMouseMoveDNDEvent =
    std::function<void(TDNDListBox* Sender, TShiftState Shift, int32_t X, int32_t Y, TPrimalDNDObject* Item)>;
// A row was drawn; draw annotations on Sender->Canvass() inside R.
using TDNDOnPaint = std::function<void(TDNDListBox* Sender, const QRect& R, TPrimalDNDObject* Item)>;
// Whether an object of the attached list gets a row (see SetRowFilter).
using TRowFilter = std::function<bool(TPrimalDNDObject& Item)>;

// The list control for rules objects: one object per 32-pixel row with an optional icon, its name,
// an optional number column and an optional pair of adjuster buttons (up, down) per row. It shows
// a list it does not own and never changes it; only the adjusters change an object's value, and
// the owner decides what a click on a row means.
//
// Coordinates are the viewport's, in logical pixels. W (SurfaceWidth) is the width of the row
// area; the adjuster column lies right of it, the scroll bar right of that. Row i of the visible
// rows spans y 32i+1 .. 32i+33; its up button y 32i .. 32i+16, its down button 32i+16 .. 32i+32.
//
// The list is not watched: after changing the contents of the attached list, call Invalidate()
// (or update()) so the rows and the scroll range follow. The attached list must outlive the
// attachment: attach nullptr or another list before destroying it.
//
// A row filter hides objects without touching the list: rows, Count(), Item(), TopIndex() and
// ItemIndex() then count the objects shown, while SelectedIndex() and PaintIndex() stay indexes of
// the attached list, as the owners use them to look up the list's entries.
//
// Mouse: a press on a row calls OnSelect; a press on an up button runs OnMax, OnIncrease, the
// object's Increase and AfterIncrease; on a down button OnDecrease, Decrease and AfterDecrease.
// A handler that changes the attached list (removes the object, say) cancels the change that
// would follow it. A press acts once until the button is released (one latch for all list boxes).
// The wheel scrolls by whole rows.
//
// Keyboard: Up/Down, Page Up/Down, Home/End move the focus row (ItemIndex); Enter or Space select
// it like a click on its row; a letter or digit moves to the next name starting with it; + and -
// work the focus row's adjusters like the buttons. Names are Windows-1252 and drawn as plain text.
class TDNDListBox : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int32_t RowHeight = 32;
    static constexpr int32_t ButtonWidth = RowHeight / 2;
    static constexpr int32_t NumberWidth = 32;

    explicit TDNDListBox(QWidget* parent = nullptr);
    ~TDNDListBox() override;

    // --- the list shown ---------------------------------------------------------------------
    // Attaches a list (not owned); repaints when it differs from the one shown.
    template <class T>
    requires std::derived_from<T, TPrimalDNDObject>
    void SetList(const TPrimalDNDList<T>* list) {
        Attach(list, list ? &CountOf<T> : nullptr, list ? &ItemOf<T> : nullptr, list ? &StampOf<T> : nullptr);
    }
    void SetList(std::nullptr_t) { Attach(nullptr, nullptr, nullptr, nullptr); }
    // The attached list's identity, nullptr when none.
    const void* List() const { return FList; }
    // Rows shown: the attached list's objects the row filter lets through (0 when none).
    int32_t Count() const;
    // The object in row `index`, nullptr outside 0..Count()-1.
    TPrimalDNDObject* Item(int32_t index) const;
    // Objects of the attached list, read live from it, shown or not.
    int32_t ListCount() const { return FList ? FCountOf(FList) : 0; }
    // The attached list's index of the object in row `row` (-1 outside the rows), and back.
    int32_t ListIndex(int32_t row) const;
    int32_t RowOf(int32_t listIndex) const;

    // Hides the objects `filter` refuses (nullptr shows them all). The filter is asked again after
    // Invalidate() and whenever the list has changed; the focus row stays on its object while it is
    // shown.
    void SetRowFilter(TRowFilter filter);
    bool HasRowFilter() const { return static_cast<bool>(FRowFilter); }

    // --- properties ---------------------------------------------------------------------------
    bool ShowNumberColumn() const { return FShowNumberColumn; }
    void SetShowNumberColumn(bool value);
    bool ShowButtons() const { return FShowButtons; }
    void SetShowButtons(bool value);
    bool ShowImages() const { return FShowImages; }
    void SetShowImages(bool value);
    // Where icons come from (index = the object's ImageIndex); not owned.
    const TIconList* Images() const { return FImages; }
    void SetImages(const TIconList* images);
    // Resource group of the owner: objects of another group are drawn greyed.
    int32_t Group() const { return FGroup; }
    void SetGroup(int32_t value);
    // Stored only; every window leaves it false.
    bool InventorySelector() const { return FInventorySelector; }
    void SetInventorySelector(bool value);
    // The painter rows are drawn with; valid while OnPaint runs, nullptr otherwise.
    QPainter* Canvass() const { return FCanvass; }

    // --- events ---------------------------------------------------------------------------------
    TItemEvent OnSelect;
    TItemEvent OnIncrease, AfterIncrease;
    TItemEvent OnDecrease, AfterDecrease;
    TItemMaxEvent OnMax;
    TMouseMoveDNDEvent OnMouseMove;
    TDNDOnPaint OnPaint;

    // --- state ------------------------------------------------------------------------------------
    // Index of the object in the first visible row; follows the scroll bar.
    int32_t TopIndex() const;
    void SetTopIndex(int32_t index);
    // Object count minus visible rows, never below 0: the scroll bar's maximum.
    int32_t MaxScroll() const;
    // The attached list's index of the object last reported by OnSelect (-1 before the first).
    int32_t SelectedIndex() const { return FSelectedIndex; }
    // The attached list's index of the object being painted while OnPaint runs.
    int32_t PaintIndex() const { return FPaintIndex; }
    // The keyboard's focus row (-1 for none); a click on a row moves it there.
    int32_t ItemIndex() const;
    void SetItemIndex(int32_t index);
    // The lit adjuster button: 2 x row for an up button, 2 x row + 1 for a down button; -1 for none.
    int32_t HoveredButton() const { return FHovered; }

    // --- geometry -------------------------------------------------------------------------------
    int32_t ImageWidth() const { return FShowImages ? RowHeight : 0; }
    // Whole rows that fit inside the frame.
    int32_t VisibleRows() const;
    // W: width of the row area, left of the adjuster column.
    int32_t SurfaceWidth() const;
    QRect RowRect(int32_t row) const;
    // Where names go: right of the icon column, to W - 1.
    QRect TextRect(int32_t row) const;
    QRect NumberRect(int32_t row) const;
    QRect UpButtonRect(int32_t row) const;
    QRect DownButtonRect(int32_t row) const;

    // Repaint after the attached list's contents changed.
    void Invalidate();

    // What a click on row `row`'s name does (OnSelect), and what its up (`up`) or down button does.
    // For the keyboard and for assistive tools.
    void PressRow(int32_t row);
    void AdjustRow(int32_t row, bool up);
    // The texts OnPaint draws on row `row` beside the name, in the order drawn ("Level 2", "Ench"):
    // what a screen reader reads as the row's annotation.
    QStringList Annotations(int32_t row);

    // The number column's text: general format, four significant digits (1 -> "1", 2.5 -> "2.5").
    static QString FormatNumber(double value);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The rows may have changed: another list, a new filter, or Invalidate().
    void RowsChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    using CountFn = int32_t (*)(const void*);
    using ItemFn = TPrimalDNDObject* (*)(const void*, int32_t);
    using StampFn = uint64_t (*)(const void*);
    template <class T> static int32_t CountOf(const void* list) {
        return static_cast<const TPrimalDNDList<T>*>(list)->Count();
    }
    template <class T> static TPrimalDNDObject* ItemOf(const void* list, int32_t index) {
        return static_cast<const TPrimalDNDList<T>*>(list)->Items(index);
    }
    template <class T> static uint64_t StampOf(const void* list) {
        return static_cast<const TPrimalDNDList<T>*>(list)->Modifications();
    }
    void Attach(const void* list, CountFn count, ItemFn item, StampFn stamp);

    void SyncScrollBar();
    void PaintRow(QPainter& painter, int32_t row, int32_t index);
    void PaintButtons(QPainter& painter, int32_t row, bool hasObject);
    void MouseMessage(Qt::MouseButtons buttons, const QPoint& pos);
    void Click(const QPoint& pos);
    void Select(int32_t index);
    void Adjust(int32_t index, bool up);
    bool Untouched(const void* list, uint64_t stamp) const;
    void Hover(const QPoint& pos);
    void SetHovered(int32_t position);
    void MoveItemIndex(int32_t index);
    void JumpToLetter(const QString& text);
    void UpdateRow(int32_t index);
    void SyncRows() const;
    void FilterRows() const;
    void Refilter(int32_t focused);
    void PaintAnnotations(QPainter& painter, int32_t row, int32_t index);

    const void* FList = nullptr;
    CountFn FCountOf = nullptr;
    ItemFn FItemOf = nullptr;
    StampFn FStampOf = nullptr;

    bool FShowNumberColumn = true;
    bool FShowButtons = true;
    bool FShowImages = false;
    bool FInventorySelector = false;
    const TIconList* FImages = nullptr;
    int32_t FGroup = 0;

    QPainter* FCanvass = nullptr;
    int32_t FSelectedIndex = -1;
    int32_t FPaintIndex = -1;
    int32_t FItemIndex = -1;
    int32_t FHovered = -1;

    TRowFilter FRowFilter;
    // With a row filter: the list index of each row, and the list's stamp when they were chosen.
    mutable std::vector<int32_t> FRows;
    mutable uint64_t FRowsStamp = 0;
};

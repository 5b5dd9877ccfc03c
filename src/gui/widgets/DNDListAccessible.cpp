/*
 * Makes the list box readable and operable through Qt's accessibility layer, where it appears as a
 * list with one child per row. Qt obtains the list's interface from ListFactory, and the list
 * creates row interfaces when they are first asked for and caches them by row number. Rows store
 * no content and query the list box on every call, so the cache needs no refresh when the items
 * change. Notify sends focus and selection events that name a row as a child of the list.
 * InstallDNDListAccessibility must run before Qt can find any of this.
 */
#include "gui/widgets/DNDListAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include "gui/common/AnsiText.h"
#include "gui/widgets/DNDListBox.h"

namespace {

// One row of the list, read live: the row number stays, its object is whatever the row shows now.
class TRowAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TRowAccessible(TDNDListBox* list, int32_t row) : FList(list), FRow(row) {}

    // A client may hold a row longer than it exists. FList turns null when the list box is
    // destroyed, and the row number can fall past the end when the list shrinks, so the other
    // calls test this first where they need an item.
    bool isValid() const override { return FList && FRow < FList->Count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FList ? FList->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(FList); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override {
        TPrimalDNDObject* item = isValid() ? FList->Item(FRow) : nullptr;
        if (!item) return {};
        switch (t) {
        case QAccessible::Name:
            return FromAnsi(item->GetName());
        case QAccessible::Description:
            return FList->Annotations(FRow).join(", ");
        case QAccessible::Value:
            return FList->ShowNumberColumn() ? TDNDListBox::FormatNumber(item->GetDisplayValue()) : QString();
        default:
            return {};
        }
    }

    // Gives screen coordinates, as accessibility clients expect. RowRect counts from the top of
    // the view: with TopIndex 10, row 12 is visible row 2. A row scrolled out of view gets an
    // empty rectangle.
    QRect rect() const override {
        if (!isValid()) return {};
        const int32_t visible = FRow - FList->TopIndex();
        if (visible < 0 || visible >= FList->VisibleRows()) return {};
        const QRect row = FList->RowRect(visible);
        return QRect(FList->viewport()->mapToGlobal(row.topLeft()), row.size());
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.focusable = true;
        // SelectedIndex has to go through RowOf to become a row number, while ItemIndex is
        // compared as a row directly. The selected row and the focused row can therefore differ.
        s.selected = FList->RowOf(FList->SelectedIndex()) == FRow;
        s.focused = FList->hasFocus() && FList->ItemIndex() == FRow;
        s.disabled = FList->Item(FRow)->Unavailable;
        const int32_t visible = FRow - FList->TopIndex();
        // The same test as in rect(), so the rows reported off screen are those with an empty
        // rectangle.
        s.offscreen = s.invisible = visible < 0 || visible >= FList->VisibleRows();
        return s;
    }

    // Qt reaches the actions only through this cast. The static_cast matters because the class has
    // two bases, and the void pointer must point at the action part, not at the start of the
    // object.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override {
        QStringList names{pressAction(), setFocusAction()};
        // Raising and lowering are offered only while the list shows its buttons.
        if (FList && FList->ShowButtons()) names << increaseAction() << decreaseAction();
        return names;
    }
    void doAction(const QString& name) override {
        if (!isValid()) return;
        if (name == pressAction()) {
            FList->PressRow(FRow);
        } else if (name == setFocusAction()) {
            FList->setFocus(Qt::OtherFocusReason);
            FList->SetItemIndex(FRow);
        } else if (name == increaseAction() || name == decreaseAction()) {
            FList->AdjustRow(FRow, name == increaseAction());
        }
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name == pressAction()) return {"Return", "Space"};
        if (name == increaseAction()) return {"+"};
        if (name == decreaseAction()) return {"-"};
        return {};
    }

    int32_t Row() const { return FRow; }

private:
    QPointer<TDNDListBox> FList;
    int32_t FRow;
};

class TListAccessible : public QAccessibleWidget {
public:
    explicit TListAccessible(TDNDListBox* list) : QAccessibleWidget(list, QAccessible::List) {}
    // Registered interfaces belong to Qt's accessibility cache, so the rows are released by id
    // instead of being deleted directly.
    ~TListAccessible() override {
        for (const QAccessible::Id id : std::as_const(FRows))
            QAccessible::deleteAccessibleInterface(id);
    }

    TDNDListBox* List() const { return static_cast<TDNDListBox*>(widget()); }

    int childCount() const override { return List()->Count(); }
    // Returns the same interface for a row each time, so clients see a stable identity.
    // Registering hands the object to Qt, and only its id is kept here. Entries stay when the list
    // shrinks: they report themselves invalid and serve again if it grows back. An index out of
    // range, such as -1, gives null, so callers can pass one on unchecked.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        if (const auto found = FRows.constFind(index); found != FRows.constEnd())
            return QAccessible::accessibleInterface(*found);
        auto* row = new TRowAccessible(List(), index);
        FRows.insert(index, QAccessible::registerAccessibleInterface(row));
        return row;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // The cast rejects interfaces of other kinds, and the parent test rejects rows that belong
        // to another list.
        const auto* row = dynamic_cast<const TRowAccessible*>(child);
        return row && row->parent() == this ? row->Row() : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = List()->viewport()->mapFromGlobal(QPoint(x, y));
        if (!List()->viewport()->rect().contains(at)) return nullptr;
        // Integer division finds the row under the point: with TopIndex 10, a point two and a half
        // rows down gives 10 + 2 = 12. Below the last item, child() returns null.
        return child(List()->TopIndex() + at.y() / TDNDListBox::RowHeight);
    }
    QAccessibleInterface* focusChild() const override {
        return List()->hasFocus() ? child(List()->ItemIndex()) : nullptr;
    }

private:
    mutable QHash<int, QAccessible::Id> FRows;
};

// Qt tries the factories with an object's class name and then with those of its base classes.
// Returning null leaves the object to other factories.
QAccessibleInterface* ListFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("TDNDListBox") && object && object->isWidgetType())
        return new TListAccessible(static_cast<TDNDListBox*>(object));
    return nullptr;
}

// A static inside the function exists from the first call on, whatever the order in which other
// files initialise.
std::function<void(QAccessibleEvent&)>& Observer() {
    static std::function<void(QAccessibleEvent&)> observer;
    return observer;
}

void Notify(TDNDListBox* list, int32_t row, QAccessible::Event type) {
    // Does no work unless an accessibility client is active or an observer is set. A negative row
    // means there is nothing to announce.
    if (row < 0 || !(QAccessible::isActive() || Observer())) return;
    QAccessibleEvent event(list, type);
    // The event is addressed to the list widget, and the child number tells Qt which row interface
    // to ask for.
    event.setChild(row);
    if (Observer()) Observer()(event);
    QAccessible::updateAccessibility(&event);
}

} // namespace

void InstallDNDListAccessibility() {
    // The initialiser of a local static runs once, so repeated calls do not install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(ListFactory);
        return true;
    }();
    (void)installed;
}

void NotifyRowFocus(TDNDListBox* list, int32_t row) { Notify(list, row, QAccessible::Focus); }

void NotifyRowSelected(TDNDListBox* list, int32_t row) { Notify(list, row, QAccessible::Selection); }

// Replaces the previous observer. Passing an empty function turns observing off, because Notify
// tests it before calling.
void SetListEventObserver(std::function<void(QAccessibleEvent&)> observer) {
    Observer() = std::move(observer);
}

#include "gui/common/TabOrder.h"

#include <QAbstractItemView>
#include <QGridLayout>
#include <QLayout>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace {

void Collect(QLayout* layout, std::vector<QWidget*>& order);

void CollectWidget(QWidget* widget, std::vector<QWidget*>& order) {
    // A control that takes Tab is one stop, whatever is inside it (a spin box's editor, say).
    if (widget->focusPolicy() & Qt::TabFocus) {
        // In a grid the arrows move between cells; Tab goes on to the next control instead of
        // keeping the keyboard in the grid.
        if (auto* view = qobject_cast<QAbstractItemView*>(widget)) view->setTabKeyNavigation(false);
        order.push_back(widget->focusProxy() ? widget->focusProxy() : widget);
        return;
    }
    if (widget->layout()) Collect(widget->layout(), order);
}

void CollectItem(QLayoutItem* item, std::vector<QWidget*>& order) {
    if (QWidget* widget = item->widget())
        CollectWidget(widget, order);
    else if (QLayout* inner = item->layout())
        Collect(inner, order);
}

void Collect(QLayout* layout, std::vector<QWidget*>& order) {
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        struct TCell {
            int Row, Column;
            QLayoutItem* Item;
        };
        std::vector<TCell> cells;
        for (int i = 0; i < grid->count(); ++i) {
            int row, column, rowSpan, columnSpan;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            cells.push_back({row, column, grid->itemAt(i)});
        }
        std::stable_sort(cells.begin(), cells.end(), [](const TCell& a, const TCell& b) {
            return a.Row != b.Row ? a.Row < b.Row : a.Column < b.Column;
        });
        for (const TCell& cell : cells)
            CollectItem(cell.Item, order);
        return;
    }
    // Box layouts lay out in item order, right to left ones included (their order is the reading
    // order of a right-to-left language).
    for (int i = 0; i < layout->count(); ++i)
        CollectItem(layout->itemAt(i), order);
}

} // namespace

void SetReadingTabOrder(QWidget* root) {
    if (!root->layout()) return;
    std::vector<QWidget*> order;
    Collect(root->layout(), order);
    order.erase(std::unique(order.begin(), order.end()), order.end());
    for (size_t k = 1; k < order.size(); ++k)
        QWidget::setTabOrder(order[k - 1], order[k]);
}

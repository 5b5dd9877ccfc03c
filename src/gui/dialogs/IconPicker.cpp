/*
 * Shows the program's icons in a grid and reports which one is selected. The rows are added in
 * icon order and nothing sorts them, so a row number is also the icon's index.
 */
#include "gui/dialogs/IconPicker.h"

#include <QListWidget>
#include <QVBoxLayout>

#include "gui/common/IconList.h"
#include "gui/common/ModalRun.h"

TIconPicker::TIconPicker(QWidget* owner) : QDialog(owner) {
    setObjectName("IconPicker");
    setWindowTitle("IconPicker");
    auto* column = new QVBoxLayout(this);
    FListView1 = new QListWidget(this);
    FListView1->setObjectName("ListView1");
    FListView1->setViewMode(QListView::IconMode);
    FListView1->setIconSize(QSize(32, 32));
    FListView1->setGridSize(QSize(56, 56));
    FListView1->setResizeMode(QListView::Adjust);
    // Static movement stops the user from dragging icons out of their places.
    FListView1->setMovement(QListView::Static);
    column->addWidget(FListView1);
    const TIconList& icons = ProgramIcons();
    for (int i = 0; i < icons.Count(); ++i)
        new QListWidgetItem(icons.Icon(i), QString::number(i), FListView1);
    resize(420, 360);
    connect(FListView1, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

int PickIcon(QWidget* owner, int index) {
    TIconPicker picker(owner);
    // An index outside the list, such as -1, selects nothing at the start.
    if (index >= 0 && index < picker.ListView1()->count()) picker.ListView1()->setCurrentRow(index);
    // The result is ignored on purpose: opened at 7 and closed with Escape, the picker returns 7
    // if the selection was left alone.
    RunModal(picker, owner);
    const QList<QListWidgetItem*> selected = picker.ListView1()->selectedItems();
    return selected.isEmpty() ? -1 : picker.ListView1()->row(selected.first());
}

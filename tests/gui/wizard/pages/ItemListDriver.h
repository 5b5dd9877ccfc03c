#pragma once

// Clicks on the item lists of the "Shop" and "Equip" pages and on the menus they open, as a person
// would make them.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QtTest>
#include <string>

#include "gui/widgets/DNDListBox.h"
#include "model/Items.h"

namespace itemlists {

inline QStringList Names(const TDNDListBox* list) {
    QStringList names;
    for (int i = 0; i < list->Count(); ++i)
        names << QString::fromStdString(list->Item(i)->GetName());
    return names;
}

inline int IndexOf(const TItemList& list, const std::string& name) {
    for (int i = 0; i < list.Count(); ++i)
        if (list[i]->GetName() == name) return i;
    return -1;
}

// The row's item when it is in view, as a click in the middle of the row reaches it.
inline void ClickRow(TDNDListBox* list, int index) {
    QVERIFY(index >= 0 && index < list->Count());
    list->SetTopIndex(index);
    const QRect row = list->RowRect(index - list->TopIndex());
    // The release of the click that opened a menu went to the menu; the pointer moving on lets
    // the list box take the next press, as it does for a person.
    QMouseEvent move(QEvent::MouseMove, row.center(), list->viewport()->mapToGlobal(row.center()),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &move);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
}

inline void ClickItem(TDNDListBox* list, const QString& name) {
    const int index = Names(list).indexOf(name);
    if (index < 0) QFAIL(qPrintable("no " + name + " in " + list->objectName()));
    ClickRow(list, index);
}

// Runs a popup menu's command as a click on it would, and closes the menu.
inline void Trigger(QAction* command) {
    QVERIFY(command);
    auto* menu = qobject_cast<QMenu*>(command->parent());
    QVERIFY(menu && menu->isVisible());
    QVERIFY(command->isVisible() && command->isEnabled());
    menu->hide();
    command->trigger();
}

} // namespace itemlists

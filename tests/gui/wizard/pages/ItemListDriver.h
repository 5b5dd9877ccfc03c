#pragma once

// Clicks on the item lists of the "Shop" and "Equip" pages and on the menus they open, as a person
// would make them.
#include <QAction>
#include <QMenu>
#include <QtTest>
#include <string>

#include "gui/widgets/DNDListBox.h"
#include "gui/wizard/pages/RowClicks.h"
#include "model/Items.h"

namespace itemlists {

inline int IndexOf(const TItemList& list, const std::string& name) {
    for (int i = 0; i < list.Count(); ++i)
        if (list[i]->GetName() == name) return i;
    return -1;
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

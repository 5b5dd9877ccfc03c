#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

// Driving an editor window as a person would: by object name, clicks, typing and popup menus.

// The child `name` of `window`, nullptr when there is none.
template <class T> T* Child(QWidget& window, const char* name) { return window.findChild<T*>(name); }

// The label whose buddy is the child `name`.
inline QLabel* BuddyOf(QWidget& window, const char* name) {
    QWidget* buddy = window.findChild<QWidget*>(name);
    for (QLabel* label : window.findChildren<QLabel*>())
        if (buddy && label->buddy() == buddy) return label;
    return nullptr;
}

inline void Click(QWidget& window, const char* name) {
    auto* button = Child<QAbstractButton>(window, name);
    QVERIFY2(button, name);
    button->click();
}

// Replaces a field's text by typing.
inline void Type(QLineEdit* field, const QString& text) {
    QVERIFY(field);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

// Clicks row `row` of a list, then double-clicks it.
inline void DoubleClickRow(QAbstractItemView* view, int row) {
    QVERIFY(view);
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    const QPoint at = view->visualRect(index).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}

inline void SelectRow(QAbstractItemView* view, int row) {
    QVERIFY(view);
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

// Chooses `caption` ("&Add", "&Delete") from a list's popup menu.
inline void ChooseFromMenu(QWidget* list, const QString& caption) {
    QVERIFY(list);
    for (QAction* action : list->actions())
        if (action->text() == caption) return action->trigger();
    QFAIL(qPrintable("no menu entry " + caption));
}

// Closes a window with its close box.
inline void CloseBox(QDialog& dialog) { dialog.close(); }

#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

// Driving an editor window as a person would: by object name, clicks, typing and popup menus.

// The child `name` of `window`, nullptr when there is none.
template <class T> T* Child(QWidget& window, const QString& name) { return window.findChild<T*>(name); }

// The label whose buddy is the child `name`.
inline QLabel* BuddyOf(QWidget& window, const QString& name) {
    QWidget* buddy = window.findChild<QWidget*>(name);
    for (QLabel* label : window.findChildren<QLabel*>())
        if (buddy && label->buddy() == buddy) return label;
    return nullptr;
}

inline void Click(QWidget& window, const QString& name) {
    auto* button = Child<QAbstractButton>(window, name);
    QVERIFY2(button, qPrintable(name));
    button->click();
}

// Chooses the entry `text` of the combo box `name` as the user does.
inline void Choose(QWidget& window, const QString& name, const QString& text) {
    auto* box = Child<QComboBox>(window, name);
    QVERIFY2(box, qPrintable(name));
    const int index = box->findText(text);
    QVERIFY2(index >= 0, qPrintable(text + " not in " + name));
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// The texts of the plain list `name`, and selecting the one that reads `text`.
inline QStringList Entries(QWidget& window, const QString& name) {
    QStringList texts;
    if (auto* list = Child<QListWidget>(window, name))
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
    return texts;
}
inline void SelectEntry(QWidget& window, const QString& name, const QString& text) {
    auto* list = Child<QListWidget>(window, name);
    QVERIFY2(list, qPrintable(name));
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(text + " not in " + name));
    list->setCurrentItem(found.first());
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

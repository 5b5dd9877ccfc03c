#pragma once

// Finding and working the campaign editor's controls as a person would.
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "gui/widgets/DNDListBox.h"
#include "gui/wizard/pages/RowClicks.h"

template <class T> T* Child(const QWidget* window, const QString& name) {
    T* widget = window->findChild<T*>(name);
    if (!widget) qFatal("no widget %s in %s", qPrintable(name), qPrintable(window->objectName()));
    return widget;
}

inline void Click(const QWidget* window, const QString& button) {
    Child<QPushButton>(window, button)->click();
}

// Chooses an entry of a combo box as the user does.
inline void Choose(const QWidget* window, const QString& box, const QString& text) {
    auto* combo = Child<QComboBox>(window, box);
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text + " not in " + box));
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Selects the entry of a plain list that reads `text`.
inline void SelectEntry(const QWidget* window, const QString& list, const QString& text) {
    auto* widget = Child<QListWidget>(window, list);
    const QList<QListWidgetItem*> found = widget->findItems(text, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(text + " not in " + list));
    widget->setCurrentItem(found.first());
}

inline QStringList Entries(const QWidget* window, const QString& list) {
    auto* widget = Child<QListWidget>(window, list);
    QStringList texts;
    for (int i = 0; i < widget->count(); ++i)
        texts << widget->item(i)->text();
    return texts;
}

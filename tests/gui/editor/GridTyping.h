#pragma once

#include <QCoreApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

// Types `text` into a grid cell as a person does: select the cell, type, press Enter.
inline void TypeIntoCell(QTableWidget& table, int row, int column, const QString& text) {
    table.setFocus();
    table.setCurrentCell(row, column);
    QTest::keyClicks(&table, text);
    auto* editor = table.viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the view commits the edit queued
}

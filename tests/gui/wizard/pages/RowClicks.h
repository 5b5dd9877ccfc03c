#pragma once

// Reading and clicking the rows of the pages' list boxes as a person would.
#include <QApplication>
#include <QMouseEvent>
#include <QtTest>

#include "gui/widgets/DNDListBox.h"

// The names of a list box's rows, top to bottom.
inline QStringList RowNames(const TDNDListBox* box) {
    QStringList names;
    for (int32_t i = 0; i < box->Count(); ++i)
        names << QString::fromStdString(box->Item(i)->GetName());
    return names;
}

// A mouse click on the name of row `index`, scrolled into view first.
inline void ClickRow(TDNDListBox* box, int index) {
    QVERIFY(index >= 0 && index < box->Count());
    box->SetTopIndex(index);
    const QPoint point = box->TextRect(index - box->TopIndex()).center();
    // The release of a click that opened a menu went to the menu; the pointer moving on lets the
    // list box take the next press, as it does for a person.
    QMouseEvent move(QEvent::MouseMove, point, box->viewport()->mapToGlobal(point), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(box->viewport(), &move);
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, point);
}

inline void ClickRow(TDNDListBox* box, const QString& name) {
    const int index = RowNames(box).indexOf(name);
    if (index < 0) QFAIL(qPrintable("no row " + name + " in " + box->objectName()));
    ClickRow(box, index);
}

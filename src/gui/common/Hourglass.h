#pragma once

#include <QApplication>

// Shows the hourglass while it lives, after letting pending window events run.
class THourglass {
public:
    THourglass() {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QApplication::processEvents();
    }
    ~THourglass() { QApplication::restoreOverrideCursor(); }
    THourglass(const THourglass&) = delete;
    THourglass& operator=(const THourglass&) = delete;
};

/*
 * Keeps a small progress window that long work on the GUI thread can show and update. Both showing
 * it and moving the bar run the event loop once, so other handlers may run before those calls
 * return.
 */
#include "gui/common/Loading.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>

#include "gui/common/IconList.h"

namespace {
// Becomes null when the window is destroyed, so Instance() never returns a dangling pointer.
QPointer<TLoading> TheLoading;
}

TLoading::TLoading(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("Loading");
    auto* row = new QHBoxLayout(this);
    // The picture comes from the icon atlas, which may still be loading: it is set when shown.
    FPicture = new QLabel(this);
    FPicture->setFixedSize(32, 32);
    auto* column = new QVBoxLayout;
    auto* text = new QLabel("Generating...", this);
    FBar = new QProgressBar(this);
    FBar->setObjectName("ProgressBar");
    FBar->setRange(0, 100);
    FBar->setTextVisible(false);
    column->addWidget(text);
    column->addWidget(FBar);
    row->addWidget(FPicture);
    row->addLayout(column);
    setMinimumSize(191, 54);
    resize(minimumSizeHint().expandedTo(QSize(191, 54)));
    TheLoading = this;
}

TLoading* TLoading::Instance() { return TheLoading; }

void TLoading::Display() {
    // ProgramIcons() lookups wait for a running load. If no picture was found, the next Display()
    // tries again.
    if (FPicture->pixmap().isNull()) {
        const TIconList& icons = ProgramIcons();
        FPicture->setPixmap(icons.Pixmap(icons.IndexOf("scroll-quill"), 32, devicePixelRatioF()));
    }
    // With the owner centred at (500, 400), a 191 x 54 window moves to (405, 374).
    if (QWidget* owner = parentWidget()) move(owner->frameGeometry().center() - rect().center());
    show();
    raise();
    QApplication::processEvents();
}

void TLoading::SetProgress(int value) {
    // QProgressBar ignores values outside its range, so 105 is clamped to 100 instead of leaving
    // the bar where it was.
    FBar->setValue(std::clamp(value, 0, 100));
    QApplication::processEvents();
}

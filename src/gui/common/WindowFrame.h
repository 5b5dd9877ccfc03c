#pragma once

#include <QSize>

class QWidget;

// A top-level window's size with its title bar and borders. Until the window manager has framed
// the window (before it is shown, and for a moment after), the frame is estimated from the style,
// so a window placed then still fits where it was meant to.
QSize FramedSize(const QWidget& window);

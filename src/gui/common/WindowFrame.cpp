/*
 * Measures a window including its frame, or estimates it while frame and client sizes are still
 * equal.
 */
#include "gui/common/WindowFrame.h"

#include <QStyle>
#include <QWidget>
#include <algorithm>

QSize FramedSize(const QWidget& window) {
    const QSize framed = window.frameGeometry().size();
    if (framed != window.size()) return framed;
    const int border = 4;
    const int title = std::max(window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window),
                               window.fontMetrics().height() + 16);
    // With a 24 pixel title, 300 by 200 becomes 308 by 232.
    return window.size() + QSize(2 * border, title + 2 * border);
}

/*
 * Sets a widget's tooltip and accessible description together from one string.
 */
#include "gui/common/Hint.h"

#include <QWidget>

void SetHint(QWidget* widget, const QString& hint) {
    widget->setToolTip(hint);
    widget->setAccessibleDescription(hint);
}

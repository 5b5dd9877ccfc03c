/*
 * Paints a small die icon once and hands out flat tool buttons that carry it. The first request
 * paints the icon and later ones share it. Since it is made of pixmaps, that first request has to
 * come after the application object exists.
 */
#include "gui/widgets/DiceButton.h"

#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include "gui/common/Hint.h"

const QIcon& DiceIcon() {
    static const QIcon icon = [] {
        QIcon result;
        // Drawn at two sizes so it stays crisp at a scale factor of 2.
        for (int size : {16, 32}) {
            QPixmap pixmap(size, size);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            // The shapes are laid out on a 16 by 16 grid. At size 32 the unit is 2, so the pip at
            // (5, 5) is centred on (10, 10).
            const qreal unit = size / 16.0;
            painter.setPen(QPen(QColor(0x30, 0x30, 0x30), unit));
            painter.setBrush(Qt::white);
            painter.drawRoundedRect(QRectF(1.5 * unit, 1.5 * unit, 13 * unit, 13 * unit), 3 * unit, 3 * unit);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0xA0, 0x10, 0x10));
            for (QPointF pip :
                 {QPointF(5, 5), QPointF(8, 8), QPointF(11, 11), QPointF(11, 5), QPointF(5, 11)})
                painter.drawEllipse(pip * unit, 1.3 * unit, 1.3 * unit);
            // The painter has to let go of the pixmap before it is copied into the icon.
            painter.end();
            result.addPixmap(pixmap);
        }
        return result;
    }();
    return icon;
}

QToolButton* MakeDiceButton(QWidget* parent, const char* objectName, const QString& hint) {
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setIcon(DiceIcon());
    button->setAutoRaise(true);
    SetHint(button, hint);
    // The button has no text, so the hint also serves as its name for screen readers.
    button->setAccessibleName(hint);
    return button;
}

/*
 * Draws a short right-aligned note into a list row, using the painter the list already has open
 * and restoring its state afterwards.
 */
#include "gui/widgets/RowAnnotation.h"

#include <QPainter>
#include <algorithm>

#include "gui/widgets/DNDListBox.h"

void PaintRowAnnotation(TDNDListBox* list, const QRect& rect, const QString& text, int right, bool greyed,
                        bool bottom) {
    QPainter* canvas = list->Canvass();
    if (!canvas || text.isEmpty()) return;
    canvas->save();
    QFont font = canvas->font();
    font.setPointSize(7);
    canvas->setFont(font);
    canvas->setPen(greyed ? QColor(0xBB, 0xBB, 0xBB) : QColor(0x00, 0x00, 0x55));
    // The rectangle may be just the number column; the text runs left from its right edge.
    const int end = std::max(0, rect.left() + rect.width() - right);
    const QRect area(0, rect.top(), end, rect.height());
    canvas->drawText(area, Qt::AlignRight | Qt::TextSingleLine | (bottom ? Qt::AlignBottom : Qt::AlignTop),
                     text);
    canvas->restore();
}

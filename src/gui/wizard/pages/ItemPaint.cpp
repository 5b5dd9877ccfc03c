/*
 * Draws the small annotations on the rows of item lists, using the canvas of the list box. The
 * public painters share DrawDetail for the weapon or armour summary at the bottom-left; one draws
 * a price before it, another a hand text after it. Font and pen changes are wrapped in save and
 * restore so they don't leak into later drawing, and without a canvas nothing is drawn.
 */
#include "gui/wizard/pages/ItemPaint.h"

#include <QPainter>
#include <algorithm>

#include "campaign/World.h"
#include "engine/Character.h"
#include "engine/Shop.h"
#include "gui/common/AnsiText.h"
#include "gui/widgets/DNDListBox.h"
#include "gui/wizard/Wizard.h"
#include "model/Items.h"

namespace {
const QColor DetailGrey(0x66, 0x66, 0x66);

// Annotations are small; the name is drawn in 8 points.
void UseSmallFont(QPainter& painter, int points) {
    QFont font = painter.font();
    font.setPointSize(points);
    painter.setFont(font);
}

// Insets the row by 3 pixels at the left and right and 1 at the bottom, so a width of 200 leaves
// 194 for the text.
void DrawAt(QPainter& painter, const QRect& rect, Qt::Alignment align, const QString& text) {
    const QRect inner = rect.adjusted(3, 0, -3, -1);
    painter.drawText(inner, align | Qt::TextSingleLine, text);
}

// The detail line, cut short with an ellipsis where it would run into `rightText` (drawn at the
// bottom-right of the row by the caller).
void DrawDetail(IWizard& wizard, TDNDListBox* sender, const QRect& rect, const TDNDItem& item,
                const QString& rightText) {
    QPainter* painter = sender->Canvass();
    if (!painter) return;
    painter->save();
    UseSmallFont(*painter, 7);
    painter->setPen(DetailGrey);
    const std::string detail =
        item.IsWeapon() ? WeaponSummary(wizard.Character(), wizard.World(), item) : ArmorSummary(item);
    const QRect text = rect.adjusted(sender->ImageWidth(), 0, 0, 0);
    if (!detail.empty()) {
        const QFontMetrics metrics = painter->fontMetrics();
        // The two extra spaces keep a gap between the detail and rightText.
        const int reserved = rightText.isEmpty() ? 0 : metrics.horizontalAdvance(rightText + "  ");
        // The 6 covers the 3-pixel inset DrawAt takes on either side. A width of 200 with 40
        // reserved leaves 154; on a very narrow row the result stops at 0 instead of going
        // negative.
        const int room = std::max(0, text.width() - 6 - reserved);
        DrawAt(*painter, text, Qt::AlignLeft | Qt::AlignBottom,
               metrics.elidedText(FromAnsi(detail), Qt::ElideRight, room));
    }
    if (item.IsWeapon() && wizard.Character().IsFinesseWeapon(&item))
        painter->drawText(text.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, "Finesse (Dex)");
    painter->restore();
}
} // namespace

void CharInventory2Paint(IWizard& wizard, TDNDListBox* sender, const QRect& rect, const TDNDItem& item) {
    DrawDetail(wizard, sender, rect, item, QString());
}

void AvailableItemsPaint(IWizard& wizard, TDNDListBox* sender, const QRect& rect, const TDNDItem& item) {
    QPainter* painter = sender->Canvass();
    if (!painter) return;
    painter->save();
    UseSmallFont(*painter, 7);
    const std::string price = item.Price.ToText();
    // Light grey marks an item from another resource group than the campaign's current one; the
    // others get dark blue.
    painter->setPen(item.Group != wizard.World().CurrentGroup ? QColor(0xBB, 0xBB, 0xBB)
                                                              : QColor(0x00, 0x00, 0x55));
    DrawAt(*painter, rect, Qt::AlignRight | Qt::AlignTop, price.empty() ? QString("Free ") : FromAnsi(price));
    painter->restore();
    CharInventory2Paint(wizard, sender, rect, item);
}

void CharEquippedWeaponsPaint(IWizard& wizard, TDNDListBox* sender, const QRect& rect, const TDNDItem& item,
                              const TItemList* kit) {
    // Stays empty without a kit or for anything but a weapon; DrawDetail then reserves no room at
    // the right.
    const QString hand = kit && item.IsWeapon() ? FromAnsi(HandText(*kit, item)) : QString();
    DrawDetail(wizard, sender, rect, item, hand);
    QPainter* painter = sender->Canvass();
    if (!painter || hand.isEmpty()) return;
    painter->save();
    // Has to be the size DrawDetail uses, because the room reserved there was measured in that
    // font.
    UseSmallFont(*painter, 7);
    painter->setPen(DetailGrey);
    DrawAt(*painter, rect, Qt::AlignRight | Qt::AlignBottom, hand);
    painter->restore();
}

#include "gui/wizard/pages/PageLists.h"

#include <QLabel>
#include <QPainter>

#include "campaign/World.h"
#include "gui/common/IconList.h"
#include "gui/widgets/DNDListBox.h"

TDNDListBox* MakePageList(IWizard& wizard, QWidget* parent, const char* name, const QString& hint,
                          bool numbers, bool buttons) {
    auto* list = new TDNDListBox(parent);
    list->setObjectName(name);
    list->setToolTip(hint);
    list->setAccessibleDescription(hint);
    list->SetShowNumberColumn(numbers);
    list->SetShowButtons(buttons);
    list->SetShowImages(false);
    list->OnMouseMove = [&wizard](TDNDListBox*, TShiftState, int32_t, int32_t, TPrimalDNDObject* item) {
        wizard.ListBoxMouseMove(item);
    };
    return list;
}

TDNDListBox* MakePictureList(IWizard& wizard, QWidget* parent, const char* name, const QString& hint) {
    TDNDListBox* list = MakePageList(wizard, parent, name, hint);
    list->SetShowImages(true);
    list->SetImages(&ProgramIcons());
    return list;
}

QLabel* MakeListLabel(QWidget* parent, const QString& caption, QWidget* buddy) {
    auto* label = new QLabel(caption, parent);
    label->setBuddy(buddy);
    return label;
}

void PaintAnnotation(IWizard& wizard, TDNDListBox* list, const QRect& rect, const TPrimalDNDObject* item,
                     const QString& text, int right, bool bottom) {
    QPainter* canvas = list->Canvass();
    if (!canvas || !item) return;
    canvas->save();
    QFont font = canvas->font();
    font.setPointSize(7);
    canvas->setFont(font);
    const bool otherGroup = item->Group != wizard.World().CurrentGroup;
    canvas->setPen(otherGroup ? QColor(0xBB, 0xBB, 0xBB) : QColor(0x00, 0x00, 0x55));
    // The rectangle may be just the number column; the text runs left from its right edge.
    const int end = rect.left() + rect.width() - right;
    const QRect area(0, rect.top(), end, rect.height());
    canvas->drawText(area, Qt::AlignRight | (bottom ? Qt::AlignBottom : Qt::AlignTop), text);
    canvas->restore();
}

QString ModifierPrefix(int modifier) {
    if (modifier > 0) return "+" + QString::number(modifier) + " ";
    if (modifier == 0) return " ";
    return QString::number(modifier) + " ";
}

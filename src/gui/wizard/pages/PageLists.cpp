/*
 * Builds the list boxes and captions that wizard pages share and formats the annotations on their
 * rows. MakePictureList starts from MakePageList and turns the pictures on again, so the common
 * setup stays in one place.
 */
#include "gui/wizard/pages/PageLists.h"

#include <QLabel>

#include "campaign/World.h"
#include "gui/common/Hint.h"
#include "gui/common/IconList.h"
#include "gui/widgets/DNDListBox.h"
#include "gui/widgets/RowAnnotation.h"

TDNDListBox* MakePageList(IWizard& wizard, QWidget* parent, const char* name, const QString& hint,
                          bool numbers, bool buttons) {
    auto* list = new TDNDListBox(parent);
    list->setObjectName(name);
    SetHint(list, hint);
    list->SetShowNumberColumn(numbers);
    list->SetShowButtons(buttons);
    list->SetShowImages(false);
    // The handler keeps a reference to the wizard, which therefore has to outlive the list.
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
    // A row without an object gets no annotation; the group test below needs one.
    if (!item) return;
    PaintRowAnnotation(list, rect, text, right, item->Group != wizard.World().CurrentGroup, bottom);
}

// Negative numbers bring their own minus sign, so only positive ones need a plus added.
QString ModifierPrefix(int modifier) {
    if (modifier > 0) return "+" + QString::number(modifier) + " ";
    if (modifier == 0) return " ";
    return QString::number(modifier) + " ";
}

#pragma once

#include <QRect>
#include <QString>

#include "gui/wizard/Wizard.h"

class QLabel;
class TDNDListBox;
class TPrimalDNDObject;

// A list box of the class option, skill and feat pages: object name, hint, and the object's
// description in the status line when the mouse moves over it.
TDNDListBox* MakePageList(IWizard& wizard, QWidget* parent, const char* name, const QString& hint,
                          bool numbers = false, bool buttons = false);
// A page list whose rows show the objects' pictures from the program's icon list (items, spells).
TDNDListBox* MakePictureList(IWizard& wizard, QWidget* parent, const char* name, const QString& hint);
// A caption above a page list.
QLabel* MakeListLabel(QWidget* parent, const QString& caption, QWidget* buddy);

// A row annotation (see PaintRowAnnotation), greyed when `item` belongs to another resource group
// than the campaign's current one.
void PaintAnnotation(IWizard& wizard, TDNDListBox* list, const QRect& rect, const TPrimalDNDObject* item,
                     const QString& text, int right, bool bottom = false);

// A modifier as annotations write it: "+2 ", " ", "-1 ".
QString ModifierPrefix(int modifier);

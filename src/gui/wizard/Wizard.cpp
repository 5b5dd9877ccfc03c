/*
 * Gives a page its caption as window title and accessible name, and joins a verb to a rules
 * object's name for action texts.
 */
#include "gui/wizard/Wizard.h"

#include "gui/common/AnsiText.h"
#include "persistence/DNDObject.h"

TWizardPage::TWizardPage(IWizard& wizard, const QString& caption, const QString& objectName, QWidget* parent)
    : QWidget(parent), FWizard(wizard), FCaption(caption) {
    setObjectName(objectName);
    setWindowTitle(caption);
    setAccessibleName(caption);
}

QString ActionName(const char* verb, const TPrimalDNDObject& object) {
    return QString(verb) + " " + FromAnsi(object.GetName());
}

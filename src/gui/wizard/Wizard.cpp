#include "gui/wizard/Wizard.h"

TWizardPage::TWizardPage(IWizard& wizard, const QString& caption, const QString& objectName, QWidget* parent)
    : QWidget(parent), FWizard(wizard), FCaption(caption) {
    setObjectName(objectName);
    setWindowTitle(caption);
    setAccessibleName(caption);
}

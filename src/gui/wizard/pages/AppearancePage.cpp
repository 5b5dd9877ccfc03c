#include "gui/wizard/pages/AppearancePage.h"

#include "engine/Character.h"

TAppearancePage::TAppearancePage(IWizard& wizard, QWidget* parent)
    : TTextPage(wizard, PageAppearance, "Appearance", "AppearancePage", "PersonalityTraits", parent) {}

std::string& TAppearancePage::Text() { return FWizard.Character().PersonalityTraits; }

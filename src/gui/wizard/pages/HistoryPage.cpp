#include "gui/wizard/pages/HistoryPage.h"

#include "engine/Character.h"

THistoryPage::THistoryPage(IWizard& wizard, QWidget* parent)
    : TTextPage(wizard, PageHistory, "History", "HistoryPage", "HistoryTxt", parent) {}

std::string& THistoryPage::Text() { return FWizard.Character().History; }

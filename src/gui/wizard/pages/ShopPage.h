#pragma once

#include "gui/wizard/Wizard.h"

// Page 6 "Shop": buying gear.
class TShopPage : public TWizardPage {
    Q_OBJECT
public:
    explicit TShopPage(IWizard& wizard, QWidget* parent = nullptr);

    // Entering the page: the list of items for sale.
    void FillShop();
    void ShowMoney();
    // A new character: ItemType, ItemSize and ItemMagical at their first entries.
    void ResetFilters();
};

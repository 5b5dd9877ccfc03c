#include "gui/wizard/pages/ShopPage.h"

TShopPage::TShopPage(IWizard& wizard, QWidget* parent) : TWizardPage(wizard, "Shop", "ShopPage", parent) {}

void TShopPage::FillShop() {}

void TShopPage::ShowMoney() {}

void TShopPage::ResetFilters() {}

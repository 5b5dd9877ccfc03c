#pragma once

#include <array>

#include "gui/wizard/Wizard.h"
#include "model/Lists.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QRect;
class TDNDItem;
class TDNDListBox;

// Page 6 "Shop": buying gear.
class TShopPage : public TWizardPage {
    Q_OBJECT
public:
    explicit TShopPage(IWizard& wizard, QWidget* parent = nullptr);
    ~TShopPage() override;

    // Entering the page: the list of items for sale.
    void FillShop();
    void ShowMoney();
    // A new character: ItemType, ItemSize and ItemMagical at their first entries.
    void ResetFilters();

    // The items for sale as shown, already resized.
    const TItemList& ShopItems() const { return FShopItems; }

    // The buy menu's two commands (tag 0 "Buy Item", 1 the laboratory).
    void Buyitem1Click(int tag);
    void CharInventorySelect(TDNDItem* item);
    void PlatinumDblClick(int tag);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildUi();
    void AvailableItemsSelect(TDNDItem* item);
    void MnuBuyPopup();
    void BuyImproved(const TDNDItem& item);

    TItemList FShopItems;
    TDNDItem* FShopItem = nullptr;

    QComboBox* FItemType = nullptr;
    QComboBox* FItemSize = nullptr;
    QComboBox* FItemMagical = nullptr;
    TDNDListBox* FAvailableItems = nullptr;
    TDNDListBox* FCharInventory = nullptr;
    QCheckBox* FBuyForFree = nullptr;
    // Platinum, Gold, Silver, Copper.
    std::array<QLabel*, 4> FCoins{};
    QMenu* FMnuBuy = nullptr;
    QAction* FImprove = nullptr;
};

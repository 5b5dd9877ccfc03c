/*
 * Sells gear to the character and buys it back, with filters for the goods, a coin display and an
 * option to trade for free. FillShop rebuilds FShopItems from the campaign's items; a click on a
 * row there remembers the item in FShopItem and opens the buy menu, whose commands end in
 * Buyitem1Click. A click in the inventory sells without a menu. The coin labels don't follow the
 * character's money by themselves, so ShowMoney has to run after a trade or an edit.
 */
#include "gui/wizard/pages/ShopPage.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "campaign/World.h"
#include "campaign/editor/ItemView.h"
#include "engine/Character.h"
#include "engine/Shop.h"
#include "gui/common/AnsiText.h"
#include "gui/common/Hint.h"
#include "gui/dialogs/EditMoney.h"
#include "gui/tools/Labratory.h"
#include "gui/widgets/DNDListBox.h"
#include "gui/widgets/ListFilter.h"
#include "gui/wizard/pages/ItemPaint.h"
#include "gui/wizard/pages/PageLists.h"
#include "model/Items.h"

namespace {
// The coin texts in field order, with the tag each passes to the money dialog.
struct TCoin {
    const char* Name;
    // Fills the %1 of the label's hint.
    const char* Word;
    // Also the index of the button belonging to the coin.
    int Tag;
};
// The rows follow the order of FCoins and ShowMoney, while the tags follow the buttons PP, SP, GP,
// CP. That is why gold comes second here but has tag 2, and silver comes third with tag 1.
const TCoin CoinTexts[4] = {
    {"Platinum", "platinum", 0}, {"Gold", "gold", 2}, {"Silver", "silver", 1}, {"Copper", "copper", 3}};

// Type and Size are plain combo box indices, so the order of ItemTypeNames and ItemFilterSizes
// carries meaning. Magical is true only for entry 1, "Yes".
TShopFilter FilterOf(const QComboBox* type, const QComboBox* size, const QComboBox* magical) {
    TShopFilter filter;
    filter.Type = type->currentIndex();
    filter.Size = size->currentIndex();
    filter.Magical = magical->currentIndex() == 1;
    return filter;
}

QLabel* Labelled(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}
} // namespace

TShopPage::TShopPage(IWizard& wizard, QWidget* parent) : TWizardPage(wizard, "Shop", "ShopPage", parent) {
    BuildUi();
}

// Members are destroyed before the QWidget base deletes the child widgets, so the list box has to
// let go of FShopItems while it still exists.
TShopPage::~TShopPage() { FAvailableItems->SetList(nullptr); }

void TShopPage::BuildUi() {
    FItemType = new QComboBox(this);
    FItemType->setObjectName("ItemType");
    for (const char* entry : ItemTypeNames)
        FItemType->addItem(entry);
    // The shop's own caption for the campaign's "Other" items.
    FItemType->setItemText(16, "Others");
    FItemSize = new QComboBox(this);
    FItemSize->setObjectName("ItemSize");
    for (const char* entry : ItemFilterSizes)
        FItemSize->addItem(entry);
    FItemMagical = new QComboBox(this);
    FItemMagical->setObjectName("ItemMagical");
    FItemMagical->addItems({"No", "Yes"});
    auto* filters = new QHBoxLayout;
    filters->addWidget(Labelled("Type", FItemType, this));
    filters->addWidget(FItemType, 2);
    filters->addWidget(Labelled("Size", FItemSize, this));
    filters->addWidget(FItemSize, 1);
    filters->addWidget(Labelled("Magical", FItemMagical, this));
    filters->addWidget(FItemMagical);

    FAvailableItems = MakePictureList(FWizard, this, "AvailableItems", "Click on an item to buy it");
    FAvailableItems->SetList(&FShopItems);
    FCharInventory = MakePictureList(FWizard, this, "CharInventory", "Click on an item to sell it");
    FCharInventory->SetList(&FWizard.Character().Inventory);

    FBuyForFree = new QCheckBox("Buy for free", this);
    FBuyForFree->setObjectName("BuyForFree");

    auto* money = new QHBoxLayout;
    const char* buttonNames[4] = {"Button5", "Button6", "Button7", "Button8"};
    const char* buttonCaptions[4] = {"PP", "SP", "GP", "CP"};
    std::array<QPushButton*, 4> buttons{};
    // Created in tag order, so i is index and tag at once: button 1 is "SP" and opens the money
    // dialog with 1.
    for (int i = 0; i < 4; ++i) {
        buttons[i] = new QPushButton(buttonCaptions[i], this);
        buttons[i]->setObjectName(buttonNames[i]);
        buttons[i]->setProperty("tag", i);
        buttons[i]->setMaximumWidth(buttons[i]->fontMetrics().horizontalAdvance("PP") + 24);
        connect(buttons[i], &QPushButton::clicked, this, [this, i] { PlatinumDblClick(i); });
    }
    // Runs in field order and needs the finished buttons, hence a loop of its own. At i = 1 the
    // coin is gold with tag 2, so its label goes next to buttons[2], "GP".
    for (int i = 0; i < 4; ++i) {
        const TCoin& coin = CoinTexts[i];
        FCoins[i] = new QLabel("0", this);
        FCoins[i]->setObjectName(coin.Name);
        FCoins[i]->setProperty("tag", coin.Tag);
        FCoins[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        FCoins[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Leaves room for seven digits.
        FCoins[i]->setMinimumWidth(FCoins[i]->fontMetrics().horizontalAdvance("0000000") + 8);
        // Without tracking, a label gets move events only while a mouse button is held, and
        // eventFilter couldn't show the hint on hovering.
        FCoins[i]->setMouseTracking(true);
        FCoins[i]->installEventFilter(this);
        SetHint(FCoins[i], QString("Your character's %1 pieces - click to edit").arg(coin.Word));
        // The button of the same coin: PP, SP, GP, CP by tag.
        money->addWidget(buttons[coin.Tag]);
        money->addWidget(FCoins[i], 1);
    }

    auto* left = new QVBoxLayout;
    left->addWidget(Labelled("Items for sale:", FAvailableItems, this));
    left->addWidget(TListFilter::Wrap(FAvailableItems), 1);
    auto* right = new QVBoxLayout;
    right->addWidget(Labelled("Inventory:", FCharInventory, this));
    right->addWidget(FCharInventory, 1);
    right->addWidget(FBuyForFree);
    auto* lists = new QHBoxLayout;
    lists->addLayout(left, 1);
    lists->addLayout(right, 1);
    auto* page = new QVBoxLayout(this);
    page->addLayout(filters);
    page->addLayout(lists, 1);
    page->addLayout(money);

    FMnuBuy = new QMenu(this);
    FMnuBuy->setObjectName("MnuBuy");
    QAction* buy = FMnuBuy->addAction("Buy Item");
    buy->setObjectName("Buyitem1");
    FMnuBuy->addSeparator();
    FImprove = FMnuBuy->addAction("Buy Masterwork/Enchanted version");
    FImprove->setObjectName("ImproveEnhantitem1");
    connect(buy, &QAction::triggered, this, [this] { Buyitem1Click(0); });
    connect(FImprove, &QAction::triggered, this, [this] { Buyitem1Click(1); });

    connect(FItemType, &QComboBox::activated, this, [this] { FillShop(); });
    connect(FItemSize, &QComboBox::activated, this, [this] { FillShop(); });
    connect(FItemMagical, &QComboBox::activated, this, [this] { FillShop(); });
    FAvailableItems->OnSelect = [this](TDNDListBox*, TPrimalDNDObject* item) {
        AvailableItemsSelect(static_cast<TDNDItem*>(item));
    };
    FCharInventory->OnSelect = [this](TDNDListBox*, TPrimalDNDObject* item) {
        CharInventorySelect(static_cast<TDNDItem*>(item));
    };
    // Both lists use the shop's painter, so inventory rows show a price as well, which
    // CharInventory2Paint alone would leave out.
    for (TDNDListBox* list : {FAvailableItems, FCharInventory}) {
        list->OnPaint = [this](TDNDListBox* sender, const QRect& rect, TPrimalDNDObject* item) {
            if (item) ::AvailableItemsPaint(FWizard, sender, rect, *static_cast<TDNDItem*>(item));
        };
    }
}

void TShopPage::showEvent(QShowEvent* event) {
    TWizardPage::showEvent(event);
    // The character may have been replaced or changed elsewhere since the page was last shown.
    FCharInventory->SetList(&FWizard.Character().Inventory);
    FCharInventory->Invalidate();
}

void TShopPage::FillShop() {
    // The box is detached while the items are replaced and gets the list back once it is complete.
    // FShopItem is reset for the same reason: it may point to an item of the old contents.
    FAvailableItems->SetList(nullptr);
    FShopItem = nullptr;
    FillShopItems(FWizard.World().Items, FilterOf(FItemType, FItemSize, FItemMagical), FShopItems);
    FAvailableItems->SetGroup(FWizard.World().CurrentGroup);
    FAvailableItems->SetList(&FShopItems);
    FAvailableItems->Invalidate();
}

void TShopPage::ShowMoney() {
    const TMoney& money = FWizard.Character().Money;
    // Has to match the order of FCoins, where index 2 is silver too.
    const int32_t coins[4] = {money.Platinum, money.Gold, money.Silver, money.Copper};
    for (int i = 0; i < 4; ++i)
        FCoins[i]->setText(QString::number(coins[i]));
}

// setCurrentIndex doesn't emit activated, so the goods stay as they are until FillShop is called.
void TShopPage::ResetFilters() {
    FItemType->setCurrentIndex(0);
    FItemSize->setCurrentIndex(0);
    FItemMagical->setCurrentIndex(0);
}

// popup() returns at once. The purchase happens later, when a menu command calls Buyitem1Click, so
// the item has to be kept in FShopItem until then.
void TShopPage::AvailableItemsSelect(TDNDItem* item) {
    if (!item) return;
    FShopItem = item;
    MnuBuyPopup();
    FMnuBuy->popup(QCursor::pos());
}

// Greys out the improved version while the Magical filter is at "Yes". It runs before the menu
// opens, so the state matches the current filter.
void TShopPage::MnuBuyPopup() { FImprove->setEnabled(FItemMagical->currentIndex() != 1); }

void TShopPage::Buyitem1Click(int tag) {
    // Null until a row has been clicked, and again after FillShop.
    if (!FShopItem) return;
    FWizard.BeginAction(ActionName("Buy", *FShopItem));
    if (tag == 1) return BuyImproved(*FShopItem);
    // With any verdict other than Allowed the refresh below is skipped.
    if (Buy(FWizard.Character(), *FShopItem, FilterOf(FItemType, FItemSize, FItemMagical),
            FBuyForFree->isChecked())
            .Verdict != TCheckResult::TVerdict::Allowed)
        return;
    ShowMoney();
    FCharInventory->Invalidate();
}

// Works on a copy, so the laboratory can alter it while the shop's item stays as it is. Until the
// order succeeds the unique_ptr owns the copy and deletes it on an early return; after that
// release() hands it to the inventory.
void TShopPage::BuyImproved(const TDNDItem& item) {
    auto copy = std::make_unique<TDNDItem>();
    copy->CopyFrom(item);
    TCharacter& character = FWizard.Character();
    bool free = FBuyForFree->isChecked();
    const bool ordered = TLabratory::Order(window(), *copy, character.Money, free);
    // Written back before the result is tested, so a change to the option made during the order is
    // kept even if nothing was ordered.
    FBuyForFree->setChecked(free);
    if (!ordered) return;
    character.Inventory.Add(copy.release());
    ShowMoney();
    FCharInventory->Invalidate();
}

void TShopPage::CharInventorySelect(TDNDItem* item) {
    // The action's name is built while the item is certain to exist; after Sell the pointer isn't
    // used again.
    if (item) FWizard.BeginAction(ActionName("Sell", *item));
    if (!item ||
        Sell(FWizard.Character(), *item, FBuyForFree->isChecked()).Verdict != TCheckResult::TVerdict::Allowed)
        return;
    ShowMoney();
    FCharInventory->Invalidate();
}

// Serves the coin buttons and the double click on a label. The tag counts in button order, so 1
// means silver.
void TShopPage::PlatinumDblClick(int tag) {
    FWizard.BeginAction("Edit money");
    if (!TEditMoney::Edit(this, FWizard.Character().Money, tag)) return;
    ShowMoney();
}

// Gives the coin labels the mouse handling that QLabel has no signals for. A double click is
// consumed; a move only puts the hint in the status line and still reaches the base class.
bool TShopPage::eventFilter(QObject* watched, QEvent* event) {
    for (QLabel* coin : FCoins) {
        if (watched != coin) continue;
        if (event->type() == QEvent::MouseButtonDblClick) {
            // BuildUi stored the tag as a property: the silver label, at index 2 of FCoins, passes
            // 1.
            PlatinumDblClick(coin->property("tag").toInt());
            return true;
        }
        if (event->type() == QEvent::MouseMove) FWizard.SetStatus(coin->toolTip());
    }
    return TWizardPage::eventFilter(watched, event);
}

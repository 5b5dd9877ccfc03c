/*
 * Shows the order form for one item and keeps it in step with FLab, which holds every choice. A
 * change of selector, material or box goes to FLab first, and ShowState then rewrites the controls
 * from it, so changes FLab makes to other choices show up as well. FShowing marks that rewrite, so
 * that the signals it causes are not taken for clicks. All pages are built once in the
 * constructor, and only the page that fits the item becomes visible. Order wraps the whole life of
 * the window for a caller.
 */
#include "gui/tools/Labratory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "gui/common/AnsiText.h"
#include "gui/common/CodePageGuard.h"
#include "gui/common/Hint.h"
#include "gui/common/IconList.h"
#include "gui/common/ModalRun.h"

namespace {
constexpr int ShopkeeperIcon = 295; // artisan's tools
// Must equal the length of FControls. TLabPage values are cast to and from these numbers, so they
// have to run from 0 to 3.
constexpr int PageCount = 4;

// Columns of a group's boxes: the "Special Enhancements" groups read as normal, improved,
// greater across; the others fill two columns.
int ColumnsOf(const TAbilityGroup& group) { return group.FixedPrice ? 3 : 2; }
} // namespace

// FMoney is a reference, so the caller's money must outlive the window. BuildUi has to come first
// because ShowState writes to the controls it creates.
TLabratory::TLabratory(QWidget* owner, TMoney& money)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), FMoney(money) {
    BuildUi();
    ShowState();
}

void TLabratory::BuildUi() {
    setObjectName("Labratory");
    setWindowTitle("Laboratory");
    setModal(true);

    auto* header = new QHBoxLayout;
    auto* picture = new QLabel(this);
    picture->setObjectName("Image1");
    picture->setFixedSize(64, 64);
    picture->setPixmap(ProgramIcons().Pixmap(ShopkeeperIcon, 64, devicePixelRatioF()));
    header->addWidget(picture, 0, Qt::AlignTop);
    auto* headerText = new QVBoxLayout;
    auto* title = new QLabel("Tovs' Item Laboratory", this);
    title->setObjectName("Label1");
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    title->setFont(bold);
    auto* welcome =
        new QLabel("Welcome to my item laboratory! You can order specialised equipment from me. I have "
                   "everything from the more obscure masterwork items as special enhanced weapons! isn't "
                   "that something!",
                   this);
    welcome->setObjectName("Label2");
    welcome->setWordWrap(true);
    auto* nameRow = new QHBoxLayout;
    auto* nameLabel = new QLabel("Name:", this);
    FName = new QLineEdit(this);
    GuardCodePage(FName);
    FName->setObjectName("Edit1");
    FName->setReadOnly(true);
    FName->setMaxLength(32);
    nameLabel->setBuddy(FName);
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(FName, 1);
    headerText->addWidget(title);
    headerText->addWidget(welcome);
    headerText->addLayout(nameRow);
    header->addLayout(headerText, 1);

    FPages = new QTabWidget(this);
    FPages->setObjectName("PageControl1");
    // Tabs are added in the order of the TLabPage values, so a tab's index is its page number;
    // ShowState relies on this. Each starts hidden until ShowState reveals the one in use.
    for (int p = 0; p < PageCount; ++p) {
        QWidget* page = BuildPage(static_cast<TLabPage>(p));
        FPages->addTab(page, LabPageInfo(static_cast<TLabPage>(p)).Caption);
        FPages->setTabVisible(p, false);
    }

    auto* footer = new QHBoxLayout;
    const char* coinNames[4] = {"Platinum", "Gold", "Silver", "Copper"};
    const char* coinCaptions[4] = {"PP", "GP", "SP", "CP"};
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(coinCaptions[i], this);
        FCoins[i] = new QLineEdit(this);
        FCoins[i]->setObjectName(coinNames[i]);
        FCoins[i]->setReadOnly(true);
        FCoins[i]->setAlignment(Qt::AlignRight);
        FCoins[i]->setMinimumWidth(fontMetrics().horizontalAdvance("0000000") + 12);
        label->setBuddy(FCoins[i]);
        footer->addWidget(label);
        footer->addWidget(FCoins[i]);
    }
    footer->addStretch();
    auto* cancel = new QPushButton("&Cancel", this);
    cancel->setObjectName("Button2");
    // Keeps Enter from cancelling when the focus is here; the default button is the assemble one.
    cancel->setAutoDefault(false);
    FBuyForFree = new QCheckBox("Buy for free", this);
    FBuyForFree->setObjectName("BuyForFree");
    auto* assemble = new QPushButton("&Assemble Item", this);
    assemble->setObjectName("Button1");
    assemble->setDefault(true);
    footer->addWidget(cancel);
    footer->addWidget(FBuyForFree);
    footer->addWidget(assemble);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addWidget(FPages, 1);
    layout->addLayout(footer);

    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(assemble, &QPushButton::clicked, this, &TLabratory::Assemble);
    // Needs no FShowing test: when ShowState sets the box from FLab, this writes the same value
    // back.
    connect(FBuyForFree, &QCheckBox::toggled, this, [this](bool on) { FLab.BuyForFree = on; });
}

// Builds one page from its LabPageInfo entry and records the controls in FControls in the order of
// that entry, so ShowState can later match them by index alone. The General page stays empty, and
// its null Selector is how ShowState recognises that there is nothing to fill in.
QWidget* TLabratory::BuildPage(TLabPage kind) {
    const TLabPageInfo& info = LabPageInfo(kind);
    TPageControls& controls = FControls[static_cast<int>(kind)];
    auto* page = new QWidget(this);
    page->setObjectName(QString(info.Caption) == "General" ? "General" : QString("%1Page").arg(info.Caption));
    controls.Page = page;
    if (kind == TLabPage::General) return page;

    auto* layout = new QGridLayout(page);
    controls.Selector = new QComboBox(page);
    controls.Selector->setObjectName(info.SelectorName);
    for (const std::string& entry : SelectorEntries(kind))
        controls.Selector->addItem(FromAnsi(entry));
    // Connected after the entries are added, because a combo box selects its first entry by itself
    // and that would count as a choice. An index below 0 means that no entry is selected.
    connect(controls.Selector, &QComboBox::currentIndexChanged, this, [this](int p) {
        if (FShowing || p < 0) return;
        FLab.SetSelector(p);
        ShowState();
    });
    layout->addWidget(controls.Selector, 0, 0);

    auto* materials = new QGroupBox("Special Material", page);
    auto* materialLayout = new QVBoxLayout(materials);
    for (const TMaterialButton& button : info.Materials) {
        auto* radio = new QRadioButton(button.Caption, materials);
        radio->setObjectName(button.ComponentName);
        TLabMaterial material = button.Material;
        connect(radio, &QRadioButton::toggled, this, [this, material](bool on) {
            // Changing material makes two buttons emit toggled, the old one going off and the new
            // one going on. Only the second carries the choice.
            if (FShowing || !on) return;
            FLab.SetMaterial(material);
            ShowState();
        });
        materialLayout->addWidget(radio);
        controls.Materials.push_back(radio);
    }
    materialLayout->addStretch();
    layout->addWidget(materials, 1, 0);

    // Boxes and ShowState have room for two groups per page, so any further group is not built.
    for (int g = 0; g < static_cast<int>(info.Groups.size()) && g < 2; ++g) {
        const TAbilityGroup& group = info.Groups[g];
        auto* box = new QGroupBox(group.Caption, page);
        box->setObjectName(group.ComponentName);
        auto* grid = new QGridLayout(box);
        grid->setVerticalSpacing(1);
        int columns = ColumnsOf(group);
        if (group.FixedPrice) {
            const char* heads[3] = {"normal", "improved", "greater"};
            for (int c = 0; c < 3; ++c)
                grid->addWidget(new QLabel(heads[c], box), 0, c);
        }
        int first = group.FixedPrice ? 1 : 0;
        // Rounds up, so a partly filled last row is counted: 7 boxes in 2 columns need (7 + 1) / 2
        // = 4 rows.
        int rows = (static_cast<int>(group.Boxes.size()) + columns - 1) / columns;
        for (int i = 0; i < static_cast<int>(group.Boxes.size()); ++i) {
            auto* check = new QCheckBox(group.Boxes[i].Caption, box);
            check->setObjectName(QString("%1_%2").arg(group.ComponentName).arg(i));
            SetHint(check, group.FixedPrice ? QString("%1 gp").arg(group.Boxes[i].Number)
                                            : QString("+%1 bonus").arg(group.Boxes[i].Number));
            connect(check, &QCheckBox::toggled, this, [this, g, i](bool on) {
                if (FShowing) return;
                FLab.SetChecked(g, i, on);
                ShowState();
            });
            // The special enhancements read across (normal, improved, greater); the rest down.
            int row = group.FixedPrice ? i / columns : i % rows;
            // With 7 boxes in 4 rows, i = 5 goes to row 1, column 1. In a fixed-price group the
            // same i goes to the second row under the headings, in the "greater" column (5 % 3 =
            // 2).
            int column = group.FixedPrice ? i % columns : i / rows;
            grid->addWidget(check, first + row, column);
            controls.Boxes[g].push_back(check);
        }
        // An empty row past the last box takes up the spare height, so the boxes stay together at
        // the top.
        grid->setRowStretch(first + rows + 1, 1);
        // Spans both rows of the page, beside the selector and the materials in column 0.
        layout->addWidget(box, 0, 1 + g, 2, 1);
    }
    layout->setColumnStretch(1, 1);
    layout->setColumnStretch(2, 1);
    return page;
}

void TLabratory::SetItem(TDNDItem* item) {
    FLab.SetItem(item);
    FName->setText(item ? FromAnsi(item->GetName()) : QString());
    ShowState();
}

// The setters below emit the same signals as a user's change. FShowing makes the handlers return
// at once; without it they would write half-updated choices into FLab and call ShowState again
// from within itself.
void TLabratory::ShowState() {
    FShowing = true;
    int shown = static_cast<int>(FLab.Page());
    bool hasItem = FLab.Item() != nullptr;
    for (int p = 0; p < PageCount; ++p)
        FPages->setTabVisible(p, hasItem && p == shown);
    if (hasItem) FPages->setCurrentIndex(shown);
    TPageControls& controls = FControls[shown];
    if (controls.Selector) {
        controls.Selector->setCurrentIndex(FLab.Selector());
        for (int g = 0; g < 2; ++g)
            for (int i = 0; i < static_cast<int>(controls.Boxes[g].size()); ++i) {
                controls.Boxes[g][i]->setChecked(FLab.Checked(g, i));
                controls.Boxes[g][i]->setEnabled(FLab.Enabled(g, i));
            }
        const TLabPageInfo& info = FLab.PageInfo();
        for (size_t m = 0; m < controls.Materials.size(); ++m) {
            // Button m was built from entry m of the same page's materials, so the index finds the
            // material.
            TLabMaterial material = info.Materials[m].Material;
            controls.Materials[m]->setEnabled(FLab.MaterialEnabled(material));
            // Qt does not let the checked button of an exclusive set be unchecked directly. The
            // old one goes off when the loop checks the button that matches FLab.
            controls.Materials[m]->setChecked(FLab.Material() == material);
        }
    }
    const TMoney& price = FLab.Price();
    // Same order as the coin fields made in BuildUi: platinum, gold, silver, copper.
    int32_t coins[4] = {price.Platinum, price.Gold, price.Silver, price.Copper};
    for (int i = 0; i < 4; ++i)
        FCoins[i]->setText(QString::number(coins[i]));
    FBuyForFree->setChecked(FLab.BuyForFree);
    FShowing = false;
}

// Closes the window only when FLab reports success. accept() ends the modal run with Accepted,
// which Order turns into true.
void TLabratory::Assemble() {
    if (!FLab.Item()) return;
    if (FLab.Assemble(FMoney))
        accept();
    else
        ShowState(); // too little money: the window stays open with every choice kept
}

bool TLabratory::Order(QWidget* owner, TDNDItem& item, TMoney& money, bool& buyForFree) {
    TLabratory window(owner, money);
    // Set before SetItem, whose ShowState call puts the value into the check box.
    window.FLab.BuyForFree = buyForFree;
    window.SetItem(&item);
    const int result = RunModal(window, owner);
    // Read back whichever way the window was closed, so the box's state survives a cancel too.
    buyForFree = window.FLab.BuyForFree;
    return result == QDialog::Accepted;
}

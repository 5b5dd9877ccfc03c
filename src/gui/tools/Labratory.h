#pragma once

#include <QDialog>
#include <vector>

#include "tools/Laboratory.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

// The "Laboratory" window: orders a masterwork, enchanted or special-material version of one shop
// item. All rules live in TLaboratory; the window mirrors its state and passes clicks on.
class TLabratory : public QDialog {
    Q_OBJECT
public:
    // Runs the window modally on `item` (a copy owned by the caller). On "&Assemble Item" the item
    // is what was ordered and its price has been paid from `money` (unless "Buy for free"); returns
    // true. On Cancel the item is as the caller made it. `buyForFree` goes in and comes back with
    // the box's last state.
    static bool Order(QWidget* owner, TDNDItem& item, TMoney& money, bool& buyForFree);

    TLabratory(QWidget* owner, TMoney& money);
    void SetItem(TDNDItem* item);
    const TLaboratory& Lab() const { return FLab; }

private:
    struct TPageControls {
        QWidget* Page = nullptr;
        QComboBox* Selector = nullptr;
        std::vector<QCheckBox*> Boxes[2];
        std::vector<QRadioButton*> Materials;
    };

    void BuildUi();
    QWidget* BuildPage(TLabPage page);
    // Sets every control from the laboratory without feeding changes back.
    void ShowState();
    void Assemble();

    TLaboratory FLab;
    TMoney& FMoney;
    QLineEdit* FName = nullptr;
    QTabWidget* FPages = nullptr;
    TPageControls FControls[4];
    QLineEdit* FCoins[4] = {};
    QCheckBox* FBuyForFree = nullptr;
    bool FShowing = false;
};

/*
 * Shows a window with one button and one result field per die, where a click replaces the text of
 * the field beside it. Open is the way in: it creates the single instance when there is none and
 * otherwise brings the existing one back, with its last results still showing.
 */
#include "gui/tools/DiceRolls.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "model/Random.h"

TDiceRolls::TDiceRolls(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("DiceRolls");
    setWindowTitle("DiceRolls");
    setModal(false);
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < DiceCount; ++i) {
        auto* button = new QPushButton(QString("1D%1").arg(Sides[i]), this);
        button->setObjectName(QString("Button%1").arg(i + 1));
        // Push buttons in a dialog are auto-default, so Enter could otherwise roll a die.
        button->setAutoDefault(false);
        auto* result = new QLabel("-", this);
        result->setObjectName(QString("StaticText%1").arg(i + 1));
        result->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        result->setMinimumWidth(48);
        result->setAlignment(Qt::AlignCenter);
        result->setTextFormat(Qt::PlainText);
        // First five in the left column, the rest in the right one.
        int row = i % 5, column = (i / 5) * 2;
        // For example, i = 7 (1D20) gives row 2, with the button in column 2 and the result in
        // column 3.
        grid->addWidget(button, row, column);
        grid->addWidget(result, row, column + 1);
        connect(button, &QPushButton::clicked, this, [this, i] { Roll(i); });
        FButtons[i] = button;
        FResults[i] = result;
    }
    auto* exit = new QPushButton("&Exit", this);
    exit->setObjectName("Button11");
    exit->setAutoDefault(false);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    grid->addWidget(exit, 5, 0, 1, 4, Qt::AlignCenter);
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

TDiceRolls* TDiceRolls::Open(QWidget* owner) {
    // The QPointer turns null when the owner deletes the roller, so a later call builds a new one.
    if (!FInstance) FInstance = new TDiceRolls(owner);
    TDiceRolls* roller = FInstance;
    // Centred over the owner once only, so a place the user chose later is kept. adjustSize comes
    // first because the centre depends on the final size.
    if (!roller->FShownOnce && owner && owner->isVisible()) {
        roller->adjustSize();
        roller->move(owner->frameGeometry().center() - roller->rect().center());
    }
    roller->FShownOnce = true;
    roller->show();
    roller->raise();
    roller->activateWindow();
    return roller;
}

TDiceRolls* TDiceRolls::Instance() { return FInstance; }

void TDiceRolls::Roll(int index) {
    FResults[index]->setText(QString::number(Random::Below(Sides[index]) + 1));
}

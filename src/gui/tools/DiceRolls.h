#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;

// A small free-floating window that rolls one die of ten sizes. One instance; Exit only hides it.
class TDiceRolls : public QDialog {
    Q_OBJECT
public:
    static constexpr int DiceCount = 10;
    static constexpr int Sides[DiceCount] = {2, 3, 4, 6, 8, 10, 12, 20, 100, 1000};

    // Creates the one roller on first use (owned by `owner`), then shows and raises it.
    static TDiceRolls* Open(QWidget* owner);
    // The roller if one exists.
    static TDiceRolls* Instance();

    QPushButton* DieButton(int index) const { return FButtons[index]; }
    QLabel* ResultField(int index) const { return FResults[index]; }

private:
    explicit TDiceRolls(QWidget* owner);
    void Roll(int index);

    QPushButton* FButtons[DiceCount] = {};
    QLabel* FResults[DiceCount] = {};
    bool FShownOnce = false;
    static inline QPointer<TDiceRolls> FInstance;
};

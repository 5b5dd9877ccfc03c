#pragma once

#include <QDialog>

class QLineEdit;
class TMoney;

// "Edit Money": the character's four coin counts as text fields.
class TEditMoney : public QDialog {
    Q_OBJECT
public:
    // Runs the dialog on `money` with the field of `tag` focused (0 platinum, 1 silver, 2 gold,
    // 3 copper). On "&Ok" every field is read into `money` (0 when it is not a number); returns
    // whether it was confirmed.
    static bool Edit(QWidget* owner, TMoney& money, int tag);

private:
    TEditMoney(QWidget* owner, const TMoney& money, int tag);
    void BuildUi();

    QLineEdit* FFields[4] = {};
};

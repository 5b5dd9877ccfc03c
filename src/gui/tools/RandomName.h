#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "tools/RandomName.h"

class QComboBox;
class QLabel;
class QPushButton;

// The "Random Name" window: 48 drawn first names, one click picks a name and closes the window.
class TRandomName : public QDialog {
    Q_OBJECT
public:
    // Runs the window modally with the selector at `kind` (the character's gender position) and
    // returns the clicked name in the core's code page, or nothing when it was closed without one.
    static std::optional<std::string> PickName(QWidget* owner, TNameKind kind,
                                               const TRandomNames& names = TRandomNames::Shipped());

    TRandomName(QWidget* owner, const TRandomNames& names, TNameKind kind = TNameKind::Male);

    QLabel* NameLabel(int column, int row) const { return FLabels[column * TRandomNames::Rows + row]; }
    const std::string& ChosenName() const { return FChosen; }
    // The selector's position as a kind; setting it rerolls, as a change by the user does.
    void SetKind(TNameKind kind);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildUi();
    void Button1Click();

    const TRandomNames& FNames;
    QComboBox* FKind = nullptr;
    QPushButton* FReroll = nullptr;
    QLabel* FLabels[TRandomNames::NameCount] = {};
    std::string FChosen;
};

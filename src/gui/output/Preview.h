#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class TCharacter;

// A small non-modal window with the character's key numbers, refreshed after every change.
class TPreview : public QWidget {
    Q_OBJECT
public:
    explicit TPreview(QWidget* owner);

    // Writes every value when the character has a race; without one the labels keep their text.
    void UpdateFrom(const TCharacter& character);
    // Called when the window closes, with its position, so the owner can remember it.
    std::function<void(int left, int top)> OnClosed;

    // "+2", "0", "-1".
    static QString Signed(int value);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* AddValue(class QGridLayout* grid, int row, int column, const QString& caption,
                     const QString& name);

    QLabel* FAbility[6] = {};
    QLabel *FAC = nullptr, *FHP = nullptr, *FInit = nullptr;
    QLabel *FFort = nullptr, *FRef = nullptr, *FWill = nullptr;
    QLabel *FBAB = nullptr, *FMelee = nullptr, *FRange = nullptr;
};

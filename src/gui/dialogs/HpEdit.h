#pragma once

#include <QDialog>
#include <optional>

class QLabel;
class QSpinBox;
class QToolButton;

// "Hp Edit": the hit points of one level, between 1 and the class's hit die.
class THpEdit : public QDialog {
    Q_OBJECT
public:
    // Runs the window modally at `value`; the new value on OK, nothing on cancel.
    static std::optional<int> Edit(QWidget* owner, int value, int hitDie, const QString& info);

    THpEdit(QWidget* owner, int value, int hitDie, const QString& info);
    int Value() const;

private:
    void BuildUi();
    void SpeedButton7Click();

    QLabel* FInfo = nullptr;
    QSpinBox* FUpDown1 = nullptr;
    QToolButton* FSpeedButton7 = nullptr;
};

#pragma once

#include <QDialog>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

// "Customized Skill": the text of a sub-skill the campaign leaves open.
class TCustomSkill : public QDialog {
    Q_OBJECT
public:
    explicit TCustomSkill(QWidget* owner = nullptr);
    QLabel* SkillName() const { return FSkillName; }
    QLineEdit* Edit1() const { return FEdit1; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* FSkillName = nullptr;
    QLineEdit* FEdit1 = nullptr;
    QPushButton* FButton1 = nullptr;
};

// Runs the dialog for a sub-skill of `skillName`: the typed sub-skill (the core's code page) on
// "&Ok", nothing when it was cancelled.
std::optional<std::string> AskCustomSkill(QWidget* owner, const std::string& skillName);

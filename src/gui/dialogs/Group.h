#pragma once

#include <QDialog>
#include <optional>
#include <string>

class QLineEdit;

// "Group": one number, entered as text; the caller converts it.
class TGroup : public QDialog {
    Q_OBJECT
public:
    explicit TGroup(QWidget* owner = nullptr);
    QLineEdit* Edit2() const { return FEdit2; }

private:
    QLineEdit* FEdit2 = nullptr;
};

// Runs the group dialog on `text`: the field's text on "&Ok", nothing when it was closed otherwise.
std::optional<std::string> EditGroup(QWidget* owner, const std::string& text);

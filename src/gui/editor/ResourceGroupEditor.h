#pragma once

#include <QDialog>
#include <string>

class QLineEdit;

// "Resource Group - Parameter": the name of one resource group.
class TResourceGroupEditor : public QDialog {
    Q_OBJECT
public:
    explicit TResourceGroupEditor(QWidget* owner = nullptr);
    QLineEdit* Edit1() const { return FEdit1; }

    // Runs the dialog on `name` (Windows-1252) and returns the field's text, however it was closed.
    static std::string Edit(QWidget* owner, const std::string& name);

private:
    QLineEdit* FEdit1 = nullptr;
};

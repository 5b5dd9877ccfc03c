#pragma once

#include <QPointer>
#include <QWidget>

#include "model/UserInterface.h"

// The rules' messages and questions as message boxes. Texts are shown as plain text.
class TMessageBoxUserInterface : public TUserInterface {
public:
    explicit TMessageBoxUserInterface(QWidget* parent = nullptr) : FParent(parent) {}
    void ShowMessage(const std::string& text) override;
    bool AskOkCancel(const std::string& text) override;
    bool AskWarningOkCancel(const std::string& text) override;
    Answer AskYesNoCancel(const std::string& text) override;
    bool AskYesNo(const std::string& text) override;

private:
    QPointer<QWidget> FParent;
};

/*
 * Puts the program's messages and questions to the user as modal message boxes. Each method picks
 * an icon and a set of buttons, passes them to one shared helper and turns the button pressed into
 * its own answer.
 */
#include "gui/common/MessageBoxUserInterface.h"

#include <QApplication>
#include <QMessageBox>

#include "gui/common/AnsiText.h"

namespace {
QMessageBox::StandardButton Ask(QWidget* parent, QMessageBox::Icon icon, const std::string& text,
                                QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, QApplication::applicationDisplayName(), FromAnsi(text), buttons, parent);
    // Without this Qt guesses the format, and a message containing something like tags could be
    // shown as rich text.
    box.setTextFormat(Qt::PlainText);
    // exec() runs its own event loop and returns only once the box is closed.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}
} // namespace

void TMessageBoxUserInterface::ShowMessage(const std::string& text) {
    Ask(FParent, QMessageBox::Information, text, QMessageBox::Ok);
}

bool TMessageBoxUserInterface::AskOkCancel(const std::string& text) {
    // Closing the box with Escape counts as Cancel, so it gives false.
    return Ask(FParent, QMessageBox::Question, text, QMessageBox::Ok | QMessageBox::Cancel) ==
           QMessageBox::Ok;
}

bool TMessageBoxUserInterface::AskWarningOkCancel(const std::string& text) {
    return Ask(FParent, QMessageBox::Warning, text, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

bool TMessageBoxUserInterface::AskYesNo(const std::string& text) {
    return Ask(FParent, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

TUserInterface::Answer TMessageBoxUserInterface::AskYesNoCancel(const std::string& text) {
    switch (
        Ask(FParent, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    // Closing the box without choosing also lands here, so it is never taken for a No.
    default:
        return Answer::Cancel;
    }
}

#pragma once

#include <functional>

class QDialog;
class QWidget;

// Every modal dialog of the program runs through RunModal, so one test hook answers them all.
using TDialogDriver = std::function<void(QDialog&)>;

// Test hook: with a driver set, RunModal shows the dialog and hands it to the driver instead of
// waiting for a person; the driver answers it (clicks, typing, accept(), reject()).
void SetDialogDriver(TDialogDriver driver);

// Shows `dialog` modally, centred on its owner's window (`owner`, or else its parent), and returns
// its result; a dialog the driver leaves unanswered counts as rejected.
int RunModal(QDialog& dialog, QWidget* owner = nullptr);

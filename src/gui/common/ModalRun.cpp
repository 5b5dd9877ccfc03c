#include "gui/common/ModalRun.h"

#include <QDialog>

namespace {
TDialogDriver& Driver() {
    static TDialogDriver driver;
    return driver;
}
} // namespace

void SetDialogDriver(TDialogDriver driver) { Driver() = std::move(driver); }

int RunModal(QDialog& dialog, QWidget* owner) {
    if (!owner) owner = dialog.parentWidget();
    // A dialog that chose its own first size keeps it; the others take their layout's size.
    if (!dialog.testAttribute(Qt::WA_Resized)) {
        dialog.adjustSize();
        // adjustSize keeps a window within two thirds of a small screen, which can leave it narrower
        // than its own fields.
        dialog.resize(dialog.size().expandedTo(dialog.minimumSizeHint()));
    }
    if (owner && owner->isVisible())
        dialog.move(owner->window()->frameGeometry().center() - dialog.rect().center());
    if (!Driver()) return dialog.exec();
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    // A copy: the driver may open further dialogs, or install another driver, while it runs.
    const TDialogDriver driver = Driver();
    driver(dialog);
    dialog.hide();
    return dialog.result();
}

/*
 * Answers file name requests with Qt's own dialog unless another TFileDialogs is installed.
 * Callers reach the current one through FileDialogs(), and both kinds of request end in one shared
 * routine.
 */
#include "gui/common/FileDialogs.h"

#include <QFileDialog>

namespace {
class TQtFileDialogs : public TFileDialogs {
public:
    std::optional<QString> OpenFileName(QWidget* parent, const TFileDialogRequest& request) override {
        return Run(parent, request, QFileDialog::AcceptOpen);
    }
    std::optional<QString> SaveFileName(QWidget* parent, const TFileDialogRequest& request) override {
        return Run(parent, request, QFileDialog::AcceptSave);
    }

private:
    // The mode comes from the method called; request.Save is not read here.
    static std::optional<QString> Run(QWidget* parent, const TFileDialogRequest& request,
                                      QFileDialog::AcceptMode mode) {
        QFileDialog dialog(parent, mode == QFileDialog::AcceptOpen ? "Open" : "Save As", request.Folder,
                           request.Filter);
        dialog.setAcceptMode(mode);
        dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                           : QFileDialog::AnyFile);
        dialog.setDefaultSuffix(request.DefaultSuffix);
        // The caller asks about overwriting, so Qt's own question would be a second one.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (!request.Proposed.isEmpty()) dialog.selectFile(request.Proposed);
        // Cancelling gives nullopt, which callers can tell from a file name.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
        return dialog.selectedFiles().first();
    }
};

TQtFileDialogs& QtDialogs() {
    static TQtFileDialogs dialogs;
    return dialogs;
}

// Not owned: whoever installs an object must keep it alive until it is replaced or reset with
// nullptr.
TFileDialogs* Installed = nullptr;
} // namespace

TFileDialogs& FileDialogs() { return Installed ? *Installed : QtDialogs(); }

void SetFileDialogs(TFileDialogs* dialogs) { Installed = dialogs; }

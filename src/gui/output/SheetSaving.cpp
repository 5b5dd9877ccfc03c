/*
 * Makes a character's HTML sheet, asks where to put it, writes it and opens the result. The sheet
 * is complete in memory before the file dialog appears, so a failed generation never asks for a
 * name and a cancelled dialog leaves the disk untouched.
 */
#include "gui/output/SheetSaving.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>
#include <filesystem>

#include "engine/ProgramFolders.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/Loading.h"
#include "model/UserInterface.h"
#include "output/HTMLCharacterSheet.h"
#include "persistence/DNDStream.h"

namespace {
// The progress window and the hourglass, shown while the sheet is made and gone before anything
// else is said.
class TSheetProgress {
public:
    // There may be no progress window, so each use of the pointer tests it; the hourglass is shown
    // either way.
    TSheetProgress() : FLoading(TLoading::Instance()) {
        if (FLoading) FLoading->Display();
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    // Runs on every way out of the block, exceptions included. Override cursors stack in Qt, so
    // the one set above must be taken off exactly once; that is also why copying is disabled.
    ~TSheetProgress() {
        QApplication::restoreOverrideCursor();
        if (FLoading) FLoading->hide();
    }
    TSheetProgress(const TSheetProgress&) = delete;
    TSheetProgress& operator=(const TSheetProgress&) = delete;
    void Progress(int32_t percent) {
        if (FLoading) FLoading->SetProgress(percent);
    }

private:
    TLoading* FLoading;
};
} // namespace

void SaveCharacterSheet(QWidget* owner, TCharacter& character) {
    std::string text, error;
    {
        TSheetProgress progress;
        try {
            text = MakeCharacterSheet(character, SheetTemplateFolder(),
                                      [&progress](int32_t percent) { progress.Progress(percent); });
        } catch (const std::exception& e) {
            error = e.what();
        }
    }
    if (!error.empty()) return UserInterface().ShowMessage(error);
    // Empty text without an error ends the save silently.
    if (text.empty()) return;

    TFileDialogRequest request;
    request.Save = true;
    request.Folder = QString::fromStdString(CharacterSheetsFolder().string());
    request.Filter = "HTML file(*.html)";
    request.DefaultSuffix = "html";
    request.Proposed = QString::fromStdString(SheetFileName(character));
    std::optional<QString> file = FileDialogs().SaveFileName(owner, request);
    if (!file) return;
    // The dialog may hand back a name without the extension.
    if (QFileInfo(*file).suffix().isEmpty()) *file += ".html";
    // Asked only now, so that the test covers the final name with its extension. With the error
    // code, exists() reports a failed lookup as false instead of throwing. Both No and Cancel end
    // the save.
    std::error_code ec;
    if (std::filesystem::exists(file->toStdString(), ec) &&
        UserInterface().AskYesNoCancel("This file already exists. overwrite?") != TUserInterface::Answer::Yes)
        return;
    try {
        // The old sheet stays whole when writing fails.
        TDNDStream::FromBytes(std::move(text), file->toStdString()).SaveToFile(file->toStdString());
    } catch (const std::exception&) {
        UserInterface().ShowMessage(UnableToSaveMessage(file->toStdString()));
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(*file));
}

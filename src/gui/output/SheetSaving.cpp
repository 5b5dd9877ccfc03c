#include "gui/output/SheetSaving.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

#include "engine/ProgramFolders.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/Loading.h"
#include "model/UserInterface.h"
#include "output/HTMLCharacterSheet.h"
#include "persistence/DNDStream.h"

void SaveCharacterSheet(QWidget* owner, TCharacter& character) {
    std::string text;
    {
        TLoading* loading = TLoading::Instance();
        if (loading) loading->Display();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        try {
            text = MakeCharacterSheet(character, SheetTemplateFolder(), [loading](int32_t percent) {
                if (loading) loading->SetProgress(percent);
            });
        } catch (const std::exception& e) {
            text.clear();
            UserInterface().ShowMessage(e.what());
        }
        QApplication::restoreOverrideCursor();
        if (loading) loading->hide();
        if (text.empty()) return;
    }

    TFileDialogRequest request;
    request.Save = true;
    request.Folder = QString::fromStdString((ProgramFolder() / "charactersheets").string());
    request.Filter = "HTML file(*.html)";
    request.DefaultSuffix = "html";
    request.Proposed = QString::fromStdString(SheetFileName(character));
    const std::optional<QString> file = FileDialogs().SaveFileName(owner, request);
    if (!file) return;
    try {
        // The old sheet stays whole when writing fails.
        TDNDStream::FromBytes(std::move(text), file->toStdString()).SaveToFile(file->toStdString());
    } catch (const std::exception&) {
        UserInterface().ShowMessage(UnableToSaveMessage(file->toStdString()));
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(*file));
}

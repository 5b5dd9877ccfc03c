// The customize window's campaign files, close query and resource groups.
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <filesystem>

#include "campaign/World.h"
#include "campaign/editor/ResourceGroups.h"
#include "gui/common/AnsiText.h"
#include "gui/common/CampaignFiles.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/Hourglass.h"
#include "gui/editor/Customize.h"
#include "gui/editor/ResourceGroupEditor.h"
#include "gui/widgets/DNDListBox.h"
#include "model/UserInterface.h"

// ---- Campaign files

void TCustomize::Button3Click() {
    const std::optional<QString> file = FileDialogs().OpenFileName(this, CampaignFileRequest(false));
    if (!file || !UserInterface().AskWarningOkCancel(CampaignLoadQuestion)) return;
    THourglass hourglass;
    // A file that fails leaves the campaign (its file name too) and the character as they were.
    if (!LoadCampaignFile(FWorld, file->toStdString())) return;
    if (OnCampaignLoaded) OnCampaignLoaded();
    LoadFromWorld();
}

void TCustomize::Button2Click() {
    FSaveCancelled = false;
    FSaveFailed = false;
    const std::optional<QString> chosen = FileDialogs().SaveFileName(this, CampaignFileRequest(true));
    if (!chosen) {
        FSaveCancelled = true;
        return;
    }
    const std::filesystem::path file = CampaignPath(*chosen);
    std::error_code ec;
    if (std::filesystem::exists(file, ec) && !UserInterface().AskYesNo(OverwriteQuestion)) {
        // Not saved, as when the dialog is cancelled: the close query keeps the window open.
        FSaveCancelled = true;
        return;
    }
    {
        THourglass hourglass;
        try {
            FWorld.SaveToFile(file);
        } catch (const std::exception& e) {
            UserInterface().ShowMessage("Unable to save " + file.string() + ": " + e.what());
            FSaveFailed = true;
            return;
        }
    }
    // The campaign keeps its file name (the one characters record); the strip shows where it went.
    FLabel12->setText(QString::fromStdString(file.string()));
    FLabel12->setToolTip(FLabel12->text());
    // Saving sorted the lists.
    RefreshItemList();
    RepaintLists();
}

void TCustomize::done(int result) {
    switch (UserInterface().AskYesNoCancel(
        "Do you want to save your world before closing the customize window?")) {
    case TUserInterface::Answer::No:
        break;
    case TUserInterface::Answer::Yes:
        Button2Click();
        // A failed write keeps the window open, so the changes can still be saved elsewhere.
        if (FSaveCancelled || FSaveFailed) return;
        break;
    default:
        return;
    }
    QDialog::done(result);
}

// ---- Resource groups

void TCustomize::FillGroupSelector(int selected) {
    FRGroupSelector->clear();
    for (const std::string& group : FWorld.ResourceGroups)
        FRGroupSelector->addItem(FromAnsi(group));
    FRGroupSelector->setCurrentIndex(selected >= 0 && selected < FRGroupSelector->count() ? selected : -1);
    ShowGroupStrip();
}

// The selector with its label and button when there are groups to choose from; else the file edited.
void TCustomize::ShowGroupStrip() {
    const bool groups = ShowsGroupSelector(FWorld);
    FLabel9->setVisible(groups);
    FRGroupSelector->setVisible(groups);
    FButton24->setVisible(groups);
    FLabel11->setVisible(!groups);
    FLabel12->setVisible(!groups);
}

void TCustomize::RGroupSelectorChange() {
    FWorld.CurrentGroup = FRGroupSelector->currentIndex();
    for (const TEditorPage& page : EditorPages())
        List(page.Kind)->SetGroup(FWorld.CurrentGroup);
}

void TCustomize::AddResourceGroup1Click() {
    FillGroupSelector(AddResourceGroup(FWorld));
    EditResourceGroup1Click();
}

void TCustomize::EditResourceGroup1Click() {
    const int position = FRGroupSelector->currentIndex();
    if (position < 0) return;
    const std::string name =
        TResourceGroupEditor::Edit(this, FWorld.ResourceGroups[static_cast<size_t>(position)]);
    RenameResourceGroup(FWorld, position, name);
    FRGroupSelector->setItemText(position, FromAnsi(name));
    FRGroupSelector->setCurrentIndex(position);
}

void TCustomize::DeleteResourceGroup1Click() {
    const int position = FRGroupSelector->currentIndex();
    if (position < 0 || !DeleteResourceGroup(FWorld, position)) return;
    // Objects keep their group numbers, and the current group stays until the user chooses one.
    FillGroupSelector(0);
}

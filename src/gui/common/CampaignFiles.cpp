/*
 * Prepares the campaign file dialog, turns its answer into a path and loads that file, telling the
 * user about failures and warnings through UserInterface().
 */
#include "gui/common/CampaignFiles.h"

#include <QFileInfo>

#include "campaign/World.h"
#include "engine/LoadResult.h"
#include "engine/ProgramFolders.h"
#include "model/UserInterface.h"

TFileDialogRequest CampaignFileRequest(bool save) {
    TFileDialogRequest request;
    request.Save = save;
    request.Folder = QString::fromStdString((save ? CampaignsFolder() : CampaignChooserFolder()).string());
    request.Filter = "Vessmark Campaign World(*.vw3)";
    request.DefaultSuffix = "vw3";
    return request;
}

std::filesystem::path CampaignPath(const QString& chosen) {
    // Any suffix counts: "north" becomes "north.vw3", while "north.v2" stays as it is.
    const QString file = QFileInfo(chosen).suffix().isEmpty() ? chosen + ".vw3" : chosen;
    return std::filesystem::path(file.toStdString());
}

bool LoadCampaignFile(TWorld& world, const std::filesystem::path& file) {
    const TLoadResult result = LoadCampaign(world, std::filesystem::absolute(file));
    if (!result.Loaded) {
        UserInterface().ShowMessage("Cannot load the campaign " + file.string() + ": " + result.Message);
        return false;
    }
    // Warnings do not make the load fail; they are shown one by one.
    for (const std::string& warning : result.Warnings)
        UserInterface().ShowMessage(warning);
    return true;
}

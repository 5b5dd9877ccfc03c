#include "engine/ProgramFolders.h"

namespace {
std::filesystem::path& CampaignsOverride() {
    static std::filesystem::path folder;
    return folder;
}
std::filesystem::path& ProgramOverride() {
    static std::filesystem::path folder;
    return folder;
}
} // namespace

void SetProgramFolder(const std::filesystem::path& folder) { ProgramOverride() = folder; }

std::filesystem::path ProgramFolder() {
    if (!ProgramOverride().empty()) return ProgramOverride();
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

std::filesystem::path CampaignsFolder() {
    const auto& folder = CampaignsOverride();
    return folder.empty() ? ProgramFolder() / "campaigns" : folder;
}

void SetCampaignsFolder(const std::filesystem::path& folder) { CampaignsOverride() = folder; }

std::string FileNamePart(const std::string& path) {
    size_t cut = path.find_last_of("\\/");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

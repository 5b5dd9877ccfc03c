/*
 * Turns the outcome of a load, whether success, a false return or a standard exception, into one
 * TLoadResult. LoadCampaign and LoadCharacter only supply the call; RunLoad checks the path, swaps
 * in a collecting user interface and builds the result.
 */
#include "engine/LoadResult.h"

#include <cerrno>
#include <cstring>

#include "campaign/World.h"
#include "engine/Character.h"
#include "model/UserInterface.h"

namespace {
// Collects the rules' messages while it lives.
struct TCollectedMessages {
    TScriptedUserInterface Ui;
    // Initialised before the constructor body runs, so it holds the interface that was current
    // before the swap.
    TUserInterface& Previous = UserInterface();
    TCollectedMessages() { SetUserInterface(&Ui); }
    ~TCollectedMessages() { SetUserInterface(&Previous); }
    TCollectedMessages(const TCollectedMessages&) = delete;
    TCollectedMessages& operator=(const TCollectedMessages&) = delete;
};

TLoadResult Failure(std::string message) { return {false, std::move(message), {}}; }
} // namespace

TLoadResult RunLoad(const std::filesystem::path& file, const std::function<bool()>& load) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    if (!std::filesystem::exists(status))
        return Failure(ec ? ec.message() : std::string(std::strerror(ENOENT)));
    if (std::filesystem::is_directory(status)) return Failure(std::strerror(EISDIR));

    // Its destructor puts the previous interface back on every way out, exceptions included.
    TCollectedMessages messages;
    bool loaded = false;
    try {
        loaded = load();
    } catch (const std::exception& e) {
        return Failure(e.what());
    }
    if (!loaded) {
        // Messages are joined with single blanks; a load that returns false without a message gets
        // the fixed text.
        std::string text;
        for (const std::string& m : messages.Ui.Messages)
            text += (text.empty() ? "" : " ") + m;
        return Failure(text.empty() ? "cannot be read." : text);
    }
    return {true, {}, messages.Ui.Messages};
}

TLoadResult LoadCampaign(TWorld& world, const std::filesystem::path& file) {
    return RunLoad(file, [&] { return world.LoadFromFile(file); });
}

TLoadResult LoadCharacter(TCharacter& character, const std::filesystem::path& file) {
    return RunLoad(file, [&] { return character.LoadFromFile(file); });
}

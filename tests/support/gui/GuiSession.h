#pragma once

#include <QTemporaryDir>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gui/common/FileDialogs.h"
#include "model/UserInterface.h"
#include "support/gui/DialogScript.h"

class QObject;
class TMain;
class TWorld;

// The one session of a GUI test program or GUI benchmark: a temporary folder for settings and
// program folders, and the test ports through which every message box, file dialog and dialog is
// answered. Reset puts every global the windows read back to a known state in one call.
class TGuiSession {
public:
    TGuiSession();
    ~TGuiSession();
    TGuiSession(const TGuiSession&) = delete;
    TGuiSession& operator=(const TGuiSession&) = delete;

    // A program folder "name" in the session's folder, with the program's icons, templates and help
    // beside it, and as its default campaign (campaigns/corerules.vw3) what `writeCampaign` writes
    // (nothing when it is empty).
    std::filesystem::path MakeProgram(const std::string& name,
                                      const std::function<void(const std::filesystem::path&)>& writeCampaign);

    // Fresh message, file dialog and dialog ports installed; the hint panel empty and requirement
    // hints on; settings emptied; `program` (or the session's own program folder) as the program
    // folder, its own campaigns folder; the random source seeded with `seed`.
    void Reset(const std::filesystem::path& program = {}, uint32_t seed = 7);
    // Settings that keep the preview window closed at the next start.
    void NoPreview();

    std::filesystem::path Folder() const;

    TScriptedUserInterface Ui;
    TScriptedFileDialogs Files;
    TDialogScript Dialogs;

private:
    QTemporaryDir FTemp;
    std::filesystem::path FProgram;
};

// The real main window over the program folder's default campaign, shown off screen; the random
// source seeded with 7 after the window seeded it from the clock. A window `main` held before is
// closed first.
void StartMainWindow(std::unique_ptr<TWorld>& world, std::unique_ptr<TMain>& main);
// Closes the window without its question about saving.
void StopMainWindow(std::unique_ptr<TWorld>& world, std::unique_ptr<TMain>& main);

// The session of the running test program (made by its main, or by a benchmark).
TGuiSession& Session();

// The main of a GUI benchmark program: runs the benchmarks off screen unless a platform is chosen.
int RunGuiBenchmarks(int argc, char** argv);

// Test classes register themselves; the test program's main runs the one its first argument names,
// or all of them.
using TGuiTestFactory = std::function<std::unique_ptr<QObject>()>;
bool RegisterGuiTest(const char* name, TGuiTestFactory factory);
const std::vector<std::pair<std::string, TGuiTestFactory>>& RegisteredGuiTests();
#define VESSMARK_GUI_TEST(Class)                                                                             \
    static const bool Class##Registered = RegisterGuiTest(#Class, [] { return std::make_unique<Class>(); })

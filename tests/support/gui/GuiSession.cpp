/*
 * Builds a temporary program folder and installs scripted ports as the globals through which the
 * windows ask the user. The constructor makes the folder, then calls Reset, which can be called
 * again before a test; the destructor takes the ports out. A main window is started over a world
 * of its own and stopped in the reverse order. Test factories collect in a registry apart from the
 * session.
 */
#include "support/gui/GuiSession.h"

#include <QObject>
#include <QSettings>
#include <QTest>
#include <stdexcept>

#include "campaign/World.h"
#include "engine/Character.h"
#include "engine/ProgramFolders.h"
#include "gui/common/ModalRun.h"
#include "gui/wizard/Main.h"
#include "model/Hint.h"
#include "model/Random.h"

namespace {
TGuiSession* Current = nullptr;

// Skips a folder that was not built or is already there, so a second MakeProgram with the same
// name does not fail on existing files.
void CopyBeside(const std::filesystem::path& program, const char* folder) {
    const std::filesystem::path from = std::filesystem::path(VESSMARK_BIN_DIR) / folder;
    if (!std::filesystem::exists(from) || std::filesystem::exists(program / folder)) return;
    std::filesystem::copy(from, program / folder, std::filesystem::copy_options::recursive);
}
} // namespace

TGuiSession::TGuiSession() {
    if (!FTemp.isValid()) throw std::runtime_error("no temporary folder for the GUI session");
    // VESSMARK_KEEP keeps the folder, with what the windows saved, to look at.
    if (!qEnvironmentVariableIsEmpty("VESSMARK_KEEP")) {
        FTemp.setAutoRemove(false);
        qInfo("GUI session folder kept: %s", qPrintable(FTemp.path()));
    }
    Current = this;
    // FProgram has to be set before Reset, which falls back to it when no program is given.
    FProgram = MakeProgram("program", nullptr);
    Reset();
}

TGuiSession::~TGuiSession() {
    // The installed ports are members of this session, so the globals must let go of them before
    // the members are destroyed.
    SetDialogDriver(nullptr);
    SetUserInterface(nullptr);
    SetFileDialogs(nullptr);
    SetProgramFolder({});
    if (Current == this) Current = nullptr;
}

std::filesystem::path TGuiSession::Folder() const { return FTemp.path().toStdString(); }

std::filesystem::path
TGuiSession::MakeProgram(const std::string& name,
                         const std::function<void(const std::filesystem::path&)>& writeCampaign) {
    const std::filesystem::path program = Folder() / name;
    std::filesystem::create_directories(program / "campaigns");
    for (const char* folder : {"icons", "templates", "help"})
        CopyBeside(program, folder);
    if (writeCampaign) writeCampaign(program / "campaigns" / "corerules.vw3");
    return program;
}

void TGuiSession::Reset(const std::filesystem::path& program, uint32_t seed) {
    Ui = TScriptedUserInterface();
    SetUserInterface(&Ui);
    Files = TScriptedFileDialogs();
    SetFileDialogs(&Files);
    Dialogs.Clear();
    SetDialogDriver([this](QDialog& dialog) { Dialogs(dialog); });
    SuppressRequirementHint = false;
    ShowUnmetRequirement("");
    SetProgramFolder(program.empty() ? FProgram : program);
    SetCampaignsFolder({});
    // setPath acts on QSettings objects made after it, so it comes before the one that is cleared.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, FTemp.path() + "/settings");
    QSettings("Vessmark3e").clear();
    Random::Seed(seed);
}

void TGuiSession::NoPreview() {
    QSettings settings("Vessmark3e");
    settings.setValue("CharPreview", false);
    settings.setValue("CharPreviewX", 0);
    settings.setValue("CharPreviewY", 0);
}

void StartMainWindow(std::unique_ptr<TWorld>& world, std::unique_ptr<TMain>& main) {
    StopMainWindow(world, main);
    world = std::make_unique<TWorld>();
    main = std::make_unique<TMain>(*world);
    main->show();
    if (!QTest::qWaitForWindowExposed(main.get())) qWarning("the main window was not shown");
    Random::Seed(7);
}

void StopMainWindow(std::unique_ptr<TWorld>& world, std::unique_ptr<TMain>& main) {
    if (main) main->Character().Modified = false;
    // The window was built on a reference to the world, so it goes first.
    main.reset();
    world.reset();
}

TGuiSession& Session() {
    if (!Current) throw std::logic_error("no GUI session");
    return *Current;
}

namespace {
std::vector<std::pair<std::string, TGuiTestFactory>>& Registry() {
    // Built on first use, so tests can register during static initialization whatever order the
    // source files are initialized in.
    static std::vector<std::pair<std::string, TGuiTestFactory>> tests;
    return tests;
}
} // namespace

bool RegisterGuiTest(const char* name, TGuiTestFactory factory) {
    Registry().emplace_back(name, std::move(factory));
    return true;
}

const std::vector<std::pair<std::string, TGuiTestFactory>>& RegisteredGuiTests() { return Registry(); }

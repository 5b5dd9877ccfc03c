#include <QApplication>
#include <QWidget>

#include "gui/MessageBoxUserInterface.h"
#include "model/Random.h"
#include "tools/DiceRolls.h"

int main(int argc, char* argv[]) {
    Random::SeedFromClock();
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Vessmark3e");
    QApplication::setApplicationName("Vessmark 3.5e");
    QApplication::setApplicationVersion(VESSMARK_VERSION);
    TMessageBoxUserInterface ui;
    SetUserInterface(&ui);
    QWidget owner; // stands in for the main window until there is one
    TDiceRolls::Open(&owner);
    int result = app.exec();
    SetUserInterface(nullptr);
    return result;
}

// The floor of the start-up benchmark: a Qt window with one label, built like the program.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "gui/common/FirstTurn.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel("Vessmark 3.5e", &window));
    window.show();
    QuitOnFirstTurnIfAsked();
    return app.exec();
}

#include <QApplication>

int RunDefaultPageTests(int argc, char** argv);
int RunAbilitiesPageTests(int argc, char** argv);

// The "Default" and "Abilities" pages with their dialogs, one executable.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int failed = RunDefaultPageTests(argc, argv);
    failed += RunAbilitiesPageTests(argc, argv);
    return failed;
}

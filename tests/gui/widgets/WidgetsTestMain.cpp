#include <QApplication>

int RunDNDListBoxTests(int argc, char** argv);
int RunIconListTests(int argc, char** argv);

// The shared controls and the icon list, one executable.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int failed = RunIconListTests(argc, argv);
    failed += RunDNDListBoxTests(argc, argv);
    return failed;
}

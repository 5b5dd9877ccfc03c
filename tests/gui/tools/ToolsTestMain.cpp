/*
 * Runs three sets of tests in turn on one QApplication and returns the sum of their results as the
 * exit code.
 */
#include <QApplication>

int RunDiceRollsTests(int argc, char** argv);
int RunRandomNameTests(int argc, char** argv);
int RunLabratoryTests(int argc, char** argv);

// The tool windows, one executable.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int failed = RunDiceRollsTests(argc, argv);
    failed += RunRandomNameTests(argc, argv);
    failed += RunLabratoryTests(argc, argv);
    return failed;
}

// The main of every GUI test program: one application and one session, then the test class the
// first argument names (CTest runs each class as a test of its own), or every class.
#include <QApplication>
#include <QtTest>

#include "support/gui/GuiSession.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TGuiSession session;
    std::vector<char*> args{argv[0]};
    std::string only;
    int first = 1;
    if (argc > 1 && argv[1][0] != '-') {
        only = argv[1];
        first = 2;
    }
    for (int i = first; i < argc; ++i)
        args.push_back(argv[i]);
    int failed = 0;
    bool ran = false;
    for (const auto& [name, make] : RegisteredGuiTests()) {
        if (!only.empty() && name != only) continue;
        ran = true;
        std::unique_ptr<QObject> test = make();
        session.Reset();
        failed += QTest::qExec(test.get(), int(args.size()), args.data());
    }
    if (!ran) {
        qWarning("no test class named %s", only.c_str());
        return 1;
    }
    return failed;
}

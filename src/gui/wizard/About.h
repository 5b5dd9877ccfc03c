#pragma once

#include <QDialog>

// The about box: title, version, the program's links and the icons' credit.
class TAbout : public QDialog {
    Q_OBJECT
public:
    explicit TAbout(QWidget* owner);
    static void Run(QWidget* owner);
};

#pragma once

#include <QDialog>
#include <QStringList>

// The start-up window: a picture and the version, closing itself after two seconds.
class TSplash : public QDialog {
    Q_OBJECT
public:
    explicit TSplash(const QString& version, QWidget* parent = nullptr);
    // Only the exact word "nosplash", as the first argument after the program's name, skips it.
    static bool Wanted(const QStringList& arguments) { return arguments.value(1) != "nosplash"; }
    // Shows the splash modally until its timer closes it.
    static void Run(const QString& version);
};

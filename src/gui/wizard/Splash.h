#pragma once

#include <QDialog>

// The start-up window: a picture and the version, closing itself after two seconds.
class TSplash : public QDialog {
    Q_OBJECT
public:
    explicit TSplash(const QString& version, QWidget* parent = nullptr);
    // Shows the splash modally until its timer closes it.
    static void Run(const QString& version);
};

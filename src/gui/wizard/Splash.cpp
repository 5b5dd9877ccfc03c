/*
 * Stacks the picture, title and version in one column of a frameless dialog, then runs it in a
 * modal event loop of its own, so the caller waits until the dialog closes.
 */
#include "gui/wizard/Splash.h"

#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "gui/common/IconList.h"

TSplash::TSplash(const QString& version, QWidget* parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName("Splash");
    auto* box = new QVBoxLayout(this);
    auto* picture = new QLabel(this);
    const TIconList& icons = ProgramIcons();
    picture->setPixmap(icons.Pixmap(icons.IndexOf("dragon-head"), 192, devicePixelRatioF()));
    picture->setAlignment(Qt::AlignCenter);
    auto* title = new QLabel("Vessmark 3.5e", this);
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 2);
    big.setBold(true);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);
    auto* versie = new QLabel("Version " + version, this);
    versie->setObjectName("Versie");
    versie->setAlignment(Qt::AlignCenter);
    box->addWidget(picture, 1);
    box->addWidget(title);
    box->addWidget(versie);
    setMinimumSize(325, 350);
    setStyleSheet("TSplash { background: white; border: 1px solid #808080; }");
    setAttribute(Qt::WA_StyledBackground);
}

void TSplash::Run(const QString& version) {
    TSplash splash(version);
    // The size has to be settled before the move, because centring subtracts the middle of the
    // splash's own rectangle.
    splash.adjustSize();
    if (QScreen* screen = splash.screen())
        splash.move(screen->availableGeometry().center() - splash.rect().center());
    // The timer fires inside exec() below, and accept() ends that loop. With the splash as
    // context, the call is dropped if the splash is gone first.
    QTimer::singleShot(2000, &splash, &QDialog::accept);
    splash.exec();
}

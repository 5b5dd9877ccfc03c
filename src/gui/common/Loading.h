#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

// The small "Generating..." window shown during long work, with a progress bar.
class TLoading : public QWidget {
    Q_OBJECT
public:
    explicit TLoading(QWidget* owner);
    // The one progress window, while the main window lives.
    static TLoading* Instance();

    // Centres on the owner, shows, and lets pending window events run once.
    void Display();
    // 0 to 100; lets pending window events run so the bar repaints during long work.
    void SetProgress(int value);

private:
    QLabel* FPicture = nullptr;
    QProgressBar* FBar = nullptr;
};

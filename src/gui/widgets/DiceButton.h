#pragma once

#include <QIcon>
#include <QString>

class QToolButton;
class QWidget;

// The small die every "pick at random" button shows, drawn once.
const QIcon& DiceIcon();

// A flat tool button with the die, its object name and its hint (tooltip and accessible description).
QToolButton* MakeDiceButton(QWidget* parent, const char* objectName, const QString& hint);

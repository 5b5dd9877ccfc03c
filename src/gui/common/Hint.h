#pragma once

#include <QString>

class QWidget;

// A control's hint: its tooltip, and what a screen reader says about it.
void SetHint(QWidget* widget, const QString& hint);

#pragma once

#include <QStringList>
#include <functional>

class QPainter;
class QWidget;

// The texts `paint` draws, in the order drawn, painted on nothing with the metrics of `like`: what
// a row's painted annotations say, for those who cannot see them.
QStringList RecordTexts(const QWidget* like, const std::function<void(QPainter&)>& paint);

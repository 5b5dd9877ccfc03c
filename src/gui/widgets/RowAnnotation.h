#pragma once

#include <QRect>
#include <QString>

class TDNDListBox;

// A small annotation in a list row, painted from the list's row paint event: 7-point dark blue text
// (grey when `greyed`, for an object of another resource group), right-aligned `right` pixels left
// of the rectangle's right edge, at the row's top or bottom. The list's painter is left as it was.
void PaintRowAnnotation(TDNDListBox* list, const QRect& rect, const QString& text, int right, bool greyed,
                        bool bottom = false);

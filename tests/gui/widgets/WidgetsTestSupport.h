#pragma once

// Pixel probes of the widget tests.

#include <QImage>
#include <QRect>
#include <algorithm>

#include "gui/widgets/SampleIcons.h"

// The darkest and the lightest grey value inside r: where text of a known colour shows.
struct TGreyRange {
    int Darkest = 255, Lightest = 0;
};
inline TGreyRange GreyRange(const QImage& image, const QRect& r) {
    TGreyRange range;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            range.Darkest = std::min(range.Darkest, grey);
            range.Lightest = std::max(range.Lightest, grey);
        }
    return range;
}

#pragma once

// Pixel probes of the widget tests.

#include <QImage>
#include <QRect>
#include <algorithm>

#include "gui/widgets/SampleIcons.h"

// The darkest and the lightest grey value inside r: where text of a known colour shows.
inline int Darkest(const QImage& image, const QRect& r) {
    int darkest = 255;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}
inline int Lightest(const QImage& image, const QRect& r) {
    int lightest = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            lightest = std::max(lightest, qGray(image.pixel(x, y)));
    return lightest;
}

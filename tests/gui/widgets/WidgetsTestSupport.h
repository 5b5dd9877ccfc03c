#pragma once

// Helpers of the widget tests: a tiny icon atlas and pixel probes.

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "gui/common/IconList.h"

// Every cell of a test atlas has its own opaque colour.
inline QColor CellColour(int index) { return QColor((index * 53) % 256, (index * 97) % 256, 200); }

// icons.png with `rows` rows of 20 cells, each filled with CellColour(index), and icons.json
// naming `entries` icons "icon<i>".
inline void WriteAtlas(const QString& folder, int rows, int entries) {
    QImage atlas(TIconList::CellsPerRow * TIconList::CellSize, rows * TIconList::CellSize,
                 QImage::Format_ARGB32);
    atlas.fill(Qt::transparent);
    QPainter painter(&atlas);
    for (int i = 0; i < rows * TIconList::CellsPerRow; ++i)
        painter.fillRect((i % TIconList::CellsPerRow) * TIconList::CellSize,
                         (i / TIconList::CellsPerRow) * TIconList::CellSize, TIconList::CellSize,
                         TIconList::CellSize, CellColour(i));
    painter.end();
    QVERIFY(atlas.save(folder + "/icons.png"));
    QFile json(folder + "/icons.json");
    QVERIFY(json.open(QIODevice::WriteOnly));
    QByteArray text = "[";
    for (int i = 0; i < entries; ++i)
        text +=
            QByteArray(i ? "," : "") + "{\"name\": \"icon" + QByteArray::number(i) + "\", \"for\": \"x\"}";
    json.write(text + "]");
}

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

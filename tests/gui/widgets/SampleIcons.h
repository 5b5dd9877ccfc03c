#pragma once

// A tiny icon atlas written by code, for the widget tests and the list box benchmark.

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>

#include "gui/common/IconList.h"

// Every cell of a sample atlas has its own opaque colour.
inline QColor CellColour(int index) { return QColor((index * 53) % 256, (index * 97) % 256, 200); }

// icons.png with `rows` rows of 20 cells, each filled with CellColour(index), and icons.json
// naming `entries` icons "icon<i>". False when a file cannot be written.
inline bool WriteAtlas(const QString& folder, int rows, int entries) {
    QImage atlas(TIconList::CellsPerRow * TIconList::CellSize, rows * TIconList::CellSize,
                 QImage::Format_ARGB32);
    atlas.fill(Qt::transparent);
    QPainter painter(&atlas);
    for (int i = 0; i < rows * TIconList::CellsPerRow; ++i)
        painter.fillRect((i % TIconList::CellsPerRow) * TIconList::CellSize,
                         (i / TIconList::CellsPerRow) * TIconList::CellSize, TIconList::CellSize,
                         TIconList::CellSize, CellColour(i));
    painter.end();
    QFile json(folder + "/icons.json");
    if (!atlas.save(folder + "/icons.png") || !json.open(QIODevice::WriteOnly)) return false;
    QByteArray text = "[";
    for (int i = 0; i < entries; ++i)
        text +=
            QByteArray(i ? "," : "") + "{\"name\": \"icon" + QByteArray::number(i) + "\", \"for\": \"x\"}";
    return json.write(text + "]") > 0;
}

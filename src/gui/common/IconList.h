#pragma once

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <future>

// The program's icons: one atlas image addressed by image index (the objects' ImageIndex).
// The folder holds icons.png, cells of 64 x 64 pixels, 20 per row, row-major by index, and
// icons.json, an array whose entry i describes icon i ({"name": ..., "for": ...}).
// Missing or unreadable files give an empty list; every lookup then answers "no icon".
class TIconList {
public:
    static constexpr int CellSize = 64;
    static constexpr int CellsPerRow = 20;

    TIconList() = default;
    ~TIconList();

    // Replaces the icons with those of `folder`. False (and an empty list) when either file is
    // missing or unreadable.
    bool LoadFromFolder(const std::filesystem::path& folder);
    // The same on another thread, so decoding the atlas overlaps the windows being built: every
    // lookup below waits for it to finish. Needs the QGuiApplication made.
    void LoadInBackground(const std::filesystem::path& folder);
    void Clear();

    // Icons that are both named in icons.json and present in the atlas.
    int Count() const;
    bool IsEmpty() const { return Count() == 0; }

    // The full 64 x 64 cell; null for an index outside 0..Count()-1.
    QIcon Icon(int index) const;
    // The icon at logicalSize x logicalSize for a painter on a device of the given pixel ratio:
    // the pixmap has logicalSize x ratio device pixels, so it stays crisp on high-density
    // screens. Scaled pixmaps are kept, so painting a long list scales each icon once. Null for
    // an index outside 0..Count()-1. Needs a QGuiApplication.
    QPixmap Pixmap(int index, int logicalSize, qreal devicePixelRatio = 1.0) const;
    // The "name" of the icon's entry in icons.json; empty when out of range.
    QString Name(int index) const;
    // The first icon of that name; -1 when there is none.
    int IndexOf(const QString& name) const;

private:
    bool Load(const std::filesystem::path& folder);
    void Ready() const;

    mutable std::future<void> FLoading;
    QImage FAtlas;
    QStringList FNames;
    int FCount = 0;
    mutable QHash<quint64, QPixmap> FScaled;
};

// The program's icon list from the shipped "icons" folder; empty when the folder or its files are
// missing. Its loading starts on first use or with PreloadProgramIcons, on another thread; lists
// that only keep the pointer do not wait for it.
const TIconList& ProgramIcons();
void PreloadProgramIcons();

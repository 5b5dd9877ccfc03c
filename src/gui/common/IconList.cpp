#include "gui/common/IconList.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtMath>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/ProgramFolders.h"

namespace {

// A thread's nice value is its own on Linux.
constexpr int BackgroundNice = 10;

QString QtPath(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

QRect CellRect(int index) {
    return QRect((index % TIconList::CellsPerRow) * TIconList::CellSize,
                 (index / TIconList::CellsPerRow) * TIconList::CellSize, TIconList::CellSize,
                 TIconList::CellSize);
}

} // namespace

// The loading thread writes the members: it must be done before they go.
TIconList::~TIconList() { Ready(); }

void TIconList::Ready() const {
    if (FLoading.valid()) FLoading.get();
}

void TIconList::LoadInBackground(const std::filesystem::path& folder) {
    Clear();
    FLoading = std::async(std::launch::async, [this, folder] {
        // Spare time only: when the machine is busy the window being built comes first.
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), BackgroundNice);
        Load(folder);
    });
}

bool TIconList::LoadFromFolder(const std::filesystem::path& folder) {
    Clear();
    return Load(folder);
}

// Fills the cleared list; touches nothing but the atlas, the names and the count.
bool TIconList::Load(const std::filesystem::path& folder) {
    // The image first: on another thread, that readies Qt's image readers before the window's
    // own first icons need them.
    QImage atlas(QtPath(folder / "icons.png"));
    if (atlas.isNull()) return false;
    QFile json(QtPath(folder / "icons.json"));
    if (!json.open(QIODevice::ReadOnly)) return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) return false;

    QStringList names;
    for (const QJsonValue& entry : document.array()) {
        // An index counts only while its whole cell lies inside the atlas.
        if (!atlas.rect().contains(CellRect(static_cast<int>(names.size())))) break;
        names.append(entry.toObject().value("name").toString());
    }
    FAtlas = std::move(atlas);
    FNames = std::move(names);
    FCount = static_cast<int>(FNames.size());
    return FCount > 0;
}

void TIconList::Clear() {
    Ready();
    FAtlas = QImage();
    FNames.clear();
    FCount = 0;
    FScaled.clear();
}

int TIconList::Count() const {
    Ready();
    return FCount;
}

QIcon TIconList::Icon(int index) const {
    Ready();
    if (index < 0 || index >= FCount) return QIcon();
    return QIcon(QPixmap::fromImage(FAtlas.copy(CellRect(index))));
}

QPixmap TIconList::Pixmap(int index, int logicalSize, qreal devicePixelRatio) const {
    Ready();
    if (index < 0 || index >= FCount || logicalSize <= 0) return QPixmap();
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    const int pixels = qCeil(logicalSize * ratio);
    const quint64 key = (quint64(quint32(index)) << 32) | quint32(pixels);
    auto found = FScaled.constFind(key);
    if (found != FScaled.constEnd()) {
        QPixmap pixmap = *found;
        pixmap.setDevicePixelRatio(ratio); // no copy when the ratio is the one kept
        return pixmap;
    }
    QImage cell = FAtlas.copy(CellRect(index));
    if (pixels != CellSize) cell = cell.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap = QPixmap::fromImage(cell);
    pixmap.setDevicePixelRatio(ratio);
    FScaled.insert(key, pixmap);
    return pixmap;
}

QString TIconList::Name(int index) const {
    Ready();
    if (index < 0 || index >= FCount) return QString();
    return FNames.at(index);
}

int TIconList::IndexOf(const QString& name) const {
    Ready();
    const int index = static_cast<int>(FNames.indexOf(name));
    return index < FCount ? index : -1;
}

namespace {
TIconList& TheProgramIcons() {
    static TIconList icons; // its destructor waits for a load still running
    return icons;
}
} // namespace

void PreloadProgramIcons() {
    static std::once_flag started;
    std::call_once(started, [] { TheProgramIcons().LoadInBackground(SharedDataFolder() / "icons"); });
}

const TIconList& ProgramIcons() {
    PreloadProgramIcons();
    return TheProgramIcons();
}

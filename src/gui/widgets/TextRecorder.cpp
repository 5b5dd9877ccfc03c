/*
 * Collects the strings a paint routine draws by running it on a device without pixels. The painter
 * opened on the device gets its engine, which keeps the text items and ignores the other shapes.
 * The device answers questions about size and resolution from a widget, so text is laid out
 * against that widget's measurements.
 */
#include "gui/widgets/TextRecorder.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

namespace {

// Keeps the texts and drops every other drawing.
class TRecordingEngine : public QPaintEngine {
public:
    // Has to report success, or the painter would stay inactive and no text would arrive.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    // A single drawText call can arrive as several items, for instance one for each line of
    // wrapped text. Each becomes an entry of its own, and blank ones are dropped.
    void drawTextItem(const QPointF&, const QTextItem& item) override {
        if (!item.text().trimmed().isEmpty()) Texts << item.text().trimmed();
    }
    Type type() const override { return User; }

    QStringList Texts;
};

class TRecordingDevice : public QPaintDevice {
public:
    explicit TRecordingDevice(const QWidget* like) : FLike(like) {}
    ~TRecordingDevice() override = default;
    QPaintEngine* paintEngine() const override { return &FEngine; }
    TRecordingEngine& Engine() { return FEngine; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return FLike->width();
        case PdmHeight:
            return FLike->height();
        case PdmWidthMM:
            return FLike->widthMM();
        case PdmHeightMM:
            return FLike->heightMM();
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return FLike->logicalDpiX();
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return FLike->logicalDpiY();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    // Borrowed, so the widget has to outlive the device.
    const QWidget* FLike;
    // Mutable because paintEngine is const but has to return a pointer through which the painter
    // changes the engine.
    mutable TRecordingEngine FEngine;
};

} // namespace

QStringList RecordTexts(const QWidget* like, const std::function<void(QPainter&)>& paint) {
    TRecordingDevice device(like);
    {
        // The inner scope ends the painter before the texts are read and before the device is
        // destroyed, as a painter must not outlive its device.
        QPainter painter(&device);
        paint(painter);
    }
    return device.Engine().Texts;
}

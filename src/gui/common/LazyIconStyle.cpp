/*
 * Delays the making of three standard icons until something draws or measures them. The style
 * hands out a QIcon around an engine that holds only the base style and which icon is wanted; the
 * first call that needs the picture fetches the real icon, and later calls reuse it.
 */
#include "gui/common/LazyIconStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>

namespace {
// Asks the style for its icon when the icon is first needed.
class TDeferredIconEngine : public QIconEngine {
public:
    TDeferredIconEngine(QStyle* style, QStyle::StandardPixmap which) : FStyle(style), FWhich(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Real().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Real().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return Real().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Real().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Real().availableSizes(mode, state);
    }
    // Answered without fetching the icon, so a mere check for null does not end the delay.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("TDeferredIconEngine"); }
    // A copy made before the icon is fetched will fetch its own; one made later shares the icon
    // already held.
    QIconEngine* clone() const override { return new TDeferredIconEngine(*this); }

private:
    const QIcon& Real() {
        if (!FLoaded) {
            if (FStyle) FReal = FStyle->standardIcon(FWhich);
            // Set even when the style is gone, so the icon then stays empty and is not asked for
            // again.
            FLoaded = true;
        }
        return FReal;
    }

    QPointer<QStyle> FStyle;
    QStyle::StandardPixmap FWhich;
    QIcon FReal;
    bool FLoaded = false;
};
} // namespace

void TLazyIconStyle::Install() { QApplication::setStyle(new TLazyIconStyle); }

TLazyIconStyle::TLazyIconStyle(QStyle* base) : QProxyStyle(base) {}

QIcon TLazyIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                   const QWidget* widget) const {
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton ||
        icon == SP_LineEditClearButton)
        return QIcon(new TDeferredIconEngine(baseStyle(), icon));
    return QProxyStyle::standardIcon(icon, option, widget);
}

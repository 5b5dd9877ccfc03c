#pragma once

#include <QProxyStyle>

// The application's style, with two of its icons made when first painted instead of when asked
// for: the menu bar's overflow button and the line edits' clear button. Qt decodes those as the
// controls are made, which loads every image format plugin before the window can show; the
// overflow button is seldom shown and the clear button only once a filter holds text.
class TLazyIconStyle : public QProxyStyle {
public:
    // Installs itself as the application's style, over the style Qt would choose (-style,
    // QT_STYLE_OVERRIDE or the platform's).
    static void Install();

    // Over `base` (owned), or the style Qt would choose when there is none.
    explicit TLazyIconStyle(QStyle* base = nullptr);
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

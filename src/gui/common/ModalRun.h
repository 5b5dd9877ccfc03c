#pragma once

#include <QDialog>
#include <functional>

// Runs a dialog modally, centred on its owner's window. With a test driver set, the window is
// shown and handed to it instead of waiting for a person; the result is what the driver left.
template <class TDialog>
int RunModal(TDialog& window, QWidget* owner, const std::function<void(TDialog&)>& driver) {
    window.adjustSize();
    if (owner && owner->isVisible())
        window.move(owner->window()->frameGeometry().center() - window.rect().center());
    if (!driver) return window.exec();
    window.show();
    driver(window);
    const int result = window.result();
    window.hide();
    return result;
}

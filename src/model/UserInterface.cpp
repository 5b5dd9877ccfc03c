/*
 * Keeps one program-wide pointer to the current interface, with the built-in scripted one standing
 * in at null.
 */
#include "model/UserInterface.h"

namespace {
TScriptedUserInterface& Fallback() {
    static TScriptedUserInterface fallback;
    return fallback;
}
TUserInterface* Installed = nullptr;
} // namespace

TUserInterface& UserInterface() { return Installed ? *Installed : Fallback(); }
void SetUserInterface(TUserInterface* ui) { Installed = ui; }

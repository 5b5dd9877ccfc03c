#pragma once

class QWidget;
class TPrimalDNDObject;
class TWorld;

// Opens the editor of the object's kind on it, modally; false when that kind has no editor yet.
bool OpenObjectEditor(QWidget* owner, const TWorld& world, TPrimalDNDObject& object);

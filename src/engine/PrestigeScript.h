#pragma once

#include "persistence/DNDObject.h"

class TCharacter;
class TBaseClass;

// The class requirement script: a class's race limit and script lines, checked against the
// character before the class is first taken. Every refusal is told to the user in a message box.
class TPrestigeScript : public TPrimalDNDObject {
public:
    explicit TPrestigeScript(TCharacter& character) : FCharacter(character) {}

    // True when the class may NOT be taken; the first failing rule shows its message and stops.
    bool Check(const TBaseClass& baseClass);

private:
    TCharacter& FCharacter;
};

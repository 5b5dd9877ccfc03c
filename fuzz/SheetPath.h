#pragma once

// The whole path a character file takes in the program, for the fuzzer and for the test that
// replays its seeds and findings: any bytes read as a character file against the open campaign,
// then Recalculate, every derived number (the report `vessmark-cli character show` prints) and the
// character sheet.

#include <filesystem>
#include <stdexcept>
#include <string>

#include "campaign/World.h"
#include "cli/Report.h"
#include "engine/Character.h"
#include "output/HTMLCharacterSheet.h"
#include "persistence/DNDException.h"
#include "persistence/DNDStream.h"

// Whether the bytes loaded. Loading may fail only with the stream's error, and the rules after it
// only with theirs (an integer overflow, DNDException); any other exception escapes, a finding.
inline bool RunSheetPath(TWorld& world, const std::string& bytes, const std::filesystem::path& templates) {
    TDNDStream s = TDNDStream::FromBytes(bytes, "input");
    TCharacter character(world);
    try {
        if (!character.ReadFile(s)) return false;
    } catch (const EStreamError&) {
        return false;
    }
    try {
        character.Recalculate();
        CharacterReport(character);
        MakeCharacterSheet(character, templates);
    } catch (const std::overflow_error&) {
    } catch (const DNDException&) {
    }
    return true;
}

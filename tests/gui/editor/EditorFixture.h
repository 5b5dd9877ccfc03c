#pragma once

#include <QtTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "campaign/World.h"
#include "support/gui/GuiSession.h"

// The shipped core rules campaign in a world of the test's own. Saving sorts the lists, so the
// first save is the reference an untouched campaign must save to again, byte for byte.
class TCoreRulesRoundTrip {
public:
    void Load() {
        FWorld = std::make_unique<TWorld>();
        QVERIFY(FWorld->LoadFromFile(VESSMARK_CORERULES));
        Reference = Save("reference.vw3");
    }
    // Saves the campaign as it is now and returns the file's bytes.
    std::string Save(const char* name = "again.vw3") {
        const std::filesystem::path file = Session().Folder() / name;
        FWorld->SaveToFile(file);
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    TWorld& World() { return *FWorld; }

    std::string Reference;

private:
    std::unique_ptr<TWorld> FWorld;
};

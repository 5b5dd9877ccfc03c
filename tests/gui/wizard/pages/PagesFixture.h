#pragma once

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <memory>

#include "campaign/World.h"
#include "engine/Character.h"
#include "engine/ProgramFolders.h"
#include "gui/common/FileDialogs.h"
#include "gui/widgets/DNDListBox.h"
#include "gui/wizard/Main.h"
#include "gui/wizard/pages/RowClicks.h"
#include "model/Classes.h"
#include "model/Hint.h"
#include "model/Races.h"
#include "model/Random.h"
#include "model/UserInterface.h"
#include "support/Campaign.h"
#include "support/gui/GuiSession.h"

// Copies the shipped core rules campaign (as the build made it) into a test's program folder.
inline void CopyCoreRules(const std::filesystem::path& file) {
    std::filesystem::copy_file(VESSMARK_CORERULES, file, std::filesystem::copy_options::overwrite_existing);
}

// The real main window over a small campaign written into a program folder of its own: Human and
// Drow (level adjustment 2); Fighter (d10), Wizard (d4, casts), Rogue (d6), Limited (d8, at most 10
// levels), Archmage (improves a caster), Mystic (asks, then needs 3rd-level arcane spells),
// Chaotic (no lawful alignment) and, last, Zealot.
class TPagesFixture {
public:
    void SetUpProgram() { FProgram = Session().MakeProgram("pages", WriteCampaign); }
    void TearDownProgram() {}

    // Every global reset, the preview window kept closed.
    void ResetGlobals() {
        Session().Reset(FProgram);
        Session().NoPreview();
    }
    void Stop() { StopMainWindow(FWorld, FMain); }
    void Start() { StartMainWindow(FWorld, FMain); }

    TCharacter& Character() { return FMain->Character(); }
    TBaseClass* Class(const char* name) { return FWorld->FindClass(name); }
    // Adds levels straight to the character, as a loaded file would have them.
    TTrainedClass* Give(const char* name, int levels) {
        TTrainedClass* trained = Character().AddClass(Class(name));
        trained->SetValue(levels);
        FMain->FillClassSelector();
        FMain->UpdateAll();
        return trained;
    }

    template <class T> T* Find(const QString& name) {
        T* widget = FMain->findChild<T*>(name);
        if (!widget) qFatal("no widget %s", qPrintable(name));
        return widget;
    }
    template <class T> T* Find(const char* page, const QString& name) {
        QWidget* owner = FMain->findChild<QWidget*>(page);
        T* widget = owner ? owner->findChild<T*>(name) : nullptr;
        if (!widget) qFatal("no widget %s on %s", qPrintable(name), page);
        return widget;
    }

    std::filesystem::path FProgram;
    TScriptedUserInterface& FUi = Session().Ui;
    TScriptedFileDialogs& FDialogs = Session().Files;
    std::unique_ptr<TWorld> FWorld;
    std::unique_ptr<TMain> FMain;

private:
    static void WriteCampaign(const std::filesystem::path& file) {
        using namespace testcampaign;
        TWorld world;
        world.CampaignName = "Pages";
        AddRace(world, "Human");
        AddRace(world, "Drow")->LevelAdjustment = 2;
        AddClass(world, "Fighter", 10, Bab::Full, GoodFort, 2)->MaxClassLevels = 20;
        TBaseClass* wizard = AddClass(world, "Wizard", 4, Bab::Half, GoodWill, 2);
        SetSpellsPerDay(*wizard, FullCasterSpells);
        AddClass(world, "Rogue", 6, Bab::ThreeQuarter, GoodRef, 8);
        AddClass(world, "Limited", 8, Bab::Full, GoodFort, 2)->MaxClassLevels = 10;
        TBaseClass* archmage = AddClass(world, "Archmage", 4, Bab::Half, GoodWill, 2);
        for (int32_t level = 1; level <= 20; ++level)
            archmage->Levels(level).OtherPoints.SetBonusCasterLevels(1);
        AddClass(world, "Mystic", 6, Bab::Half, GoodWill, 2)->PrestigeScript = {
            "special Only the chosen may enter.", "arcane 3"};
        // Lawful Good, Lawful Neutral and Lawful Evil are bits 0, 3 and 6.
        AddClass(world, "Chaotic", 12, Bab::Full, GoodFort, 4)->ProhibitedAlignments = 1 | 8 | 64;
        AddClass(world, "Zealot", 8, Bab::ThreeQuarter, GoodFort, 2);
        world.SaveToFile(file);
    }
};

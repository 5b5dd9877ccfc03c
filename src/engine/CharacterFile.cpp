// The character file: a header, the campaign's file name, then the character's record.
#include <algorithm>
#include <cctype>

#include "campaign/StagedNames.h"
#include "campaign/World.h"
#include "engine/Character.h"
#include "engine/ProgramFolders.h"
#include "model/Classes.h"
#include "model/Feats.h"
#include "model/Races.h"
#include "model/UserInterface.h"
#include "persistence/DNDStream.h"
#include "persistence/ListPatterns.h"

namespace {
std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1])))
        --e;
    return s.substr(b, e - b);
}

// Field 2: where the character's campaign is expected.
std::filesystem::path ExpectedCampaign(const std::string& campaignFile) {
    return FindCampaign(FileNamePart(campaignFile));
}

// Reads field 2 into `campaignFile` and says where that campaign must be; when it is not there,
// says so to the user and gives an empty path.
std::filesystem::path ReadCampaignFile(TDNDStream& s, std::string& campaignFile) {
    campaignFile = Trim(s.ReadString());
    if (campaignFile.empty()) campaignFile = "corerules.vw3";
    const std::filesystem::path expected = ExpectedCampaign(campaignFile);
    if (std::filesystem::exists(expected)) return expected;
    UserInterface().ShowMessage(
        "Cannot find " + expected.string() +
        ". I need this campaign file to correctly load this character. Please locate the "
        "file and place it at the specified location.");
    return {};
}
} // namespace

void TCharacter::SaveToStream(TDNDStream& s) {
    s.WriteString(CampaignFile);
    TAffected::SaveToStream(s);
    s.WriteString(Race ? Race->GetName() : std::string());
    s.WriteString(""); // the second reference is always empty
    Classes.SaveToStream(s);
    BaseValues.SaveToStream(s);
    s.WriteInteger(Alignment);
    s.WriteInteger(IncreaseCount);
    for (int32_t i = 1; i <= IncreaseCount; ++i)
        s.WriteInteger(AbilityIncrease[static_cast<size_t>(i)]);
    Feats.SaveToStream(s);
    s.WriteString(SpecialistSchool);
    s.WriteString(ProhibitedSchool);
    s.WriteString(Domain1);
    s.WriteString(Domain2);
    s.WriteString(SpareText);
    s.WriteString(DomainFilter);
    s.WriteString(PersonalityTraits);
    s.WriteString(History);
    s.WriteString(Goals);
    s.WriteInteger(Gender);
    s.WriteInteger(RollMethod);
    Inventory.SaveToStream(s);
    for (const TItemList& kit : CombatKits)
        kit.SaveToStream(s);
    EquippedGear.SaveToStream(s);
    Money.SaveToStream(s);
    s.WriteInteger(SpareNumber);
}

void TCharacter::ReadBody(TDNDStream& s) {
    TAffected::LoadFromStream(s);
    std::string race = s.ReadString();
    Race = race.empty() ? nullptr : s.RequireResolver().FindOrCreateRace(race);
    s.ReadString(); // the second reference
    Classes.LoadFromStream(s);
    BaseValues.LoadFromStream(s);
    Alignment = s.ReadInteger();
    const size_t at = s.Position();
    int32_t count = s.ReadInteger();
    if (count < 0 || count > IncreaseCount)
        s.FailAt(at, "ability increase count " + std::to_string(count) + " outside 0 to 5");
    for (int32_t i = 1; i <= count; ++i)
        AbilityIncrease[static_cast<size_t>(i)] = s.ReadInteger();
    Feats.LoadFromStream(s);
    SpecialistSchool = s.ReadString();
    ProhibitedSchool = s.ReadString();
    Domain1 = s.ReadString();
    Domain2 = s.ReadString();
    SpareText = s.ReadString();
    DomainFilter = s.ReadString();
    PersonalityTraits = s.ReadString();
    History = s.ReadString();
    Goals = s.ReadString();
    Gender = s.ReadInteger();
    RollMethod = s.ReadInteger();
    Inventory.LoadFromStream(s);
    for (TItemList& kit : CombatKits)
        kit.LoadFromStream(s);
    EquippedGear.LoadFromStream(s);
    Money.LoadFromStream(s);
    SpareNumber = s.ReadInteger();
}

void TCharacter::LoadFromStream(TDNDStream& s) {
    const std::filesystem::path expected = ReadCampaignFile(s, CampaignFile);
    if (expected.empty()) return;
    if (FWorld.FileName != expected.string() && !FWorld.LoadFromFile(expected)) return;
    s.Resolver = &FWorld;
    ReadBody(s);
}

void TCharacter::WriteFile(TDNDStream& s) {
    s.WriteString(Magic);
    SaveToStream(s);
}

void TCharacter::SaveToFile(const std::filesystem::path& path) {
    TDNDStream s;
    WriteFile(s);
    s.SaveToFile(path);
}

std::string TCharacter::FileBytes() {
    TDNDStream s;
    WriteFile(s);
    return s.Bytes();
}

void TCharacter::RestoreFileBytes(const std::string& bytes) {
    TDNDStream s = TDNDStream::FromBytes(bytes, "character state");
    if (!s.ReadMagic(Magic)) s.Fail("not a character file");
    s.ReadString(); // the campaign is the open one, whatever the bytes name
    const size_t body = s.Position();
    // Names only: the campaign gains nothing. A scratch character takes the bytes first, so a
    // failure leaves this one as it was.
    TStagedNames known(FWorld, TUnknownNames::Refuse);
    s.Resolver = &known;
    {
        TCharacter scratch(FWorld);
        scratch.ReadBody(s);
    }
    s.SetPosition(body);
    Reset(); // keeps CampaignFile
    ReadBody(s);
    Changed();
}

bool TCharacter::LoadFromFile(const std::filesystem::path& path) {
    TDNDStream s = TDNDStream::OpenRead(path);
    return ReadFile(s);
}

bool TCharacter::ReadFile(TDNDStream& s) {
    if (!s.ReadMagic(Magic)) {
        UserInterface().ShowMessage("Not a valid Character file.");
        return false;
    }
    std::string campaignFile;
    const std::filesystem::path expected = ReadCampaignFile(s, campaignFile);
    if (expected.empty()) return false;

    // Read everything into scratch objects first: a campaign that is still to be loaded, and a
    // character. Only when both were read completely are they committed. Against the open campaign,
    // names it does not know are staged beside it, so a file that fails leaves it untouched.
    std::unique_ptr<TWorld> campaign;
    if (FWorld.FileName != expected.string()) {
        campaign = FWorld.ReadFile(expected);
        if (!campaign) return false;
    }
    const size_t body = s.Position();
    {
        TStagedNames staged(FWorld);
        TCharacter scratch(campaign ? *campaign : FWorld);
        s.Resolver = campaign ? static_cast<IReferenceResolver*>(campaign.get()) : &staged;
        scratch.ReadBody(s);
    }
    if (campaign) FWorld.Replace(std::move(campaign), expected);

    // The same bytes again, now into this character: they read without error, and names the
    // campaign does not know are added to it in the order its lookups meet them.
    s.SetPosition(body);
    s.Resolver = &FWorld;
    Reset();
    CampaignFile = campaignFile;
    ReadBody(s);
    Changed();
    return true;
}

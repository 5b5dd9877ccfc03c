// The character sheet on the text it makes: small templates written here show one rule each.
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "campaign/World.h"
#include "engine/Character.h"
#include "model/Classes.h"
#include "model/Feats.h"
#include "model/Items.h"
#include "model/Languages.h"
#include "model/Races.h"
#include "model/Skills.h"
#include "model/Spells.h"
#include "output/HTMLCharacterSheet.h"
#include "support/Campaign.h"
#include "support/SheetSamples.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;
using namespace testcampaign;

namespace {
// Skill, spell and feat rows without content print this; blank item rows print nothing at all.
const std::string Nbsp = "&nbsp;";
// Section and spell level headings carry exactly this markup, so the expected rows are built with
// it.
std::string Title(const std::string& text) { return "<span class=\"feattitle\">" + text + "</span>"; }

// A human fighter of level 1 with every score 10, and a template set of one line per page that
// only names what a test asks for.
class Sheet : public testing::Test {
protected:
    // Leaves a character that can be generated at once: race, one class, even scores, all
    // templates on disk and a settings file without keys, where each capacity falls back to 1.
    Sheet() : folder("sheet_templates") {
        human = AddRace(world, "Human");
        fighter = AddClass(world, "Fighter", 10, Bab::Full, GoodFort, 2);
        c.Reset();
        c.SetName("Brand");
        c.SetRace(human);
        fighterEntry = c.AddClass(fighter);
        for (int32_t i = 0; i < 6; ++i)
            c.BaseValues.Abilities.SetBase(i, 10);
        Templates({});
        Ini("");
    }

    // Every template is "<its short name>[]\n" unless given.
    void Templates(const std::map<std::string, std::string>& given) {
        const std::map<std::string, std::string> names = {
            {"sheet_html_header.htm", "H"},      {"sheet_basic.htm", "B"},   {"sheet_eqandfeats.htm", "E"},
            {"sheet_eqandfeats_extra.htm", "X"}, {"sheet_spell.htm", "S"},   {"sheet_spell_extra.htm", "SX"},
            {"sheet_story.htm", "ST"},           {"sheet_weapons.htm", "W"}, {"sheet_html_footer.htm", "F"}};
        for (const auto& [file, shortName] : names) {
            auto found = given.find(file);
            Write(file, found != given.end() ? found->second : shortName + "[]\n");
        }
    }
    void Ini(const std::string& general) { Write("sheet.ini", "[general]\n" + general); }
    void Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // sheet reads it. Binary mode keeps "\n" as one byte on Windows too.
        std::ofstream(folder.Path / name, std::ios::binary) << text;
    }

    // Recalculates first, so that scores, gear and classes changed since the last call reach the
    // sheet. A new sheet object per call picks up templates and settings that were rewritten or
    // removed in between.
    std::string Generate() {
        c.Recalculate();
        return THTMLCharacterSheet(c, folder.Path).Generate();
    }
    // The text of the one page made from a template "<page>[...]" (the first such page).
    std::string Page(const std::string& output, const std::string& prefix) {
        const size_t start = output.find(prefix + "[");
        if (start == std::string::npos) return "(no page " + prefix + ")";
        const size_t end = output.find("]\n", start);
        return output.substr(start + prefix.size() + 1, end - start - prefix.size() - 1);
    }

    TTempFolder folder;
    // The character is built on the world, so the world must be declared before it: members are
    // built in this order and destroyed in reverse.
    TWorld world;
    TCharacter c{world};
    TBaseRace* human;
    TBaseClass* fighter;
    TTrainedClass* fighterEntry;
};

// Two of the seven skills fit on the first page. The other five need two continuation pages of
// three rows, which leaves one blank row at the end.
TEST_F(Sheet, SevenSkillRowsPageTwoThenThreeAndPadTheLastPage) {
    for (const char* name : {"Appraise", "Balance", "Climb", "Diplomacy", "Escape", "Forgery", "Gather"}) {
        TBaseSkill* skill = world.FindOrCreateSkill(name);
        skill->TrainedOnly = true; // no "usable untrained" mark, to keep the rows short
        fighter->ClassSkills.Add(skill);
    }
    // The high ability capacities keep feat rows from adding pages, so the skills alone decide the
    // page count.
    Ini("maxskills=2\nmaxextraskills=3\nmaxabilities=40\nmaxextraabilities=40\n");
    Templates(
        {{"sheet_eqandfeats.htm", "E[%s1%,%s2%]\n"}, {"sheet_eqandfeats_extra.htm", "X[%s1%,%s2%,%s3%]\n"}});
    EXPECT_EQ(Generate(),
              "H[]\nB[]\nE[Appraise,Balance]\nX[Climb,Diplomacy,Escape]\nX[Forgery,Gather,&nbsp;]\nF[]\n");
    // The story page shows no skill rows, so it pages for none: no continuation page is repeated.
    c.Goals = "Revenge";
    EXPECT_EQ(Generate(),
              "H[]\nB[]\nE[Appraise,Balance]\nX[Climb,Diplomacy,Escape]\nX[Forgery,Gather,&nbsp;]\nST[]\nF[]\n");
}

// Covers three kinds of row: an untrained class skill, a trained one with a sub-skill, and a
// trained cross-class one.
TEST_F(Sheet, SkillRowsShowTrainedEntriesUntrainedSkillsAndTheirMarks) {
    TBaseSkill* climb = world.FindOrCreateSkill("Climb");
    TBaseSkill* craft = world.FindOrCreateSkill("Craft");
    craft->KeyAbility = 3;
    TBaseSkill* spellcraft = world.FindOrCreateSkill("Spellcraft");
    spellcraft->TrainedOnly = true;
    spellcraft->KeyAbility = 3;
    world.FindOrCreateSkill("Unusable");
    fighter->ClassSkills.Add(climb);
    fighter->ClassSkills.Add(craft);
    fighter->CrossClassSkills.Add(spellcraft);
    // The constructor enters the object in the list it is given; no separate call adds it.
    auto* trained = new TTrainedSkill(craft, &fighterEntry->TrainedSkills);
    trained->Ranks = 4;
    trained->SubSkill = "Alchemy";
    auto* half = new TTrainedSkill(spellcraft, &fighterEntry->TrainedSkills);
    half->Ranks = 3; // points: cross-class ranks count half
    half->CrossClass = true;
    // Int 14 gives +2. Craft then totals 4 + 2 = 6, and Spellcraft 3 / 2 + 2 = 3.5.
    c.BaseValues.Abilities.SetBase(3, 14);
    std::string row;
    // Builds "%s1%|%cc1%|%m1%|..." for rows 1 to 3: name, key ability, total, ability modifier,
    // ranks and the remaining bonus.
    for (int r = 1; r <= 3; ++r)
        for (const char* field : {"s", "cc", "m", "l", "n", "k"})
            row += std::string("%") + field + std::to_string(r) + "%|";
    Ini("maxskills=3\nmaxabilities=40\n");
    Templates({{"sheet_eqandfeats.htm", "E[" + row + "]\n"}});
    EXPECT_EQ(Page(Generate(), "E"), "Climb\u00A4|str|  0|  0|  0|  0|"
                                     "Craft (Alchemy)\u00A4|int|  6|  2|  4|  0|"
                                     "(cc)Spellcraft|int|3.5|  2|1.5|  0|");
}

TEST_F(Sheet, KeyAbilityOutsideTheTableIsCharismaAsInTheTotals) {
    for (int32_t key : {-1, 9}) {
        TBaseSkill* skill = world.FindOrCreateSkill("Odd " + std::to_string(key));
        skill->KeyAbility = key;
        fighter->ClassSkills.Add(skill);
    }
    // Str and Cha get different modifiers, so a fallback to the first ability would show -1
    // instead of 2.
    c.BaseValues.Abilities.SetBase(0, 8);  // Str -1
    c.BaseValues.Abilities.SetBase(5, 14); // Cha +2
    Ini("maxskills=2\nmaxabilities=40\n");
    Templates({{"sheet_eqandfeats.htm", "E[%cc1% %m1% %l1%|%cc2% %m2% %l2%]\n"}});
    EXPECT_EQ(Page(Generate(), "E"), "cha   2   2|cha   2   2");
}

// Merging reaches across the inventory, a combat kit and the equipped gear: three daggers of
// weight 2 become one row with weight 6. The merged rows come out by name, not in the order they
// were added.
TEST_F(Sheet, EqualItemsMergeIntoOneRowWithTheirSummedWeight) {
    AddItem(c.Inventory, "Dagger", 2);
    AddItem(c.Inventory, "Rope", 10);
    AddItem(c.Inventory, "Dagger", 2);
    AddItem(c.CombatKits[4], "Dagger", 2, 0);
    AddItem(c.EquippedGear, "Amulet", 0, 5);
    Ini("maxitems=3\nmaxextraitems=4\nmaxabilities=40\n");
    // With capacities 3 and 4 there are four rows. Row 4 is filled with empty text, while %o5%
    // lies beyond them and stays in the page as it is.
    Templates({{"sheet_eqandfeats.htm", "E[%o1%=%u1%;%o2%=%u2%;%o3%=%u3%;%o4%=%u4%;%o5%]\n"}});
    // The unarmed strike the inventory holds is left out; rows pad to the larger capacity.
    EXPECT_EQ(Page(Generate(), "E"), "Amulet=0;3 x Dagger=6;Rope=10;=;%o5%");
}

TEST_F(Sheet, SpeedNamesTheArmouredSpeedOnlyWhenArmourSlows) {
    Templates({{"sheet_basic.htm", "B[%speed%]\n"}});
    EXPECT_EQ(Page(Generate(), "B"), "30ft.");
    TDNDItem* armor = AddItem(c.EquippedGear, "Banded mail", 35, 1);
    // The penalty is stored as a negative number and added: 30 - 10 = 20.
    armor->SpeedPenalty30 = -10;
    EXPECT_EQ(Page(Generate(), "B"), "30ft. (Armored: 20ft.)");
}

TEST_F(Sheet, ModifiersCarryTheirSignOthersOnlyAMinus) {
    // The modifier is (score div 2) - 5: 10 gives 0, 8 gives -1, 14 gives +2, 3 gives -4.
    const struct {
        int32_t Score;
        const char* Shown;
        const char* Bare;
    } cases[] = {{10, "+0", "0"}, {8, "-1", "-1"}, {14, "+2", "2"}, {3, "-4", "-4"}};
    Templates({{"sheet_basic.htm", "B[%a1% %b1% %i1% %i2%]\n"}});
    for (const auto& k : cases) {
        c.BaseValues.Abilities.SetBase(0, k.Score);
        c.BaseValues.Abilities.SetBase(1, k.Score);
        // %b1% and %i1% show a plus sign, even for 0; %i2% shows the same value as a bare number
        // unless it is negative.
        EXPECT_EQ(Page(Generate(), "B"),
                  std::to_string(k.Score) + " " + k.Shown + " " + k.Shown + " " + k.Bare)
            << k.Score;
    }
}

TEST_F(Sheet, ArmourClassBreakdownAddsUpToTheTotal) {
    // The first argument picks the kind of bonus and the second its value: 0 is armour, 1 shield,
    // 2 deflection and 7 natural armour.
    AddItem(c.EquippedGear, "Chain shirt", 25, 1)->OtherPoints.SetNonStackingAC(0, 4);
    AddItem(c.EquippedGear, "Shield", 5, 1)->OtherPoints.SetNonStackingAC(1, 2);
    AddItem(c.EquippedGear, "Ring", 0, 5)->OtherPoints.SetNonStackingAC(2, 1);
    AddItem(c.EquippedGear, "Amulet", 0, 5)->OtherPoints.SetNonStackingAC(7, 3);
    AddItem(c.EquippedGear, "Ioun stone", 0, 5)->OtherPoints.SetNonStackingAC(6, 1); // insight: misc
    c.BaseValues.Abilities.SetBase(1, 14);
    std::string all;
    for (int i = 0; i < 10; ++i)
        all += "%ac" + std::to_string(i) + "% ";
    Templates({{"sheet_basic.htm", "B[" + all + "]\n"}});
    // 10 + armour 4 + shield 2 + Dex 2 + size 0 + natural 3 + deflection 1 + misc 1; touch; flat-footed.
    EXPECT_EQ(Page(Generate(), "B"), "23 4 2 2 0 3 1 1 14 21 ");
}

TEST_F(Sheet, SpellPagesOnlyForClassesWithSpellsInTheCampaign) {
    TBaseClass* wizard = AddClass(world, "Wizard", 4, Bab::Half, GoodWill, 2);
    wizard->CastingAbility = 3;
    SetSpellsPerDay(*wizard, FullCasterSpells);
    Ini("maxspells=2\nmaxextraspells=2\n");
    Templates({{"sheet_spell.htm", "S[%cn% %ch%:%h1%,%h2%]\n"}});
    EXPECT_EQ(Generate().find("S["), std::string::npos) << "no class has spells";

    // This one entry makes the wizard a class with spells in the campaign. The character learns
    // nothing, so the page appears with blank rows only.
    world.FindOrCreateSpell("Light")->SpellLevels.Add()->BaseClass = wizard;
    c.AddClass(wizard);
    // Spell pages fill the class's placeholders only.
    EXPECT_EQ(Page(Generate(), "S"), "Wizard %ch%:&nbsp;,&nbsp;") << "a caster who knows none";
}

TEST_F(Sheet, SpellPagesListSpellsByLevelWithTitlesAndContinue) {
    TBaseClass* cleric = AddClass(world, "Cleric", 8, Bab::ThreeQuarter, GoodWill, 2);
    cleric->CastingAbility = 4;
    cleric->GainDomainBonusSpell = true;
    SetSpellsPerDay(*cleric, FullCasterSpells);
    // Wis 14 gives +2 for the save DC and, for both level 1 and level 2, one bonus spell a day.
    c.BaseValues.Abilities.SetBase(4, 14);
    TTrainedClass* entry = c.AddClass(cleric);
    entry->SetLevel(3);
    // The spells are in order of neither level nor name, so the sorted rows below are the work of
    // the sheet.
    const struct {
        const char* Name;
        int32_t Level;
    } spells[] = {{"Light", 0}, {"Guidance", 0}, {"Bless", 1}, {"Aid", 2}, {"Command", 1}};
    for (const auto& s : spells) {
        TBaseSpell* spell = world.FindOrCreateSpell(s.Name);
        TSpellLevel* at = spell->SpellLevels.Add();
        at->BaseClass = cleric;
        at->Level = s.Level;
        c.LearnSpell(cleric, spell, s.Level);
    }
    Ini("maxspells=4\nmaxextraspells=4\n");
    const std::string rows = "%h1%,%h2%,%h3%,%h4%";
    // For each spell level, %j% is the save DC, %q% the spells a day and %t% the bonus spells; a
    // level the class cannot cast yet shows "-" in all three.
    Templates({{"sheet_spell.htm", "S[%cn% %j1% %q1% %t1% %q2% %t2% %j3% %q3% %t3%:" + rows + "]\n"},
               {"sheet_spell_extra.htm", "SX[" + rows + "]\n"}});
    const std::string out = Generate();
    // Level 1: DC 10 + 1 + Wis 2; two a day, +1 from the domain, +1 for Wis 14. Level 3: none yet.
    // A level's title never ends a page without its first spell.
    EXPECT_EQ(out.substr(out.find("S["), out.find("F[") - out.find("S[")),
              "S[Cleric 13 2 +1+1 1 +1+1 - - -:Guidance,Light,&nbsp;,&nbsp;]\n"
              "SX[&nbsp;," +
                  Title("Level 1") +
                  ",Bless,Command]\n"
                  "SX[&nbsp;," +
                  Title("Level 2") + ",Aid,&nbsp;]\n");
}

// Feats from three sources share one section: the character's own first, then those of the race,
// then the class's bonus feats. That order stands, with no sorting by name.
TEST_F(Sheet, FeatRowsInTheirOrderWithTitles) {
    TBaseFeat* dodge = world.FindOrCreateFeat("Dodge");
    new TTrainedFeat(dodge, &c.Feats);
    (new TTrainedFeat(world.FindOrCreateFeat("Weapon Focus"), &fighterEntry->BonusFeats))->Parameter =
        "Longsword";
    human->AutomaticFeats.AddFeat(world.FindOrCreateFeat("Alertness"));
    human->AutomaticLanguages.Add(world.FindOrCreateLanguage("Common"));
    TClassAbility* bonus = fighter->Levels(1).NewAbility();
    bonus->SetName("Bonus feat");
    fighter->Levels(1).ClassAbilities.Add(bonus);
    TRaceAbility* versatile = human->NewAbility();
    versatile->SetName("Versatile");
    human->RaceAbilities.Add(versatile);
    std::string rows;
    for (int r = 1; r <= 16; ++r)
        rows += "%e" + std::to_string(r) + "%|";
    // The sections take 14 rows, counting the blank row before each title, so two blank rows fill
    // the page up to 16.
    Ini("maxabilities=16\n");
    Templates({{"sheet_eqandfeats.htm", "E[" + rows + "]\n"}});
    EXPECT_EQ(Page(Generate(), "E"),
              Nbsp + "|" + Title("Feats") + "|Dodge|Alertness|Weapon Focus (Longsword)|" + Nbsp + "|" +
                  Title("Languages") + "|Common|" + Nbsp + "|" + Title("Fighter abilities") + "|Bonus feat|" +
                  Nbsp + "|" + Title("Human abilities") + "|Versatile|" + Nbsp + "|" + Nbsp + "|");
}

TEST_F(Sheet, WeaponRowsAndTheWeaponsPageOfOptionalKits) {
    auto* sword = AddItem(c.CombatKits[0], "Longsword", 4, 0);
    sword->WeaponProficiency = "Longsword";
    sword->DamageDice = 1;
    sword->DamageDie = 8;
    sword->CritMultiplier = 2;
    sword->CriticalRange = 19;
    sword->ItemSize = 4;
    // Only the last part of this text reaches the sheet, where it closes the notes column.
    sword->OtherPoints.AddSpecial("WEAPON|NOTES|heirloom");
    fighter->AutomaticWeapons.Add(world.FindOrCreateWeapon("Longsword"));
    Templates({{"sheet_basic.htm", "B[%w11%|%w12%|%w13%|%w14%|%w15%|%w16%|%w17%|%w21%|%w227%]\n"}});
    const std::string out = Generate();
    // The attack bonus of 1 is the fighter's base attack at level 1 plus 0 for Str 10. A critical
    // range of 19 is written as "19-20". Weapon rows without a weapon hold the blank-cell text.
    EXPECT_EQ(Page(out, "B"), "Longsword|1|1d8|19-20/x2|-|&nbsp;|4lb, Med, heirloom|&nbsp;|&nbsp;");
    EXPECT_EQ(out.find("W["), std::string::npos) << "no optional kit holds anything";

    // Kit 0 is shown on the basic page and does not call for the weapons page; one item in kit 10
    // does.
    AddItem(c.CombatKits[10], "Torch", 1);
    EXPECT_NE(Generate().find("W[]"), std::string::npos);
}

// One filled story field is enough for the page, and the empty ones print nothing.
TEST_F(Sheet, StoryPageOnlyWithAStory) {
    Templates({{"sheet_story.htm", "ST[%history%|%goals%|%appearance%]\n"}});
    EXPECT_EQ(Generate().find("ST["), std::string::npos);
    c.Goals = "Revenge";
    EXPECT_EQ(Page(Generate(), "ST"), "|Revenge|");
}

TEST_F(Sheet, HeaderWithoutTitleIsCopiedUnchangedAndOnlyTitleIsReplaced) {
    // The "100%;" in the style block is a percent sign that starts no placeholder, so it has to
    // come through untouched.
    const std::string plain = "<!DOCTYPE html>\n<html><head><style>p { width: 100%; }</style></head>\n";
    Templates({{"sheet_html_header.htm", plain}, {"sheet_html_footer.htm", "<p>%title% %ch%</p>\n"}});
    const std::string out = Generate();
    EXPECT_EQ(out.substr(0, plain.size()), plain);
    EXPECT_NE(out.find("<p>Brand character sheet, Vessmark 3.5e %ch%</p>\n"), std::string::npos);
}

// The name contains %ra%, which the same template also uses for the race. If filled-in text were
// scanned again, the race would appear inside the name.
TEST_F(Sheet, CampaignAndCharacterTextIsEscapedAndNeverTakenForAPlaceholder) {
    c.SetName("<script>alert('x')</script> & %ra%");
    human->SetName("Half-\"orc\"");
    c.History = "Line one\n<b>bold</b>";
    // "5% " checks that a lone percent sign does not swallow the placeholder after it.
    Templates({{"sheet_basic.htm", "B[5% %ch%|%ra%]\n"},
               {"sheet_story.htm", "ST[%history%]\n"},
               {"sheet_html_footer.htm", "F[%title%]\n"}});
    const std::string out = Generate();
    const std::string name = "&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; %ra%";
    EXPECT_EQ(Page(out, "B"), "5% " + name + "|Half-&quot;orc&quot;");
    EXPECT_EQ(Page(out, "ST"), "Line one\n&lt;b&gt;bold&lt;/b&gt;");
    EXPECT_EQ(Page(out, "F"), name + " character sheet, Vessmark 3.5e");
}

// A template is needed only once its page is made, so removing the story template does no harm
// until the character has a story.
TEST_F(Sheet, MissingFilesStopWithTheirName) {
    fs::remove(folder.Path / "sheet_story.htm");
    EXPECT_NO_THROW(Generate()) << "a page that is not needed";
    c.History = "A story";
    EXPECT_THROW_CONTAINING(Generate(), ESheetError, "sheet_story.htm");
    fs::remove(folder.Path / "sheet.ini");
    // The story template is still missing here, yet the error names the settings file: settings
    // are read before the story page is.
    EXPECT_THROW_CONTAINING(Generate(), ESheetError, "sheet.ini");
}

// Section and key names match in any letter case. Text that is not a number, a value of 0, and a
// key under another section all leave the capacity at 1.
TEST_F(Sheet, SettingsDefaultToOneAndNeverToAnEmptyPage) {
    Write("sheet.ini",
          "; capacities\n[General]\nMaxSkills=3\nmaxitems=zero\nmaxabilities=0\n[other]\nmaxspells=9\n");
    const TSheetCapacities cap = TSheetCapacities::Read(folder.Path / "sheet.ini");
    EXPECT_EQ(cap.MaxSkills, 3);
    EXPECT_EQ(cap.MaxItems, 1);
    EXPECT_EQ(cap.MaxAbilities, 1);
    EXPECT_EQ(cap.MaxSpells, 1);
    // A section line without its closing bracket is an error that gives the line number; it is not
    // skipped like a bad value.
    Write("sheet.ini", "[general\nmaxskills=3\n");
    EXPECT_THROW_CONTAINING(TSheetCapacities::Read(folder.Path / "sheet.ini"), ESheetError, "line 1");
}

TEST_F(Sheet, ProgressRunsThroughEveryStep) {
    TBaseClass* wizard = AddClass(world, "Wizard", 4, Bab::Half, GoodWill, 2);
    c.AddClass(wizard);
    // The sheet is built directly here, because the fixture's Generate takes no callback, so the
    // recalculation has to be done by hand.
    c.Recalculate();
    std::vector<int32_t> steps;
    THTMLCharacterSheet(c, folder.Path).Generate([&](int32_t percent) { steps.push_back(percent); });
    // The whole sequence is compared, including its repeats: 33 is reported twice, and the last
    // report is 95, not 100.
    EXPECT_EQ(steps, (std::vector<int32_t>{0, 10, 25, 33, 33, 66, 90, 95}));
}

// An empty refusal means the sheet may be generated. The race is asked for before the class, so a
// character lacking both hears about the race.
TEST(SheetRules, RefusalsAndFileNames) {
    TWorld world;
    TCharacter c(world);
    c.Reset();
    EXPECT_EQ(SheetRefusal(c), "Please select a race first");
    c.SetRace(AddRace(world, "Human"));
    // Compares only the first 40 characters, so the rest of the message may change freely.
    EXPECT_EQ(SheetRefusal(c).substr(0, 40), "I refuse to generate a peasant! Please s");
    c.AddClass(AddClass(world, "Fighter", 10, Bab::Full, GoodFort, 2));
    EXPECT_EQ(SheetRefusal(c), "");

    // A character without a name gets no file name, not a bare ".html".
    EXPECT_EQ(SheetFileName(c), "");
    c.SetName("Ald\xE9ric of ../Ashvale");
    // The single byte \xE9 becomes the two UTF-8 bytes C3 A9. The slash turns into an underscore,
    // so the result stays one file name and not a path; the dots are kept.
    EXPECT_EQ(SheetFileName(c), "Ald\xC3\xA9ric of .._Ashvale.html");
    EXPECT_EQ(UnableToSaveMessage("x.html"), "Unable to save x.html");
}

// The shipped template set fills every placeholder for both sample characters.
TEST(ShippedTemplates, LeaveNoPlaceholderForTheSamples) {
    TWorld world;
    sheetsamples::BuildCampaign(world);
    // Both samples share one campaign, but each is built into a new character, so nothing carries
    // over from the first to the second.
    for (auto build : {sheetsamples::BuildFighter, sheetsamples::BuildCaster}) {
        TCharacter c(world);
        build(world, c);
        c.Recalculate();
        const std::string out = THTMLCharacterSheet(c, VESSMARK_TEMPLATES).Generate();
        std::smatch left;
        // Matches a percent sign, lower-case letters, optional digits and a closing percent sign,
        // so a width such as "100%;" does not count. A sample text of that form would count as
        // left over too. The failure message shows the first match.
        EXPECT_FALSE(std::regex_search(out, left, std::regex("%[a-z]+[0-9]*%"))) << left.str();
        // The closing tag shows that the output runs through to the end of the document.
        EXPECT_NE(out.find("</html>"), std::string::npos);
    }
}
} // namespace

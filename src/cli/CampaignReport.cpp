/*
 * Builds the reports on a loaded campaign and on one of its feats as ordered JSON objects, so the
 * order of the assignments is the order of printing. Names and other campaign text are converted
 * to UTF-8 on the way in, and the campaign itself is only read.
 */
#include "campaign/World.h"
#include "cli/Report.h"
#include "model/Feats.h"
#include "persistence/CodePage.h"

TReport CampaignReport(const TWorld& w) {
    TReport r = TReport::object();
    r["CampaignName"] = AnsiToUtf8(w.CampaignName);
    r["Author"] = AnsiToUtf8(w.Author);
    r["Email"] = AnsiToUtf8(w.Email);
    r["Url"] = AnsiToUtf8(w.Url);
    r["Races"] = w.Races.Count();
    r["Classes"] = w.Classes.Count();
    r["Skills"] = w.Skills.Count();
    r["Feats"] = w.Feats.Count();
    r["Languages"] = w.Languages.Count();
    r["Spells"] = w.Spells.Count();
    r["Domains"] = w.Domains.Count();
    r["Weapons"] = w.Weapons.Count();
    r["Items"] = w.Items.Count();
    TReport groups = TReport::array();
    for (const std::string& group : w.ResourceGroups)
        groups.push_back(AnsiToUtf8(group));
    r["ResourceGroups"] = std::move(groups);
    return r;
}

TReport FeatReport(const TWorld& w, const TBaseFeat& feat) {
    TReport r = TReport::object();
    r["Name"] = AnsiToUtf8(feat.GetName());
    const auto group = static_cast<size_t>(feat.Group);
    // A group outside the campaign's list is shown as its number: with 3 groups, 2 gives the third
    // name, 3 gives "3" and -1 gives "-1".
    r["ResourceGroup"] = feat.Group >= 0 && group < w.ResourceGroups.size()
                             ? AnsiToUtf8(w.ResourceGroups[group])
                             : std::to_string(feat.Group);
    r["Description"] = AnsiToUtf8(feat.GetDescription());
    return r;
}

#pragma once

class TWorld;

// The campaign the editor windows work on: their Add buttons offer its objects. The main window
// names its campaign once; the object editors' one-call entry points then need no campaign of
// their own. Without one, the Add buttons offer nothing.
TWorld* EditedCampaign();
void SetEditedCampaign(TWorld* world);

// Names `world` as the edited campaign while it lives, and restores the one named before.
class TEditedCampaignScope {
public:
    explicit TEditedCampaignScope(TWorld& world) : FPrevious(EditedCampaign()) { SetEditedCampaign(&world); }
    ~TEditedCampaignScope() { SetEditedCampaign(FPrevious); }
    TEditedCampaignScope(const TEditedCampaignScope&) = delete;
    TEditedCampaignScope& operator=(const TEditedCampaignScope&) = delete;

private:
    TWorld* FPrevious;
};

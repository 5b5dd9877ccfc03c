/*
 * Shows filtered copies of the campaign items and leads a click back to the original. Refresh
 * fills FItems and FSources in step, so a row means the same item in both, and Source depends on
 * that.
 */
#include "campaign/editor/ItemView.h"

#include "campaign/World.h"

const char* const ItemFilterSizes[10] = {"Any",         "Diminuative", "Fine", "Tiny",       "Small",
                                         "Medium-size", "Large",       "Huge", "Gargantuan", "Colossal"};
const char* const ItemFilterMagical[2] = {"No", "Yes"};

bool TItemFilter::Passes(const TDNDItem& item) const {
    // Filter sizes run one ahead of item sizes because 0 means any: filter 5 passes ItemSize 4.
    return (Type < 0 || Type == item.ItemType) && (Size == 0 || Size == item.ItemSize + 1) &&
           item.IsMagical() == Magical;
}

void TItemView::Refresh(const TWorld& world) {
    FItems.Clear();
    FSources.clear();
    for (int32_t i = 0; i < world.Items.Count(); ++i) {
        const TDNDItem* source = world.Items[i];
        if (!Filter.Passes(*source)) continue;
        auto* copy = new TDNDItem();
        FItems.Add(copy);
        copy->CopyFrom(*source);
        copy->Group = source->Group; // greyed by its own resource group
        copy->SourceIndex = i;
        FSources.push_back(source);
    }
}

TDNDItem* TItemView::Source(const TWorld& world, const TDNDItem* clicked) const {
    if (!clicked) return nullptr;
    const int32_t row = FItems.IndexOf(clicked);
    const TDNDItem* wanted = row >= 0 ? FSources[static_cast<size_t>(row)] : clicked;
    if (row >= 0) {
        // The remembered position is used only while it still holds the wanted item; otherwise the
        // list is searched.
        const int32_t i = clicked->SourceIndex;
        if (i >= 0 && i < world.Items.Count() && world.Items[i] == wanted) return world.Items[i];
    }
    const int32_t at = world.Items.IndexOf(wanted);
    return at >= 0 ? world.Items[at] : nullptr;
}

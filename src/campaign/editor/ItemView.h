#pragma once

#include <cstdint>
#include <vector>

#include "model/Items.h"

class TWorld;

// The three filters of the Items page.
struct TItemFilter {
    int32_t Type = 0;     // position in ItemTypeNames ("Weapons" first); below 0 passes every type
    int32_t Size = 0;     // position in ItemFilterSizes: 0 "Any", p the item size p - 1
    bool Magical = false; // "No" / "Yes"

    bool Passes(const TDNDItem& item) const;
};

// The entries of the size and magical filters; the type filter offers ItemTypeNames.
extern const char* const ItemFilterSizes[10];
extern const char* const ItemFilterMagical[2];

// What the Items page lists: copies of the campaign items that pass the filters, each carrying in
// SourceIndex the position of the campaign item it copies. The copies are never edited; a click
// is resolved to the campaign item. SourceIndex is editor state and never reaches a file.
class TItemView {
public:
    TItemFilter Filter;

    // Rebuilds the copies from the campaign's items (RefreshItemList).
    void Refresh(const TWorld& world);
    // The list the item list box shows.
    const TItemList& Items() const { return FItems; }
    // The campaign item a click on `clicked` edits: for a copy of this view the item it copies, for
    // a campaign item (SourceIndex -1, as New Item hands it on) the item itself. nullptr when the
    // campaign no longer lists it (deleted since the last refresh).
    TDNDItem* Source(const TWorld& world, const TDNDItem* clicked) const;

private:
    TItemList FItems;
    // The campaign item of each copy: the campaign's sort on saving moves items, so a position
    // alone may point to another item by the time a copy is clicked.
    std::vector<const TDNDItem*> FSources;
};

/*
 * Converts a class's levels into editable text grids and back. LoadGrids adds up the stored level
 * differences into running totals, QuickFill and Wipe change only the grid texts, and StoreGrids
 * takes the differences again and writes them to the class. The attack and spell grids share one
 * table-driven path; the saves need a column mapping and the skill points are copied without
 * totals. Loading and storing must stay exact opposites, or opening and closing the window would
 * alter the class.
 */
#include "campaign/editor/ClassGrids.h"

#include <algorithm>
#include <limits>

#include "campaign/editor/EditorText.h"
#include "model/Classes.h"

namespace {
// The column counts repeat the sizes TClassGrids gives its grids, so both places must change
// together.
constexpr TClassGridInfo Infos[] = {
    {TClassGridKind::BaB, "BaB", "Quick Class Editor", 5, "BaB", "Button5"},
    {TClassGridKind::Saves, "Saves", "Quick Class Editor", 3, "F     R    W", "Button4"},
    {TClassGridKind::LearnedGrid, "LearnedGrid", "Quick Class Editor", 10, "Spells Learned", "Button3"},
    {TClassGridKind::KnownGrid, "KnownGrid", "Quick Class Editor", 10, "Spells Known", "Button2"},
    {TClassGridKind::SkillList, "SkillList", "Quick Class Editor", 1, "Skills", ""},
    {TClassGridKind::Barehanded, "Barehanded", "Barehanded BAB", 5, "Barehanded", "Button6"},
};

// Reads and writes one indexed value of a level.
struct TLevelValue {
    // Plain function pointers are enough because the lambdas below capture nothing, which also
    // lets the tables be constexpr.
    int32_t (*Get)(const TLevel&, int32_t);
    void (*Set)(TLevel&, int32_t, int32_t);
};

constexpr TLevelValue ToHit{[](const TLevel& l, int32_t i) { return l.OtherPoints.GetToHit(i); },
                            [](TLevel& l, int32_t i, int32_t v) { l.OtherPoints.SetToHit(i, v); }};
constexpr TLevelValue BareHand{[](const TLevel& l, int32_t i) { return l.OtherPoints.GetBareHandToHit(i); },
                               [](TLevel& l, int32_t i, int32_t v) { l.OtherPoints.SetBareHandToHit(i, v); }};
constexpr TLevelValue Arcane{[](const TLevel& l, int32_t i) { return l.OtherPoints.GetArcane(i); },
                             [](TLevel& l, int32_t i, int32_t v) { l.OtherPoints.SetArcane(i, v); }};
constexpr TLevelValue Known{[](const TLevel& l, int32_t i) { return l.OtherPoints.GetKnownArcane(i); },
                            [](TLevel& l, int32_t i, int32_t v) { l.OtherPoints.SetKnownArcane(i, v); }};
constexpr TLevelValue Save{
    [](const TLevel& l, int32_t i) {
        // Only the base part of a save is read and written here; the other kinds are left alone.
        return l.SavingThrows.Get(TSavingThrows::KindBase, static_cast<TSavingThrows::Save>(i));
    },
    [](TLevel& l, int32_t i, int32_t v) {
        l.SavingThrows.Set(TSavingThrows::KindBase, static_cast<TSavingThrows::Save>(i), v);
    }};
// The Saves grid's columns F, R, W as save indexes.
constexpr int32_t SaveColumns[3] = {TSavingThrows::SaveFort, TSavingThrows::SaveRef, TSavingThrows::SaveWill};

// Running totals of one value; in a "none" grid an empty cell above counts as -1 and a total of -1
// is shown empty.
void LoadColumn(const TBaseClass& cls, TTextGrid& grid, int32_t column, int32_t index,
                const TLevelValue& value, bool none) {
    // Summed in 64 bits, since twenty int32 values can exceed the int32 range.
    int64_t total = 0;
    for (int32_t row = 0; row < TTextGrid::Rows; ++row) {
        total += value.Get(cls.Levels(row + 1), index);
        // Level values -1, 0, 2 give the totals -1, -1, 1, shown as two empty cells and "1". In
        // the saves grid a total of -1 stays visible as "-1".
        grid.Cell(row, column) = none && total == -1 ? "" : std::to_string(total);
    }
}

// The difference between two typed totals may not fit a level's int32 value; it is then stored as
// the nearest limit, so 3000000000 becomes 2147483647.
int32_t Clamped(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Reverses LoadColumn: two empty cells and "1" read as -1, -1, 1 and store as -1, 0, 2.
void StoreColumn(const TTextGrid& grid, int32_t column, int32_t index, const TLevelValue& value, bool none,
                 TBaseClass& cls) {
    const int64_t notANumber = none ? -1 : 0;
    // Starting from 0 makes level 1 store its own total.
    int64_t above = 0;
    for (int32_t row = 0; row < TTextGrid::Rows; ++row) {
        const int64_t cell = TextToInt64(grid.Cell(row, column), notANumber);
        value.Set(cls.Levels(row + 1), index, Clamped(cell - above));
        // Keeps the total as typed, before clamping. Changing one cell therefore affects the
        // difference at its own level and at the next one, while later totals stay as shown.
        above = cell;
    }
}

struct TGridValue {
    TTextGrid TClassGrids::*Grid;
    const TLevelValue* Value;
    bool None;
};
// These grids use the column number directly as the value index and treat -1 as "none". Saves meet
// neither condition, so they are handled separately.
constexpr TGridValue Totals[] = {{&TClassGrids::BaB, &ToHit, true},
                                 {&TClassGrids::Barehanded, &BareHand, true},
                                 {&TClassGrids::LearnedGrid, &Arcane, true},
                                 {&TClassGrids::KnownGrid, &Known, true}};
} // namespace

std::span<const TClassGridInfo> ClassGridInfos() { return Infos; }

TTextGrid& TClassGrids::Grid(TClassGridKind kind) {
    switch (kind) {
    case TClassGridKind::BaB:
        return BaB;
    case TClassGridKind::Saves:
        return Saves;
    case TClassGridKind::LearnedGrid:
        return LearnedGrid;
    case TClassGridKind::KnownGrid:
        return KnownGrid;
    case TClassGridKind::SkillList:
        return SkillList;
    case TClassGridKind::Barehanded:
        break;
    }
    // Barehanded leaves the switch to return here, which gives every path a return value.
    return Barehanded;
}

TClassGrids LoadGrids(const TBaseClass& cls) {
    TClassGrids grids;
    for (int32_t row = 0; row < TTextGrid::Rows; ++row)
        grids.SkillList.Cell(row, 0) = std::to_string(cls.Levels(row + 1).OtherPoints.SkillPoints());
    for (int32_t c = 0; c < 3; ++c)
        LoadColumn(cls, grids.Saves, c, SaveColumns[c], Save, false);
    for (const TGridValue& totals : Totals) {
        TTextGrid& grid = grids.*totals.Grid;
        for (int32_t c = 0; c < grid.Columns(); ++c)
            LoadColumn(cls, grid, c, c, *totals.Value, true);
    }
    return grids;
}

void StoreGrids(const TClassGrids& grids, TBaseClass& cls) {
    // Skill points are stored per level as typed; text that is no int32 number becomes 0.
    for (int32_t row = 0; row < TTextGrid::Rows; ++row)
        cls.Levels(row + 1).OtherPoints.SetSkillPoints(TextToInt(grids.SkillList.Cell(row, 0), 0));
    for (int32_t c = 0; c < 3; ++c)
        StoreColumn(grids.Saves, c, SaveColumns[c], Save, false, cls);
    for (const TGridValue& totals : Totals) {
        const TTextGrid& grid = grids.*totals.Grid;
        for (int32_t c = 0; c < grid.Columns(); ++c)
            StoreColumn(grid, c, c, *totals.Value, true, cls);
    }
}

void QuickFill(TClassGrids& grids, TClassGridKind kind, int32_t column) {
    if (kind == TClassGridKind::SkillList) {
        // Starts at row 1 because row 0 is the source; the column argument is ignored for this
        // grid.
        for (int32_t row = 1; row < TTextGrid::Rows; ++row)
            grids.SkillList.Cell(row, 0) = grids.SkillList.Cell(0, 0);
        return;
    }
    if (kind != TClassGridKind::Saves) return;
    const std::string& first = grids.Saves.Cell(0, column);
    // The text itself is compared, so "+2" or "2" with a blank fills nothing.
    if (first != "0" && first != "2") return;
    const bool good = first == "2";
    // Level 1 keeps what was typed. A good save gets 3 at level 2 and 12 at level 20, a poor one 0
    // at level 2, 1 at level 3 and 6 at level 20. These are totals, which StoreGrids later turns
    // into differences.
    for (int32_t level = 2; level <= TTextGrid::Rows; ++level)
        grids.Saves.Cell(level - 1, column) = std::to_string(good ? (level + 4) / 2 : level / 3);
}

void Wipe(TClassGrids& grids, TClassGridKind kind) {
    TTextGrid& grid = grids.Grid(kind);
    // Empty attack and spell cells store -1 at level 1 and 0 at the levels after it, meaning
    // "none" throughout. Saves have no such state and need a real 0.
    const std::string text = kind == TClassGridKind::Saves ? "0" : "";
    for (int32_t row = 0; row < TTextGrid::Rows; ++row)
        for (int32_t c = 0; c < grid.Columns(); ++c)
            grid.Cell(row, c) = text;
}

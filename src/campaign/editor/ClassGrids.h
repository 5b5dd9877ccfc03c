#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class TBaseClass;

// The quick class editor ("Quick Class Editor"): a class's twenty levels as grids of text, row r
// for level r + 1. A level stores what it adds to the level before it; the grids show running
// totals (the skill points excepted), with a total of -1 ("none") as an empty cell in the attack
// and spell grids.

enum class TClassGridKind : int32_t { BaB, Saves, LearnedGrid, KnownGrid, SkillList, Barehanded };

struct TClassGridInfo {
    TClassGridKind Kind;
    const char* Name; // "BaB"
    const char* Page; // "Quick Class Editor" or "Barehanded BAB"
    int32_t Columns;
    const char* Corner;     // the heading above the row labels: "BaB", "F     R    W", ...
    const char* WipeButton; // "Button5"; none for SkillList
};
std::span<const TClassGridInfo> ClassGridInfos();

class TTextGrid {
public:
    static constexpr int32_t Rows = 20;
    explicit TTextGrid(int32_t columns) : FColumns(columns), FCells(static_cast<size_t>(columns) * Rows) {}
    int32_t Columns() const { return FColumns; }
    std::string& Cell(int32_t row, int32_t column) { return FCells.at(Index(row, column)); }
    const std::string& Cell(int32_t row, int32_t column) const { return FCells.at(Index(row, column)); }
    bool operator==(const TTextGrid&) const = default;

private:
    size_t Index(int32_t row, int32_t column) const {
        return static_cast<size_t>(row) * static_cast<size_t>(FColumns) + static_cast<size_t>(column);
    }
    int32_t FColumns;
    std::vector<std::string> FCells;
};

struct TClassGrids {
    TTextGrid BaB{5}, Saves{3}, LearnedGrid{10}, KnownGrid{10}, SkillList{1}, Barehanded{5};

    TTextGrid& Grid(TClassGridKind kind);
    bool operator==(const TClassGrids&) const = default;
};

// LoadGrids: the class's levels as grids.
TClassGrids LoadGrids(const TBaseClass& cls);
// StoreGrids (every close): each level := its row minus the row above. In the attack and spell
// grids a cell that is no number (an empty one too) counts as -1, in the saves as 0; above level
// 1 stands 0. Loading and storing without edits changes no level.
void StoreGrids(const TClassGrids& grids, TBaseClass& cls);

// After an edit of a level-1 cell: a save column reading "0" fills levels 2 to 20 with level div 3,
// one reading "2" with (level + 4) div 2; the skill points are copied to every level. Other grids
// and texts fill nothing.
void QuickFill(TClassGrids& grids, TClassGridKind kind, int32_t column);
// "Wipe": the saves become "0" in every cell, the other grids empty.
void Wipe(TClassGrids& grids, TClassGridKind kind);

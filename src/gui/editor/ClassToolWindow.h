#pragma once

#include <QDialog>

#include "campaign/editor/ClassGrids.h"

class QTableWidget;

// "Quick Class Editor": a class's twenty levels as grids of running totals. Typing into the first
// row fills the rest of some columns; every close turns the totals back into what each level adds
// (StoreGrids), so a close without edits changes nothing.
class TClassToolWindow : public QDialog {
    Q_OBJECT
public:
    // Runs the window modally on the class.
    static void Edit(QWidget* owner, TBaseClass& cls);

    explicit TClassToolWindow(QWidget* owner = nullptr);

    // Fills the grids from the class (LoadGrids).
    void SetObject(TBaseClass& cls);

protected:
    void done(int result) override;

private:
    static constexpr int GridCount = 6;

    void BuildUi();
    QWidget* BuildGrid(const TClassGridInfo& info, QWidget* page);
    void LoadGrids();
    void StoreGrids();
    void ShowGrid(TClassGridKind kind);
    void CellChanged(TClassGridKind kind, int row, int column);
    void FirstRowEdited(TClassGridKind kind, int column);

    TBaseClass* FClass = nullptr;
    TClassGrids FGrids;
    QTableWidget* FTables[GridCount] = {};
    bool FShowing = false;
};

/*
 * Edits a class's level values as text grids, one table for each grid kind. SetObject points the
 * window at a class and fills FGrids from it; the tables only show FGrids, and typing goes back
 * into it cell by cell through CellChanged. An entry in the first row also runs the fill for its
 * column and redraws that grid. The class itself is written only when done() runs, so it must
 * outlive the window.
 */
#include "gui/editor/ClassToolWindow.h"

#include <QAbstractItemDelegate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "gui/common/AnsiText.h"
#include "gui/common/Hint.h"
#include "gui/common/ModalRun.h"

namespace {
QString GridHint(TClassGridKind kind) {
    // The switch has no default, so compilers can warn when a new kind has no hint. Barehanded
    // breaks out to the last return, which gives every path a value.
    switch (kind) {
    case TClassGridKind::BaB:
        return "Base attack bonus of each attack, as the total at each level; empty: no such attack";
    case TClassGridKind::Saves:
        return "Base Fortitude, Reflex and Will saves as totals; type 2 or 0 at level 1 to fill a good or "
               "poor save";
    case TClassGridKind::LearnedGrid:
        return "Spells per day of each spell level, as totals; empty: none of that level";
    case TClassGridKind::KnownGrid:
        return "Spells known of each spell level, as totals; empty: none of that level";
    case TClassGridKind::SkillList:
        return "Skill points of each level (not a total); what level 1 gets is copied to every level";
    case TClassGridKind::Barehanded:
        break;
    }
    return "Unarmed base attack bonus of each attack, as totals; empty: no such attack";
}

// Column headings: attacks 1 to 5, spell levels 0 to 9, the three saves.
QStringList ColumnHeadings(const TClassGridInfo& info) {
    QStringList headings;
    if (info.Kind == TClassGridKind::Saves) return {"F", "R", "W"};
    if (info.Kind == TClassGridKind::SkillList) return {""};
    const bool spells = info.Kind == TClassGridKind::LearnedGrid || info.Kind == TClassGridKind::KnownGrid;
    for (int c = 0; c < info.Columns; ++c)
        headings << QString::number(spells ? c : c + 1);
    return headings;
}
} // namespace

TClassToolWindow::TClassToolWindow(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    BuildUi();
}

void TClassToolWindow::BuildUi() {
    setObjectName("ClassToolWindow");
    setWindowTitle("Quick Class Editor");
    setModal(true);
    auto* pages = new QTabWidget(this);
    pages->setObjectName("PageControl1");
    QWidget* current = nullptr;
    QHBoxLayout* row = nullptr;
    for (const TClassGridInfo& info : ClassGridInfos()) {
        // Grids of one page must follow one another in ClassGridInfos(): a new tab starts whenever
        // the page name differs from that of the last tab, so a page name coming back later would
        // get a second tab.
        if (!current || pages->tabText(pages->count() - 1) != info.Page) {
            if (row) row->addStretch();
            current = new QWidget(pages);
            current->setObjectName(QString(info.Page).remove(' '));
            row = new QHBoxLayout(current);
            pages->addTab(current, info.Page);
        }
        row->addWidget(BuildGrid(info, current), 0, Qt::AlignTop);
    }
    if (row) row->addStretch();

    auto* ok = new QPushButton("&Ok", this);
    ok->setObjectName("Button1");
    ok->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages, 1);
    layout->addWidget(ok, 0, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

QWidget* TClassToolWindow::BuildGrid(const TClassGridInfo& info, QWidget* page) {
    auto* box = new QWidget(page);
    box->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred); // the Wipe button stays by its grid
    auto* table = new QTableWidget(TTextGrid::Rows, info.Columns, box);
    table->setObjectName(info.Name);
    // The kind's value is the index into FTables, which has six slots, so it must stay between 0
    // and 5.
    FTables[static_cast<int>(info.Kind)] = table;
    QStringList rows;
    for (int r = 1; r <= TTextGrid::Rows; ++r)
        rows << QString::number(r);
    table->setVerticalHeaderLabels(rows);
    table->setHorizontalHeaderLabels(ColumnHeadings(info));
    const int rowHeight = table->fontMetrics().height() + 6;
    table->verticalHeader()->setDefaultSectionSize(rowHeight);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    const int columnWidth = table->fontMetrics().horizontalAdvance("000") + 10;
    table->horizontalHeader()->setMinimumSectionSize(columnWidth);
    table->horizontalHeader()->setDefaultSectionSize(columnWidth);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    for (int r = 0; r < TTextGrid::Rows; ++r)
        for (int c = 0; c < info.Columns; ++c) {
            // A QTableWidget starts without items, and ShowGrid calls setText on the item of every
            // cell, so each one is created here.
            auto* cell = new QTableWidgetItem;
            cell->setTextAlignment(Qt::AlignCenter);
            table->setItem(r, c, cell);
        }
    // Every cell in view: no scrolling through twenty levels.
    const int frame = 2 * table->frameWidth();
    table->setMinimumSize(table->verticalHeader()->sizeHint().width() + columnWidth * info.Columns + frame,
                          table->horizontalHeader()->sizeHint().height() + rowHeight * TTextGrid::Rows +
                              frame);
    table->setMaximumWidth(table->minimumWidth());
    SetHint(table, GridHint(info.Kind));

    auto* heading = new QHBoxLayout;
    auto* corner = new QLabel(info.Corner, box);
    corner->setBuddy(table);
    heading->addWidget(corner);
    heading->addStretch();
    // An empty button name means the grid has no Wipe button. The name is dereferenced, so it must
    // not be null.
    if (*info.WipeButton) {
        auto* wipe = new QPushButton("Wipe", box);
        wipe->setObjectName(info.WipeButton);
        // A QDialog makes an auto-default button its default while it has the focus, and Enter
        // would then wipe the grid.
        wipe->setAutoDefault(false);
        SetHint(wipe,
                info.Kind == TClassGridKind::Saves ? "Set every save to 0" : "Empty every cell of this grid");
        heading->addWidget(wipe);
        // Wipe works on FGrids alone, so ShowGrid has to follow to bring the table in line. The
        // kind is captured by value so that the lambda does not depend on `info`.
        connect(wipe, &QPushButton::clicked, this, [this, kind = info.Kind] {
            Wipe(FGrids, kind);
            ShowGrid(kind);
        });
    }
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(heading);
    column->addWidget(table);
    connect(table, &QTableWidget::cellChanged, this,
            [this, kind = info.Kind](int r, int c) { CellChanged(kind, r, c); });
    // The fills follow every entry into level 1, also one that leaves its text as it was (a "0"
    // typed over a "0" still fills a poor save).
    connect(table->itemDelegate(), &QAbstractItemDelegate::commitData, this,
            [this, table, kind = info.Kind](QWidget* editor) {
                // The editor lies in the table's viewport, and its centre tells which cell it
                // belongs to. The view's own slot was connected first, so the new text has already
                // reached FGrids through CellChanged when the fill reads it.
                const QModelIndex cell = table->indexAt(editor->geometry().center());
                if (cell.isValid() && cell.row() == 0) FirstRowEdited(kind, cell.column());
            });
    return box;
}

void TClassToolWindow::SetObject(TBaseClass& cls) {
    FClass = &cls;
    LoadGrids();
}

void TClassToolWindow::LoadGrids() {
    FGrids = ::LoadGrids(*FClass);
    for (const TClassGridInfo& info : ClassGridInfos())
        ShowGrid(info.Kind);
}

void TClassToolWindow::StoreGrids() {
    // FClass is null until SetObject, and a window closed before that has nothing to store.
    if (FClass) ::StoreGrids(FGrids, *FClass);
}

void TClassToolWindow::ShowGrid(TClassGridKind kind) {
    // setText emits cellChanged; the flag makes CellChanged ignore it, so that redrawing does not
    // write the texts back into FGrids.
    FShowing = true;
    QTableWidget* table = FTables[static_cast<int>(kind)];
    const TTextGrid& grid = FGrids.Grid(kind);
    for (int r = 0; r < TTextGrid::Rows; ++r)
        for (int c = 0; c < grid.Columns(); ++c)
            table->item(r, c)->setText(FromAnsi(grid.Cell(r, c)));
    FShowing = false;
}

void TClassToolWindow::CellChanged(TClassGridKind kind, int row, int column) {
    if (FShowing) return;
    FGrids.Grid(kind).Cell(row, column) = ToAnsi(FTables[static_cast<int>(kind)]->item(row, column)->text());
}

void TClassToolWindow::FirstRowEdited(TClassGridKind kind, int column) {
    QuickFill(FGrids, kind, column);
    ShowGrid(kind);
}

void TClassToolWindow::done(int result) {
    // Ok, Escape and the close button all end here, so each of them stores. Storing comes before
    // QDialog::done, so the class is up to date when the caller goes on.
    StoreGrids();
    QDialog::done(result);
}

void TClassToolWindow::Edit(QWidget* owner, TBaseClass& cls) {
    TClassToolWindow window(owner);
    window.SetObject(cls);
    RunModal(window, owner);
}

// The affect editor's value pages: General, Magic and Specials.
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include "campaign/editor/AffectEditor.h"
#include "gui/common/Hint.h"
#include "gui/editor/AffectEditor.h"
#include "gui/editor/FormBinding.h"

namespace {
// What the form calls a control ("Strength Enhancement"), for screen readers.
QString FieldLabel(const std::string& control) {
    // Compares the full control name and takes the first match; a control the form does not know
    // gets an empty label.
    for (const auto& field : AffectFields())
        if (field.Control == control) return QString::fromStdString(field.Label);
    return {};
}

// A small blue disc with a white plus: the value adds up across sources.
QPixmap StackPixmap(int size) {
    const qreal ratio = qApp->devicePixelRatio();
    // The pixmap is allocated in device pixels but painted in logical ones: size 10 on a screen of
    // ratio 2 gives 20 by 20 pixels, while the coordinates below still run from 0 to 10. The ratio
    // must be set before the painter is opened.
    QPixmap pixmap(int(size * ratio), int(size * ratio));
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap has undefined content, so it is cleared to let the background show around the
    // disc.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x20, 0x50, 0xB0));
    // The half pixel on each side keeps the smoothed edge inside the pixmap: for size 10 the disc
    // runs from 0.5 to 9.5.
    painter.drawEllipse(QRectF(0.5, 0.5, size - 1, size - 1));
    painter.setPen(QPen(Qt::white, size / 6.0, Qt::SolidLine, Qt::FlatCap));
    // For size 10 the centre is 5 and an arm is 2.7 long, so each stroke of the plus runs from 2.3
    // to 7.7.
    const qreal c = size / 2.0, arm = size * 0.27;
    painter.drawLine(QPointF(c - arm, c), QPointF(c + arm, c));
    painter.drawLine(QPointF(c, c - arm), QPointF(c, c + arm));
    return pixmap;
}

// A column heading, with the stacking mark after it when given one.
QWidget* Heading(QWidget* parent, const QString& text, QLabel* mark) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    // Without a mark the label itself is the heading, so no extra box is made.
    if (!mark) return label;
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    // Equal stretches on both sides hold the text and its mark together in the middle of the
    // column.
    row->addStretch();
    row->addWidget(label);
    row->addWidget(mark, 0, Qt::AlignBottom);
    row->addStretch();
    mark->setParent(box);
    return box;
}

QLabel* BoldLabel(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}
} // namespace

// The one control name serves as object name, as key for the spoken label and as key of the
// binding, so it must be a name the form defines.
QLineEdit* TAffectEditor::NumberField(QWidget* parent, const char* control) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(control);
    field->setAccessibleName(FieldLabel(control));
    field->setAlignment(Qt::AlignRight);
    // The width has room for a minus sign and six digits plus a margin; it does not limit what can
    // be typed.
    field->setFixedWidth(field->fontMetrics().horizontalAdvance("-000000") + 12);
    FBinding->Bind(field, control);
    return field;
}

// Returns null when the values do not add up, so callers must test the result before adding it to
// a layout; Heading accepts null.
QLabel* TAffectEditor::StackMark(QWidget* parent, const std::string& control) {
    if (!AffectFieldStacks(control)) return nullptr;
    auto* mark = new QLabel(parent);
    // Two thirds of the font height, but at least 10: a height of 18 gives 12, while a height of
    // 13 would give 8 and is raised to 10.
    mark->setPixmap(StackPixmap(qMax(10, fontMetrics().height() * 2 / 3)));
    SetHint(mark, StackingHint);
    return mark;
}

// In a row the first text is the label and the rest are control names, and a position in the row
// is also the grid column: {"Strength", "Edit1", "Edit43"} puts the label in column 0 and the
// fields in columns 1 and 2. There must be at least one row, and the first row needs an entry for
// every heading, since the entries are read without a bounds check.
QGridLayout* TAffectEditor::FieldTable(QWidget* parent, std::initializer_list<const char*> headings,
                                       std::initializer_list<std::initializer_list<const char*>> rows) {
    auto* table = new QGridLayout;
    int column = 1;
    // The first row's field decides the mark for the whole column, so fields under one heading
    // should stack alike.
    for (const char* heading : headings) {
        table->addWidget(Heading(parent, heading, StackMark(parent, rows.begin()->begin()[column])), 0,
                         column);
        ++column;
    }
    int row = 1;
    for (const auto& fields : rows) {
        auto* label = new QLabel(*fields.begin(), parent);
        table->addWidget(label, row, 0);
        // The counter is declared outside the loop because it is used after it: once the last row
        // is done it stands one past the last field, and that empty column gets the stretch.
        for (column = 1; column < int(fields.size()); ++column) {
            QLineEdit* field = NumberField(parent, fields.begin()[column]);
            if (column == 1) label->setBuddy(field);
            table->addWidget(field, row, column, Qt::AlignHCenter);
        }
        ++row;
    }
    // The fields keep together; the room left goes to the right.
    table->setColumnStretch(column, 1);
    return table;
}

// The returned row has no parent yet; the caller must add it to a layout, which then takes it
// over.
QLayout* TAffectEditor::Caption(QWidget* parent, const QString& text, QWidget* buddy,
                                const std::string& control) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    if (QLabel* mark = StackMark(parent, control)) row->addWidget(mark);
    row->addStretch();
    return row;
}

QTableWidget* TAffectEditor::Grid(QWidget* parent, const char* name, const QStringList& columns,
                                  const QStringList& rows) {
    auto* grid = new QTableWidget(int(rows.size()), int(columns.size()), parent);
    // Store builds the control name of a cell from this object name, so it must be the name the
    // form uses for the grid.
    grid->setObjectName(name);
    grid->setHorizontalHeaderLabels(columns);
    grid->setVerticalHeaderLabels(rows);
    // The grid grows to fit its contents through the size settings below, so scroll bars would
    // only take room from the cells.
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    grid->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->horizontalHeader()->setDefaultSectionSize(grid->fontMetrics().horizontalAdvance("-00000") + 10);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Tab leaves the grid for the next control instead of walking through the cells.
    grid->setTabKeyNavigation(false);
    // A new QTableWidget has no items, and item() returns null for an empty cell, so every cell
    // gets one before the grid is bound. Their alignment matches that of the number fields.
    for (int row = 0; row < grid->rowCount(); ++row)
        for (int column = 0; column < grid->columnCount(); ++column) {
            auto* cell = new QTableWidgetItem;
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->setItem(row, column, cell);
        }
    FBinding->Bind(grid, name);
    return grid;
}

// Builds the blocks of fields first and places them in the outer grid at the end. Widgets are
// created with the page as parent, while the layouts get theirs only when they are added.
QWidget* TAffectEditor::BuildGeneralPage() {
    auto* page = new QWidget(this);
    page->setObjectName("General");
    auto* grid = new QGridLayout(page);
    grid->setHorizontalSpacing(6);

    // Abilities and saving throws.
    QGridLayout* abilities = FieldTable(page, {"Base", "Enhance-\nment"},
                                        {{"Strength", "Edit1", "Edit43"},
                                         {"Dexterity", "Edit2", "Edit42"},
                                         {"Constitution", "Edit3", "Edit41"},
                                         {"Intelligence", "Edit4", "Edit40"},
                                         {"Wisdom", "Edit5", "Edit39"},
                                         {"Charisma", "Edit6", "Edit38"}});
    // The control numbers follow no pattern across the rows, so the place of a name in its row
    // alone decides which heading it comes under: "Edit44" is third after "Fort" and therefore its
    // enhancement field.
    QGridLayout* saves = FieldTable(page, {"Base", "Misc.", "Enhance-\nment", "Luck"},
                                    {{"Fort", "Edit8", "Edit52", "Edit44", "Edit37"},
                                     {"Ref", "Edit7", "Edit51", "Edit45", "Edit36"},
                                     {"Will", "Edit9", "Edit34", "Edit46", "Edit35"}});

    // The label / field columns: "Bonus", "Armorclass" and "Base".
    auto column = [this, page](const QString& heading,
                               std::initializer_list<std::pair<const char*, const char*>> rows) {
        auto* layout = new QGridLayout;
        layout->addWidget(BoldLabel(page, heading), 0, 0, 1, 3);
        // Row 0 holds the heading, which spans label, field and mark.
        int r = 1;
        for (const auto& [caption, control] : rows) {
            auto* label = new QLabel(caption, page);
            QLineEdit* field = NumberField(page, control);
            label->setBuddy(field);
            layout->addWidget(label, r, 0);
            layout->addWidget(field, r, 1);
            // The mark stands beside each field here, not in the heading as in FieldTable, because
            // the fields below one heading may differ in whether they stack.
            if (QLabel* mark = StackMark(page, control)) layout->addWidget(mark, r, 2);
            ++r;
        }
        // The mark column keeps its room even when no row has a mark, by the same two thirds of
        // the font height that StackMark uses.
        layout->setColumnMinimumWidth(2, fontMetrics().height() * 2 / 3);
        // The counter is now one past the last row, and that empty row takes the spare height:
        // "Bonus" has seven fields, so it is row 8.
        layout->setRowStretch(r, 1);
        return layout;
    };
    QGridLayout* bonus = column("Bonus", {{"Skillpoints", "Edit10"},
                                          {"Class Feats", "Edit11"},
                                          {"Class Bonus Feats", "Edit16"},
                                          {"Class Abilities", "Edit12"},
                                          {"Hitpoints", "Edit13"},
                                          {"Initiative", "Edit26"},
                                          {"Speed", "Edit15"}});
    QGridLayout* armor = column("Armorclass", {{"General AC", "Edit14"},
                                               {"Armor AC", "Edit18"},
                                               {"Shield AC", "Edit19"},
                                               {"Deflection AC", "Edit20"},
                                               {"Dodge AC", "Edit21"},
                                               {"Enhancement AC", "Edit22"},
                                               {"Luck AC", "Edit23"},
                                               {"Insight AC", "Edit24"},
                                               {"Natural AC", "Edit25"},
                                               {"Profane AC", "Edit27"},
                                               {"Sacred AC", "Edit28"}});
    QGridLayout* base =
        column("Base", {{"MResistance", "Edit29"}, {"Concealm. %", "Edit47"}, {"Cover %", "Edit48"}});

    // Attacks: the "BaB" and "Dam" rows, and the enhancement bonuses by kind of attack.
    auto* attacks = new QGridLayout;
    // Kept in a member because Store searches it for a bad cell. The grid must remain a direct
    // child of the page, as Store passes its parent widget to the tab control to bring up the
    // right page.
    FAttackRoll = Grid(page, AttackRollGrid.Name, {"Att 1", "Att 2", "Att 3", "Att 4", "Att 5"},
                       {AttackRollGrid.RowHeadings[0], AttackRollGrid.RowHeadings[1]});
    SetHint(FAttackRoll, "Base attack bonus (BaB) and damage bonus (Dam) of attacks 1 to 5");
    // The first cell stands for the whole grid when the mark is chosen.
    attacks->addLayout(Caption(page, "Attacks", FAttackRoll, CellControl(AttackRollGrid.Name, 0, 0)), 0, 0);
    attacks->addWidget(FAttackRoll, 1, 0, 3, 1, Qt::AlignTop | Qt::AlignLeft);
    QGridLayout* enhancement = FieldTable(
        page, {"Attack\nEnhan.\nBonus", "Damage\nEnhan.\nBonus"},
        {{"Melee", "Edit30", "Edit50"}, {"Range", "Edit31", "Edit49"}, {"Unarmed", "Edit32", "Edit33"}});

    grid->addLayout(abilities, 0, 0);
    grid->addLayout(bonus, 0, 1);
    // The long armor class column spans two rows, beside both "Bonus" and "Base".
    grid->addLayout(armor, 0, 2, 2, 1);
    grid->addLayout(saves, 1, 0);
    grid->addLayout(base, 1, 1);
    grid->addLayout(attacks, 2, 0, 1, 2);
    grid->addLayout(enhancement, 2, 2);
    // An empty fourth row and column take the spare room, so the blocks stay together at the top
    // left when the window grows.
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(3, 1);
    return page;
}

QWidget* TAffectEditor::BuildMagicPage() {
    auto* page = new QWidget(this);
    page->setObjectName("Magic");
    // The column index is the spell level, so the headings have to start at 0 and stay in order.
    // As with the attack grid, Store relies on the page being its direct parent.
    FSpellGrid = Grid(page, SpellGridGrid.Name, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"},
                      {SpellGridGrid.RowHeadings[0], SpellGridGrid.RowHeadings[1]});
    SetHint(FSpellGrid, "Extra spells per day and extra spells known, by spell level 0 to 9");

    auto* casterLabel = new QLabel("Bonus caster level(s)", page);
    QLineEdit* caster = NumberField(page, "Edit17");
    casterLabel->setBuddy(caster);
    auto* casterRow = new QHBoxLayout;
    casterRow->addWidget(casterLabel);
    casterRow->addWidget(caster);
    if (QLabel* mark = StackMark(page, "Edit17")) casterRow->addWidget(mark);
    casterRow->addStretch();
    auto* explanation = new QLabel("(Used in prestige classes. For example, while editing the second\n"
                                   "level of your prestige class, you could set the 'Bonus Caster\n"
                                   "level(s)' to 1. When a character chooses both a caster class\n"
                                   "and a prestige class at level 2, vessmark will increase the caster\n"
                                   "class caster level by one.)",
                                   page);
    // As plain text the line breaks in the string are kept and nothing in it is read as markup.
    explanation->setTextFormat(Qt::PlainText);

    auto* column = new QVBoxLayout(page);
    column->addLayout(Caption(page, "Spell level", FSpellGrid, CellControl(SpellGridGrid.Name, 0, 0)));
    column->addWidget(FSpellGrid, 0, Qt::AlignLeft);
    column->addSpacing(12);
    column->addLayout(casterRow);
    column->addWidget(explanation);
    column->addStretch();
    return page;
}

QWidget* TAffectEditor::BuildSpecialsPage() {
    auto* page = new QWidget(this);
    page->setObjectName("Specials");
    auto* memo = new QPlainTextEdit(page);
    memo->setObjectName("Memo1");
    // Without wrapping, one line on the screen is one entry, however long it is.
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    SetHint(memo, "Special entries, one per line: kind, key and value separated by \"|\"");
    // The memo is neither a number field nor a grid, so it is bound here directly instead of
    // through those helpers.
    FBinding->Bind(memo, "Memo1");
    auto* label = new QLabel("Special entries (kind|key|value), one per line:", page);
    label->setBuddy(memo);
    auto* column = new QVBoxLayout(page);
    column->addWidget(label);
    column->addWidget(memo, 1);
    return page;
}

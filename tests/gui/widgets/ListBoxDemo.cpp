// Shows the list box with real-looking content, to look at it by eye:
//   dndlistbox_demo [icon folder]
// A class list with levels and adjusters, the campaign's classes, feats in every state and 700
// spells with icons. The mouse-move descriptions go to the line at the bottom. The icon folder
// defaults to the program's icons.
#include <QApplication>
#include <QCursor>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include "gui/common/AnsiText.h"
#include "gui/common/IconList.h"
#include "gui/widgets/DNDListBox.h"
#include "gui/widgets/SampleLists.h"

namespace {

struct TClassEntry {
    const char* Name;
    int Icon;
};
const TClassEntry ClassEntries[] = {{"Barbarian", 0}, {"Bard", 1},     {"Cleric", 2},  {"Druid", 3},
                                    {"Fighter", 4},   {"Monk", 5},     {"Paladin", 6}, {"Ranger", 7},
                                    {"Rogue", 8},     {"Sorcerer", 9}, {"Wizard", 10}, {"Adept", 11}};

// Puts the caption in row 0 and the box in row 1 of the given column. The height counts rows, so 8
// gives 8 * RowHeight plus 2 pixels. Adding both widgets to the grid makes its window their owner,
// so the returned pointer is only borrowed.
TDNDListBox* AddList(QGridLayout* grid, int column, const char* name, const char* caption, int height) {
    auto* label = new QLabel(caption);
    auto* box = new TDNDListBox;
    box->setObjectName(name);
    box->setFixedHeight(height * TDNDListBox::RowHeight + 2);
    label->setBuddy(box);
    grid->addWidget(label, 0, column);
    grid->addWidget(box, 1, column, Qt::AlignTop);
    return box;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TIconList folderIcons;
    // The folder's icons replace the program's only when an argument is given. folderIcons lives
    // in main's scope because the boxes use this pointer until the event loop ends.
    const TIconList* icons = &ProgramIcons();
    if (argc > 1) {
        folderIcons.LoadFromFolder(argv[1]);
        icons = &folderIcons;
    }

    // Declared before the window, so they are destroyed after it and the boxes never outlive the
    // objects they show.
    TSampleList available, classes, feats, spells;
    for (const TClassEntry& entry : ClassEntries)
        available.Add(entry.Name)->ImageIndex = entry.Icon;
    available.List[11]->Group = 1; // from another resource group
    TSampleObject* fighter = classes.Add("Fighter", 4);
    fighter->ImageIndex = 4;
    fighter->MinValue = 1;
    fighter->MaxValue = 20;
    TSampleObject* wizard = classes.Add("Wizard", 3);
    wizard->ImageIndex = 10;
    wizard->MinValue = 1;
    wizard->MaxValue = 20;
    TSampleObject* knight = classes.Add("Eldritch Knight", 1);
    knight->MinValue = 1;
    knight->MaxValue = 10;
    knight->Description = "Prestige class";
    for (const char* name :
         {"Alertness", "Blind-Fight", "Cleave", "Combat Casting", "Dodge", "Improved Unarmed Strike",
          "Mobility", "Power Attack", "Spring Attack", "Weapon Focus", "Whirlwind Attack"})
        feats.Add(name);
    // The indexes follow the order of the names above: 1 is Blind-Fight, 7 Power Attack, 10
    // Whirlwind Attack and 3 Combat Casting. Inserting a name moves these states to other feats.
    feats.List[1]->Group = 1;
    feats.List[7]->Unavailable = true;
    feats.List[10]->Valid = false;
    feats.List[3]->Description = "+4 on Concentration checks to cast defensively.";
    const int spellIcons[] = {376, 376, 400, 385, 370, 395, 402, 404, 363, 373, 388, 396, 375, 387};
    FillSpells(spells, 700);
    // Replaces the icons FillSpells gave. The 14 must match the length of spellIcons: spell 13
    // gets the last entry and spell 14 starts again at the first. The long name is added
    // afterwards and so keeps its own icon.
    for (int i = 0; i < spells.List.Count(); ++i)
        spells.List[i]->ImageIndex = spellIcons[i % 14];
    spells.Add("Mordenkainen's Magnificent Mansion, with a very long name")->ImageIndex = 401;

    QWidget window;
    window.setWindowTitle("TDNDListBox");
    auto* grid = new QGridLayout(&window);
    auto* status = new QLabel(" ");
    // Plain text shows names and descriptions literally; the default format would render anything
    // that looks like HTML.
    status->setTextFormat(Qt::PlainText);
    TDNDListBox* availableBox = AddList(grid, 0, "AvailableClasses", "Available classes", 8);
    TDNDListBox* classesBox = AddList(grid, 1, "Classes", "Classes", 8);
    TDNDListBox* featsBox = AddList(grid, 2, "FeatSelector", "Available Feats", 8);
    TDNDListBox* spellsBox = AddList(grid, 3, "TrainedSpells", "Known Spells", 12);
    grid->addWidget(status, 2, 0, 1, 4);
    grid->setRowStretch(1, 1);

    availableBox->SetShowNumberColumn(false);
    availableBox->SetShowButtons(false);
    availableBox->SetShowImages(true);
    availableBox->SetImages(icons);
    availableBox->SetList(&available.List);

    classesBox->SetShowImages(true);
    classesBox->SetImages(icons);
    classesBox->SetList(&classes.List);
    // The answer goes back through atMax, and the line at the bottom changes only when the limit
    // is reached, for example at level 10 for the Eldritch Knight.
    classesBox->OnMax = [&](TDNDListBox*, TPrimalDNDObject* item, bool& atMax) {
        atMax = item->AtMaximum();
        if (atMax) status->setText("This class cannot raise above level " + QString::number(item->MaxValue));
    };
    // The owner's annotation: the prestige class's base, small and dark blue at the row's top.
    classesBox->OnPaint = [&](TDNDListBox* sender, const QRect& r, TPrimalDNDObject* item) {
        if (item != knight) return;
        QPainter* canvas = sender->Canvass();
        QFont small = canvas->font();
        small.setPointSize(7);
        canvas->setFont(small);
        canvas->setPen(QColor(0x00, 0x00, 0x55));
        // The text ends 35 pixels left of the row's right edge, whatever its width in the current
        // font. drawText takes the baseline, so the ascent is added to bring the top of the
        // letters to the top of the row.
        const int width = canvas->fontMetrics().horizontalAdvance("Wizard");
        canvas->drawText(r.right() - 35 - width, r.top() + canvas->fontMetrics().ascent(), "Wizard");
    };

    featsBox->SetShowNumberColumn(false);
    featsBox->SetShowButtons(false);
    featsBox->SetList(&feats.List);

    spellsBox->SetShowNumberColumn(false);
    spellsBox->SetShowButtons(false);
    spellsBox->SetShowImages(true);
    spellsBox->SetImages(icons);
    spellsBox->SetList(&spells.List);

    for (TDNDListBox* box : {availableBox, classesBox, featsBox, spellsBox}) {
        box->OnMouseMove = [status](TDNDListBox*, TShiftState, int32_t, int32_t, TPrimalDNDObject* item) {
            status->setText(item ? FromAnsi(item->GetName() + ": " + item->GetDescription()) : QString(" "));
        };
        box->OnSelect = [status](TDNDListBox* sender, TPrimalDNDObject* item) {
            status->setText(QString("Selected %1 (index %2)")
                                .arg(FromAnsi(item->GetName()))
                                .arg(sender->SelectedIndex()));
        };
    }
    window.resize(1100, 480);
    window.show();

    // Something to look at without a person: the focus row in the spells, scrolled a little, and
    // the pointer over the up button of the second class.
    QTimer::singleShot(300, [&] {
        window.activateWindow();
        // With 11 feats in 8 visible rows, 3 is the last scroll position: rows 3 to 10 show.
        featsBox->SetTopIndex(3);
        spellsBox->setFocus(Qt::TabFocusReason);
        spellsBox->SetTopIndex(38);
        // Two rows below the top index 38, so the selected spell is the third visible row.
        spellsBox->SetItemIndex(40);
        // Row 1 is the Wizard. The rectangle is in viewport coordinates, so the viewport, not the
        // box with its frame, maps it to the screen.
        const QRect up = classesBox->UpButtonRect(1);
        QCursor::setPos(classesBox->viewport()->mapToGlobal(up.center()));
    });
    return app.exec();
}

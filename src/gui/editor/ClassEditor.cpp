/*
 * Edits a class in place through a tabbed dialog. Edit() builds the window, attaches the class
 * with SetObject and runs it modally. Field values pass from the class into FForm and through
 * FBinding to the controls; StoreToObject takes them from the form back to the class, when the
 * window closes and also as certain controls are used. The skill lists and the affect editor
 * bypass the form and are given the class's own data. FClass is null until SetObject, so loading
 * and the button handlers depend on that call having come first.
 */
#include "gui/editor/ClassEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "campaign/editor/EditorText.h"
#include "gui/common/AnsiText.h"
#include "gui/common/Hint.h"
#include "gui/common/IconList.h"
#include "gui/common/ModalRun.h"
#include "gui/dialogs/IconPicker.h"
#include "gui/editor/AffectEditor.h"
#include "gui/editor/FormBinding.h"
#include "gui/widgets/DNDListBox.h"
#include "model/Classes.h"
#include "model/Skills.h"

namespace {
// Side of the class icon in device-independent pixels; DrawIcon scales it by the screen's pixel
// ratio.
constexpr int IconSize = 32;

// One check box of the group. Name serves both as the widget's object name and as its key in the
// form, so it must match a name in ClassFields().
struct TSpecialBox {
    const char* Name;
    const char* Caption;
    const char* Hint;
};
// "Class Specials". The two monk boxes are captioned by the table each turns on.
constexpr TSpecialBox SpecialBoxes[] = {
    {"CheckBox9", "Divine Caster", "The class casts divine spells"},
    {"CheckBox1", "May specialise in magic school", "A character of this class may choose a school of magic"},
    {"CheckBox2", "Select Domains", "A character of this class chooses domains"},
    {"CheckBox5", "Gain Domain Bonus Spell", "The class gains a domain spell of each spell level it casts"},
    {"CheckBox3", "Add Charisma modifier to saves", "The Charisma modifier adds to every saving throw"},
    {"CheckBox8", "Automatically has all class spells", "A character knows every spell of the class's list"},
    {"CheckBox4", "Add Wisdom bonus to AC", "The Wisdom bonus adds to the armour class"},
    {"CheckBox6", "Monk unarmed damage", "Unarmed strikes deal the monk's damage for the class level"},
    {"CheckBox7", "Monk fast movement", "The speed grows with the class level as the monk's does"},
};

// These become the rows of CheckListBox1 in this order. The list's minimum height is reckoned for
// nine rows, so it has to change along with the number of entries.
constexpr const char* Alignments[] = {"Lawful Good",    "Neutral Good", "Chaotic Good",
                                      "Lawful Neutral", "Neutral",      "Chaotic Neutral",
                                      "Lawful Evil",    "Neutral Evil", "Chaotic Evil"};

// A short number field: wide enough for a few digits under any font.
QLineEdit* NumberField(QWidget* parent, const char* name, const QString& hint) {
    // The caller still has to bind the field; here it only gets its name, width and hint.
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setMaximumWidth(field->fontMetrics().horizontalAdvance("000000") + 16);
    SetHint(field, hint);
    return field;
}

QLabel* Label(QWidget* parent, const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, parent);
    // The buddy takes the focus when the letter marked with & in the label's text is pressed with
    // Alt.
    label->setBuddy(buddy);
    return label;
}
} // namespace

// Only builds the controls. No class is attached yet, so StoreToObject does nothing until
// SetObject has run.
TClassEditor::TClassEditor(QWidget* owner, const TWorld& world)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), FWorld(world) {
    BuildUi();
}

TClassEditor::~TClassEditor() {
    // The lists shown belong to the class; let go of them before it could.
    FMainSkills->SetList(nullptr);
    // This body runs before the base destructor deletes the child widgets, so both boxes still
    // exist here.
    FCrossClassSkills->SetList(nullptr);
}

void TClassEditor::BuildUi() {
    setObjectName("ClassEditor");
    setWindowTitle(FromAnsi(EditorCaption("")));
    setModal(true);
    // Must exist before the pages are built, since their builders bind controls to it.
    FBinding = new TFormBinding(FForm, this);

    FPageControl1 = new QTabWidget(this);
    FPageControl1->setObjectName("PageControl1");
    // General has to stay the first tab: showEvent and the currentChanged handler below both take
    // index 0 to be the page that holds FEdit2.
    FPageControl1->addTab(BuildGeneralPage(), "General");
    FPageControl1->addTab(BuildLevelPage(), "Level Advancement");
    FPageControl1->addTab(BuildSkillsPage(), "Skills");
    FPageControl1->addTab(BuildPrestigePage(), "Prestige Only");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPageControl1);

    // Enter in a field must not press a button: there is no default one.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
    // Connected after the tabs are in, so the change of page that the first addTab causes does not
    // reach it. Coming back to General puts the cursor in the name field.
    connect(FPageControl1, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == 0) FEdit2->setFocus();
    });
}

// Creates and binds the controls first, then lays them out, and connects signals last. Qt's
// default Tab order follows the order of creation, so moving a block here also changes the order
// in which Tab visits the fields.
QWidget* TClassEditor::BuildGeneralPage() {
    auto* page = new QWidget(this);
    page->setObjectName("General");

    FEdit2 = new QLineEdit(page);
    FEdit2->setObjectName("Edit2");
    SetHint(FEdit2, "The class's name, as the wizard and the character sheet show it");
    FBinding->Bind(FEdit2, "Edit2");
    FEdit6 = new QPlainTextEdit(page);
    FEdit6->setObjectName("Edit6");
    FEdit6->setMinimumHeight(FEdit6->fontMetrics().lineSpacing() * 6);
    FEdit6->setTabChangesFocus(true); // Tab moves on, as in every other field
    SetHint(FEdit6, "The class's description, kept whole with its line breaks");
    FBinding->Bind(FEdit6, "Edit6");
    FEdit1 = NumberField(page, "Edit1", "Sides of the hit die rolled for each level of this class");
    FBinding->Bind(FEdit1, "Edit1");
    FEdit7 = NumberField(page, "Edit7", "How many levels of this class a character may take; 0 for no limit");
    FBinding->Bind(FEdit7, "Edit7");
    FComboBox1 = new QComboBox(page);
    FComboBox1->setObjectName("ComboBox1");
    FComboBox1->addItems({"STR", "DEX", "CON", "INT", "WIS", "CHA"});
    SetHint(FComboBox1, "The ability score whose bonus spells this class casts");
    FBinding->Bind(FComboBox1, "ComboBox1");
    // The three fields read as dice: 5, 4 and 10 mean 5D4 x 10, a roll of 5 to 20 that gives 50 to
    // 200 gold.
    const char* goldNames[3] = {"Edit3", "Edit4", "Edit5"};
    const char* goldHints[3] = {"Starting gold: the number of dice", "Starting gold: the sides of each die",
                                "Starting gold: the roll is multiplied by this"};
    for (int i = 0; i < 3; ++i) {
        FGold[i] = NumberField(page, goldNames[i], goldHints[i]);
        FBinding->Bind(FGold[i], goldNames[i]);
    }
    FImage1 = new QLabel(page);
    FImage1->setObjectName("Image1");
    FImage1->setFrameShape(QFrame::StyledPanel); // the icon's place shows also when it has none
    FImage1->setAlignment(Qt::AlignCenter);
    // The frame is drawn inside the label's size, so its width is added on both sides: with a
    // frame of 1 the label is 34 square and leaves the full 32 for the icon.
    FImage1->setFixedSize(IconSize + 2 * FImage1->frameWidth(), IconSize + 2 * FImage1->frameWidth());
    auto* button4 = new QPushButton("..", page);
    button4->setObjectName("Button4");
    button4->setMaximumWidth(button4->fontMetrics().horizontalAdvance("...") + 24);
    SetHint(button4, "Choose the class's icon");

    auto* fields = new QGridLayout;
    fields->addWidget(Label(page, "Class &Name", FEdit2), 0, 0);
    fields->addWidget(FEdit2, 0, 1);
    fields->addWidget(Label(page, "&Description", FEdit6), 1, 0, Qt::AlignTop);
    fields->addWidget(FEdit6, 1, 1);
    auto* numbers = new QGridLayout;
    numbers->addWidget(Label(page, "&Hitdie size: 1D", FEdit1), 0, 0);
    numbers->addWidget(FEdit1, 0, 1, Qt::AlignLeft);
    numbers->addWidget(Label(page, "&Maximum Class Levels", FEdit7), 1, 0);
    numbers->addWidget(FEdit7, 1, 1, Qt::AlignLeft);
    numbers->addWidget(Label(page, "Abilityscore\n&used for casting", FComboBox1), 2, 0);
    numbers->addWidget(FComboBox1, 2, 1, Qt::AlignLeft);
    auto* gold = new QHBoxLayout;
    gold->addWidget(FGold[0]);
    gold->addWidget(new QLabel("D", page));
    gold->addWidget(FGold[1]);
    gold->addWidget(new QLabel("x", page));
    gold->addWidget(FGold[2]);
    gold->addStretch();
    numbers->addWidget(Label(page, "Starting &gold", FGold[0]), 3, 0);
    numbers->addLayout(gold, 3, 1);
    auto* image = new QHBoxLayout;
    image->addWidget(FImage1);
    image->addWidget(button4);
    image->addStretch();
    numbers->addWidget(Label(page, "Image", button4), 4, 0);
    numbers->addLayout(image, 4, 1);
    numbers->setColumnStretch(2, 1);
    fields->addLayout(numbers, 2, 0, 1, 2);
    // The description's row takes all the spare height, so the number fields below keep their
    // natural size.
    fields->setRowStretch(1, 1);

    auto* specials = new QGroupBox("Class Specials", page);
    specials->setObjectName("ClassSpecials");
    auto* specialsColumn = new QVBoxLayout(specials);
    for (const TSpecialBox& special : SpecialBoxes) {
        auto* box = new QCheckBox(special.Caption, specials);
        box->setObjectName(special.Name);
        SetHint(box, special.Hint);
        FBinding->Bind(box, special.Name);
        specialsColumn->addWidget(box);
    }
    FCheckListBox1 = new QListWidget(page);
    FCheckListBox1->setObjectName("CheckListBox1");
    for (const char* alignment : Alignments) {
        auto* item = new QListWidgetItem(alignment, FCheckListBox1);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // An item shows a check box only once it has a check state; the user-checkable flag alone
        // does not draw one.
        item->setCheckState(Qt::Unchecked);
    }
    // Needs the rows to be there already, as the hint of row 0 is -1 in an empty list. With rows
    // of 17 and a frame of 1 this gives 17 * 9 + 2 = 155, enough to show the nine alignments
    // without scrolling.
    FCheckListBox1->setMinimumHeight(FCheckListBox1->sizeHintForRow(0) * 9 +
                                     2 * FCheckListBox1->frameWidth());
    SetHint(FCheckListBox1, "A character of a checked alignment may take this class");
    FBinding->Bind(FCheckListBox1, "CheckListBox1");
    auto* right = new QVBoxLayout;
    right->addWidget(specials);
    right->addWidget(Label(page, "Allowed &Alignments", FCheckListBox1));
    right->addWidget(FCheckListBox1, 1);

    auto* bitBtn1 = new QPushButton("Affects Character...", page);
    bitBtn1->setObjectName("BitBtn1");
    SetHint(bitBtn1, "What every character of this class gains: feats, skills, languages, weapons");
    auto* note = new QLabel("< Edits automatic/selectable feats, skills and languages...", page);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(bitBtn1);
    bottom->addWidget(note, 1);

    auto* columns = new QHBoxLayout;
    columns->addLayout(fields, 1);
    columns->addLayout(right);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(columns, 1);
    layout->addLayout(bottom);

    connect(button4, &QPushButton::clicked, this, &TClassEditor::Button4Click);
    connect(bitBtn1, &QPushButton::clicked, this, &TClassEditor::BitBtn1Click);
    // These controls store the whole form as they are used.
    FEdit1->installEventFilter(this);
    // activated is sent only when the user picks an entry, so filling the box from code does not
    // store.
    connect(FComboBox1, &QComboBox::activated, this, [this] { StoreToObject(); });
    // itemChanged, unlike activated, is also sent when code changes an item, which can happen
    // before a class is attached; hence the test.
    connect(FCheckListBox1, &QListWidget::itemChanged, this, [this] {
        if (FClass) StoreToObject();
    });
    return page;
}

// Stores on a mouse press in the hit die field, then hands the event to the base class, so the
// click still reaches the field.
bool TClassEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FEdit1 && event->type() == QEvent::MouseButtonPress) StoreToObject();
    return QDialog::eventFilter(watched, event);
}

// FClass must be set before LoadFromObject, which dereferences it. The skill boxes receive
// pointers to the class's own lists, not to the form, so cls has to outlive this window or the
// next SetObject.
void TClassEditor::SetObject(TBaseClass& cls) {
    FClass = &cls;
    setWindowTitle(FromAnsi(EditorCaption(cls.GetName())));
    LoadFromObject();
    FMainSkills->SetList(&cls.ClassSkills);
    FCrossClassSkills->SetList(&cls.CrossClassSkills);
}

void TClassEditor::LoadFromObject() {
    FillProgressionTable();
    // The form is loaded before the three steps below, as the binding, the icon and the allowed
    // races are all read from it and not from the class.
    FForm.Load(*FClass);
    FBinding->Load();
    DrawIcon();
    ShowAllowedRaces(AllowedRaceEntries(FForm.Text("ListBox1")));
}

void TClassEditor::StoreToObject() {
    if (FClass) FForm.Store(*FClass);
}

// Draws the icon at the form's current position, so a newly picked one shows before it is stored.
// The pixmap is sized in device pixels: at a ratio of 1.5 it is 48 square and still covers 32 on
// screen.
void TClassEditor::DrawIcon() {
    QPixmap square(QSize(IconSize, IconSize) * FImage1->devicePixelRatioF());
    square.setDevicePixelRatio(FImage1->devicePixelRatioF());
    // A new pixmap has undefined contents. Clearing it leaves an empty square when there is no
    // icon.
    square.fill(Qt::transparent);
    const QPixmap icon =
        ProgramIcons().Pixmap(FForm.Position("Image1"), IconSize, FImage1->devicePixelRatioF());
    // The temporary painter ends with this statement, so the pixmap is no longer being painted on
    // when the label takes it.
    if (!icon.isNull()) QPainter(&square).drawPixmap(0, 0, icon);
    FImage1->setPixmap(square);
}

void TClassEditor::Button4Click() {
    // The choice goes into the form only; the class gets it at the next StoreToObject.
    FForm.SetPosition("Image1", PickIcon(this, FForm.Position("Image1")));
    DrawIcon();
}

void TClassEditor::BitBtn1Click() {
    // Passes the class itself rather than the form, so FForm.Store plays no part in what is
    // changed there.
    TAffectEditor::EditRestricted(this, *FClass, "Class base Affect Editor - Vessmark 3.5e");
}

void TClassEditor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // setCurrentIndex sends no signal when page 0 is already current, so the focus is set
    // explicitly below.
    FPageControl1->setCurrentIndex(0);
    FEdit2->setFocus();
}

// Closing by Escape or the title bar also passes through here, so whatever the form holds is
// stored whichever way the window ends.
void TClassEditor::done(int result) {
    StoreToObject();
    QDialog::done(result);
}

void TClassEditor::Edit(QWidget* owner, const TWorld& world, TBaseClass& cls) {
    TClassEditor editor(owner, world);
    // Has to come before the window runs, because the controls have nothing to show or store until
    // then. The editor is local to this call, so its destructor detaches the skill lists while cls
    // still exists.
    editor.SetObject(cls);
    RunModal(editor, owner);
}

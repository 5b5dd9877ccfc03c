/*
 * Builds the three-page window that edits one campaign item. The page builders create the widgets
 * and bind them to form controls by name; the constructor then fills the two proficiency
 * drop-downs from the world, loads the item and fits the General page to its type. Later edits go
 * through FBinding into the form, and a new choice in ComboBox1 runs ShowType again. Clone works
 * the other way round: the form is changed first and the widgets are then reloaded from it.
 */
#include "gui/editor/ItemEditor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <string_view>
#include <tuple>

#include "campaign/editor/EditorChoices.h"
#include "gui/common/AnsiText.h"
#include "gui/common/Hint.h"
#include "model/Items.h"
#include "model/Races.h"

namespace {
// A number field wide enough for `digits` digits.
QLineEdit* NumberField(QWidget* parent, const char* name, const QString& hint, int digits = 4) {
    // digits sets the visible width, not a limit on the length: the default 4 gives the width of
    // "0000" plus 16 pixels for the frame and margins.
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QString(digits, '0')) + 16);
    SetHint(field, hint);
    return field;
}

// The buddy is the field that gets the focus through the label's shortcut key; plain texts such as
// "x" or "%" have none.
QLabel* Label(QWidget* parent, const QString& text, QWidget* buddy = nullptr) {
    auto* label = new QLabel(text, parent);
    if (buddy) label->setBuddy(buddy);
    return label;
}

// The flag boxes of the "Weapon" page, in the order they are shown.
struct TFlagBoxText {
    const char* Control;
    const char* Caption;
    const char* Hint;
};
// Control is both the object name and the form control. The order here decides only the place on
// the page, so CheckBox10 can stand before CheckBox9; CheckBox6 is absent because it is the shield
// box of the armor page.
constexpr TFlagBoxText WeaponFlagBoxes[] = {
    {"CheckBox1", "Double Weapon", "A weapon with two ends, each its own attack"},
    {"CheckBox2", "Reach Weapon", "The weapon strikes foes 10 feet away"},
    {"CheckBox3", "Special Rules", "The weapon has rules of its own (see its description)"},
    {"CheckBox4", "Subdual damage", "The weapon deals nonlethal damage"},
    {"CheckBox5", "Range weapon", "A projectile weapon (bow, crossbow, sling)"},
    {"CheckBox7", "Thrown weapon", "The weapon can be thrown"},
    {"CheckBox8", "No strength effects", "Strength adds nothing to the weapon's damage"},
    {"CheckBox10", "Finesse (automatic when light)", "Weapon Finesse applies to the weapon"},
    {"CheckBox9", "Use Unarmed Attack Bonus if available",
     "A character with a better unarmed attack bonus (a monk) uses it with this weapon"},
};
} // namespace

TItemEditor::TItemEditor(QWidget* owner, const TWorld& world, TDNDItem& item)
    : TObjectEditorWindow(owner, "ItemEditor", ItemEditorCaption, item, ItemFields()), FWorld(world) {
    BuildUi();
    // The entries go in before the load. The first entry added to an empty box becomes its text,
    // which the binding ignores until it has loaded, and the load then puts the item's own text in
    // its place.
    for (const std::string& name : WeaponProficiencyChoices(FWorld))
        FEdit7->addItem(FromAnsi(name));
    for (const std::string& name : ArmorFeatChoices(FWorld))
        FComboBox4->addItem(FromAnsi(name));
    LoadFromObject();
    // Needed once by hand: loading does not reach OnEdited, so the size selector and weight label
    // would otherwise keep their initial state until the user changes the type.
    ShowType();
    FEdit1->setFocus();
}

void TItemEditor::BuildUi() {
    auto* column = new QVBoxLayout(this);
    auto* pages = new QTabWidget(this);
    pages->setObjectName("PageControl1");
    pages->addTab(BuildGeneralPage(), "General");
    pages->addTab(BuildWeaponPage(), "Weapon");
    pages->addTab(BuildArmorPage(), "Armor");
    column->addWidget(pages);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(AffectsButton(FObject, "Item Affect Editor - Vessmark 3.5e"));
    buttons->addStretch();
    buttons->addWidget(OkButton());
    column->addLayout(buttons);
    // Runs after the form has taken the edit, so ShowType already finds the new type there.
    FBinding->OnEdited = [this](const std::string& control) {
        if (control == "ComboBox1") ShowType();
    };
    setMinimumSize(480, 440);
}

QWidget* TItemEditor::BuildGeneralPage() {
    // Created without a parent; addTab in BuildUi hands the page to the tab widget.
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    FEdit1 = AddField(grid, 0, "Name", "Edit1", "The item's name", 0, 3);
    FBinding->Bind(FEdit1, "Edit1");

    auto* price = new QHBoxLayout;
    // Pairs each caption with its control because the display order differs from the numbering:
    // gold comes first but is Edit4, platinum second but Edit3. The caption in lower case also
    // completes the hint, as in "The price in gold pieces".
    const std::pair<const char*, const char*> coins[] = {
        {"Gold", "Edit4"}, {"Platinum", "Edit3"}, {"Silver", "Edit5"}, {"Copper", "Edit6"}};
    for (const auto& [caption, control] : coins) {
        QLineEdit* coin =
            NumberField(page, control, QString("The price in %1 pieces").arg(QString(caption).toLower()), 6);
        price->addWidget(Label(page, caption, coin));
        price->addWidget(coin);
        FBinding->Bind(coin, control);
    }
    price->addStretch();
    // The four coin fields share one line across all four columns, so their widths do not disturb
    // the columns of the rows below.
    grid->addLayout(price, 1, 0, 1, 4);

    auto* description = new QPlainTextEdit(page);
    description->setObjectName("Edit23");
    description->setTabChangesFocus(true);
    // Room for four lines of text plus 12 pixels; longer descriptions scroll.
    description->setFixedHeight(description->fontMetrics().lineSpacing() * 4 + 12);
    SetHint(description, "The item's description");
    AddLabel(grid, 2, 0, "Desc", description);
    grid->addWidget(description, 2, 1, 1, 3);
    FBinding->Bind(description, "Edit23");

    // The form value is the position in ItemTypeNames, and ShowType passes that number on, so the
    // order of the names matters.
    QComboBox* type = AddChoices(page, "ComboBox1", ItemTypeNames, "The kind of item, as the shop sorts it");
    AddLabel(grid, 3, 0, "Type", type);
    grid->addWidget(type, 3, 1);
    FBinding->Bind(type, "ComboBox1");
    FComboBox3 = AddChoices(page, "ComboBox3", SizeNames, "The size of creature the item is made for");
    // The label is kept along with its box because ShowType shows or hides the two together.
    FSizeLabel = AddLabel(grid, 4, 0, "Size", FComboBox3);
    grid->addWidget(FComboBox3, 4, 1);
    FBinding->Bind(FComboBox3, "ComboBox3");
    QLineEdit* weight =
        NumberField(page, "Edit2", "The weight in whole pounds (for a weapon: at size Medium)");
    // This caption is only a start; ShowType replaces it with the one for the item's type.
    FWeightLabel = AddLabel(grid, 5, 0, "Weight", weight);
    grid->addWidget(weight, 5, 1);
    FBinding->Bind(weight, "Edit2");
    QComboBox* material = AddChoices(page, "ComboBox5", MaterialNames, "What the item is made of");
    AddLabel(grid, 6, 0, "Material", material);
    grid->addWidget(material, 6, 1);
    FBinding->Bind(material, "ComboBox5");
    auto* wear = new QComboBox(page);
    wear->setObjectName("ComboBox2");
    wear->setEnabled(false);
    SetHint(wear, "Where the item is worn");
    AddLabel(grid, 7, 0, "Wear Locations", wear);
    grid->addWidget(wear, 7, 1);
    FBinding->Bind(wear, "ComboBox2");
    auto* magical = new QCheckBox("Magical", page);
    magical->setObjectName("ChkMagical");
    SetHint(magical, "A magic item (the shop lists it with the magic items)");
    grid->addWidget(magical, 8, 1);
    FBinding->Bind(magical, "ChkMagical");

    IconPicker(grid, 9, FForm, "Button3", "Choose the item's icon");
    grid->setColumnStretch(2, 1);
    // Row 10 gets nothing here and takes the spare height, which keeps the fields together at the
    // top.
    grid->setRowStretch(10, 1);
    return page;
}

QWidget* TItemEditor::BuildWeaponPage() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    // Still empty here; the constructor adds the choices once all pages are built.
    FEdit7 = new QComboBox(page);
    FEdit7->setObjectName("Edit7");
    SetHint(FEdit7, "The weapon proficiency a character needs to use the weapon without penalty");
    // BindText also makes the box editable, so a proficiency outside the list can be typed.
    FBinding->BindText(FEdit7, "Edit7");
    auto* clone = new QPushButton("Clone >", page);
    clone->setObjectName("Button4");
    SetHint(clone, "Fill in the fields from the first non-magical weapon of this proficiency");
    auto* proficiency = new QHBoxLayout;
    proficiency->addWidget(FEdit7, 1);
    proficiency->addWidget(clone);
    AddLabel(grid, 0, 0, "Weapon Proficiency Needed", FEdit7);
    grid->addLayout(proficiency, 0, 1, 1, 3);
    connect(clone, &QPushButton::clicked, this, &TItemEditor::Clone);

    auto* flags = new QGridLayout;
    int at = 0;
    for (const TFlagBoxText& text : WeaponFlagBoxes) {
        auto* box = new QCheckBox(text.Caption, page);
        box->setObjectName(text.Control);
        SetHint(box, text.Hint);
        // Fills the columns from top to bottom, five boxes each: entry 4 goes to row 4 of column
        // 0, and entry 5, "Thrown weapon", starts column 1 at row 0.
        flags->addWidget(box, at % 5, at / 5);
        FBinding->Bind(box, text.Control);
        ++at;
    }
    // Takes columns 0 to 2 and leaves column 3 of the row to the wield group.
    grid->addLayout(flags, 1, 0, 1, 3);

    auto* wield = new QGroupBox("Wield Method:", page);
    wield->setObjectName("Wield");
    auto* wieldColumn = new QVBoxLayout(wield);
    auto* wieldGroup = new QButtonGroup(wield);
    for (int i = 0; i < 3; ++i) {
        auto* button = new QRadioButton(WieldNames[i], wield);
        button->setObjectName(QString("Wield%1").arg(i));
        // The id is the form value, so button i must stay with WieldNames[i]. A form value other
        // than 0, 1 or 2 leaves all three unchecked.
        wieldGroup->addButton(button, i);
        wieldColumn->addWidget(button);
    }
    SetHint(wield, "How many hands the weapon takes");
    grid->addWidget(wield, 1, 3, Qt::AlignTop);
    FBinding->Bind(wieldGroup, "Wield");

    // "Damage (M)" N "D" M "Crit Multiplier" "x" K, for both ends.
    auto damageLine = [&](int row, const QString& caption, const char* dice, const char* die,
                          const char* multiplier, const QString& which) {
        // which ends each hint and brings its own leading space: it is empty for the first end,
        // while the second gives "The number of damage dice of the other end".
        QLineEdit* diceField = NumberField(page, dice, "The number of damage dice" + which, 3);
        QLineEdit* dieField = NumberField(page, die, "The sides of each damage die" + which, 3);
        QLineEdit* multiplierField = NumberField(page, multiplier, "The critical multiplier" + which, 3);
        auto* line = new QHBoxLayout;
        line->addWidget(diceField);
        line->addWidget(Label(page, "D", dieField));
        line->addWidget(dieField);
        line->addSpacing(12);
        line->addWidget(Label(page, "Crit Multiplier", multiplierField));
        line->addWidget(Label(page, "x"));
        line->addWidget(multiplierField);
        line->addStretch();
        // The row's caption leads to the dice field; the die and the multiplier have labels of
        // their own within the line.
        AddLabel(grid, row, 0, caption, diceField);
        grid->addLayout(line, row, 1, 1, 3);
        FBinding->Bind(diceField, dice);
        FBinding->Bind(dieField, die);
        FBinding->Bind(multiplierField, multiplier);
    };
    // One damage line is three separate form values: 2D6 with x3 is "2" in Edit8, "6" in Edit10
    // and "3" in Edit13. The other end uses Edit9, Edit11 and Edit14 in the same roles.
    damageLine(2, "Damage (M)", "Edit8", "Edit10", "Edit13", QString());
    damageLine(3, "Secondary Damage (M)", "Edit9", "Edit11", "Edit14", " of the other end");

    QLineEdit* critical =
        NumberField(page, "Edit12", "The lowest roll of the threat range (20 for 20 only)", 3);
    // Only the lower bound is a field, the upper one is fixed text: 19 in Edit12 reads as "19 -
    // 20".
    auto* criticalLine = new QHBoxLayout;
    criticalLine->addWidget(critical);
    criticalLine->addWidget(Label(page, "- 20"));
    criticalLine->addStretch();
    AddLabel(grid, 4, 0, "Critical Range", critical);
    grid->addLayout(criticalLine, 4, 1);
    FBinding->Bind(critical, "Edit12");
    QLineEdit* increment = NumberField(page, "Edit15", "The range increment in feet (0 for none)");
    AddLabel(grid, 5, 0, "Range Increment", increment);
    grid->addWidget(increment, 5, 1);
    FBinding->Bind(increment, "Edit15");
    QLineEdit* composite = NumberField(page, "Edit22", "The highest Strength bonus a composite bow adds");
    AddLabel(grid, 6, 0, "Maximum Composite Bonus", composite);
    grid->addWidget(composite, 6, 1);
    FBinding->Bind(composite, "Edit22");
    // Uses the same MaterialNames as ComboBox5 on the General page, so a position means the same
    // material in both.
    QComboBox* otherSide =
        AddChoices(page, "ComboBox6", MaterialNames, "The material of a double weapon's other end");
    AddLabel(grid, 7, 0, "Material other side", otherSide);
    grid->addWidget(otherSide, 7, 1, 1, 2);
    FBinding->Bind(otherSide, "ComboBox6");
    // The control name speaks of a shield, but it is the key under which this page binds the
    // weapon's enchantment.
    QComboBox* enchantment = AddChoices(page, "ShieldEnchantment", EnchantmentNames,
                                        "A masterwork weapon or its enhancement bonus");
    AddLabel(grid, 8, 0, "Enchantment", enchantment);
    grid->addWidget(enchantment, 8, 1, 1, 2);
    FBinding->Bind(enchantment, "ShieldEnchantment");
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(9, 1);
    return page;
}

QWidget* TItemEditor::BuildArmorPage() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    FComboBox4 = new QComboBox(page);
    FComboBox4->setObjectName("ComboBox4");
    SetHint(FComboBox4, "The armour or shield proficiency a character needs to wear it without penalty");
    AddLabel(grid, 0, 0, "Feat Needed", FComboBox4);
    grid->addWidget(FComboBox4, 0, 1, 1, 2);
    // As with FEdit7, the value is the text itself and not a position, so the order of the choices
    // does not matter.
    FBinding->BindText(FComboBox4, "ComboBox4");
    const std::tuple<const char*, const char*, const char*> numbers[] = {
        {"Max Dex Bonus", "Edit16", "The highest Dexterity bonus to armour class (-1 for no limit)"},
        {"Check Penalty", "Edit17", "The armour check penalty"},
        {"Arcane Spell Failure", "Edit18", "The arcane spell failure chance in percent"},
        {"30 ft+ speed penalty", "Edit19", "The speed of a creature of 30 feet or more in this armour"},
        {"20 ft speed penalty", "Edit20", "The speed of a creature of 20 feet in this armour"},
    };
    // Row 0 holds the feat, so the five numbers take rows 1 to 5. The loop leaves row at 6 for the
    // shield box, and the stretch below goes to row 7.
    int row = 1;
    for (const auto& [caption, control, hint] : numbers) {
        QLineEdit* field = NumberField(page, control, hint);
        AddLabel(grid, row, 0, caption, field);
        grid->addWidget(field, row, 1);
        // The string_view makes this a comparison of characters; two plain char pointers would be
        // compared by address.
        if (std::string_view(control) == "Edit18") grid->addWidget(Label(page, "%"), row, 2);
        FBinding->Bind(field, control);
        ++row;
    }
    auto* shield = new QCheckBox("Shield", page);
    shield->setObjectName("CheckBox6");
    SetHint(shield, "The item is a shield");
    grid->addWidget(shield, row, 1, 1, 2);
    FBinding->Bind(shield, "CheckBox6");
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(row + 1, 1);
    return page;
}

void TItemEditor::ShowType() {
    // Read from the form and not from the box, which works alike after a load and after an edit.
    const int32_t type = FForm.Position("ComboBox1");
    FSizeLabel->setVisible(ShowsItemSize(type));
    // Hiding the selector leaves its form value as it is, so the size is still there when the type
    // is changed back.
    FComboBox3->setVisible(ShowsItemSize(type));
    FWeightLabel->setText(FromAnsi(WeightCaption(type)));
}

void TItemEditor::Clone() {
    // When CloneWeapon returns false the widgets stay as they are. Otherwise every bound widget on
    // all three pages is refilled; what the user had typed is already in the form, so it is lost
    // only where the clone replaced it.
    if (CloneWeapon(FWorld, &FObject, FForm)) FBinding->Load();
}

void TItemEditor::Edit(QWidget* owner, const TWorld& world, TDNDItem& item) {
    // The world and the item are held by reference, so both have to outlive this call.
    TItemEditor editor(owner, world, item);
    editor.Run(owner, TStoreOn::Close);
}

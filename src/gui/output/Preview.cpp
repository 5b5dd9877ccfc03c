/*
 * Builds a fixed-size tool window of caption and value label pairs in four groups, and fills the
 * values from a character on request. The constructor creates each pair through AddValue and keeps
 * only the value labels in fields. UpdateFrom then rewrites nothing but their text, so it can run
 * after every change to the character. Closing the window hands its position to the OnClosed
 * callback.
 */
#include "gui/output/Preview.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "engine/Character.h"
#include "gui/common/AnsiText.h"

TPreview::TPreview(QWidget* owner) : QWidget(owner, Qt::Tool) {
    setObjectName("Preview");
    setWindowTitle("Character Preview");
    auto* grid = new QGridLayout(this);
    auto group = [this](const QString& name) {
        auto* box = new QGroupBox(this);
        box->setObjectName(name);
        return box;
    };
    QGroupBox* abilities = group("AbilitiesGroup");
    auto* abilityGrid = new QGridLayout(abilities);
    const char* names[6] = {"STR", "DEX", "CON", "INT", "WIS", "CHA"};
    // The remainder gives the row and the quotient the pair of columns: CHA (i = 5) gets row 2,
    // with its caption in column 2 and its value in column 3.
    for (int i = 0; i < 6; ++i)
        FAbility[i] = AddValue(abilityGrid, i % 3, (i / 3) * 2, names[i], QString("Lbl") + names[i]);
    QGroupBox* defence = group("DefenceGroup");
    auto* defenceGrid = new QGridLayout(defence);
    FAC = AddValue(defenceGrid, 0, 0, "AC", "LblAC");
    FHP = AddValue(defenceGrid, 1, 0, "HP", "LblHP");
    FInit = AddValue(defenceGrid, 2, 0, "INIT", "LblINIT");
    QGroupBox* saves = group("SavesGroup");
    auto* savesGrid = new QGridLayout(saves);
    FFort = AddValue(savesGrid, 0, 0, "FORT", "LblFORT");
    FRef = AddValue(savesGrid, 1, 0, "REF", "LblREF");
    FWill = AddValue(savesGrid, 2, 0, "WILL", "LblWILL");
    QGroupBox* attacks = group("AttacksGroup");
    auto* attackGrid = new QGridLayout(attacks);
    FBAB = AddValue(attackGrid, 0, 0, "BAB", "LblBAB");
    FMelee = AddValue(attackGrid, 1, 0, "MELEE", "LblMELEE");
    FRange = AddValue(attackGrid, 2, 0, "RANGE", "LblRANGE");
    grid->addWidget(abilities, 0, 0);
    grid->addWidget(defence, 0, 1);
    grid->addWidget(saves, 1, 0);
    grid->addWidget(attacks, 1, 1);
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

QLabel* TPreview::AddValue(QGridLayout* grid, int row, int column, const QString& caption,
                           const QString& name) {
    auto* label = new QLabel(caption, this);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    auto* value = new QLabel("-", this);
    value->setObjectName(name);
    value->setTextFormat(Qt::PlainText);
    // The layout holds the window at its size hint, so room for a wide text is reserved up front.
    // Without it the window would change size as values grow and shrink.
    if (name == "LblBAB")
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance("+20/+15/+10/+5"));
    else
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance("+999"));
    grid->addWidget(label, row, column);
    grid->addWidget(value, row, column + 1);
    return value;
}

QString TPreview::Signed(int value) {
    return value > 0 ? "+" + QString::number(value) : QString::number(value);
}

void TPreview::UpdateFrom(const TCharacter& character) {
    if (!character.Race) return;
    for (int i = 0; i < 6; ++i)
        FAbility[i]->setText(Signed(character.AbilityModifier(i)));
    FAC->setText(QString::number(character.ArmorClass()));
    FHP->setText(QString::number(character.HitPoints()));
    FInit->setText(Signed(character.Initiative()));
    FFort->setText(Signed(character.FortitudeSave()));
    FRef->setText(Signed(character.ReflexSave()));
    FWill->setText(Signed(character.WillSave()));
    // The base attack comes as finished text rather than a number, so it is converted instead of
    // going through Signed.
    FBAB->setText(FromAnsi(character.BaseAttackText()));
    FMelee->setText(Signed(character.MeleeAttack()));
    FRange->setText(Signed(character.RangedAttack()));
}

void TPreview::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // For a window, x() and y() include the frame, which is the position move() takes back. An
    // unset callback is skipped because calling an empty std::function throws.
    if (OnClosed) OnClosed(x(), y());
}

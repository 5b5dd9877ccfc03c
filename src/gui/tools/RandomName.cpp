/*
 * Offers a grid of drawn names and ends with the one that is clicked. Button1Click fills the
 * labels for the kind in the combo box; the reroll button, a change of kind and SetKind all lead
 * to it. The labels have no click signal of their own, so eventFilter watches them, stores the
 * chosen text and accepts the dialog. PickName runs the window and turns its result into an
 * optional.
 */
#include "gui/tools/RandomName.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/common/AnsiText.h"
#include "gui/common/ModalRun.h"

TRandomName::TRandomName(QWidget* owner, const TRandomNames& names, TNameKind kind)
    : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), FNames(names) {
    BuildUi();
    // The first set already follows the kind the caller chose.
    FKind->setCurrentIndex(static_cast<int>(kind));
    Button1Click();
    // Connected after the starting kind is set; otherwise any kind but the first would draw names
    // twice.
    connect(FKind, &QComboBox::currentIndexChanged, this, &TRandomName::Button1Click);
}

void TRandomName::BuildUi() {
    setObjectName("RandomName");
    setWindowTitle("Random Name");

    auto* top = new QHBoxLayout;
    FKind = new QComboBox(this);
    FKind->setObjectName("ComboBox1");
    FKind->addItems({"Male names", "Female names", "Neuter names"});
    FReroll = new QPushButton("&Reroll", this);
    FReroll->setObjectName("Button1");
    FReroll->setAutoDefault(false);
    top->addWidget(FKind);
    top->addStretch();
    top->addWidget(FReroll);

    auto* hint = new QLabel("Click a name to select it or click reroll to generate other names.", this);
    hint->setObjectName("Label1");

    // Four columns of twelve, each column 120 pixels wide at the default font.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    for (int c = 0; c < TRandomNames::Columns; ++c) {
        grid->setColumnMinimumWidth(c, 112);
        for (int r = 0; r < TRandomNames::Rows; ++r) {
            // Labels are numbered down each column. With twelve rows, column 1 and row 2 give
            // index 14 and the object name "Name15". NameLabel uses the same formula.
            auto* label = new QLabel(this);
            label->setObjectName(QString("Name%1").arg(c * TRandomNames::Rows + r + 1));
            label->setTextFormat(Qt::PlainText);
            label->setCursor(Qt::PointingHandCursor);
            label->installEventFilter(this);
            grid->addWidget(label, r, c);
            FLabels[c * TRandomNames::Rows + r] = label;
        }
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(25, 12, 25, 16);
    layout->addLayout(top);
    layout->addWidget(hint);
    layout->addSpacing(6);
    layout->addLayout(grid);

    connect(FReroll, &QPushButton::clicked, this, &TRandomName::Button1Click);
}

void TRandomName::SetKind(TNameKind kind) {
    int index = static_cast<int>(kind);
    // A combo box emits no change signal when the index stays the same, so that case has to reroll
    // directly.
    if (FKind->currentIndex() == index)
        Button1Click();
    else
        FKind->setCurrentIndex(index); // rerolls through the change signal
}

// When fewer names are drawn than there are labels, the rest are cleared, and eventFilter ignores
// clicks on empty labels.
void TRandomName::Button1Click() {
    auto kind = static_cast<TNameKind>(FKind->currentIndex());
    std::vector<std::string> names = FNames.DrawNames(kind);
    for (int i = 0; i < TRandomNames::NameCount; ++i)
        FLabels[i]->setText(i < static_cast<int>(names.size()) ? FromAnsi(names[i]) : QString());
}

bool TRandomName::eventFilter(QObject* watched, QEvent* event) {
    // Acts on the release, and only if the pointer is still over the label, so a press can be
    // abandoned by dragging away. The event type is checked first because the cast to QMouseEvent
    // depends on it.
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* label = qobject_cast<QLabel*>(watched);
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (label && mouse->button() == Qt::LeftButton &&
            label->rect().contains(mouse->position().toPoint()) && !label->text().isEmpty()) {
            FChosen = ToAnsi(label->text());
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

std::optional<std::string> TRandomName::PickName(QWidget* owner, TNameKind kind, const TRandomNames& names) {
    TRandomName window(owner, names, kind);
    const int result = RunModal(window, owner);
    if (result != QDialog::Accepted) return std::nullopt;
    // The name is copied into the result before the local window is destroyed.
    return window.ChosenName();
}

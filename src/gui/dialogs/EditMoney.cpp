/*
 * Edits four coin counts as text, working on the caller's money only after confirmation. The
 * constructor builds the rows and fills them from a copy; Edit runs the dialog and writes the
 * parsed fields back. The field tables, the pictures and Coins share one index order, which ties
 * each row to its coin.
 */
#include "gui/dialogs/EditMoney.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "gui/common/IconList.h"
#include "gui/common/ModalRun.h"
#include "model/Items.h"

namespace {
// Fields in tag order: Edit1 platinum, Edit2 silver, Edit3 gold, Edit4 copper.
const char* const FieldNames[4] = {"Edit1", "Edit2", "Edit3", "Edit4"};
// Silver comes before gold here, as in Coins; changing the order in one place alone would label or
// store the wrong coin.
const char* const CoinLabels[4] = {"PP", "SP", "GP", "CP"};
// The coins icon in each metal's colour, in field order.
const QColor CoinColours[4] = {QColor(0x6F, 0x8F, 0xAF), QColor(0x9A, 0x9A, 0x9A), QColor(0xC8, 0x9B, 0x10),
                               QColor(0xB0, 0x64, 0x2A)};
constexpr int CoinSize = 32;

// Tints the shared icon: SourceIn replaces its colours with the fill but keeps its transparency,
// so the shape survives. A missing icon is returned as the null pixmap, because a painter cannot
// draw on one.
QPixmap CoinPicture(int field, qreal ratio) {
    QPixmap coins = ProgramIcons().Pixmap(ProgramIcons().IndexOf("coins"), CoinSize, ratio);
    if (coins.isNull()) return coins;
    QPainter painter(&coins);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRect(0, 0, CoinSize, CoinSize), CoinColours[field]);
    return coins;
}

// The pointer leads into `money` itself, so writing through it changes that object. The field must
// be 0 to 3.
int32_t* Coins(TMoney& money, int field) {
    int32_t* coins[4] = {&money.Platinum, &money.Silver, &money.Gold, &money.Copper};
    return coins[field];
}
} // namespace

TEditMoney::TEditMoney(QWidget* owner, const TMoney& money, int tag)
    : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    BuildUi();
    // Coins needs a money object it may modify, and `money` is const here, so the texts are read
    // from a copy.
    TMoney shown;
    shown.Assign(money);
    for (int i = 0; i < 4; ++i)
        FFields[i]->setText(QString::number(*Coins(shown, i)));
    // A tag outside the range picks the nearest field: -1 focuses platinum and 9 copper.
    QLineEdit* focused = FFields[std::clamp(tag, 0, 3)];
    focused->setFocus();
    focused->selectAll();
}

void TEditMoney::BuildUi() {
    setObjectName("EditMoney");
    setWindowTitle("Edit Money");
    setSizeGripEnabled(true);
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < 4; ++i) {
        auto* picture = new QLabel(this);
        picture->setObjectName(QString("Image%1").arg(i + 1));
        picture->setFixedSize(CoinSize, CoinSize);
        picture->setPixmap(CoinPicture(i, devicePixelRatioF()));
        auto* label = new QLabel(CoinLabels[i], this);
        FFields[i] = new QLineEdit(this);
        FFields[i]->setObjectName(FieldNames[i]);
        label->setBuddy(FFields[i]);
        grid->addWidget(picture, i, 0);
        grid->addWidget(label, i, 1);
        grid->addWidget(FFields[i], i, 2);
    }
    auto* ok = new QPushButton("&Ok", this);
    ok->setObjectName("Button1");
    ok->setDefault(true);
    grid->addWidget(ok, 4, 2, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

bool TEditMoney::Edit(QWidget* owner, TMoney& money, int tag) {
    TEditMoney dialog(owner, money, tag);
    if (RunModal(dialog, owner) != QDialog::Accepted) return false;
    for (int i = 0; i < 4; ++i) {
        bool number = false;
        // " 12 " gives 12, while an empty field, "1.5" or a number too large for int gives 0.
        const int value = dialog.FFields[i]->text().trimmed().toInt(&number);
        *Coins(money, i) = number ? value : 0;
    }
    return true;
}

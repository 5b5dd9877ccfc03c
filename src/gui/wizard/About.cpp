/*
 * Builds the about dialog and runs it modally. A picture and the titles share the top row, the
 * credits fill the middle and an OK button closes the dialog. The manual and the credits are files
 * under the shared data folder: the manual is only linked, while the credits are read when the
 * dialog is built. Run keeps the dialog on the stack, so it is gone when the call returns.
 */
#include "gui/wizard/About.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "engine/ProgramFolders.h"
#include "gui/common/IconList.h"
#include "gui/common/ModalRun.h"

namespace {
// A link label with a hand cursor that opens `target` with the system's default handler.
QLabel* LinkLabel(QWidget* parent, const QString& name, const QString& text, const QUrl& target) {
    // Target and text are both escaped, so a path with an ampersand or a quote cannot break the
    // markup.
    auto* label = new QLabel(
        QString("<a href=\"%1\">%2</a>").arg(target.toString().toHtmlEscaped(), text.toHtmlEscaped()),
        parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::RichText);
    label->setCursor(Qt::PointingHandCursor);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The label is not set to open links itself, which is why it emits linkActivated. As the
    // context object it also ends the connection when it is destroyed.
    QObject::connect(label, &QLabel::linkActivated, label,
                     [](const QString& link) { QDesktopServices::openUrl(QUrl(link)); });
    return label;
}

QString Attribution() {
    QFile file(QString::fromStdString((SharedDataFolder() / "icons" / "ATTRIBUTION.md").string()));
    // If the file cannot be opened, this built-in line still gives the credit.
    if (!file.open(QIODevice::ReadOnly)) return "Icons: Game Icons (https://game-icons.net), CC BY 3.0.";
    return QString::fromUtf8(file.readAll());
}
} // namespace

TAbout::TAbout(QWidget* owner) : QDialog(owner, Qt::Dialog) {
    setObjectName("About");
    setWindowTitle("About Vessmark 3.5e");
    auto* box = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* picture = new QLabel(this);
    const TIconList& icons = ProgramIcons();
    picture->setPixmap(icons.Pixmap(icons.IndexOf("dragon-head"), 64, devicePixelRatioF()));
    auto* titles = new QVBoxLayout;
    auto* title = new QLabel("Vessmark 3.5E - Character Generator", this);
    title->setObjectName("Title");
    QFont bold = title->font();
    bold.setBold(true);
    // Scaled from the inherited font instead of fixed: 10 points become 13.
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    title->setFont(bold);
    auto* version = new QLabel(QString("Version ") + VESSMARK_VERSION, this);
    version->setObjectName("Version");
    auto* about =
        new QLabel("A character creator for the 3.5 revision of the third-edition fantasy roleplaying game, "
                   "built on the d20 System Reference Document.",
                   this);
    about->setWordWrap(true);
    titles->addWidget(title);
    titles->addWidget(version);
    titles->addWidget(about);
    titles->addWidget(LinkLabel(
        this, "HelpLink", "Manual",
        QUrl::fromLocalFile(QString::fromStdString((SharedDataFolder() / "help" / "index.html").string()))));
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addLayout(titles, 1);
    box->addLayout(top);

    auto* credits = new QTextBrowser(this);
    credits->setObjectName("Attribution");
    credits->setOpenExternalLinks(true);
    // The fallback line takes the same Markdown path as the file's text.
    credits->setMarkdown(Attribution());
    credits->setMinimumHeight(160);
    box->addWidget(credits, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setText("OK");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    box->addWidget(buttons);
    setMinimumSize(420, 360);
}

void TAbout::Run(QWidget* owner) {
    TAbout about(owner);
    // Opens at the size hint, but no smaller than the minimum on either side: a hint of 500 by 300
    // gives 500 by 360.
    about.resize(about.minimumSize().expandedTo(about.sizeHint()));
    RunModal(about, owner);
}

#include "dlgAbout.h"

#include "FadeVeilVersion.h"
#include "SystemColors.h"
#include "ui_dlgAbout.h"

#include <QFontDatabase>
#include <QScreen>

namespace {

// The Windows font names map to the IPA families here, unless the host has mapped them already.
QFont FontOf(const QString& family, const QString& stand_in, double points, bool bold, bool italic) {
    if (!QFontDatabase::hasFamily(family) && QFont::substitutes(family).isEmpty())
        QFont::insertSubstitution(family, stand_in);
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void Paint(QWidget* label, const QColor& color) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

}  // namespace

dlgAbout::dlgAbout(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::dlgAbout>()) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(size());
    setWindowIcon(QIcon());
    setWindowTitle(fadeveil::ControlTitle + QStringLiteral("のﾊﾞｰｼﾞｮﾝ情報"));

    const QFont title = FontOf(QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("IPAexMincho"), 11.25, true, true);
    const QString titleText = fadeveil::ControlTitle + QStringLiteral(" Control");
    for (QLabel* label : {ui->lblTitle_0, ui->lblTitle_1}) {
        label->setFont(title);
        label->setText(titleText);
    }
    Paint(ui->lblTitle_0, QColor(0x40, 0x40, 0x40));
    Paint(ui->lblTitle_1, Qt::white);
    ui->lblTitle_1->raise();  // white over dark grey: an embossed title

    const QColor shadow = fadeveil::SystemColor(fadeveil::Color3DDarkShadow);
    ui->lblVersion->setFont(FontOf(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAexGothic"), 9, true, false));
    ui->lblVersion->setText(QStringLiteral("Version %1.%2    build %3")
                                .arg(fadeveil::VersionMajor)
                                .arg(fadeveil::VersionMinor)
                                .arg(fadeveil::VersionRevision));
    Paint(ui->lblVersion, shadow);
    ui->lblDescription_1->setFont(FontOf(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAexGothic"), 9, false, true));
    Paint(ui->lblDescription_1, shadow);

    // OK is both the default and the cancel button: Enter and Esc close the box. The box takes the host's window
    // keys by the mark its form carries (windowKeys: it holds no work).
    connect(ui->cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

dlgAbout::~dlgAbout() = default;

void dlgAbout::showEvent(QShowEvent* event) {
    if (const QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}

/*
 * Gathers facts about the program, the operating system and the attached screens into one block of
 * text, and shows it in a small read-only dialog. The dialog asks for the text once, in its
 * constructor, so a screen plugged in while it is open does not appear until a new dialog is made.
 */
#include "SystemInformation.h"

#include "ProgramFolders.h"
#include "ProgramVersion.h"
#include "WindowKeys.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLocale>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSysInfo>
#include <QVBoxLayout>

QString SystemInformationText() {
    QStringList lines;
    lines << QStringLiteral("プログラム: Kestrune ") + ProgramVersionText();
    lines << QStringLiteral("プログラムフォルダ: ") + ProgramFolder;
    lines << QStringLiteral("OS: ") + QSysInfo::prettyProductName();
    lines << QStringLiteral("カーネル: ") + QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion();
    lines << QStringLiteral("CPU: ") + QSysInfo::currentCpuArchitecture();
    lines << QStringLiteral("コンピュータ名: ") + QSysInfo::machineHostName();
    lines << QStringLiteral("言語: ") + QLocale::system().name();
    lines << QStringLiteral("Qt: ") + QString::fromLatin1(qVersion());
    lines << QStringLiteral("画面の種類: ") + QGuiApplication::platformName();
    const auto screens = QGuiApplication::screens();
    for (int i = 0; i < screens.size(); ++i) {
        const QScreen* s = screens.at(i);
        // Each arg() fills the lowest-numbered marker still left, so the five calls must stay in
        // the order of %1 to %5. The index is shifted by one for display: screen 0 is listed as
        // 画面1. The rounding turns a logical density such as 95.6 into 96.
        lines << QStringLiteral("画面%1: %2 x %3 ピクセル, %4 dpi, %5 ビット色")
                     .arg(i + 1)
                     .arg(s->size().width())
                     .arg(s->size().height())
                     .arg(qRound(s->logicalDotsPerInch()))
                     .arg(s->depth());
    }
    return lines.join(u'\n');
}

SystemInformationDialog::SystemInformationDialog(QWidget* parent) : QDialog(parent) {
    MarkProgramWindow(this, WindowHolds::NoWork);
    setWindowTitle(QStringLiteral("ｼｽﾃﾑ情報"));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QPlainTextEdit(SystemInformationText(), this);
    text->setObjectName(QStringLiteral("txtSystemInformation"));
    text->setReadOnly(true);
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    resize(520, 300);
}

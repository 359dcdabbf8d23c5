/*
 * Wires the dialog's buttons so that it stays open between runs: printer and preview end in the
 * same method, which reads the chosen year afresh at each click. The window position is restored
 * on construction and saved on destruction under one shared name.
 */
#include "frm雨量Print.h"

#include "CtrlSub02.h"
#include "DataHorizon.h"
#include "ModalChild.h"
#include "Permeate.h"
#include "PrintHourglass.h"
#include "RainfallRecords.h"
#include "RainfallYearPrint.h"
#include "RegSub01.h"
#include "WindowKeys.h"
#include "ui_frm雨量Print.h"

namespace {
const QString PositionName = QStringLiteral("frm雨量Print");
}

frm雨量Print::frm雨量Print(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::frm雨量Print>()) {
    MarkProgramWindow(this);
    m_ui->setupUi(this);
    // Has to follow setupUi, which gives the window the size that is fixed here.
    setFixedSize(size());
    CreatePermeate(this);
    RestoreFormPosition(this, PositionName);
    FillYearCombo(m_ui->cbo年, true, LastDataYear);

    connect(m_ui->cmdPrint, &QPushButton::clicked, this, [this] { RunRainfallYearPrint(OutTypePrinter); });
    connect(m_ui->cmdPreview, &QPushButton::clicked, this,
            [this] { RunDimmedPreview(this, [this] { RunRainfallYearPrint(OutTypeDocument); }); });
    // Hides without destroying, so pbRetuen can still be read afterwards; the position is saved
    // later, in the destructor.
    connect(m_ui->cmdCancel, &QPushButton::clicked, this, [this] {
        pbRetuen = 0;
        hide();
    });
}

frm雨量Print::~frm雨量Print() { SaveFormPosition(this, PositionName); }

void frm雨量Print::SetID() {
    m_ui->lbl観測地域->setText(CurrentRainfallStation.Head.観測場所名);
    m_ui->lblNo->setText(QString::number(CurrentRainfallStation.Head.観測ID));
}

void frm雨量Print::RunRainfallYearPrint(int32_t outType) {
    PrintRainfallYear(RainfallYearPrintJob(outType, m_ui->cbo年->currentText()));
    PrintHourglassOff();
}

/*
 * Runs a fixed-size dialog whose two buttons only record the answer in pbRetuen and hide it, so
 * the caller can still read the answer and the controls until it destroys the dialog.
 */
#include "frm雨量Detail.h"

#include "RegSub01.h"
#include "WindowKeys.h"
#include "ui_frm雨量Detail.h"

namespace {
const QString PositionName = QStringLiteral("frm雨量Detail");
}

frm雨量Detail::frm雨量Detail(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::frm雨量Detail>()) {
    MarkProgramWindow(this);
    m_ui->setupUi(this);
    setFixedSize(size());
    RestoreFormPosition(this, PositionName);
    connect(m_ui->cmdOK, &QPushButton::clicked, this, [this] {
        pbRetuen = 1;
        hide();
    });
    connect(m_ui->cmdCancel, &QPushButton::clicked, this, [this] {
        pbRetuen = 0;
        hide();
    });
}

frm雨量Detail::~frm雨量Detail() { SaveFormPosition(this, PositionName); }

/*
 * Builds the inclinometer's header dialog in order: create the controls, attach them, then fill
 * the station combo.
 */
#include "frm傾斜Detail.h"

#include "ui_frm傾斜Detail.h"

frm傾斜Detail::frm傾斜Detail(QWidget* parent)
    : SurveyDetailDialog(QStringLiteral("frm傾斜Detail"), parent), m_ui(std::make_unique<Ui::frm傾斜Detail>())
{
    m_ui->setupUi(this);
    attach(DetailControlsOf(*m_ui));
    FillTiltRainStationCombo();
}

frm傾斜Detail::~frm傾斜Detail() = default;

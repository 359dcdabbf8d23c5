/*
 * Builds the strain gauge's header dialog in order: create the controls, attach them, then fill
 * the station combo.
 */
#include "frm歪Detail.h"

#include "ui_frm歪Detail.h"

frm歪Detail::frm歪Detail(QWidget* parent)
    : SurveyDetailDialog(QStringLiteral("frm歪Detail"), parent), m_ui(std::make_unique<Ui::frm歪Detail>())
{
    m_ui->setupUi(this);
    attach(DetailControlsOf(*m_ui));
    FillStrainRainStationCombo();
}

frm歪Detail::~frm歪Detail() = default;

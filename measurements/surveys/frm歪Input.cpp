/*
 * Builds the strain gauge's survey window and passes the base its controls, the import item
 * included.
 */
#include "frm歪Input.h"

#include "SurveyRecords.h"
#include "ui_frm歪Input.h"

frm歪Input::frm歪Input(QWidget* parent)
    : SurveyWindow(StrainGaugeKind, QStringLiteral("frm歪Input"), parent), m_ui(std::make_unique<Ui::frm歪Input>())
{
    m_ui->setupUi(this);
    attach(SurveyControlsOf(*m_ui, m_ui->grid歪試験, m_ui->mnuImport));
}

frm歪Input::~frm歪Input() = default;

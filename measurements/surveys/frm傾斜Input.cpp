/*
 * Builds the inclinometer's survey window and passes the base its controls, with null for the
 * import item.
 */
#include "frm傾斜Input.h"

#include "SurveyRecords.h"
#include "ui_frm傾斜Input.h"

frm傾斜Input::frm傾斜Input(QWidget* parent)
    : SurveyWindow(InclinometerKind, QStringLiteral("frm傾斜Input"), parent), m_ui(std::make_unique<Ui::frm傾斜Input>())
{
    m_ui->setupUi(this);
    attach(SurveyControlsOf(*m_ui, m_ui->grid傾斜試験, nullptr));
}

frm傾斜Input::~frm傾斜Input() = default;

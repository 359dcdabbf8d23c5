/*
 * Ties the shared site list to the strain gauge: runSurveyWindow gets a new frm歪Input and
 * OpenSaveStrainSurvey, the procedure that loads and saves by mode.
 */
#include "frm歪List.h"

#include "SurveyProcedures.h"
#include "SurveyRecords.h"
#include "frm歪Input.h"
#include "ui_frm歪List.h"

frm歪List::frm歪List(QWidget* parent)
    : SiteListWindow(StrainGaugeKind, QStringLiteral("frm歪List"), QStringLiteral("歪一覧"), parent),
      m_ui(std::make_unique<Ui::frm歪List>())
{
    m_ui->setupUi(this);
    attach(SiteListControlsOf(*m_ui));
}

frm歪List::~frm歪List() = default;

void frm歪List::OpenStrainSurvey() { runSurveyWindow(std::make_unique<frm歪Input>(this), OpenSaveStrainSurvey); }

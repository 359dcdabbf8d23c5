/*
 * Ties the shared site list to the inclinometer: runSurveyWindow gets a new frm傾斜Input and
 * OpenSaveTiltSurvey, the procedure that loads and saves by mode.
 */
#include "frm傾斜List.h"

#include "SurveyProcedures.h"
#include "SurveyRecords.h"
#include "frm傾斜Input.h"
#include "ui_frm傾斜List.h"

frm傾斜List::frm傾斜List(QWidget* parent)
    : SiteListWindow(InclinometerKind, QStringLiteral("frm傾斜List"), QStringLiteral("傾斜一覧"), parent),
      m_ui(std::make_unique<Ui::frm傾斜List>())
{
    m_ui->setupUi(this);
    attach(SiteListControlsOf(*m_ui));
}

frm傾斜List::~frm傾斜List() = default;

void frm傾斜List::OpenTiltSurvey() { runSurveyWindow(std::make_unique<frm傾斜Input>(this), OpenSaveTiltSurvey); }

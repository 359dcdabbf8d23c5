#pragma once
// A survey in memory, a survey-window stand-in, a temporary settings store and a scripted modal
// run for the entry-window tests.

#include "DigitSettingsGuard.h"
#include "FlexGrid.h"
#include "InitializeKR.h"
#include "ModalChild.h"
#include "OpenSurveyState.h"
#include "Recalculation.h"
#include "ReferenceChoice.h"
#include "ValueMarkers.h"

#include <QDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>

// A survey whose measurements have the given numbers of depth rows (depth 0.5 i) with simple
// readings, recomputed as after a load; measurement k is dated day k at 9:30.
inline SurveyRecord SurveyWithRows(int32_t kind, std::initializer_list<int> rowCounts)
{
    SurveyRecord survey;
    InitSurveyRecord(survey);
    survey.Kind = kind;
    int k = 0;
    for (int count : rowCounts) {
        ++k;
        MeasurementRecord m;
        InitMeasurementRecord(m);
        m.測定日時 = 38443.0 + k + 9.5 / 24;
        m.測定者 = QStringLiteral("測定者%1").arg(k);
        m.初期値測定日時 = ReferenceFirst;
        for (int i = 1; i <= count; ++i) {
            DepthRow row;
            InitDepthRow(row);
            row.№ = int16_t(i);
            row.深度 = 0.5 * i;
            row.指示値X1 = 10 * k + i;
            row.指示値X2 = -(10 * k + i) + 2;
            row.指示値Y1 = k;
            row.指示値Y2 = -k;
            if (kind == StrainGaugeKind) row.指示値Y1 = row.指示値Y2 = MissingValue;
            m.Rows.Append(row);
        }
        survey.MeasurementList.Append(m);
    }
    RecalcAllMeasurements(survey);
    return survey;
}

// The names and the list that the entry window reads from and refills in its survey window.
class SurveyWindowStandIn : public QWidget {
public:
    explicit SurveyWindowStandIn(int32_t kind)
    {
        m_name.setObjectName(QStringLiteral("txt調査名称"));
        m_name.setText(QStringLiteral("地すべり観測"));
        m_point.setObjectName(QStringLiteral("txt測点名"));
        m_point.setText(QStringLiteral("BV-1"));
        list.setObjectName(kind == StrainGaugeKind ? QStringLiteral("grid歪試験") : QStringLiteral("grid傾斜試験"));
        for (QWidget* w : std::initializer_list<QWidget*>{&m_name, &m_point, &list}) w->setParent(this);
        list.setRows(CurrentSurvey.MeasurementList.UpperBound() + 1);
    }
    FlexGrid list;

private:
    QLineEdit m_name;
    QLineEdit m_point;
};

// Answers every modal child by the script given, instead of a modal loop.
class ScriptedChildren {
public:
    explicit ScriptedChildren(std::function<void(QDialog*)> script) : m_script(std::move(script))
    {
        SetModalChildRunner([this](QWidget*, QDialog* child) { m_script(child); });
    }
    ~ScriptedChildren() { SetModalChildRunner({}); }

private:
    std::function<void(QDialog*)> m_script;
};

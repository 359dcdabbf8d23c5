/*
 * Fills the reference combo and converts between its selection and the reference code. The three
 * fixed items stand at the positions equal to their codes 0, 1 and 2, so the index serves as the
 * code; a later item is matched and read back through its date text. The combo must be filled
 * before a code is shown in it.
 */
#include "ReferenceCombo.h"

#include "OpenSurveyState.h"
#include "ReferenceChoice.h"
#include "StringSub01.h"
#include "ValueMarkers.h"

#include <QComboBox>
#include <cmath>

namespace {

constexpr int kFirstDateItem = 3;  // items 0 to 2 are the three fixed choices
constexpr int32_t kDateCode = -17;  // "yyyy/mm/dd"
constexpr int32_t kTimeCode = -13;  // "hh:mm"

QString ReferenceItemText(double date) {
    // A measurement without a date still gets an item, an empty one, so measurement n stays at
    // item n + 2.
    if (IsMissing(date)) return QString();
    QString text = FormatByCode(FormatValue::date(date), kDateCode);
    if (date != std::floor(date)) text += u' ' + FormatByCode(FormatValue::date(date), kTimeCode);
    return text;
}

}  // namespace

void FillReferenceCombo(const SurveyRecord& survey, int32_t kind, QComboBox* combo) {
    combo->clear();
    combo->addItem(QStringLiteral("初回測定日"));
    combo->addItem(QStringLiteral("前回測定日"));
    combo->addItem(QStringLiteral("入力"));
    if (kind != InclinometerKind && kind != StrainGaugeKind) return;
    for (const MeasurementRecord& measurement : survey.MeasurementList.Entries())
        combo->addItem(ReferenceItemText(measurement.測定日時));
}

void FillReferenceCombo(int32_t kind, QComboBox* combo) { FillReferenceCombo(CurrentSurvey, kind, combo); }

void BindReferenceCombo(int32_t mode, QComboBox* combo, double& code) {
    if (mode == 1) {
        const double wholeDays = std::floor(code);
        if (wholeDays == ReferenceFirst || wholeDays == ReferencePrevious || wholeDays == ReferenceTyped) {
            combo->setCurrentIndex(int(wholeDays));
            return;
        }
        // The first item stays selected when no date matches, in line with
        // FindReferenceMeasurement, which then answers 1.
        combo->setCurrentIndex(0);
        for (int i = kFirstDateItem; i < combo->count(); ++i) {
            if (SameDateTime(TextToDate(combo->itemText(i)), code)) {
                combo->setCurrentIndex(i);
                return;
            }
        }
        return;
    }
    const int selected = combo->currentIndex();
    if (selected >= 0 && selected < kFirstDateItem)
        code = selected;
    else
        code = TextToDate(combo->currentText());
}

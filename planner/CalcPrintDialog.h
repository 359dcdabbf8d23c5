#pragma once
// What the two measurement-table print dialogs share: the survey name, the measurement list with
// its ticks and the On, Off and all buttons, the print, preview, PDF, save and cancel buttons,
// and the output run around the wait message. Each dialog adds its kind's table and settings.

#include "CalcSheetPrinting.h"

#include <QDialog>
#include <cstdint>
#include <vector>

class CheckListView;
class QAbstractButton;
class QLineEdit;

class CalcPrintDialog : public QDialog {
public:
    // Saves the window position under the dialog's name.
    ~CalcPrintDialog() override;

    // 0 after Cancel (the survey window does not act on it).
    int32_t pbRetuen = 0;

    // Ticks every measurement.
    void cmdAll測定日_Click();
    // 2 ticks every item; 1 ticks the selected items; 0 clears the selected items' ticks.
    void MarkMeasurementItems(int16_t mode);
    // The measurements ticked in the list, 1-based, in list order.
    std::vector<int> TickedMeasurements() const;
    // What a run of the output type prints: the job's fields, rows per page, form and drawer.
    virtual CalcSheetRun describeRun(int32_t outType) const = 0;

protected:
    // The shared controls of a dialog's form.
    struct Controls {
        QLineEdit* surveyName = nullptr;
        CheckListView* list = nullptr;
        QAbstractButton* save = nullptr;
        QAbstractButton* selOn = nullptr;
        QAbstractButton* selOff = nullptr;
        QAbstractButton* all = nullptr;
        QAbstractButton* print = nullptr;
        QAbstractButton* preview = nullptr;
        QAbstractButton* pdf = nullptr;
        QAbstractButton* cancel = nullptr;
    };

    // kind: 1 inclinometer, 2 strain gauge (the survey kind Save writes).
    CalcPrintDialog(QWidget* parent, int32_t kind, const QString& formName);
    // Restores the position, shows the survey name, fills and ticks the list, wires the buttons.
    void setUpCommon(const Controls& controls);

    // One output run with the wait message shown; true when it failed.
    bool runOutput(int32_t outType);

    void resizeEvent(QResizeEvent* event) override;

private:
    void fillList();
    void preview();
    void exportPdf();
    void save();

    Controls m_controls;
    int32_t m_kind;
    QString m_formName;
};

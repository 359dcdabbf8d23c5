#pragma once
// The annual table dialog "雨量年表入力": one station's daily rainfall of one year as 31 days
// by 12 months with their totals, typed month by month. It works on the working list only;
// the entry window decides what is stored.

#include "RainfallYearCursor.h"
#include "RainfallYearTable.h"

#include <QDialog>

#include <cstdint>
#include <memory>

namespace Ui {
class frm雨量InputList;
}

class frm雨量InputList : public QDialog {
public:
    explicit frm雨量InputList(QWidget* parent = nullptr);
    ~frm雨量InputList() override;

    int pbRetuen = 0;         // 1 after "ＯＫ", 0 after "キャンセル"
    int16_t pbModify = 0;     // -1 once an edit changed a cell's value
    double bakData = 0;       // the value of the cell whose editing started
    int16_t pbCurrentYear = 0;  // the year shown

    // Shows the working list's values of pbCurrentYear.
    void SetGridData();
    // Rebuilds the working list from the table, keeping the other years.
    void GetGridData();

    const Ui::frm雨量InputList& ui() const { return *m_ui; }
    const RainfallYearTable& table() const { return m_table; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetupRainfallYearGrid();
    void showCells();
    void yearChosen();
    void typed(int row, int col, const QString& text);
    void commitOpenEditor();
    void onCurrentCellMoved();
    void step(YearTableStep by);
    void openEditorSoon();
    void openEditorIfDue();

    std::unique_ptr<Ui::frm雨量InputList> m_ui;
    RainfallYearTable m_table;
    bool m_rebuilding = false;  // the grid is being filled: an editor it closes stores nothing
};

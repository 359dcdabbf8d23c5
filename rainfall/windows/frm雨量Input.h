#pragma once
// The rainfall work place "雨量入力": a station list (pick, create, delete a rain-gauge station)
// and, for one station, the entry of its days in a grid, with the header dialog, the annual
// table and the print dialog of the annual sheet.

#include <QDialog>

#include <cstdint>
#include <memory>

class FlexGrid;

namespace Ui {
class frm雨量Input;
}

class frm雨量Input : public QDialog {
public:
    explicit frm雨量Input(QWidget* parent = nullptr);
    ~frm雨量Input() override;

    // 0 after "閉じる".
    int pbRetuen = 0;

    // 0 the station list, 1 the entry of one station.
    int mode() const { return m_mode; }
    const Ui::frm雨量Input& ui() const { return *m_ui; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setUpGrids();
    void connectCommands();
    void connectDayGrid();

    void SetRainfallInputMode(int mode);
    void RefreshRainfallStationList(int mode);
    void EnterRainfallDataMode();
    // 0 fills the entry from the current station just read from the file; 1 stores the entry
    // into the station loaded into it and answers whether the file took it.
    bool LoadSaveRainfallEntry(int mode);
    void layOut();

    int32_t stationOfListRow() const;
    void listRowChosen();
    void inputStation();
    void newStation();
    void deleteStation();
    void acceptEntry();
    void cancelEntry();
    void openDetail();
    void openYearTable();
    void printYearSheet();

    void dayCellMoved();
    void openEditorSoon();
    void openEditorIfDue();
    void startDayEdit(int row, int col, bool* cancel);
    void showDatePicker();
    void hideDatePicker();
    void datePickerKey(int key, bool* handled);
    void dayEditorEnter();

    std::unique_ptr<Ui::frm雨量Input> m_ui;
    int m_mode = 0;
    int32_t m_entryStationNo = 0;  // the station whose days the entry controls hold
    bool m_refreshingList = false;
    bool m_listUnreadable = false;  // the file's station list could not be read: nothing is offered
};

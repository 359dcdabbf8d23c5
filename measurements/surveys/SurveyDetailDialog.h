#pragma once
// The survey header dialog of either instrument kind (frm傾斜Detail, frm歪Detail): names, place,
// person, rain-gauge station, elevations, period, drilled depth and the largest change. Its
// binder fills it and reads it back; it only sets the survey's modified flag on OK.

#include <QDialog>
#include <cstdint>

class DatePicker;
class DropList;
class FormattedNumberBox;
class KeyedStatusBar;
class QAbstractButton;
class QAction;
class QLineEdit;

// The controls of one header dialog, as its form names them.
struct SurveyDetailControls {
    QLineEdit* txt調査名称 = nullptr;
    QLineEdit* txt測点名 = nullptr;
    QLineEdit* txt担当者 = nullptr;
    QLineEdit* txt調査場所 = nullptr;
    DropList* cbo雨量観測所 = nullptr;
    FormattedNumberBox* txt地盤標高 = nullptr;
    FormattedNumberBox* txt孔口標高 = nullptr;
    FormattedNumberBox* txt孔口高さ = nullptr;
    DatePicker* date測定開始日 = nullptr;
    DatePicker* date測定終了日 = nullptr;
    FormattedNumberBox* txt削孔深度 = nullptr;
    FormattedNumberBox* txt変動量最大値 = nullptr;
    QAbstractButton* cmdOK = nullptr;
    QAbstractButton* cmdCancel = nullptr;
    KeyedStatusBar* sbStatusBar = nullptr;
    QAction* mnuClose = nullptr;
};

template <typename Ui>
SurveyDetailControls DetailControlsOf(Ui& ui)
{
    return {ui.txt調査名称, ui.txt測点名,     ui.txt担当者,     ui.txt調査場所,     ui.cbo雨量観測所, ui.txt地盤標高,
            ui.txt孔口標高, ui.txt孔口高さ, ui.date測定開始日, ui.date測定終了日, ui.txt削孔深度,     ui.txt変動量最大値,
            ui.cmdOK,       ui.cmdCancel,    ui.sbStatusBar,    ui.mnuClose};
}

class SurveyDetailDialog : public QDialog {
public:
    ~SurveyDetailDialog() override;

    // 1 after OK, 0 after Cancel, 閉じる or the close box.
    int32_t pbRetuen = 0;

    const SurveyDetailControls& controls() const { return m_controls; }

    // The elevation rule for the box the focus left (ground, hole mouth or height).
    void elevationLeft(FormattedNumberBox* box);

protected:
    SurveyDetailDialog(const QString& positionKey, QWidget* parent);
    // Call once after the form's set-up: fills the station choice and connects the commands.
    void attach(const SurveyDetailControls& controls);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // One item per station of the rainfall file, in key order, none chosen. Without a rainfall
    // file the choice stays empty and disabled, and the binder keeps the stored station.
    void fillStations();

private:
    QString m_positionKey;
    SurveyDetailControls m_controls;
};

#pragma once
// The survey header dialog of the borehole inclinometer ("傾斜計詳細").

#include "SurveyDetailDialog.h"

#include <memory>

namespace Ui {
class frm傾斜Detail;
}

class frm傾斜Detail : public SurveyDetailDialog {
public:
    explicit frm傾斜Detail(QWidget* parent = nullptr);
    ~frm傾斜Detail() override;

    const Ui::frm傾斜Detail& ui() const { return *m_ui; }

private:
    void FillTiltRainStationCombo() { fillStations(); }

    std::unique_ptr<Ui::frm傾斜Detail> m_ui;
};

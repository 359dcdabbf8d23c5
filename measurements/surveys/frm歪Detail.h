#pragma once
// The survey header dialog of the pipe strain gauge ("パイプ歪計詳細").

#include "SurveyDetailDialog.h"

#include <memory>

namespace Ui {
class frm歪Detail;
}

class frm歪Detail : public SurveyDetailDialog {
public:
    explicit frm歪Detail(QWidget* parent = nullptr);
    ~frm歪Detail() override;

    const Ui::frm歪Detail& ui() const { return *m_ui; }

private:
    void FillStrainRainStationCombo() { fillStations(); }

    std::unique_ptr<Ui::frm歪Detail> m_ui;
};

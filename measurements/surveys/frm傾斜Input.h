#pragma once
// The survey window of the borehole inclinometer ("傾斜計測定一覧表").

#include "SurveyWindow.h"

#include <memory>

namespace Ui {
class frm傾斜Input;
}

class frm傾斜Input : public SurveyWindow {
public:
    explicit frm傾斜Input(QWidget* parent = nullptr);
    ~frm傾斜Input() override;

    const Ui::frm傾斜Input& ui() const { return *m_ui; }

private:
    std::unique_ptr<Ui::frm傾斜Input> m_ui;
};

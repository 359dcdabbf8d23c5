#pragma once
// The survey window of the pipe strain gauge ("パイプ歪計測定一覧表").

#include "SurveyWindow.h"

#include <memory>

namespace Ui {
class frm歪Input;
}

class frm歪Input : public SurveyWindow {
public:
    explicit frm歪Input(QWidget* parent = nullptr);
    ~frm歪Input() override;

    const Ui::frm歪Input& ui() const { return *m_ui; }

private:
    std::unique_ptr<Ui::frm歪Input> m_ui;
};

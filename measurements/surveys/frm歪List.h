#pragma once
// The site list of the pipe strain gauge ("パイプ歪計調査一覧表").

#include "SiteListWindow.h"

#include <memory>

namespace Ui {
class frm歪List;
}

class frm歪List : public SiteListWindow {
public:
    explicit frm歪List(QWidget* parent = nullptr);
    ~frm歪List() override;

    const Ui::frm歪List& ui() const { return *m_ui; }

protected:
    void openKindSurvey() override { OpenStrainSurvey(); }

private:
    void OpenStrainSurvey();

    std::unique_ptr<Ui::frm歪List> m_ui;
};

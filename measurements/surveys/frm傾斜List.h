/*
 * Adapts the shared site list to the inclinometer by overriding the hook that opens a survey.
 */
#pragma once
// The site list of the borehole inclinometer ("傾斜計調査一覧表").

#include "SiteListWindow.h"

#include <memory>

namespace Ui {
class frm傾斜List;
}

class frm傾斜List : public SiteListWindow {
public:
    explicit frm傾斜List(QWidget* parent = nullptr);
    // Defined in the .cpp, because unique_ptr needs the complete Ui class to delete it.
    ~frm傾斜List() override;

    const Ui::frm傾斜List& ui() const { return *m_ui; }

protected:
    void openKindSurvey() override { OpenTiltSurvey(); }

private:
    void OpenTiltSurvey();

    std::unique_ptr<Ui::frm傾斜List> m_ui;
};

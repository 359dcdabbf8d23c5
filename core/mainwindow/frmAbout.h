#pragma once
// The About box "ﾊﾞｰｼﾞｮﾝ情報 Kestrune".

#include <QDialog>
#include <memory>

namespace Ui {
class frmAbout;
}

class frmAbout : public QDialog {
public:
    explicit frmAbout(QWidget* parent = nullptr);
    ~frmAbout() override;

    // Shows the system report (not modal; the About box does not wait for it). When it cannot
    // be shown: "現時点ではｼｽﾃﾑ情報を使用できません".
    void StartSysInfo();

    const Ui::frmAbout& ui() const { return *m_ui; }

private:
    std::unique_ptr<Ui::frmAbout> m_ui;
};

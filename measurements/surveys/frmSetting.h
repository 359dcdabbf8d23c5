#pragma once
// The digit settings dialog "設定": decimals of typed readings and of computed values, and
// whether computed values are rounded at every step. OK stores them at once.

#include <QDialog>
#include <memory>

namespace Ui {
class frmSetting;
}

class frmSetting : public QDialog {
public:
    explicit frmSetting(QWidget* parent = nullptr);
    ~frmSetting() override;

    const Ui::frmSetting& ui() const { return *m_ui; }

private:
    // The settings from the boxes and options, written to the settings store; then hidden.
    void accept() override;

    std::unique_ptr<Ui::frmSetting> m_ui;
};

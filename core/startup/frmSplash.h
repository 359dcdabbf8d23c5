#pragma once
// The splash window shown while the program starts.

#include <QWidget>
#include <memory>

namespace Ui {
class frmSplash;
}

class frmSplash : public QWidget {
public:
    explicit frmSplash(QWidget* parent = nullptr);
    ~frmSplash() override;

    const Ui::frmSplash& ui() const { return *m_ui; }

private:
    std::unique_ptr<Ui::frmSplash> m_ui;
};

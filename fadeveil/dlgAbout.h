#pragma once
// The control's About box: icon, embossed title, version and the maker's line.

#include <QDialog>
#include <memory>

namespace Ui {
class dlgAbout;
}

class dlgAbout : public QDialog {
    Q_OBJECT
public:
    explicit dlgAbout(QWidget* parent = nullptr);
    ~dlgAbout() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::dlgAbout> ui;
};

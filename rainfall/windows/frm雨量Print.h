#pragma once
// The print dialog "雨量印刷" of the annual rainfall sheet: the year to print, then the printer
// or a preview in the report viewer, as often as the user likes.

#include <QDialog>

#include <memory>

namespace Ui {
class frm雨量Print;
}

class frm雨量Print : public QDialog {
public:
    explicit frm雨量Print(QWidget* parent = nullptr);
    ~frm雨量Print() override;

    // 0 after "キャンセル".
    int pbRetuen = 0;

    // Shows the current station's place name and key.
    void SetID();

    const Ui::frm雨量Print& ui() const { return *m_ui; }

private:
    void RunRainfallYearPrint(int32_t outType);

    std::unique_ptr<Ui::frm雨量Print> m_ui;
};

#pragma once
// The station header dialog "雨量詳細": the station number, place, water system and river of
// the station being entered.

#include <QDialog>

#include <memory>

namespace Ui {
class frm雨量Detail;
}

class frm雨量Detail : public QDialog {
public:
    explicit frm雨量Detail(QWidget* parent = nullptr);
    ~frm雨量Detail() override;

    // 1 after "ＯＫ", 0 after "キャンセル".
    int pbRetuen = 0;

    const Ui::frm雨量Detail& ui() const { return *m_ui; }

private:
    std::unique_ptr<Ui::frm雨量Detail> m_ui;
};

#pragma once
// The depth-column dialog "深度作成": drilled depth, start depth and interval, two decimals each.

#include <QDialog>
#include <cstdint>

class NumberBox;

class frmCreateDepth : public QDialog {
public:
    explicit frmCreateDepth(QWidget* parent = nullptr);

    // 1 after OK, 0 after Cancel or the frame's close.
    int32_t pbRetuen = 0;
    // Each box shows two decimals and keeps to its range: left, or given a value, it shows the
    // number it gives (NumberBox).
    NumberBox* txt削孔深度 = nullptr;     // 0 to 9999
    NumberBox* txt測定開始深度 = nullptr;  // 0 to 9999
    NumberBox* txt測定間隔 = nullptr;     // 0.01 to 100
};

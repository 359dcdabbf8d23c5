#pragma once
// The series-style grid "データライン": the line and mark styles of one graph sheet, one row per
// measurement or one row per depth and component, edited in the grid with a floating line-type
// list, a floating mark list, and colour buttons or, by keys, a floating colour list.
// BindSeriesStyles fills it and reads it back.

#include <QDialog>
#include <cstdint>
#include <memory>

namespace Ui {
class frmDataLine;
}

class frmDataLine : public QDialog {
public:
    // Loads the window: position, the two floating lists and the nine grid columns.
    explicit frmDataLine(QWidget* parent = nullptr);
    // Saves the window position.
    ~frmDataLine() override;

    // 1 after OK, 0 after Cancel or the close box.
    int32_t pbRetuen = 0;

    // Writes the open floating editor's choice into the cell it edits.
    void CommitStyleEditor();
    // The colour picker for the current cell, opened at the cell's lower right corner.
    void PickStyleColor();
    // The colour list dropped down over the current colour cell (the keyboard's way to its colour): a colour
    // chosen colours the cell, "その他の色…" opens the colour picker, and the grid has the focus again however the
    // list closes.
    void OpenStyleColorList();

    Ui::frmDataLine& ui() const { return *m_ui; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setUpGrid();
    void connectEditors();
    void onCellMoved(int row, int col);
    void onStartEdit(int row, int col, bool* cancel);
    void closeColorList();

    std::unique_ptr<Ui::frmDataLine> m_ui;
    int m_editRow = 0;          // the cell a floating editor works on
    int m_editCol = 0;
    int m_colorRow = 0;         // the cell the colour list colours
    int m_colorCol = 0;
};

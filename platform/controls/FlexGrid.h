#pragma once
// The grid of the list and entry windows. Row 0 is the fixed title row and counts in the
// row numbering (data rows are 1 to rows() - 1); it is drawn as the table's column header, so
// it stays in place while the data rows scroll. Geometry is given in twips.

#include <QColor>
#include <QPixmap>
#include <QTableWidget>

#include "Twips.h"

class TypedNumberCheck;

class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);

    // Size. rows() counts the title row; a grid always keeps it.
    int rows() const { return rowCount() + 1; }
    void setRows(int rows);
    int cols() const { return columnCount(); }
    void setCols(int cols);
    int fixedCols() const { return m_fixedCols; }
    void setFixedCols(int cols);

    // Current cell. Row 0 may be current (no data cell is then selected). A data cell made current is scrolled
    // into view while the grid shows, rows just added included.
    int row() const { return m_row; }
    void setRow(int row);
    int col() const { return m_col; }
    void setCol(int col);
    void setCurrent(int row, int col);
    int topRow() const;
    void setTopRow(int row);
    // The first column shown at the left edge.
    int leftCol() const;
    void setLeftCol(int col);

    // Cell texts; (row, col) outside the grid reads as the empty text and ignores writes.
    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    QString text() const { return textMatrix(m_row, m_col); }
    void setText(const QString& text) { setTextMatrix(m_row, m_col, text); }
    void clearCells(); // every text, picture and colour, titles included

    bool rowIsVisible(int row) const;
    bool colIsVisible(int col) const;
    // A data cell shows in the grid's window at all, or whole.
    bool cellIsVisible(int row, int col) const { return rowIsVisible(row) && colIsVisible(col); }
    bool cellIsWhollyVisible(int row, int col) const;
    // Scrolls the least that brings a data cell wholly into view (as much of it as the window holds).
    void showCell(int row, int col);

    // The current cell's rectangle in this widget's coordinates, in pixels and in twips.
    QRect currentCellRect() const;
    double cellLeft() const;
    double cellTop() const;
    double cellWidth() const;
    double cellHeight() const;
    // Left edge and width of any cell, twips.
    double cellLeft(int row, int col) const;
    double cellWidth(int row, int col) const;

    // Under the mouse: 0 for the title row, -1 when over no cell.
    int mouseRow() const { return m_mouseRow; }
    int mouseCol() const { return m_mouseCol; }
    // The last mouse position over the cells, twips in this widget's coordinates.
    double mouseX() const { return PixelsToTwipsX(m_mousePos.x()); }
    double mouseY() const { return PixelsToTwipsY(m_mousePos.y()); }

    // Per-cell pictures with the key of their picture list, alignment and back colour
    // (an RGB value, black included; a negative value gives the cell back the grid's own
    // background, which reads as 0).
    void setCellPicture(int row, int col, const QPixmap& picture, const QString& key = QString());
    QPixmap cellPicture(int row, int col) const;
    QString cellPictureKey(int row, int col) const;
    void setCellPictureAlignment(int row, int col, Qt::Alignment alignment);
    Qt::Alignment cellPictureAlignment(int row, int col) const;
    void setCellBackColor(int row, int col, int rgb);
    int cellBackColor(int row, int col) const;
    void setCellAlignment(int row, int col, Qt::Alignment alignment);

    // Columns and rows, twips. A row of height 0 is hidden (row 0 hides the title row).
    double colWidth(int col) const;
    void setColWidth(int col, double twips);
    double rowHeight(int row) const;
    void setRowHeight(int row, double twips);
    void setColAlignment(int col, Qt::Alignment alignment);
    Qt::Alignment colAlignment(int col) const;
    // A number pattern ("####0.00") through which a column shows the numbers its cells hold;
    // the texts the program writes stay as written (what the user types is settled, below).
    void setColFormat(int col, const QString& pattern);
    QString colFormat(int col) const;
    // What the own editor takes in a column, by the number boxes' one rule (TypedNumberCheck.h): a key
    // it refuses rings the bell, and a typed text is settled as the editor closes, so that the cell
    // holds the number it shows. A column with a number pattern takes numbers on their way and a blank
    // cell (no value), the markers "NP" and "－" where setColMarkers says so (a column whose values may
    // be markers) and no minus sign where setColNegatives says so (a column that keeps no negative
    // number), and keeps the number through its pattern; a column of whole numbers takes whole numbers
    // within its range only, and keeps the number (a blank cell the limit nearest to 0). Other columns
    // take any text.
    void setColMarkers(int col, bool on);
    void setColNegatives(int col, bool on);
    void setColWholeNumbers(int col, int low, int high);
    // What a text entered into a cell of the column otherwise than by typing (pasted) is kept as: settled by the
    // column's rule as a typed text is when its editor closes; a column of free text keeps it as it is.
    QString settledText(int col, const QString& text) const;
    void setBackColor(int rgb);

    // The grid's own text editor (editable() lets the user type into data cells). It opens only on a cell in view
    // (a key typed on a cell out of view brings it into view first), with the cell's whole text selected so that
    // what is typed replaces it (ArmCellEditorText); when the grid scrolls its cell out of view, the text typed
    // is stored and the editor closes, the grid keeping the focus.
    bool editable() const { return m_editable; }
    void setEditable(bool on) { m_editable = on; }
    // With it on, the arrow keys (Alt held or not), Ctrl+Home and Ctrl+End typed in the own editor reach the grid as
    // keys typed in it (keyDown sees them), and the editor stores its text as the cursor leaves its cell; with it off
    // they move the caret. For a grid whose editor opens on every cell the cursor reaches.
    bool cursorKeysLeaveEditor() const { return m_cursorKeysLeaveEditor; }
    void setCursorKeysLeaveEditor(bool on) { m_cursorKeysLeaveEditor = on; }
    void editCell();
    bool isEditing() const;
    void cancelEdit();
    // Writes the open cell editor's text into its cell (afterEdit follows) and closes it; nothing
    // happens when no editor is open.
    void commitEdit();

    // Range selection (select mode) and the texts of the selected range:
    // columns joined by tabs, rows by line breaks.
    void setRangeSelection(bool on);
    void selectRange(int row1, int col1, int row2, int col2);
    QString clipText() const;
    void setClipText(const QString& text);

    // A click on a column title sorts the data rows by that column (numbers as numbers).
    void setSortOnHeaderClick(bool on) { m_sortOnHeaderClick = on; }
    // Sorts the data rows; beforeSort comes first, afterSort last. The cursor keeps its row
    // number, so it then stands on whatever row the sort put there.
    void sortByColumn(int col, Qt::SortOrder order);

    // With row dragging on, a data row pressed and dragged with the left button moves, with all
    // its cells, to the data row it is dropped on (over the title row: row 1; below the last
    // row: the last). A drop outside the cells moves nothing. The title row never moves.
    void setRowDragging(bool on) { m_rowDragging = on; }
    bool rowDragging() const { return m_rowDragging; }
    // Moves data row from to the place of data row to (both 1 to rows() - 1); the rows between
    // close up. The moved row becomes current; rowMoved follows. Other arguments do nothing.
    void moveRow(int from, int to);

    void setRedraw(bool on) { setUpdatesEnabled(on); }

signals:
    void currentCellMoved(int row, int col);
    // Before the own editor opens; a handler may set *cancel to keep it closed. A handler that cancels may open an
    // editor of its own over the cell instead and give it the focus: a typed key that started the edit goes to it.
    void startEdit(int row, int col, bool* cancel);
    // After the own editor stored its text in the cell.
    void afterEdit(int row, int col);
    // Enter pressed in the own editor, after afterEdit.
    void editorEnterPressed(int row, int col);
    // A key reached the grid (not an open editor); set *handled to skip the grid's own handling.
    void keyDown(int key, Qt::KeyboardModifiers modifiers, bool* handled);
    // A sort of the data rows by col is about to begin; the cursor is still where it was.
    void beforeSort(int col);
    void afterSort(int col);
    // A data row was moved from one place to another (row numbers as moveRow takes them).
    void rowMoved(int from, int to);
    // A mouse button went down over the cells (x, y: twips in this widget's coordinates),
    // before the grid moves its cursor.
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double x, double y);
    void beforeScroll();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    // The grid finds no row by typed text: a typed key goes to the current cell (typeIntoCurrentCell).
    void keyboardSearch(const QString&) override {}
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void commitData(QWidget* editor) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class FlexGridDelegate;
    QTableWidgetItem* cellItem(int row, int col, bool create);
    const QTableWidgetItem* cellItem(int row, int col) const;
    bool inGrid(int row, int col) const;
    void syncFromView(int tableRow, int tableCol);
    void updateMouseCell(const QPoint& viewportPos);
    QRect cellRectInWidget(int row, int col) const;
    bool handleRowDrag(QEvent* event);
    int dropRowAt(const QPoint& viewportPos) const;
    // A key typed (or text an input method sends) while the grid has the focus goes to its current cell, brought
    // into view: into the grid's own editor, or into the editor a startEdit handler opened over the cell. A cell
    // that takes no typing rings the refused-key bell (RefusedKeyBell.h). Answers false for an event that types
    // nothing.
    bool typeIntoCurrentCell(QEvent* event);

    int m_row = 0;
    int m_col = 0;
    int m_fixedCols = 0;
    int m_mouseRow = -1;
    int m_mouseCol = -1;
    QPoint m_mousePos;
    bool m_editable = false;
    bool m_cursorKeysLeaveEditor = false;
    bool m_sortOnHeaderClick = false;
    bool m_rangeSelection = false;
    bool m_syncing = false;
    bool m_rowDragging = false;
    bool m_handingTypingOn = false; // a typed key is on its way to the current cell's editor
    int m_dragFrom = 0;     // data row pressed while row dragging is on; 0 for none
    bool m_dragActive = false;
    int m_dropRow = 0;      // where the dragged row would land now
    QPoint m_pressPos;
    Qt::SortOrder m_lastOrder = Qt::DescendingOrder;
    int m_lastSortCol = -1;
    // The typing rule of a column beyond its pattern (setColMarkers, setColNegatives, setColWholeNumbers).
    struct ColNumbers {
        bool markers = false;
        bool negatives = true;
        bool whole = false;
        int low = 0;
        int high = 0;
    };
    // The number check of the own editor in a column, or none for a column of free text.
    TypedNumberCheck* newNumberCheck(int col, QObject* parent) const;

    QList<Qt::Alignment> m_colAlignment;
    QList<QString> m_colFormat;
    QList<ColNumbers> m_colNumbers;
};

/*
 * Runs an editable table addressed by grid rows: row 0 is the horizontal header, and grid row r is
 * table row r - 1. Texts, pictures and colours live on the items; alignment, format and number
 * rules live in per-column lists, and the delegate reads both to paint and edit. The cursor is
 * held twice, in m_row and m_col and in the view's current index: setCurrent moves both,
 * syncFromView follows the view, and m_syncing keeps the first from setting off the second. An
 * edit goes from startEdit through the editor to commitData and afterEdit.
 */
#include "FlexGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyleOptionFrame>
#include <memory>

#include "CellEditorFocus.h"
#include "CellEditorTyping.h"
#include "FittingItemDelegate.h"
#include "LeadingNumber.h"
#include "PatternFormatter.h"
#include "RgbColor.h"
#include "TypedNumberCheck.h"

namespace {

// Kept on the item itself, so that a sort carries a cell's picture, key and colour along with its
// text.
enum CellRole {
    PictureRole = Qt::UserRole + 1,
    PictureKeyRole,
    PictureAlignmentRole,
    BackColorRole,
};

// Sorts numbers (as typed, full width included) as numbers and everything else as text.
class FlexItem : public QTableWidgetItem {
public:
    FlexItem() = default;
    // The table makes items of its own by cloning the prototype; without this override they would
    // be plain items and lose the sorting rule below.
    QTableWidgetItem* clone() const override { return new FlexItem(*this); }
    bool operator<(const QTableWidgetItem& other) const override
    {
        const Runtime::TypedNumber a = Runtime::ReadTypedNumber(text());
        const Runtime::TypedNumber b = Runtime::ReadTypedNumber(other.text());
        // Only a text that is a number from end to end, and within range, counts as one. So 9
        // comes before 12, where a comparison as text would put "12" first.
        const bool okA = a.wholeText && !a.beyondRange;
        const bool okB = b.wholeText && !b.beyondRange;
        if (okA && okB)
            return a.value < b.value;
        if (okA != okB)
            return okA; // numbers before texts
        return text() < other.text();
    }
};

// The grid's own cell editor: a text box without a frame of its own that still draws a text box's frame, so that the
// cell being typed in shows plainly even while it is empty, and that paints its selection in the usual colours (the
// grid paints its selection in its background colour).
class FlexCellEditor : public QLineEdit {
public:
    explicit FlexCellEditor(QWidget* parent) : QLineEdit(parent)
    {
        // The built-in frame would take room from the text inside a low cell; paintEvent draws one
        // over the finished text instead.
        setFrame(false);
        QPalette colours = palette();
        const QPalette standard = QApplication::palette(this);
        colours.setColor(QPalette::Highlight, standard.color(QPalette::Highlight));
        colours.setColor(QPalette::HighlightedText, standard.color(QPalette::HighlightedText));
        setPalette(colours);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLineEdit::paintEvent(event);
        QPainter painter(this);
        QStyleOptionFrame frame;
        initStyleOption(&frame);
        frame.rect = rect();
        // With the built-in frame off the option carries no line width, so one is given here for
        // the style to draw.
        frame.lineWidth = 1;
        style()->drawPrimitive(QStyle::PE_FrameLineEdit, &frame, &painter, this);
    }
};

} // namespace

// Draws back colours, the fixed columns, the cell texts by the fitting rule and the cell pictures,
// and frames the current cell of a grid that has the focus; runs the grid's own editor.
class FlexGridDelegate : public FittingItemDelegate {
public:
    explicit FlexGridDelegate(FlexGrid* grid) : FittingItemDelegate(grid), m_grid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The order matters: the text is formatted and fitted first, the background and selection
        // state are settled next, the style then draws the cell, and the picture and the focus
        // frame go on top. A fixed column takes the button colour unless the cell has a colour of
        // its own.
        QStyleOptionViewItem opt = option;
        initFittedOption(&opt, index);
        if (index.column() < m_grid->fixedCols() && !index.data(BackColorRole).isValid())
            opt.backgroundBrush = opt.palette.button();
        // A grid whose cursor is one cell marks it by its frame alone: a cell of a colour of its own (a colour picked
        // for a line) keeps showing it while current, where the highlight would paint it over in the grid's own colour.
        if (index.data(BackColorRole).isValid() && !m_grid->m_rangeSelection &&
            m_grid->selectionBehavior() == QAbstractItemView::SelectItems)
            opt.state &= ~QStyle::State_Selected;
        const QPixmap picture = index.data(PictureRole).value<QPixmap>();
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        if (!picture.isNull()) {
            const QVariant a = index.data(PictureAlignmentRole);
            const Qt::Alignment alignment =
                a.isValid() ? Qt::Alignment(a.toInt()) : (Qt::AlignLeft | Qt::AlignVCenter);
            const QRect target = QStyle::alignedRect(opt.direction, alignment, picture.size(), opt.rect);
            painter->drawPixmap(target.topLeft(), picture);
        }
        if (opt.state & QStyle::State_HasFocus) {
            // The view marks its current cell while it has the focus: framed as a text box with the focus is.
            QStyleOptionFrame frame;
            // initFrom fills in the grid's state, palette and whole rectangle, so the palette and
            // the rectangle have to be replaced after it, not before.
            frame.initFrom(m_grid);
            frame.palette = QApplication::palette(m_grid); // the grid's own highlight may be its background
            frame.rect = opt.rect;
            frame.lineWidth = 1;
            style->drawPrimitive(QStyle::PE_FrameLineEdit, &frame, painter, widget);
        }
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        auto* editor = new FlexCellEditor(parent);
        SetCellEditorHost(editor, m_grid);
        // Without a filled background the texts of the cells it is widened over would show
        // through.
        editor->setAutoFillBackground(true); // widened, it covers the neighbouring cells
        editor->setAlignment(m_grid->colAlignment(index.column()));
        Q_UNUSED(option);
        // The editor carries its grid row and column with it: the Enter handling and commitData
        // read them from here to report which cell was edited. The row is already counted with the
        // title row as 0.
        editor->setProperty("gridRow", index.row() + 1);
        editor->setProperty("gridCol", index.column());
        // The check is made with the editor as its parent, so it goes when the editor does. A
        // column without a number rule gives a null check.
        SetCellEditorNumbers(editor, m_grid->newNumberCheck(index.column(), editor));
        // Refitted at each change of the text, so the box grows and shrinks while the user types.
        // The editor is the connection's context, which ends the connection with it.
        QObject::connect(editor, &QLineEdit::textChanged, editor, [this, editor] { fitEditorToText(editor); });
        return editor;
    }

    // The cell's text, whole and selected: what is typed replaces it.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (!line) {
            FittingItemDelegate::setEditorData(editor, index);
            return;
        }
        SetCellEditorText(line, index.data(Qt::EditRole).toString());
        ArmCellEditorText(line);
    }

    // What was typed, settled by the column's rule.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (const auto* line = qobject_cast<QLineEdit*>(editor))
            model->setData(index, CellEditorLeavesText(line), Qt::EditRole);
        else
            FittingItemDelegate::setModelData(editor, model, index);
    }

    // The editor lies over its cell, widened over the neighbouring cells as far as its text needs.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        FittingItemDelegate::updateEditorGeometry(editor, option, index);
        // The cell's own rectangle is remembered before any widening; fitEditorToText starts from
        // it each time, and so can bring the editor back to the cell's width when text is deleted.
        editor->setProperty("cellRect", editor->geometry());
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            fitEditorToText(line);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // Only the text to be shown is formatted; the item keeps what was typed, which is what the
        // editor and textMatrix give. Fitting and tooltips run after this and so work on the
        // formatted text.
        FittingItemDelegate::initStyleOption(option, index);
        const QString pattern = m_grid->colFormat(index.column());
        if (pattern.isEmpty())
            return;
        // A number beyond the range of a double is shown as typed, never as 0.
        if (const Runtime::TypedNumber number = Runtime::ReadTypedNumber(option->text);
            number.wholeText && !number.beyondRange)
            option->text = Runtime::FormatWithPattern(number.value, pattern).trimmed();
    }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* editor = qobject_cast<QWidget*>(object);
        if (editor && event->type() == QEvent::KeyPress) {
            auto* press = static_cast<QKeyEvent*>(event);
            // The key goes through the grid's keyPressEvent, so a keyDown handler sees it just as
            // when no editor is open.
            if (m_grid->cursorKeysLeaveEditor() && movesGridCursor(*press)) {
                m_grid->keyPressEvent(press);
                return true;
            }
            const int key = press->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Row and column are read before the editor is closed, since it may be gone
                // afterwards. The commit comes first, so afterEdit is sent before
                // editorEnterPressed. Handlers of these signals may delete the grid, hence the
                // guarded pointer.
                const int row = editor->property("gridRow").toInt();
                const int col = editor->property("gridCol").toInt();
                QPointer<FlexGrid> grid = m_grid;
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                if (grid)
                    emit grid->editorEnterPressed(row, col);
                return true;
            }
        }
        return FittingItemDelegate::eventFilter(object, event);
    }

private:
    // The keys a grid whose cursor keys leave the editor takes from it: the arrows (Alt held or not), Ctrl+Home and
    // Ctrl+End. Shift still selects in the text.
    static bool movesGridCursor(const QKeyEvent& press)
    {
        // Alt and the keypad's mark are left out of the test. Ctrl+Left therefore stays in the
        // text, as does Ctrl+Shift+Home, because Home and End need Ctrl alone.
        const Qt::KeyboardModifiers held = press.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
        switch (press.key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down: return !held;
        case Qt::Key_Home:
        case Qt::Key_End: return held == Qt::ControlModifier;
        default: return false;
        }
    }

    // Widens an editor whose text is wider than its cell over whole neighbouring cells, toward the
    // side its text is not aligned to and never beyond the viewport, so that the whole text being
    // edited shows; it never gets narrower than the cell.
    void fitEditorToText(QLineEdit* editor) const
    {
        // Traced with columns 60 wide starting at 40, 100 and 160, in an area 300 wide: a
        // left-aligned cell at 100 needing 90 first spans 100 to 190. The column at 189 starts at
        // 160 and ends at 220, so the editor becomes 100 to 220. Right-aligned, it first spans 70
        // to 160 and then grows left to 40.
        const QRect cell = editor->property("cellRect").toRect();
        const QWidget* area = editor->parentWidget();
        // Before updateEditorGeometry has recorded the cell there is nothing to fit to.
        if (!cell.isValid() || !area)
            return;
        const QMargins margins = editor->textMargins();
        constexpr int lineEditPadding = 2 * 2 + 2; // the line edit's own margins and its cursor
        const int needed = editor->fontMetrics().horizontalAdvance(editor->text()) + margins.left() + margins.right() +
                           lineEditPadding;
        if (needed <= cell.width()) {
            editor->setGeometry(cell);
            return;
        }
        const int width = std::min(needed, area->width());
        int left = (editor->alignment() & Qt::AlignRight) ? cell.right() + 1 - width : cell.left();
        // Shifted back into the area when it would stick out on either side; width is at most the
        // area's width, so the upper bound is never negative.
        left = std::max(0, std::min(left, area->width() - width));
        int right = left + width;
        if (const int c = m_grid->columnAt(left); c >= 0) // whole cells: no neighbour shows half a glyph
            left = std::min(cell.left(), m_grid->columnViewportPosition(c));
        if (const int c = m_grid->columnAt(right - 1); c >= 0)
            right = std::max(cell.right() + 1, m_grid->columnViewportPosition(c) + m_grid->columnWidth(c));
        editor->setGeometry(left, cell.top(), right - left, cell.height());
    }

    FlexGrid* m_grid;
};

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent)
{
    // Items the table creates by itself, as when data is set on an empty cell, are copies of this
    // one and so sort by FlexItem's rule.
    setItemPrototype(new FlexItem);
    setItemDelegate(new FlexGridDelegate(this));
    verticalHeader()->hide();
    // The minimum of 0, here and for the columns below, lets rows and columns be made as small as
    // the caller asks instead of being held at the style's minimum.
    verticalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setMinimumSectionSize(0);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false); // Tab leaves the grid; the arrows and Enter move between its cells
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    viewport()->setMouseTracking(true);
    // No table rows still means one grid row, the title row.
    setRowCount(0);
    setCols(2);
    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int r, int c, int, int) { syncFromView(r, c); });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        if (!m_sortOnHeaderClick)
            return;
        // A second click on the column sorted last turns an ascending order round; another column,
        // or a third click, starts ascending again.
        const Qt::SortOrder order = (c == m_lastSortCol && m_lastOrder == Qt::AscendingOrder)
                                        ? Qt::DescendingOrder
                                        : Qt::AscendingOrder;
        sortByColumn(c, order);
    });
    // A click on the title row sorts at most; it never moves the cursor.
    horizontalHeader()->disconnect(SIGNAL(sectionPressed(int)), this);
    horizontalHeader()->disconnect(SIGNAL(sectionEntered(int)), this);
    // Called also for its effect on the palette: it makes the highlight match the background.
    setRangeSelection(false);
}

bool FlexGrid::inGrid(int row, int col) const
{
    return row >= 0 && row < rows() && col >= 0 && col < cols();
}

QTableWidgetItem* FlexGrid::cellItem(int row, int col, bool create)
{
    // Outside the grid the answer is null even when create is set, so callers test the result
    // instead of the indexes.
    if (!inGrid(row, col))
        return nullptr;
    // The title row's cells are header items. They are plain items, as the header takes no part in
    // sorting.
    if (row == 0) {
        QTableWidgetItem* header = horizontalHeaderItem(col);
        if (!header && create) {
            header = new QTableWidgetItem(QString());
            setHorizontalHeaderItem(col, header);
        }
        return header;
    }
    QTableWidgetItem* it = item(row - 1, col);
    if (!it && create) {
        // A new item takes on the column's alignment and the fixed columns' ban on editing here,
        // because setColAlignment and setFixedCols reach only the items that exist when they are
        // called.
        it = new FlexItem;
        if (col < m_colAlignment.size() && m_colAlignment[col])
            it->setTextAlignment(m_colAlignment[col]);
        if (col < m_fixedCols)
            it->setFlags(it->flags() & ~Qt::ItemIsEditable);
        setItem(row - 1, col, it);
    }
    return it;
}

const QTableWidgetItem* FlexGrid::cellItem(int row, int col) const
{
    // Casting const away changes nothing in the table, because with create false no item is made.
    return const_cast<FlexGrid*>(this)->cellItem(row, col, false);
}

void FlexGrid::setRows(int n)
{
    // The title row cannot be removed, so the count is at least 1, and setRows(5) makes 4 table
    // rows.
    n = std::max(1, n);
    setRowCount(n - 1);
    // A cursor left below the last row moves up to it; with only the title row left that is row 0.
    if (m_row > n - 1)
        setCurrent(n - 1, m_col);
}

void FlexGrid::setCols(int n)
{
    n = std::max(0, n);
    const int old = columnCount();
    setColumnCount(n);
    for (int c = old; c < n; ++c)
        setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
    // The three lists must stay as long as the column count: the setters check c against cols()
    // alone and then index them. Columns added get default entries, and those of columns removed
    // are lost.
    m_colAlignment.resize(n);
    m_colFormat.resize(n);
    m_colNumbers.resize(n);
    if (m_col > n - 1)
        setCurrent(m_row, std::max(0, n - 1));
}

void FlexGrid::setFixedCols(int n)
{
    m_fixedCols = std::max(0, n);
    // Flags are changed on existing items only; cellItem sets them on later ones. The title row is
    // left out.
    for (int r = 1; r < rows(); ++r)
        for (int c = 0; c < cols(); ++c)
            if (QTableWidgetItem* it = cellItem(r, c, false)) {
                const Qt::ItemFlags f = it->flags();
                it->setFlags(c < m_fixedCols ? f & ~Qt::ItemIsEditable : f | Qt::ItemIsEditable);
            }
    viewport()->update();
}

void FlexGrid::setRow(int r) { setCurrent(r, m_col); }
void FlexGrid::setCol(int c) { setCurrent(m_row, c); }

void FlexGrid::setCurrent(int r, int c)
{
    // The title row makes the row range at least 0..0. A grid may have no columns, so the upper
    // bound for c is held at 0, as std::clamp needs a range that is not reversed.
    r = std::clamp(r, 0, rows() - 1);
    c = std::clamp(c, 0, std::max(0, cols() - 1));
    // Rows just added get their place and the scroll range its length now, so that the view can scroll to them.
    executeDelayedItemsLayout();
    // While this is set, syncFromView ignores the view's own report of the move; otherwise
    // currentCellMoved could be sent twice, the first time by the view.
    m_syncing = true;
    if (r >= 1 && cols() > 0)
        setCurrentCell(r - 1, c);
    else
        setCurrentIndex(QModelIndex());
    m_syncing = false;
    const bool moved = r != m_row || c != m_col;
    // Stored before the signal is sent, so that a handler asking for the cursor gets the new cell.
    m_row = r;
    m_col = c;
    if (moved)
        emit currentCellMoved(m_row, m_col);
}

void FlexGrid::syncFromView(int tableRow, int tableCol)
{
    // The view reports negative numbers when it has no current cell. They are ignored, so m_row
    // and m_col keep the last position.
    if (m_syncing || tableRow < 0 || tableCol < 0)
        return;
    if (tableRow + 1 == m_row && tableCol == m_col)
        return;
    m_row = tableRow + 1;
    m_col = tableCol;
    emit currentCellMoved(m_row, m_col);
}

int FlexGrid::topRow() const
{
    const int r = rowAt(0);
    // With no table row at the top edge the first one, grid row 1, is the answer.
    return r < 0 ? 1 : r + 1;
}

int FlexGrid::leftCol() const
{
    const int c = columnAt(0);
    return c < 0 ? 0 : c;
}

void FlexGrid::setLeftCol(int c)
{
    // Columns scroll by pixels, so the bar takes the column's offset in pixels; in setTopRow rows
    // scroll by items and the bar takes a row number.
    if (c >= 0 && c < cols())
        horizontalScrollBar()->setValue(horizontalHeader()->sectionPosition(c));
}

void FlexGrid::setColFormat(int c, const QString& pattern)
{
    if (c < 0 || c >= cols())
        return;
    m_colFormat[c] = pattern;
    viewport()->update();
}

QString FlexGrid::colFormat(int c) const { return c >= 0 && c < m_colFormat.size() ? m_colFormat[c] : QString(); }

void FlexGrid::setColMarkers(int c, bool on)
{
    if (c >= 0 && c < cols())
        m_colNumbers[c].markers = on;
}

void FlexGrid::setColNegatives(int c, bool on)
{
    if (c >= 0 && c < cols())
        m_colNumbers[c].negatives = on;
}

void FlexGrid::setColWholeNumbers(int c, int low, int high)
{
    if (c < 0 || c >= cols())
        return;
    // Once set, this rule takes precedence over the column's format in newNumberCheck.
    ColNumbers& rule = m_colNumbers[c];
    rule.whole = true;
    rule.low = low;
    rule.high = high;
}

QString FlexGrid::settledText(int c, const QString& text) const
{
    // Made without a parent, so the pointer here is its only owner. A column without a number rule
    // gives the text back unchanged.
    const std::unique_ptr<TypedNumberCheck> check(newNumberCheck(c, nullptr));
    return check ? check->settled(text) : text;
}

TypedNumberCheck* FlexGrid::newNumberCheck(int c, QObject* parent) const
{
    // The answer is a new object each time, or null for a column that takes any text. The caller
    // owns it unless it passes a parent.
    if (c < 0 || c >= m_colNumbers.size())
        return nullptr;
    const ColNumbers& rule = m_colNumbers[c];
    // The whole-number rule is looked at first; only without it does a number pattern in the
    // column's format decide, together with the markers and negatives settings.
    if (rule.whole)
        return new TypedNumberCheck(Runtime::NumberRange{double(rule.low), double(rule.high), 0}, parent);
    if (Runtime::ClassifyPattern(m_colFormat[c]) == Runtime::PatternKind::Number)
        return new TypedNumberCheck(m_colFormat[c], rule.markers, rule.negatives, parent);
    return nullptr;
}

void FlexGrid::setTopRow(int r)
{
    // Rows scroll by whole items, so grid row 5 is asked for as 4.
    if (r >= 1)
        verticalScrollBar()->setValue(r - 1);
}

QString FlexGrid::textMatrix(int r, int c) const
{
    // The text as stored, without the column's format; a cell that has no item gives an empty
    // string.
    const QTableWidgetItem* it = cellItem(r, c);
    return it ? it->text() : QString();
}

void FlexGrid::setTextMatrix(int r, int c, const QString& text)
{
    if (QTableWidgetItem* it = cellItem(r, c, true))
        it->setText(text);
}

void FlexGrid::clearCells()
{
    // Deleting the items also drops their pictures, colours and single-cell alignments. Row and
    // column counts and the per-column rules stay, and cellItem gives new items the column's
    // alignment again.
    clearContents();
    for (int c = 0; c < cols(); ++c)
        setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
}

bool FlexGrid::rowIsVisible(int r) const
{
    if (r == 0)
        return !horizontalHeader()->isHidden();
    if (r < 1 || r >= rows() || isRowHidden(r - 1) || QTableWidget::rowHeight(r - 1) <= 0)
        return false;
    // A row partly in view counts as visible: one 20 high at -10 still shows 10, while one that
    // starts at the viewport's height shows nothing.
    const int y = rowViewportPosition(r - 1);
    return y < viewport()->height() && y + QTableWidget::rowHeight(r - 1) > 0;
}

bool FlexGrid::colIsVisible(int c) const
{
    if (c < 0 || c >= cols() || isColumnHidden(c))
        return false;
    const int x = columnViewportPosition(c);
    return x < viewport()->width() && x + columnWidth(c) > 0;
}

bool FlexGrid::cellIsWhollyVisible(int r, int c) const
{
    if (r < 1 || !cellIsVisible(r, c))
        return false;
    // The whole rectangle must lie in the viewport, unlike in cellIsVisible, where a part is
    // enough; a title cell is never counted.
    return viewport()->rect().contains(visualRect(model()->index(r - 1, c)));
}

void FlexGrid::showCell(int r, int c)
{
    if (r >= 1 && inGrid(r, c)) {
        // Rows just added have no place until the layout is done, and scrollTo would work from old
        // positions.
        executeDelayedItemsLayout();
        scrollTo(model()->index(r - 1, c));
    }
}

QRect FlexGrid::cellRectInWidget(int r, int c) const
{
    if (!inGrid(r, c))
        return {};
    // The header lies outside the viewport, so title cells are placed from the header's own
    // position. Other cells are moved from viewport to widget coordinates, so both kinds of answer
    // can be compared.
    if (r == 0) {
        const QHeaderView* h = horizontalHeader();
        return QRect(h->pos().x() + h->sectionViewportPosition(c), h->pos().y(), h->sectionSize(c), h->height());
    }
    return visualRect(model()->index(r - 1, c)).translated(viewport()->pos());
}

QRect FlexGrid::currentCellRect() const { return cellRectInWidget(m_row, m_col); }
// The measures below are the rectangle's pixels turned into twips. For a cell outside the grid the
// rectangle is empty, so position and size start from 0.
double FlexGrid::cellLeft() const { return PixelsToTwipsX(currentCellRect().left()); }
double FlexGrid::cellTop() const { return PixelsToTwipsY(currentCellRect().top()); }
double FlexGrid::cellWidth() const { return PixelsToTwipsX(currentCellRect().width()); }
double FlexGrid::cellHeight() const { return PixelsToTwipsY(currentCellRect().height()); }
double FlexGrid::cellLeft(int r, int c) const { return PixelsToTwipsX(cellRectInWidget(r, c).left()); }
double FlexGrid::cellWidth(int r, int c) const { return PixelsToTwipsX(cellRectInWidget(r, c).width()); }

void FlexGrid::updateMouseCell(const QPoint& pos)
{
    const int r = rowAt(pos.y());
    const int c = columnAt(pos.x());
    // Rows are -1 below the last row and otherwise at least 1, since the title row is not part of
    // the viewport. The position is kept in the grid's coordinates, not the viewport's.
    m_mouseRow = r < 0 ? -1 : r + 1;
    m_mouseCol = c;
    m_mousePos = pos + viewport()->pos();
}

bool FlexGrid::viewportEvent(QEvent* event)
{
    // A row drag that takes the event ends it here: the mouse cell is not updated and no mouseDown
    // is sent.
    if (handleRowDrag(event))
        return true;
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonDblClick:
        updateMouseCell(static_cast<QMouseEvent*>(event)->position().toPoint());
        break;
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The mouse cell is brought up to date before the signal, so a handler can ask which cell
        // was pressed. The table gets the press afterwards, so the cursor has not moved yet when
        // mouseDown is sent.
        updateMouseCell(mouse->position().toPoint());
        emit mouseDown(mouse->button(), mouse->modifiers(), mouseX(), mouseY());
        break;
    }
    case QEvent::Leave:
        m_mouseRow = -1;
        m_mouseCol = -1;
        break;
    default:
        break;
    }
    return QTableWidget::viewportEvent(event);
}

void FlexGrid::scrollContentsBy(int dx, int dy)
{
    // Sent before the contents move, while the cells are still at their old places.
    emit beforeScroll();
    QTableWidget::scrollContentsBy(dx, dy);
    // An editor whose cell went out of view would take keys the user cannot see go in: it stores what was typed
    // and closes.
    if (isEditing() && currentIndex().isValid() && !cellIsVisible(currentIndex().row() + 1, currentIndex().column()))
        commitEdit();
}

void FlexGrid::setCellPicture(int r, int c, const QPixmap& picture, const QString& key)
{
    if (QTableWidgetItem* it = cellItem(r, c, true)) {
        // A null picture clears the key as well, so a key is never kept without its picture.
        it->setData(PictureRole, picture.isNull() ? QVariant() : QVariant(picture));
        it->setData(PictureKeyRole, picture.isNull() ? QVariant() : QVariant(key));
    }
}

QPixmap FlexGrid::cellPicture(int r, int c) const
{
    const QTableWidgetItem* it = cellItem(r, c);
    return it ? it->data(PictureRole).value<QPixmap>() : QPixmap();
}

QString FlexGrid::cellPictureKey(int r, int c) const
{
    const QTableWidgetItem* it = cellItem(r, c);
    return it ? it->data(PictureKeyRole).toString() : QString();
}

void FlexGrid::setCellPictureAlignment(int r, int c, Qt::Alignment alignment)
{
    if (QTableWidgetItem* it = cellItem(r, c, true))
        it->setData(PictureAlignmentRole, int(alignment));
}

Qt::Alignment FlexGrid::cellPictureAlignment(int r, int c) const
{
    const QTableWidgetItem* it = cellItem(r, c);
    const QVariant a = it ? it->data(PictureAlignmentRole) : QVariant();
    // The same default as the delegate's paint uses; the two must be changed together.
    return a.isValid() ? Qt::Alignment(a.toInt()) : (Qt::AlignLeft | Qt::AlignVCenter);
}

void FlexGrid::setCellBackColor(int r, int c, int rgb)
{
    if (QTableWidgetItem* it = cellItem(r, c, true)) {
        // The brush is what gets painted; the role records that the cell has a colour of its own,
        // which paint looks for. A negative number clears both, while 0 is a colour like any
        // other.
        it->setData(BackColorRole, rgb < 0 ? QVariant() : QVariant(rgb));
        it->setBackground(rgb < 0 ? QBrush() : QBrush(ColorFromRgb(rgb)));
    }
}

int FlexGrid::cellBackColor(int r, int c) const
{
    const QTableWidgetItem* it = cellItem(r, c);
    // A cell without a colour of its own answers 0 too.
    return it ? it->data(BackColorRole).toInt() : 0;
}

void FlexGrid::setCellAlignment(int r, int c, Qt::Alignment alignment)
{
    if (QTableWidgetItem* it = cellItem(r, c, true))
        it->setTextAlignment(alignment);
}

double FlexGrid::colWidth(int c) const { return c >= 0 && c < cols() ? PixelsToTwipsX(columnWidth(c)) : 0; }

void FlexGrid::setColWidth(int c, double twips)
{
    if (c >= 0 && c < cols())
        setColumnWidth(c, TwipsToPixelsX(twips));
}

double FlexGrid::rowHeight(int r) const
{
    if (r == 0)
        return horizontalHeader()->isHidden() ? 0 : PixelsToTwipsY(horizontalHeader()->height());
    if (r < 1 || r >= rows() || isRowHidden(r - 1))
        return 0;
    return PixelsToTwipsY(QTableWidget::rowHeight(r - 1));
}

void FlexGrid::setRowHeight(int r, double twips)
{
    const int px = TwipsToPixelsY(twips);
    // For any row a height of 0 pixels or less hides it and a positive one shows it again. For row
    // 0 that is the header.
    if (r == 0) {
        horizontalHeader()->setVisible(px > 0);
        if (px > 0)
            horizontalHeader()->setFixedHeight(px);
        return;
    }
    if (r < 1 || r >= rows())
        return;
    setRowHidden(r - 1, px <= 0);
    if (px > 0)
        QTableWidget::setRowHeight(r - 1, px);
}

void FlexGrid::setColAlignment(int c, Qt::Alignment alignment)
{
    if (c < 0 || c >= cols())
        return;
    // Recorded for items made later, then set on those that exist. This replaces alignments given
    // to single cells with setCellAlignment; the title row keeps its own.
    m_colAlignment[c] = alignment;
    for (int r = 1; r < rows(); ++r)
        if (QTableWidgetItem* it = cellItem(r, c, false))
            it->setTextAlignment(alignment);
}

Qt::Alignment FlexGrid::colAlignment(int c) const
{
    return c >= 0 && c < m_colAlignment.size() && m_colAlignment[c] ? m_colAlignment[c]
                                                                     : (Qt::AlignLeft | Qt::AlignVCenter);
}

void FlexGrid::setBackColor(int rgb)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, ColorFromRgb(rgb));
    setPalette(p);
    setRangeSelection(m_rangeSelection); // the input-mode highlight follows the background
}

bool FlexGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // The view calls this for each possible start of an edit, so read-only grids and fixed columns
    // are refused here whatever the item's flags say.
    if (!m_editable || !index.isValid() || index.column() < m_fixedCols)
        return false;
    // startEdit is sent only when an edit is really asked for: not while an editor is open, nor
    // for a trigger the grid does not use.
    if (state() != EditingState && (trigger & editTriggers() || trigger == AllEditTriggers)) {
        const int row = index.row() + 1;
        // Scrolled to before the editor opens, because scrollContentsBy closes an editor whose
        // cell is out of view. A cell still not visible after that, such as one in a hidden
        // column, is not edited.
        if (!cellIsVisible(row, index.column()))
            showCell(row, index.column());
        if (!cellIsVisible(row, index.column()))
            return false;
        bool cancel = false;
        emit startEdit(row, index.column(), &cancel);
        if (cancel)
            return false;
        // Made now if missing, so that the text goes into an item with the column's alignment.
        cellItem(index.row() + 1, index.column(), true);
    }
    return QTableWidget::edit(index, trigger, event);
}

void FlexGrid::editCell()
{
    // AllEditTriggers starts the edit whatever triggers are set; a cursor on the title row does
    // nothing.
    if (m_row >= 1)
        edit(model()->index(m_row - 1, m_col), AllEditTriggers, nullptr);
}

void FlexGrid::commitData(QWidget* editor)
{
    // The table stores the text first, so a handler of afterEdit reads the new value. Editors
    // without the gridRow property are stored without a signal.
    QTableWidget::commitData(editor);
    const QVariant row = editor->property("gridRow");
    if (row.isValid())
        emit afterEdit(row.toInt(), editor->property("gridCol").toInt());
}

bool FlexGrid::isEditing() const { return state() == EditingState; }

void FlexGrid::cancelEdit()
{
    if (!isEditing())
        return;
    // The editor is found through the focus and must be a direct child of the viewport, so with
    // the focus elsewhere nothing is closed. Nothing is committed, so the cell keeps its text.
    if (QWidget* editor = QApplication::focusWidget(); editor && isAncestorOf(editor) && editor != this &&
                                                       editor->parentWidget() == viewport())
        closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

void FlexGrid::commitEdit()
{
    if (!isEditing())
        return;
    QWidget* editor = indexWidget(currentIndex());
    if (!editor)
        return;
    // The text must be stored before the editor is closed.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void FlexGrid::keyPressEvent(QKeyEvent* event)
{
    bool handled = false;
    // A handler gets the key first and can keep it from both typing and moving the cursor.
    emit keyDown(event->key(), event->modifiers(), &handled);
    if (handled) {
        event->accept();
        return;
    }
    if (typeIntoCurrentCell(event))
        return;
    QTableWidget::keyPressEvent(event);
}

void FlexGrid::setRangeSelection(bool on)
{
    m_rangeSelection = on;
    setSelectionMode(on ? QAbstractItemView::ContiguousSelection : QAbstractItemView::SingleSelection);
    QPalette p = palette();
    const QPalette standard = QApplication::palette(this);
    // With ranges off, the highlight takes the background and text colours, so the selected cell
    // looks like its neighbours. These are copied, not linked, so this must run again after the
    // background changes, as setBackColor does.
    p.setColor(QPalette::Highlight, on ? standard.color(QPalette::Highlight) : p.color(QPalette::Base));
    p.setColor(QPalette::HighlightedText, on ? standard.color(QPalette::HighlightedText) : p.color(QPalette::Text));
    setPalette(p);
}

void FlexGrid::selectRange(int row1, int col1, int row2, int col2)
{
    clearSelection();
    // The corners may come in any order and are cut to the grid without the title row. With 10
    // rows and 5 columns, (4, 3) to (0, 1) selects rows 1 to 4 and columns 1 to 3.
    const int top = std::max(1, std::min(row1, row2));
    const int bottom = std::min(rows() - 1, std::max(row1, row2));
    const int left = std::max(0, std::min(col1, col2));
    const int right = std::min(cols() - 1, std::max(col1, col2));
    if (top > bottom || left > right)
        return;
    setRangeSelected(QTableWidgetSelectionRange(top - 1, left, bottom - 1, right), true);
}

QString FlexGrid::clipText() const
{
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (ranges.isEmpty())
        return text();
    // Only the first range is read. Fields are parted by tabs and lines by a line break, with none
    // after the last: two rows of two give "1\t2\r\n3\t4". The stored texts are used, not the
    // formatted ones.
    const QTableWidgetSelectionRange& range = ranges.first();
    QStringList lines;
    for (int r = range.topRow(); r <= range.bottomRow(); ++r) {
        QStringList fields;
        for (int c = range.leftColumn(); c <= range.rightColumn(); ++c)
            fields << textMatrix(r + 1, c);
        lines << fields.join(QLatin1Char('\t'));
    }
    return lines.join(QStringLiteral("\r\n"));
}

void FlexGrid::setClipText(const QString& text)
{
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    if (ranges.isEmpty())
        return;
    const QTableWidgetSelectionRange& range = ranges.first();
    QString normalized = text;
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lines = normalized.split(QLatin1Char('\n'));
    // Text beyond the selected range is dropped, and cells the text does not reach keep theirs. In
    // a range of two by two, "1\t2\t3\n4" writes 1 and 2, then 4, and leaves the last cell alone.
    for (int i = 0; i < lines.size() && range.topRow() + i <= range.bottomRow(); ++i) {
        const QStringList fields = lines[i].split(QLatin1Char('\t'));
        for (int j = 0; j < fields.size() && range.leftColumn() + j <= range.rightColumn(); ++j)
            setTextMatrix(range.topRow() + i + 1, range.leftColumn() + j, fields[j]);
    }
}

void FlexGrid::sortByColumn(int c, Qt::SortOrder order)
{
    if (c < 0 || c >= cols())
        return;
    emit beforeSort(c);
    // The table puts rows without an item in the sorted column last in either order, without
    // comparing them; with an item an empty cell is sorted like the rest.
    for (int r = 1; r < rows(); ++r)
        cellItem(r, c, true);
    // The cursor stays at its row number while other contents may come to lie under it, and
    // currentCellMoved is not sent.
    m_syncing = true;
    sortItems(c, order);
    if (m_row >= 1 && m_row < rows())
        setCurrentCell(m_row - 1, m_col); // the view's cursor went with its item; keep the row
    m_syncing = false;
    // Kept for the next click on the title row, and set before afterSort so that a handler finds
    // the sort complete.
    m_lastSortCol = c;
    m_lastOrder = order;
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicator(c, order);
    emit afterSort(c);
}

/*
 * Carries out small actions on windows, status panels, buttons, combos and the grid's floating
 * editors; a helper given a null window or control does no work. State that outlives a call sits
 * with its owner: DimForm records a moved window's place in properties of that window, the wait
 * cursor lives on the application's override stack, and a replacement colour picker stays in a
 * static. Both cell key handlers share one routine and differ in the text that Enter writes. The
 * binders copy one way per call, chosen by the mode.
 */
#include "CtrlSub01.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>

#include "ControlTag.h"
#include "DatePicker.h"
#include "DateSerial.h"
#include "FlexGrid.h"
#include "FloatingCellEditor.h"
#include "KeyedStatusBar.h"
#include "LeadingNumber.h"
#include "ModifierButton.h"
#include "OffScreenMove.h"
#include "Permeate.h"
#include "PictureList.h"
#include "RgbColor.h"
#include "StatusPanelText.h"
#include "ComboMatch.h"
#include "Twips.h"

namespace {

// The control's own report of the system: layered windows from NT 5 on.
bool canVeil(const QObject* veil)
{
    // A control lacking these properties answers with empty texts, so the test fails and DimForm
    // moves the window instead.
    return veil->property("OSPlatform").toString() == QLatin1String("Windows NT") &&
           Runtime::ReadLeadingNumber(veil->property("OSVersion").toString()) >= 5;
}

QSize screenSize(const QWidget* window)
{
    // The window's own screen comes first, then the primary one; the fixed size keeps the
    // mirroring computable when there is no screen at all.
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

QString editorText(const QWidget* editor)
{
    // QComboBox has no "text" property, so it is asked for currentText; an editor of another type
    // answers through its property, or with an empty text when it has none.
    if (auto* combo = qobject_cast<const QComboBox*>(editor))
        return combo->currentText();
    if (auto* line = qobject_cast<const QLineEdit*>(editor))
        return line->text();
    return editor->property("text").toString();
}

// The cell editors' common keys; enterText is what Enter writes into the cell.
void handleCellKey(QWidget* editor, FlexGrid* grid, int keyCode, const QString& enterText)
{
    if (!editor || !grid)
        return;
    // Hidden, the editor gives the focus back to the grid (CellEditorFocus.h).
    auto hide = [&] { editor->hide(); };
    // Only an editor lying on the current cell writes into it.
    const bool onCell = EditorLiesOnCurrentCell(editor, grid);
    // Each handled key hides the editor before the grid moves, and cell writes come before the
    // move, while the edited cell is still the current one.
    switch (keyCode) {
    case Qt::Key_Escape:
        if (onCell)
            grid->setText(ControlTag(editor));
        hide();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (onCell)
            grid->setText(enterText);
        hide();
        grid->setCol(grid->col() + 1);
        break;
    case Qt::Key_Up:
        hide();
        // Row 1 is the highest row Up can reach; from there the key just closes the editor.
        if (grid->row() > 1)
            grid->setRow(grid->row() - 1);
        break;
    case Qt::Key_Down:
        hide();
        // The last row has index rows() - 1: with 10 rows Down goes from 8 to 9, and from 9 it
        // stays.
        if (grid->row() < grid->rows() - 1)
            grid->setRow(grid->row() + 1);
        break;
    default:
        break;
    }
}

QVariant textOf(const QObject* control)
{
    // Property names are case-sensitive: "Text" is preferred, and "text", the usual Qt name, is
    // read when the first is absent.
    const QVariant own = control->property("Text");
    return own.isValid() ? own : control->property("text");
}

void setTextOf(QObject* control, const QVariant& text)
{
    // An invalid value means that the other control has neither property; this one then keeps its
    // text.
    if (!text.isValid())
        return;
    // Tested first because setProperty on an undeclared name would quietly create a dynamic
    // property instead of changing what the control shows.
    if (control->property("Text").isValid())
        control->setProperty("Text", text);
    else if (control->property("text").isValid())
        control->setProperty("text", text);
}

} // namespace

void DimForm(QWidget* window, int16_t flag, int16_t percent)
{
    if (!window)
        return;
    if (QObject* veil = FindPermeate(window); veil && canVeil(veil)) {
        if (flag == 0) {
            // Rate and method must be in place before MakeVeil is invoked; the direct connection
            // runs it at once, within this call.
            veil->setProperty("OpaqueRate", int(percent));
            veil->setProperty("VeilMethod", 2);
            QMetaObject::invokeMethod(veil, "MakeVeil", Qt::DirectConnection);
        } else {
            QMetaObject::invokeMethod(veil, "BurstVeil", Qt::DirectConnection);
        }
        return;
    }
    // The frame as it was sent away is kept on the window, with where its client area lay in it: a
    // window manager may keep part of a window on the screen, and mirroring where it then is would
    // bring it back elsewhere. The way back is set by the client area, which the window system knows
    // for certain, while the frame it reports may still be that of before the window was framed.
    const char* const sentAway = "kesFrameSentAway";
    const char* const clientInFrame = "kesClientInFrame";
    if (flag == 0) {
        // The record doubles as the "away" flag. Without this test a second dim would overwrite it
        // with the off-screen frame, and the restore could no longer find the first place.
        if (window->property(sentAway).isValid())
            return;  // already away
        // The frame is measured in normal state, since a minimized or maximized window does not
        // have its normal place and size.
        if (window->isMinimized() || window->isMaximized())
            window->showNormal();
        const QRect frame = window->frameGeometry();
        const QPoint away = OffScreenPosition(frame);
        window->setProperty(sentAway, QRect(away, frame.size()));
        // For a frame at (100, 100) whose client area starts at (108, 131) this keeps (8, 31).
        window->setProperty(clientInFrame, window->geometry().topLeft() - frame.topLeft());
        window->move(away);
    } else {
        const QVariant sent = window->property(sentAway);
        const QPoint offset = window->property(clientInFrame).toPoint();
        // Setting an invalid QVariant removes a dynamic property. Both values are already copied,
        // and clearing them lets the next flag 0 send the window away again.
        window->setProperty(sentAway, QVariant());
        window->setProperty(clientInFrame, QVariant());
        // Without a record the window's present frame is all there is to mirror.
        if (!sent.isValid()) {
            window->move(BackOnScreenPosition(window->frameGeometry(), screenSize(window)));
            return;
        }
        // The mirrored frame corner plus the kept offset is where the client area has to land.
        const QPoint client = BackOnScreenPosition(sent.toRect(), screenSize(window)) + offset;
        // move() places the frame as the window system now reports it around the client area.
        window->move(client - (window->geometry().topLeft() - window->pos()));
    }
}

void SetHourglass(int32_t code)
{
    if (code == 11) {
        // Changing the top cursor instead of pushing another keeps repeated requests from
        // deepening the override stack.
        if (QApplication::overrideCursor())
            QApplication::changeOverrideCursor(Qt::WaitCursor);
        else
            QApplication::setOverrideCursor(Qt::WaitCursor);
        return;
    }
    // Unwinds the whole stack, so override cursors set elsewhere in the application go too.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void SetStatusPanelValue(KeyedStatusBar* bar, const QString& key, int32_t value)
{
    if (bar)
        bar->setPanelText(key, ComposePanelText(bar->panelText(key), key, value));
}

int32_t GetStatusPanelValue(const KeyedStatusBar* bar, const QString& key)
{
    // A missing bar reads as 0, which the caller cannot tell from a stored 0.
    return bar ? ParsePanelValue(bar->panelText(key)) : 0;
}

void SetButtonCaptions(ModifierButton* button, const QString& caption, const QString& shiftCaption,
                       const QString& ctrlCaption, const QString& altCaption)
{
    if (!button)
        return;
    button->setCaptionMode(1);
    button->setCaptionStd(caption);
    button->setCaptionShift(shiftCaption.isEmpty() ? caption : shiftCaption);
    button->setCaptionCtrl(ctrlCaption.isEmpty() ? caption : ctrlCaption);
    button->setCaptionAlt(altCaption.isEmpty() ? caption : altCaption);
}

void SelectComboByText(QComboBox* combo, const QString& text, int16_t n)
{
    if (!combo)
        return;
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    // A result of -1 must not reach setCurrentIndex, which would clear the selection.
    if (const int match = FindComboMatch(items, text, n); match >= 0)
        combo->setCurrentIndex(match);
}

void FitComboColumnWidth(QComboBox* combo)
{
    if (!combo)
        return;
    // A combo 100 pixels wide gives 80; one narrower than 20 gives 0 rather than a negative width.
    const int width = std::max(0, combo->width() - 20);
    combo->setProperty("ColumnWidth", width);
    combo->view()->setMinimumWidth(width);
}

void CopyControlBounds(const QWidget* source, QWidget* target)
{
    // geometry() is relative to the parent, so the two coincide on screen when they share a
    // parent.
    if (source && target)
        target->setGeometry(source->geometry());
}

void SetFormInnerHeight(QWidget* window, double clientHeight)
{
    if (!window || window->isMinimized() || window->isMaximized() || window->isFullScreen())
        return;
    int menu = 0;
    // Only the window's own menu bar counts, not one nested deeper. isHidden() is asked rather
    // than isVisible(), because a bar in a window not yet shown is not visible but will still take
    // its height.
    if (const auto* bar = window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly); bar && !bar->isHidden())
        menu = bar->height();
    // The bar's height is already in pixels and is added after the conversion: if the height
    // converts to 100 pixels, a bar of 22 makes the window 122 high.
    window->resize(window->width(), TwipsToPixelsY(clientHeight) + menu);
}

void HandleCellComboKey(QComboBox* editor, FlexGrid* grid, int& keyCode, int)
{
    // The cell receives the index, not the shown text: the third item writes "2".
    if (editor)
        handleCellKey(editor, grid, keyCode, QString::number(editor->currentIndex()));
}

void HandleCellTextKey(QWidget* editor, FlexGrid* grid, int& keyCode, int)
{
    if (editor)
        handleCellKey(editor, grid, keyCode, editorText(editor));
}

void ShowPatternImage(QLabel* image, int32_t n)
{
    if (!image)
        return;
    SetControlTag(image, QString::number(n));
    image->setPixmap(imlLineType().picture(n + 1));
}

namespace {
ColorPickerRunner& installedColorPicker()
{
    // Built on first use, so a runner can be installed at any point of start-up.
    static ColorPickerRunner runner;
    return runner;
}
} // namespace

void SetColorPickerRunner(ColorPickerRunner runner)
{
    installedColorPicker() = std::move(runner);
}

int32_t PickColor(int32_t color, float left, float top)
{
    // An empty std::function tests false and falls through to the dialog; a runner gets the place
    // in twips, unconverted.
    if (const ColorPickerRunner& runner = installedColorPicker())
        return runner(color, left, top);
    QColorDialog dialog(ColorFromRgb(color));
    dialog.setWindowTitle(QStringLiteral("色の設定"));
    dialog.move(TwipsToPixelsX(left), TwipsToPixelsY(top));
    if (dialog.exec() != QDialog::Accepted)
        return color;
    return RgbFromColor(dialog.selectedColor());
}

void BindControlText(int32_t mode, QObject* source, QObject* target)
{
    if (!source || !target)
        return;
    if (mode == 1) {
        // The format is copied before the text, so the text arrives at a control that already has
        // its pattern. Both controls must have the property; reading back leaves the formats
        // alone.
        const QVariant format = source->property("FormatString");
        if (format.isValid() && target->property("FormatString").isValid())
            target->setProperty("FormatString", format);
        setTextOf(target, textOf(source));
    } else {
        setTextOf(source, textOf(target));
    }
}

void BindDateValue(int32_t mode, double& date, DatePicker* picker)
{
    if (!picker)
        return;
    // A stored date keeps its time of day through the picker, which shows the day alone.
    picker->setKeepsTimeOfDay(true);
    // Today is only shown, not stored: date keeps its value below 1 until a call in another mode
    // reads the picker back.
    if (mode == 1)
        picker->setValue(date < 1 ? Runtime::TodayDate() : date);
    else
        date = picker->value();
}
